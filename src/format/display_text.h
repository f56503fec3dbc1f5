// What the user sees for a value, written straight into a caller's buffer:
// the same bytes as NormalizeNumberText(RenderResultValue(value)), without
// the exponent text in between and without allocating.
#pragma once

#include <cstddef>

namespace taz {

// Room WriteDisplayText may need: "-0." and 44 zeros before the 7 digits of
// the smallest subnormal value.
inline constexpr std::size_t kDisplayTextCapacity = 64;

// The value rounded to 7 significant digits (half to even, from its exact
// binary value), trailing zeros dropped: value = 0.d1d2... × 10^(exponent+1).
struct SignificantDigits {
  char digits[8];  // "0" beyond count
  int count;       // 1..7
  int exponent;    // decimal exponent of the first digit
  bool negative;
};

// For finite values other than zero.
SignificantDigits SevenDigitsOf(float value);

// Writes the text at `out` (kDisplayTextCapacity bytes of room) and returns
// the end of what it wrote. Never fails.
char* WriteDisplayText(float value, char* out);

// The number of characters after the first "." of RenderResultValue(value),
// exponent characters included; 0 when it has no ".".
int GeneralTextDecimals(float value);

}  // namespace taz

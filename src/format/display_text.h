// What the user sees for a value, written straight into a caller's buffer:
// the same bytes as NormalizeNumberText(RenderResultValue(value)), without
// the exponent text in between and without allocating.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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

// An answer of the exact conversions as it is shown: the digits d1 d2 ...
// dcount (no trailing zero), worth d1.d2...dcount × 10^exponent; count 0 is
// zero.
struct ShownNumber {
  static constexpr int kMostDigits = 25;
  bool negative = false;
  int count = 0;
  int exponent = 0;
  char digits[kMostDigits] = {};
};

// Rounds the digit text `digits` (no leading zero; worth digits × 10^
// lastExponent, and a little more when `sticky`) to `significant` digits,
// half to even; with `wholeUpTo`, an exact value (sticky clear) of at most
// that many digits is kept whole.
ShownNumber RoundDigits(std::string_view digits, long long lastExponent, bool sticky, bool negative,
                        int significant, int wholeUpTo);

// Room WriteShownNumber may need: a sign, "0.", 440 zeros and 25 digits.
inline constexpr std::size_t kShownTextCapacity = 480;

// Positional form, no grouping, "-" for negatives, "0" before a leading
// point: "0.000000000977525", "9460730000000000", "-17.77778". Writes at
// `out` (kShownTextCapacity bytes of room, for exponents from -440 to 440)
// and returns the end.
char* WriteShownNumber(const ShownNumber& number, char* out);
std::string ShownNumberText(const ShownNumber& number);

}  // namespace taz

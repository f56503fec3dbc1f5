// Number reading: the value of the leading numeric part of a text, whatever
// the locale. Never includes Qt.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "format/big_unsigned.h"

namespace taz {

struct NumberReading {
  double value = 0;
  // Byte offset where reading stopped: everything from here on (blanks
  // aside) was not part of the number. 0 with value 0 when the text does not
  // begin with a number.
  std::size_t end = 0;
};

// Reads an optional sign, digits, one "." and an optional exponent ("E"/"e",
// optional sign, digits). Blanks, tabs, line feeds and the full-width space
// are ignored wherever they stand; the full-width digits, "．", "＋", "－",
// "Ｅ" and "ｅ" count as their ASCII forms. A text that does not begin with a
// number gives 0; a number too small for double gives 0.
// Throws Failure(6) when the number is beyond the double range.
NumberReading ReadNumberPrefix(std::string_view text);
double ReadNumber(std::string_view text);

// The two ways ReadNumberPrefix reads, with identical results: a text that
// is nothing but a plain ASCII number ("12.5", "-3e+07") goes through
// std::from_chars directly; ReadPlainNumber gives nullopt for every other
// text (blanks, full-width forms, anything after the number, a number out of
// range), which the general path reads.
std::optional<NumberReading> ReadPlainNumber(std::string_view text);
NumberReading ReadNumberPrefixGeneral(std::string_view text);

// A number as typed, exact: (−1)^negative × mantissa × 10^exponent, with
// at most kDecimalDigits significant digits. Its magnitude is at most
// 10^(kLargestDecimalExponent + 1), or it is beyondRange; a number whose
// first digit stands below 10^kSmallestDecimalExponent is 0.
inline constexpr std::size_t kDecimalDigits = 40;
inline constexpr long long kLargestDecimalExponent = 400;
inline constexpr long long kSmallestDecimalExponent = -400;
struct DecimalNumber {
  bool negative = false;
  bool beyondRange = false;
  BigUnsigned mantissa;  // 0 for zero
  int exponent = 0;
};
struct DecimalReading {
  DecimalNumber value;
  std::size_t end = 0;  // as NumberReading::end
};
// Reads as ReadNumberPrefix does, into the exact decimal: digits beyond
// kDecimalDigits significant ones are rounded there (half to even). Never
// throws.
DecimalReading ReadDecimalPrefix(std::string_view text);

// A plain ASCII number of at most 19 significant digits, and nothing else:
// [+-] digits [. digits] [(e|E) [+-] 1 to 3 digits]. nullopt for any other
// text (which ReadDecimalPrefix reads).
struct PlainDecimal {
  bool negative = false;
  std::uint64_t mantissa = 0;
  int exponent = 0;
};
std::optional<PlainDecimal> ReadPlainDecimal(std::string_view text);

[[noreturn]] void ThrowOverflow();

// The double rounded to single precision once; Failure(6) when it is beyond
// the single range. Inline: the engine calls it on every step.
inline float NarrowToSingle(double value) {
  const float narrowed = static_cast<float>(value);
  if (std::isinf(narrowed) && !std::isinf(value)) [[unlikely]]
    ThrowOverflow();
  return narrowed;
}

// The part of `text` that ReadNumberPrefix ignored, with blanks (ASCII and
// full-width) trimmed from both ends; empty when the whole text was read.
std::string_view IgnoredPart(std::string_view text, const NumberReading& reading);

}  // namespace taz

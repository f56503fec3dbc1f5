// Exact positive ratios of big integers: a unit's definition read from its
// row's text ("0.0254", "2401/1331", "0.45359237*9.80665/16", "180/pi"),
// constexpr so that the table's definitions are read while the program is
// built.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "format/big_unsigned.h"

namespace taz {

// numerator / denominator, both above 0; not necessarily in lowest terms.
struct BigRatio {
  BigUnsigned numerator = 1;
  BigUnsigned denominator = 1;
};

// π as the definitions use it: 3.14159265358979323846264338327950288419717,
// π rounded to 42 significant digits (6.0E-43 above π, a relative error of
// 1.9E-43, far below the 25 digits any answer shows).
inline constexpr std::string_view kPiDigits = "3.14159265358979323846264338327950288419717";

namespace ratio_reading {

constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// One decimal term at the front of `text` (digits, at most one ".", an
// optional exponent "e"/"E" with an optional sign), or "pi"; the text after
// it into *rest. nullopt for anything else, or zero.
constexpr std::optional<BigRatio> ReadTerm(std::string_view text, std::string_view* rest) {
  if (text.substr(0, 2) == "pi") {
    *rest = text.substr(2);
    std::string_view ignored;
    return ReadTerm(kPiDigits, &ignored);
  }
  BigUnsigned digits;
  int scale = 0;  // value = digits × 10^scale
  bool point = false, anyDigit = false;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !point) {
      point = true;
    } else if (IsDigit(c)) {
      digits.MultiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
      anyDigit = true;
      if (point) --scale;
    } else {
      break;
    }
  }
  if (!anyDigit || digits.IsZero()) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int exponent = 0;
    bool anyExponentDigit = false;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      exponent = exponent * 10 + (text[i] - '0');
      if (exponent > 400) return std::nullopt;
      anyExponentDigit = true;
    }
    if (!anyExponentDigit) return std::nullopt;
    scale += negative ? -exponent : exponent;
  }
  *rest = text.substr(i);
  BigRatio term{digits, 1};
  if (scale > 0) term.numerator.TimesPowerOfTen(scale);
  if (scale < 0) term.denominator.TimesPowerOfTen(-scale);
  if (term.numerator.Overflowed() || term.denominator.Overflowed()) return std::nullopt;
  return term;
}

}  // namespace ratio_reading

// Products and quotients of terms: "A", "A*B/C", ... where each term is a
// decimal number ("0.0254", "1.602176634e-19", "4046.8564224") or "pi"
// (kPiDigits). nullopt for any other text, a zero term, or a result beyond
// BigUnsigned.
constexpr std::optional<BigRatio> ReadDefinitionRatio(std::string_view text) {
  std::string_view rest;
  std::optional<BigRatio> ratio = ratio_reading::ReadTerm(text, &rest);
  if (!ratio) return std::nullopt;
  while (!rest.empty()) {
    const char op = rest.front();
    if (op != '*' && op != '/') return std::nullopt;
    const auto term = ratio_reading::ReadTerm(rest.substr(1), &rest);
    if (!term) return std::nullopt;
    if (op == '*') {
      ratio->numerator = ratio->numerator * term->numerator;
      ratio->denominator = ratio->denominator * term->denominator;
    } else {
      ratio->numerator = ratio->numerator * term->denominator;
      ratio->denominator = ratio->denominator * term->numerator;
    }
    if (ratio->numerator.Overflowed() || ratio->denominator.Overflowed()) return std::nullopt;
  }
  return ratio;
}

// The decimal digits of `v` ("0" for zero), at most `room` of them (the
// leading ones) written at `out`; returns how many.
std::size_t DecimalDigits(BigUnsigned v, char* out, std::size_t room);

// The ratio in lowest terms.
BigRatio Reduced(const BigRatio& ratio);

// The ratio rounded to the nearest double (for the fast path of the
// 7-digit mode, whose error the caller bounds).
double NearestDouble(const BigRatio& ratio);

}  // namespace taz

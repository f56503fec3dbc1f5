#include "catalogue/exact_ratio.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace taz {
namespace {

using U128 = ExactInteger;

constexpr U128 kTwoTo64 = static_cast<U128>(1) << 64;

U128 Gcd(U128 a, U128 b) {
  while (b != 0) {
    const U128 r = a % b;
    a = b;
    b = r;
  }
  return a;
}

std::optional<U128> CheckedProduct(U128 a, U128 b) {
  U128 product;
  if (MultiplyOverflows(a, b, &product)) return std::nullopt;
  return product;
}

// (a.n × b.n) / (a.d × b.d), cross-reduced first so that only a result
// beyond 128 bits overflows.
std::optional<Ratio> Multiply(const Ratio& a, const Ratio& b) {
  const U128 g1 = Gcd(a.numerator, b.denominator), g2 = Gcd(b.numerator, a.denominator);
  const auto n = CheckedProduct(a.numerator / g1, b.numerator / g2);
  const auto d = CheckedProduct(a.denominator / g2, b.denominator / g1);
  if (!n || !d) return std::nullopt;
  return Ratio{*n, *d};
}

Ratio Inverse(const Ratio& r) {
  return {r.denominator, r.numerator};
}

// The double's exact binary value m × 2^e.
std::optional<Ratio> RatioOfDouble(double value) {
  int exponent = 0;
  const double fraction = std::frexp(value, &exponent);
  auto mantissa = static_cast<U128>(static_cast<std::uint64_t>(std::ldexp(fraction, 53)));
  exponent -= 53;
  while (exponent < 0 && mantissa % 2 == 0) mantissa /= 2, ++exponent;
  if (exponent >= 0) {
    if (exponent > 60) return std::nullopt;
    return Ratio{mantissa << exponent, 1};
  }
  if (-exponent > 120) return std::nullopt;
  return Ratio{mantissa, static_cast<U128>(1) << -exponent};
}

// One decimal term: digits, at most one ".", an optional exponent.
std::optional<Ratio> ParseDecimal(std::string_view text) {
  if (text == "pi") return RatioOfDouble(std::numbers::pi);
  U128 digits = 0;
  int scale = 0;  // value = digits × 10^scale
  bool point = false, anyDigit = false;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      const auto next = CheckedProduct(digits, 10);
      if (!next || *next > ~static_cast<U128>(0) - 9) return std::nullopt;
      digits = *next + static_cast<U128>(c - '0');
      anyDigit = true;
      if (point) --scale;
    } else {
      break;
    }
  }
  if (!anyDigit || digits == 0) return std::nullopt;
  if (i < text.size()) {
    if (text[i] != 'e' && text[i] != 'E') return std::nullopt;
    const char* first = text.data() + i + 1;
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    int exponent = 0;
    const auto [end, error] = std::from_chars(first, last, exponent);
    if (error != std::errc{} || end != last) return std::nullopt;
    scale += exponent;
  }
  Ratio r{digits, 1};
  U128 power = 1;
  for (int k = 0; k < (scale < 0 ? -scale : scale); ++k) {
    const auto next = CheckedProduct(power, 10);
    if (!next) return std::nullopt;
    power = *next;
  }
  const Ratio tenPower{power, 1};
  const auto scaled = scale < 0 ? Multiply(r, Inverse(tenPower)) : Multiply(r, tenPower);
  return scaled;
}

int BitLength(U128 v) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  if (high != 0) return 128 - __builtin_clzll(high);
  const auto low = static_cast<std::uint64_t>(v);
  return low == 0 ? 0 : 64 - __builtin_clzll(low);
}

// An integer as mantissa × 2^exponent with the mantissa below 2^64 (the
// bits cut off are dropped).
struct Wide {
  U128 mantissa;
  int exponent;
};

Wide Top64(U128 v) {
  const int excess = BitLength(v) - 64;
  if (excess <= 0) return {v, 0};
  return {v >> excess, excess};
}

Wide WideProduct(U128 a, U128 b) {
  if (const auto exact = CheckedProduct(a, b)) return Top64(*exact);
  const Wide x = Top64(a), y = Top64(b);
  const Wide p = Top64(x.mantissa * y.mantissa);
  return {p.mantissa, p.exponent + x.exponent + y.exponent};
}

}  // namespace

std::optional<Ratio> ParseRatio(std::string_view text) {
  std::optional<Ratio> result = Ratio{};
  bool divide = false;
  while (result) {
    const std::size_t end = text.find_first_of("*/");
    const auto term = ParseDecimal(text.substr(0, end));
    if (!term) return std::nullopt;
    result = Multiply(*result, divide ? Inverse(*term) : *term);
    if (end == std::string_view::npos) break;
    divide = text[end] == '/';
    text.remove_prefix(end + 1);
  }
  return result;
}

std::optional<Ratio> RatioOfShortestDecimal(double value) {
  if (!std::isfinite(value) || value <= 0) return std::nullopt;
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ParseDecimal(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

double ToDouble(const Ratio& ratio) {
  return ScaleByRatio(1.0, ratio, Ratio{});
}

double ScaleByRatio(double value, const Ratio& multiplier, const Ratio& divisor) {
  if (value == 0 || !std::isfinite(value)) return value;
  // value × (m.n × d.d) / (m.d × d.n), the common factors taken out first.
  const U128 g1 = Gcd(multiplier.numerator, divisor.numerator);
  const U128 g2 = Gcd(multiplier.denominator, divisor.denominator);
  Wide n = WideProduct(multiplier.numerator / g1, divisor.denominator / g2);
  Wide d = WideProduct(multiplier.denominator / g2, divisor.numerator / g1);
  if (n.exponent == 0 && d.exponent == 0) {
    const U128 g = Gcd(n.mantissa, d.mantissa);
    n.mantissa /= g, d.mantissa /= g;
  }
  // |value| = mantissa × 2^exponent, the mantissa below 2^53.
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);
  const auto mantissa = static_cast<U128>(static_cast<std::uint64_t>(std::ldexp(fraction, 53)));
  exponent -= 53;
  // The product is below 2^117; shifted up to 127 bits, its quotient by a
  // divisor below 2^64 keeps at least 63 bits, and a remainder marks the
  // lowest of them, so the conversion to double rounds as the exact
  // quotient would.
  U128 product = mantissa * n.mantissa;
  const int shift = 127 - BitLength(product);
  product <<= shift;
  U128 quotient = product / d.mantissa;
  if (product % d.mantissa != 0) quotient |= 1;
  const double magnitude =
      std::ldexp(static_cast<double>(quotient), exponent + n.exponent - d.exponent - shift);
  return value < 0 ? -magnitude : magnitude;
}

}  // namespace taz

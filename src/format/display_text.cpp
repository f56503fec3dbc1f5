#include "format/display_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace taz {
namespace {

using U128 = unsigned __int128;

constexpr std::uint32_t kSevenDigitsLow = 1'000'000, kSevenDigitsHigh = 10'000'000;
// Exponents the integer path covers; the rest (below about 1E-25,
// subnormals included) goes through std::to_chars.
constexpr int kLowestIntegerExponent = -25;

constexpr std::array<U128, 33> kPowersOfTen = [] {
  std::array<U128, 33> powers{};
  U128 p = 1;
  for (auto& power : powers) power = p, p *= 10;
  return powers;
}();

// 7 significant digits through the library's correctly rounded scientific
// form (half to even on exact ties, like the integer path).
SignificantDigits DigitsThroughLibrary(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                    std::chars_format::scientific, 6);
  const char* p = buffer;
  SignificantDigits d{};
  d.negative = *p == '-';
  if (d.negative) ++p;
  int count = 0;
  for (; *p != 'e'; ++p) {
    if (*p != '.') d.digits[count++] = *p;
  }
  ++p;  // 'e'
  const bool negativeExponent = *p == '-';
  int exponent = 0;
  std::from_chars(p + 1, result.ptr, exponent);
  d.exponent = negativeExponent ? -exponent : exponent;
  while (count > 1 && d.digits[count - 1] == '0') --count;
  d.count = count;
  return d;
}

}  // namespace

SignificantDigits SevenDigitsOf(float value) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  const int biased = static_cast<int>((bits >> 23) & 0xFF);
  if (biased == 0) return DigitsThroughLibrary(value);  // subnormal
  const std::uint64_t mantissa = (bits & 0x7FFFFF) | 0x800000;
  const int binaryExponent = biased - 150;  // |value| = mantissa × 2^binaryExponent
  // floor(log10 |value|), or one less.
  int exponent = ((biased - 127) * 78913) >> 18;
  if (exponent < kLowestIntegerExponent) return DigitsThroughLibrary(value);

  std::uint64_t q;
  for (;;) {
    // q = |value| × 10^(6 - exponent), rounded half to even.
    const int scale = 6 - exponent;
    bool up;
    if (scale >= 0) {
      const U128 n = static_cast<U128>(mantissa) * kPowersOfTen[static_cast<std::size_t>(scale)];
      if (binaryExponent >= 0) {
        q = static_cast<std::uint64_t>(n << binaryExponent);
        up = false;
      } else {
        const int shift = -binaryExponent;
        const U128 whole = n >> shift;
        const U128 rest = n - (whole << shift);
        const U128 half = static_cast<U128>(1) << (shift - 1);
        q = static_cast<std::uint64_t>(whole);
        up = rest > half || (rest == half && (q & 1) != 0);
      }
    } else {
      // From 1E+07 up the value is a whole number: mantissa × 2^(≥ 0).
      const int divisorPower = -scale;
      if (binaryExponent <= 39) {
        const std::uint64_t n = mantissa << binaryExponent;
        const auto divisor = static_cast<std::uint64_t>(kPowersOfTen[divisorPower]);
        q = n / divisor;
        const std::uint64_t rest = n - q * divisor;
        up = 2 * rest > divisor || (2 * rest == divisor && (q & 1) != 0);
      } else {
        const U128 n = static_cast<U128>(mantissa) << binaryExponent;
        const U128 divisor = kPowersOfTen[static_cast<std::size_t>(divisorPower)];
        const U128 whole = n / divisor;
        const U128 rest = n - whole * divisor;
        q = static_cast<std::uint64_t>(whole);
        up = 2 * rest > divisor || (2 * rest == divisor && (q & 1) != 0);
      }
    }
    if (q >= kSevenDigitsHigh) {  // the estimate was one too low
      ++exponent;
      continue;
    }
    q += up ? 1 : 0;
    if (q == kSevenDigitsHigh) q = kSevenDigitsLow, ++exponent;
    break;
  }

  SignificantDigits d{};
  d.negative = (bits >> 31) != 0;
  d.exponent = exponent;
  int count = 7;
  while (q % 10 == 0) q /= 10, --count;
  d.count = count;
  for (int i = count - 1; i >= 0; --i) {
    d.digits[i] = static_cast<char>('0' + q % 10);
    q /= 10;
  }
  return d;
}

char* WriteDisplayText(float value, char* out) {
  if (value == 0 || std::isnan(value)) {
    *out++ = '0';
    return out;
  }
  if (std::isinf(value)) {  // shown as 1E+39 expanded
    if (value < 0) *out++ = '-';
    *out++ = '1';
    std::memset(out, '0', 39);
    return out + 39;
  }
  const SignificantDigits d = SevenDigitsOf(value);
  if (d.negative) *out++ = '-';
  if (d.exponent >= 0) {
    const int whole = d.exponent + 1;
    if (d.count <= whole) {
      std::memcpy(out, d.digits, static_cast<std::size_t>(d.count));
      out += d.count;
      std::memset(out, '0', static_cast<std::size_t>(whole - d.count));
      out += whole - d.count;
    } else {
      std::memcpy(out, d.digits, static_cast<std::size_t>(whole));
      out += whole;
      *out++ = '.';
      std::memcpy(out, d.digits + whole, static_cast<std::size_t>(d.count - whole));
      out += d.count - whole;
    }
  } else {
    *out++ = '0';
    *out++ = '.';
    const int zeros = -d.exponent - 1;
    std::memset(out, '0', static_cast<std::size_t>(zeros));
    out += zeros;
    std::memcpy(out, d.digits, static_cast<std::size_t>(d.count));
    out += d.count;
  }
  return out;
}

int GeneralTextDecimals(float value) {
  if (value == 0 || !std::isfinite(value)) return 0;  // "0", "1E+39"
  const SignificantDigits d = SevenDigitsOf(value);
  if (d.exponent >= 7 || d.exponent < -4) {
    // "d.dddE+XX": the fraction digits, "E", the sign and two exponent digits.
    return d.count == 1 ? 0 : d.count - 1 + 4;
  }
  if (d.exponent >= 0) return d.count > d.exponent + 1 ? d.count - d.exponent - 1 : 0;
  return -d.exponent - 1 + d.count;
}

}  // namespace taz

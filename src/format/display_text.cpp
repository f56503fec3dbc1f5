#include "format/display_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "format/wide_integer.h"

namespace taz {
namespace {

// A value's digits times a power of ten up to 10^32 need 107 bits.
using U128 = Unsigned128;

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

// 10^k for k from kLowestIntegerExponent to 39, as doubles: they settle the
// decimal exponent of a value before any integer work. Where one is off by
// its rounding, the checks on the digits put the exponent right.
constexpr int kLowestTenPower = kLowestIntegerExponent;
constexpr std::array<double, 39 - kLowestTenPower + 1> kTenPowers = [] {
  std::array<double, 39 - kLowestTenPower + 1> powers{};
  for (int k = kLowestTenPower; k <= 38; ++k) {  // 10^39 is beyond 128 bits
    U128 p = 1;
    for (int i = 0; i < (k < 0 ? -k : k); ++i) p *= 10;
    powers[static_cast<std::size_t>(k - kLowestTenPower)] =
        k < 0 ? 1.0 / static_cast<double>(p) : static_cast<double>(p);
  }
  powers.back() = powers[powers.size() - 2] * 10;  // above every float
  return powers;
}();

// The 7 significant digits of a value as one integer: |value| rounded is
// q × 10^(exponent - 6), q from 1000000 to 9999999.
struct Decimal {
  std::uint32_t q;
  int exponent;
};

// Through the library's correctly rounded scientific form (half to even on
// exact ties, like the integer path).
Decimal DecimalThroughLibrary(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                    std::chars_format::scientific, 6);
  const char* p = buffer;
  if (*p == '-') ++p;
  Decimal d{0, 0};
  for (; *p != 'e'; ++p) {
    if (*p != '.') d.q = d.q * 10 + static_cast<std::uint32_t>(*p - '0');
  }
  ++p;  // 'e'
  const bool negativeExponent = *p == '-';
  std::from_chars(p + 1, result.ptr, d.exponent);
  if (negativeExponent) d.exponent = -d.exponent;
  return d;
}

// For finite values other than zero.
[[gnu::always_inline]] inline Decimal DecimalOf(float value) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  const int biased = static_cast<int>((bits >> 23) & 0xFF);
  if (biased == 0) return DecimalThroughLibrary(value);  // subnormal
  const std::uint64_t mantissa = (bits & 0x7FFFFF) | 0x800000;
  const int binaryExponent = biased - 150;  // |value| = mantissa × 2^binaryExponent
  // floor(log10 |value|): the estimate from the binary exponent is right or
  // one too low; the table of powers settles which (and the checks on q
  // below catch a power the table could not tell apart).
  int exponent = ((biased - 127) * 78913) >> 18;
  if (exponent < kLowestIntegerExponent) return DecimalThroughLibrary(value);
  if (std::fabs(static_cast<double>(value)) >=
      kTenPowers[static_cast<std::size_t>(exponent + 1 - kLowestTenPower)]) {
    ++exponent;
  }

  for (;;) {
    // q = |value| × 10^(6 - exponent), rounded half to even.
    const int scale = 6 - exponent;
    std::uint64_t q;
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
    if (q >= kSevenDigitsHigh) {
      ++exponent;
      continue;
    }
    if (q < kSevenDigitsLow) {
      --exponent;
      continue;
    }
    q += up ? 1 : 0;
    if (q == kSevenDigitsHigh) q = kSevenDigitsLow, ++exponent;
    return {static_cast<std::uint32_t>(q), exponent};
  }
}

// Significant digits of q: a multiple of 10^k has k trailing zeros.
int DigitCount(std::uint32_t q) {
  return 7 - (q % 10 == 0) - (q % 100 == 0) - (q % 1000 == 0) - (q % 10000 == 0) -
         (q % 100000 == 0) - (q % 1000000 == 0);
}

constexpr bool kLittleEndian = std::endian::native == std::endian::little;

// "00" to "99" as the two bytes would lie in memory.
constexpr std::array<std::uint16_t, 100> kDigitPairs = [] {
  std::array<std::uint16_t, 100> pairs{};
  for (unsigned i = 0; i < 100; ++i) {
    const unsigned tens = '0' + i / 10, ones = '0' + i % 10;
    pairs[i] = static_cast<std::uint16_t>(kLittleEndian ? tens | ones << 8 : tens << 8 | ones);
  }
  return pairs;
}();

// The 7 digits of q and a "0", as the eight bytes would lie in memory: built
// in a register and stored at once.
std::uint64_t DigitWord(std::uint32_t q) {
  const std::uint32_t first = q / 1000000, rest = q % 1000000;
  const std::uint64_t a = kDigitPairs[rest / 10000], b = kDigitPairs[rest / 100 % 100],
                      c = kDigitPairs[rest % 100];
  const std::uint64_t lead = '0' + first, zero = '0';
  return kLittleEndian ? lead | a << 8 | b << 24 | c << 40 | zero << 56
                       : lead << 56 | a << 40 | b << 24 | c << 8 | zero;
}

// The word with its first `bytes` bytes dropped (what follows is not used).
std::uint64_t DropBytes(std::uint64_t word, int bytes) {
  return kLittleEndian ? word >> (8 * bytes) : word << (8 * bytes);
}

}  // namespace

SignificantDigits SevenDigitsOf(float value) {
  const Decimal decimal = DecimalOf(value);
  SignificantDigits d{};
  const std::uint64_t word = DigitWord(decimal.q);
  std::memcpy(d.digits, &word, sizeof d.digits);
  d.count = DigitCount(decimal.q);
  d.exponent = decimal.exponent;
  d.negative = std::signbit(value);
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
  const Decimal d = DecimalOf(value);
  const int count = DigitCount(d.q);
  const std::uint64_t digits = DigitWord(d.q);
  if (value < 0) *out++ = '-';
  // Fixed-size stores only (the room allows them): zeros first, then all
  // eight digit places, of which those beyond the count are zeros too.
  std::memset(out, '0', 48);
  if (d.exponent >= 0) {
    const int whole = d.exponent + 1;
    std::memcpy(out, &digits, 8);
    if (count <= whole) return out + whole;
    out[whole] = '.';
    const std::uint64_t fraction = DropBytes(digits, whole);
    std::memcpy(out + whole + 1, &fraction, 8);
    return out + count + 1;
  }
  out[1] = '.';
  const int zeros = -d.exponent - 1;
  std::memcpy(out + 2 + zeros, &digits, 8);
  return out + 2 + zeros + count;
}

int GeneralTextDecimals(float value) {
  if (value == 0 || !std::isfinite(value)) return 0;  // "0", "1E+39"
  const Decimal decimal = DecimalOf(value);
  const int count = DigitCount(decimal.q);
  const int exponent = decimal.exponent;
  if (exponent >= 7 || exponent < -4) {
    // "d.dddE+XX": the fraction digits, "E", the sign and two exponent digits.
    return count == 1 ? 0 : count - 1 + 4;
  }
  if (exponent >= 0) return count > exponent + 1 ? count - exponent - 1 : 0;
  return -exponent - 1 + count;
}

ShownNumber RoundDigits(std::string_view digits, long long lastExponent, bool sticky, bool negative,
                        int significant, int wholeUpTo) {
  ShownNumber shown;
  shown.negative = negative;
  while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
  if (digits.empty()) {
    shown.negative = false;
    return shown;
  }
  long long leading = lastExponent + static_cast<long long>(digits.size()) - 1;
  std::size_t kept = digits.size();
  while (kept > 1 && digits[kept - 1] == '0') --kept;
  char rounded[ShownNumber::kMostDigits + 1];
  std::size_t count = 0;
  if (!sticky && static_cast<int>(kept) <= (wholeUpTo > significant ? wholeUpTo : significant)) {
    count = kept;
    std::memcpy(rounded, digits.data(), count);
  } else {
    count = static_cast<std::size_t>(significant);
    if (count > digits.size()) count = digits.size();
    std::memcpy(rounded, digits.data(), count);
    bool up = false;
    if (count < digits.size()) {
      const char first = digits[count];
      const bool rest =
          sticky || digits.substr(count + 1).find_first_not_of('0') != std::string_view::npos;
      const bool odd = (rounded[count - 1] - '0') % 2 != 0;
      up = first > '5' || (first == '5' && (rest || odd));
    }
    if (up) {
      std::size_t k = count;
      while (k > 0 && rounded[k - 1] == '9') rounded[--k] = '0';
      if (k == 0) {
        rounded[0] = '1';
        count = 1;
        ++leading;
      } else {
        ++rounded[k - 1];
      }
    }
    while (count > 1 && rounded[count - 1] == '0') --count;
  }
  shown.count = static_cast<int>(count);
  shown.exponent = static_cast<int>(leading);
  std::memcpy(shown.digits, rounded, count);
  return shown;
}

char* WriteShownNumber(const ShownNumber& number, char* out) {
  if (number.count == 0) {
    *out++ = '0';
    return out;
  }
  if (number.negative) *out++ = '-';
  const int count = number.count, exponent = number.exponent;
  if (exponent < 0) {
    *out++ = '0';
    *out++ = '.';
    for (int i = -1; i > exponent; --i) *out++ = '0';
    std::memcpy(out, number.digits, static_cast<std::size_t>(count));
    return out + count;
  }
  if (exponent >= count - 1) {
    std::memcpy(out, number.digits, static_cast<std::size_t>(count));
    out += count;
    for (int i = count - 1; i < exponent; ++i) *out++ = '0';
    return out;
  }
  std::memcpy(out, number.digits, static_cast<std::size_t>(exponent + 1));
  out += exponent + 1;
  *out++ = '.';
  const int rest = count - exponent - 1;
  std::memcpy(out, number.digits + exponent + 1, static_cast<std::size_t>(rest));
  return out + rest;
}

std::string ShownNumberText(const ShownNumber& number) {
  char buffer[kShownTextCapacity];
  return std::string(buffer, WriteShownNumber(number, buffer));
}

}  // namespace taz

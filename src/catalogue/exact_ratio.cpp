/*
 * Turns exact big-integer ratios into other forms: decimal digits, lowest terms and the nearest
 * double. Ratios whose two parts fit in 64 bits take a short path on machine integers, and larger
 * ones go through BigUnsigned division. The slow path of the double conversion prints its scaled
 * quotient as decimal text and parses that back.
 */
#include "catalogue/exact_ratio.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "format/wide_integer.h"

namespace taz {
namespace {

// C++ division truncates toward zero, so a negative inexact quotient is lowered by one: -7 / 2
// gives -4, not -3.
long long FloorDiv(long long a, long long b) {
  const long long q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

std::size_t DecimalDigits(BigUnsigned v, char* out, std::size_t room) {
  char reversed[512];
  std::size_t n = 0;
  const BigUnsigned chunk(1000000000);
  while (!v.IsZero() && n + 9 <= sizeof reversed) {
    BigUnsigned q, r;
    BigUnsigned::DivMod(v, chunk, &q, &r);
    std::uint32_t part = r.Limb(0);
    // All nine digits are written, inner zeros included: 1000000005 leaves the parts 5 and 1, and
    // only the zeros above the final 1 are trimmed afterwards.
    for (int i = 0; i < 9; ++i) reversed[n++] = static_cast<char>('0' + part % 10), part /= 10;
    v = q;
  }
  while (n > 1 && reversed[n - 1] == '0') --n;
  if (n > room) n = room;
  for (std::size_t i = 0; i < n; ++i) out[i] = reversed[n - 1 - i];
  return n;
}

BigRatio Reduced(const BigRatio& ratio) {
  if (ratio.numerator.FitsIn64() && ratio.denominator.FitsIn64()) {
    // Both parts must be above 0, or the gcd could be 0 and divide by zero. 254/10000 has gcd 2
    // and becomes 127/5000.
    const std::uint64_t n = ratio.numerator.Low64(), d = ratio.denominator.Low64();
    const std::uint64_t g = std::gcd(n, d);
    return {n / g, d / g};
  }
  const BigUnsigned g = BigUnsigned::Gcd(ratio.numerator, ratio.denominator);
  if (g == BigUnsigned(1)) return ratio;
  BigRatio reduced;
  BigUnsigned::DivMod(ratio.numerator, g, &reduced.numerator, nullptr);
  BigUnsigned::DivMod(ratio.denominator, g, &reduced.denominator, nullptr);
  return reduced;
}

double NearestDouble(const BigRatio& ratio) {
  if (ratio.numerator.FitsIn64() && ratio.denominator.FitsIn64() && !ratio.numerator.IsZero()) {
    // n × 2^k ÷ d with 64 to 65 bits before the point, the remainder kept
    // as the lowest bit: one rounding to double, then the exact 2^-k.
    const std::uint64_t n = ratio.numerator.Low64(), d = ratio.denominator.Low64();
    // The shifted numerator has 64 + bit_width(d) bits, at most 128, so nothing is lost. For 1/3,
    // k is 64 + 2 - 1 = 65.
    const int k = 64 + static_cast<int>(std::bit_width(d)) - static_cast<int>(std::bit_width(n));
    const Unsigned128 scaled = Unsigned128(n) << k;
    Unsigned128 q = scaled / d;
    // Without this bit, a quotient just above the midpoint of two doubles would look like a tie
    // and could round down.
    if (scaled % d != 0) q = q | Unsigned128(1);
    return std::ldexp(static_cast<double>(q), -k);
  }
  // 20 significant digits through the library's correctly rounded reading:
  // within 1E-20 of the ratio before that rounding.
  BigUnsigned n = ratio.numerator, d = ratio.denominator;
  const long long t = n.BitLength() - d.BitLength();
  // 30102/100000 approximates log10(2). With t = -10 the floor is -4 and s is 24, so a ratio near
  // 2^-10 scales to about 9.8E20.
  const long long s = 20 - FloorDiv(t * 30102, 100000);
  if (s >= 0) {
    n.TimesPowerOfTen(static_cast<int>(s));
  } else {
    d.TimesPowerOfTen(static_cast<int>(-s));
  }
  BigUnsigned q;
  BigUnsigned::DivMod(n, d, &q, nullptr);
  char text[600];
  std::size_t count = DecimalDigits(q, text, 500);
  text[count++] = 'e';
  // The quotient is ratio × 10^s, so the exponent -s undoes the scaling.
  const auto end = std::to_chars(text + count, text + sizeof text, -s).ptr;
  double value = 0;
  std::from_chars(text, end, value);
  return value;
}

}  // namespace taz

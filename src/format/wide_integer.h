// Unsigned 128-bit integers for the exact arithmetic of the number texts and
// the precise conversions: the compiler's own where it has one (GCC and
// Clang on 64-bit targets), else UInt128, two 64-bit halves that give the
// same results for every operation used (wrapping like the built-in type,
// division and conversion to double included).
#pragma once

#include <compare>
#include <cstdint>

namespace taz {

class UInt128 {
 public:
  constexpr UInt128() = default;
  // From any unsigned or non-negative value up to 64 bits, as the built-in
  // type converts.
  constexpr UInt128(std::uint64_t low) : low_(low) {}  // NOLINT(google-explicit-constructor)
  constexpr UInt128(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

  constexpr std::uint64_t High() const { return high_; }
  constexpr std::uint64_t Low() const { return low_; }

  // The low 64 bits.
  constexpr explicit operator std::uint64_t() const { return low_; }
  constexpr explicit operator bool() const { return (high_ | low_) != 0; }
  // Rounded to the nearest double, half to even, as the built-in type
  // converts.
  constexpr explicit operator double() const {
    if (high_ == 0) return static_cast<double>(low_);
    // The top 64 bits, with any bit cut off kept as the lowest one: far
    // below the double's rounding bit, it only tells an exact half from
    // more than half.
    const int shift = 64 - LeadingZeros64(high_);  // 1 to 64
    std::uint64_t top = high_;
    bool cut = low_ != 0;
    if (shift < 64) {
      top = high_ << (64 - shift) | low_ >> shift;
      cut = (low_ << (64 - shift)) != 0;
    }
    if (cut) top |= 1;
    double scale = 1;
    for (int i = 0; i < shift; ++i) scale *= 2;
    return static_cast<double>(top) * scale;
  }

  friend constexpr bool operator==(const UInt128&, const UInt128&) = default;
  friend constexpr std::strong_ordering operator<=>(const UInt128& a, const UInt128& b) {
    if (a.high_ != b.high_) return a.high_ <=> b.high_;
    return a.low_ <=> b.low_;
  }

  friend constexpr UInt128 operator+(UInt128 a, UInt128 b) {
    const std::uint64_t low = a.low_ + b.low_;
    return {a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low};
  }
  friend constexpr UInt128 operator-(UInt128 a, UInt128 b) {
    return {a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_};
  }
  friend constexpr UInt128 operator*(UInt128 a, UInt128 b) {
    const UInt128 low = Product64(a.low_, b.low_);
    return {low.high_ + a.high_ * b.low_ + a.low_ * b.high_, low.low_};
  }
  friend constexpr UInt128 operator/(UInt128 a, UInt128 b) { return DivMod(a, b, nullptr); }
  friend constexpr UInt128 operator%(UInt128 a, UInt128 b) {
    UInt128 rest;
    DivMod(a, b, &rest);
    return rest;
  }
  friend constexpr UInt128 operator&(UInt128 a, UInt128 b) {
    return {a.high_ & b.high_, a.low_ & b.low_};
  }
  friend constexpr UInt128 operator|(UInt128 a, UInt128 b) {
    return {a.high_ | b.high_, a.low_ | b.low_};
  }
  constexpr UInt128 operator~() const { return {~high_, ~low_}; }
  // Shifts by 0 to 127 bits.
  friend constexpr UInt128 operator<<(UInt128 a, int n) {
    if (n == 0) return a;
    if (n >= 64) return {a.low_ << (n - 64), 0};
    return {a.high_ << n | a.low_ >> (64 - n), a.low_ << n};
  }
  friend constexpr UInt128 operator>>(UInt128 a, int n) {
    if (n == 0) return a;
    if (n >= 64) return {0, a.high_ >> (n - 64)};
    return {a.high_ >> n, a.low_ >> n | a.high_ << (64 - n)};
  }

  constexpr UInt128& operator+=(UInt128 b) { return *this = *this + b; }
  constexpr UInt128& operator-=(UInt128 b) { return *this = *this - b; }
  constexpr UInt128& operator*=(UInt128 b) { return *this = *this * b; }
  constexpr UInt128& operator/=(UInt128 b) { return *this = *this / b; }
  constexpr UInt128& operator%=(UInt128 b) { return *this = *this % b; }
  constexpr UInt128& operator|=(UInt128 b) { return *this = *this | b; }
  constexpr UInt128& operator<<=(int n) { return *this = *this << n; }
  constexpr UInt128& operator>>=(int n) { return *this = *this >> n; }

  // The full product of two 64-bit values, from 32-bit halves.
  static constexpr UInt128 Product64(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t aLow = a & 0xFFFFFFFF, aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFFFFFF, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow, lowHigh = aLow * bHigh, highLow = aHigh * bLow;
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & 0xFFFFFFFF) + (highLow & 0xFFFFFFFF);
    return {aHigh * bHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & 0xFFFFFFFF)};
  }

  // a × b; true when the product is beyond 128 bits (it is then wrapped),
  // as __builtin_mul_overflow answers.
  static constexpr bool MultiplyOverflows(UInt128 a, UInt128 b, UInt128* product) {
    *product = a * b;
    if (a.high_ != 0 && b.high_ != 0) return true;
    const UInt128 cross =
        Product64(a.high_ != 0 ? a.high_ : b.high_, a.high_ != 0 ? b.low_ : a.low_);
    if (cross.high_ != 0) return true;
    return Product64(a.low_, b.low_).high_ + cross.low_ < cross.low_;
  }

 private:
  static constexpr int LeadingZeros64(std::uint64_t v) {
    int n = 0;
    for (std::uint64_t bit = std::uint64_t{1} << 63; bit != 0 && (v & bit) == 0; bit >>= 1) ++n;
    return n;
  }

  static constexpr int BitLength(UInt128 v) {
    if (v.high_ != 0) return 128 - LeadingZeros64(v.high_);
    return 64 - LeadingZeros64(v.low_);
  }

  // a ÷ b (b above 0), the remainder into *rest: in 64 bits where both fit,
  // else one bit at a time.
  static constexpr UInt128 DivMod(UInt128 a, UInt128 b, UInt128* rest) {
    if (a.high_ == 0 && b.high_ == 0) {
      if (rest) *rest = UInt128(a.low_ % b.low_);
      return UInt128(a.low_ / b.low_);
    }
    UInt128 quotient, remainder;
    if (a >= b) {
      for (int bit = BitLength(a) - 1; bit >= 0; --bit) {
        // A remainder of 128 bits shifted out of range is still above b.
        const bool carry = (remainder.high_ >> 63) != 0;
        remainder = remainder << 1 | ((a >> bit).low_ & 1);
        if (carry || remainder >= b) remainder -= b, quotient |= UInt128(1) << bit;
      }
    } else {
      remainder = a;
    }
    if (rest) *rest = remainder;
    return quotient;
  }

  std::uint64_t high_ = 0;
  std::uint64_t low_ = 0;
};

// TAZ_PORTABLE_128 takes the two halves everywhere, to try them on a 64-bit
// machine.
#if defined(__SIZEOF_INT128__) && !defined(TAZ_PORTABLE_128)
// Marked as the extension it is for -Wpedantic.
__extension__ using Unsigned128 = unsigned __int128;

inline bool MultiplyOverflows(Unsigned128 a, Unsigned128 b, Unsigned128* product) {
  return __builtin_mul_overflow(a, b, product);
}
#else
using Unsigned128 = UInt128;

constexpr bool MultiplyOverflows(Unsigned128 a, Unsigned128 b, Unsigned128* product) {
  return UInt128::MultiplyOverflows(a, b, product);
}
#endif

}  // namespace taz

// Unsigned integers of up to 1536 bits for the exact conversions: a unit's
// definition, the ratio of a pair of units and a typed value multiplied out
// without rounding. 32-bit limbs, least significant first, so that the
// results are the same on every target; every operation is constexpr, so
// that a definition is read while the program is built. An operation whose
// result would not fit sets the overflow flag, which stays set.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>

namespace taz {

// The rule behind all operations is that the limb at size_ - 1 is not zero and that zero has size_
// 0. Comparison, BitLength and DivMod rely on it, so code that writes limbs has to set size_ to
// match or call Trim. After an overflow the value means nothing (a product is left at 0, a sum
// loses its top), so look at Overflowed() before using a result.
class BigUnsigned {
 public:
  static constexpr int kLimbs = 48;

  constexpr BigUnsigned() = default;
  constexpr BigUnsigned(std::uint64_t v) {  // NOLINT(google-explicit-constructor)
    limbs_[0] = static_cast<std::uint32_t>(v);
    limbs_[1] = static_cast<std::uint32_t>(v >> 32);
    // The low limb may be zero in a two-limb value: 2^32 is stored as 0, 1 with size 2.
    size_ = limbs_[1] != 0 ? 2 : limbs_[0] != 0 ? 1 : 0;
  }

  constexpr bool IsZero() const { return size_ == 0; }
  constexpr bool Overflowed() const { return overflow_; }
  constexpr int LimbCount() const { return size_; }
  // Limbs past the top read as 0, which lets + and - run over operands of different lengths.
  constexpr std::uint32_t Limb(int i) const { return i < size_ ? limbs_[Index(i)] : 0; }

  constexpr int BitLength() const {
    if (size_ == 0) return 0;
    std::uint32_t top = limbs_[Index(size_ - 1)];
    int bits = 0;
    while (top != 0) ++bits, top >>= 1;
    // For 2^32 the size is 2 and the top limb 1, which gives 32 + 1 = 33.
    return (size_ - 1) * 32 + bits;
  }

  // Whether the value fits in 64 bits, and its low 64 bits.
  constexpr bool FitsIn64() const { return size_ <= 2; }
  constexpr std::uint64_t Low64() const {
    return static_cast<std::uint64_t>(Limb(1)) << 32 | Limb(0);
  }

  friend constexpr bool operator==(const BigUnsigned& a, const BigUnsigned& b) {
    // Sizes can be compared first because no value has leading zero limbs. The overflow flag takes
    // no part.
    if (a.size_ != b.size_) return false;
    for (int i = 0; i < a.size_; ++i) {
      if (a.limbs_[Index(i)] != b.limbs_[Index(i)]) return false;
    }
    return true;
  }
  friend constexpr std::strong_ordering operator<=>(const BigUnsigned& a, const BigUnsigned& b) {
    if (a.size_ != b.size_) return a.size_ <=> b.size_;
    for (int i = a.size_ - 1; i >= 0; --i) {
      if (a.limbs_[Index(i)] != b.limbs_[Index(i)])
        return a.limbs_[Index(i)] <=> b.limbs_[Index(i)];
    }
    return std::strong_ordering::equal;
  }

  // *this = *this × m + add.
  constexpr BigUnsigned& MultiplyAdd(std::uint32_t m, std::uint32_t add) {
    std::uint64_t carry = add;
    for (int i = 0; i < size_; ++i) {
      // This cannot overflow: (2^32 - 1)^2 + (2^32 - 1) is below 2^64, and the carry stays below
      // 2^32. Starting from zero the loop does not run and `add` is pushed as the first limb.
      const std::uint64_t t = static_cast<std::uint64_t>(limbs_[Index(i)]) * m + carry;
      limbs_[Index(i)] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    if (carry != 0) Push(static_cast<std::uint32_t>(carry));
    // Needed when m is 0, which turns the limbs to zeros without shortening the number.
    Trim();
    return *this;
  }

  // *this × 10^n.
  constexpr BigUnsigned& TimesPowerOfTen(int n) {
    // 10^9 is the largest power of ten that fits in a limb. For n = 20 this multiplies by 10^9
    // twice and then by 100.
    for (; n >= 9; n -= 9) MultiplyAdd(1000000000, 0);
    std::uint32_t rest = 1;
    for (; n > 0; --n) rest *= 10;
    if (rest != 1) MultiplyAdd(rest, 0);
    return *this;
  }

  friend constexpr BigUnsigned operator*(const BigUnsigned& a, const BigUnsigned& b) {
    BigUnsigned product;
    product.overflow_ = a.overflow_ || b.overflow_;
    if (a.size_ == 0 || b.size_ == 0) return product;
    // A product has a.size_ + b.size_ limbs or one fewer. Sizes that are too long even then are
    // refused here, which also keeps the indices within `wide`: 24 and 25 limbs go on, 24 and 26
    // do not.
    if (a.size_ + b.size_ - 1 > kLimbs) {
      product.overflow_ = true;
      return product;
    }
    std::array<std::uint32_t, kLimbs + 1> wide{};
    for (int i = 0; i < a.size_; ++i) {
      std::uint64_t carry = 0;
      const std::uint64_t ai = a.limbs_[Index(i)];
      for (int j = 0; j < b.size_; ++j) {
        const std::size_t k = Index(i + j);
        // At its largest this sum is exactly 2^64 - 1, so it still fits.
        const std::uint64_t t = ai * b.limbs_[Index(j)] + wide[k] + carry;
        wide[k] = static_cast<std::uint32_t>(t);
        carry = t >> 32;
      }
      // Assigned, not added: no earlier row has reached this limb.
      wide[Index(i + b.size_)] = static_cast<std::uint32_t>(carry);
    }
    int size = a.size_ + b.size_;
    while (size > 0 && wide[Index(size - 1)] == 0) --size;
    // Reached with 49 limbs when the topmost one turned out to be in use.
    if (size > kLimbs) {
      product.overflow_ = true;
      return product;
    }
    for (int i = 0; i < size; ++i) product.limbs_[Index(i)] = wide[Index(i)];
    product.size_ = size;
    return product;
  }

  friend constexpr BigUnsigned operator+(const BigUnsigned& a, const BigUnsigned& b) {
    BigUnsigned sum;
    sum.overflow_ = a.overflow_ || b.overflow_;
    const int n = a.size_ > b.size_ ? a.size_ : b.size_;
    std::uint64_t carry = 0;
    for (int i = 0; i < n; ++i) {
      const std::uint64_t t = static_cast<std::uint64_t>(a.Limb(i)) + b.Limb(i) + carry;
      sum.limbs_[Index(i)] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    // The size has to be set before Push, which appends at size_.
    sum.size_ = n;
    if (carry != 0) sum.Push(static_cast<std::uint32_t>(carry));
    sum.Trim();
    return sum;
  }

  // a − b for a ≥ b.
  friend constexpr BigUnsigned operator-(const BigUnsigned& a, const BigUnsigned& b) {
    BigUnsigned difference = a;
    difference.overflow_ = a.overflow_ || b.overflow_;
    std::int64_t borrow = 0;
    for (int i = 0; i < a.size_; ++i) {
      // Signed, so that a borrow shows as a negative value. In 2^32 - 1 the low limb gives -1,
      // becomes 4294967295 and borrows; the high limb falls to 0 and is trimmed away.
      std::int64_t t = static_cast<std::int64_t>(a.limbs_[Index(i)]) - b.Limb(i) - borrow;
      borrow = t < 0 ? 1 : 0;
      if (t < 0) t += std::int64_t{1} << 32;
      difference.limbs_[Index(i)] = static_cast<std::uint32_t>(t);
    }
    difference.Trim();
    return difference;
  }

  constexpr BigUnsigned ShiftedRight(int bits) const {
    BigUnsigned r;
    r.overflow_ = overflow_;
    const int limbs = bits / 32, rest = bits % 32;
    if (limbs >= size_) return r;
    r.size_ = size_ - limbs;
    for (int i = 0; i < r.size_; ++i) {
      std::uint64_t v = limbs_[Index(i + limbs)] >> rest;
      if (rest != 0 && i + limbs + 1 < size_) {
        // The next limb's low bits come in at the top; the cast below drops what lies beyond 32
        // bits.
        v |= static_cast<std::uint64_t>(limbs_[Index(i + limbs + 1)]) << (32 - rest);
      }
      r.limbs_[Index(i)] = static_cast<std::uint32_t>(v);
    }
    r.Trim();
    return r;
  }

  constexpr BigUnsigned ShiftedLeft(int bits) const {
    BigUnsigned r;
    r.overflow_ = overflow_;
    // Zero stays zero however far it is shifted, so it must not reach the size check.
    if (size_ == 0) return r;
    const int limbs = bits / 32, rest = bits % 32;
    std::array<std::uint32_t, kLimbs + 2> wide{};
    if (size_ + limbs > kLimbs) {
      r.overflow_ = true;
      return r;
    }
    for (int i = 0; i < size_; ++i) {
      const std::uint64_t v = static_cast<std::uint64_t>(limbs_[Index(i)]) << rest;
      // The low half joins bits that the limb before may have carried into this place, hence the
      // OR.
      wide[Index(i + limbs)] |= static_cast<std::uint32_t>(v);
      wide[Index(i + limbs + 1)] |= static_cast<std::uint32_t>(v >> 32);
    }
    int size = size_ + limbs + 1;
    while (size > 0 && wide[Index(size - 1)] == 0) --size;
    // The check above counts whole limbs; bits pushed over into a 49th limb are caught here.
    if (size > kLimbs) {
      r.overflow_ = true;
      return r;
    }
    for (int i = 0; i < size; ++i) r.limbs_[Index(i)] = wide[Index(i)];
    r.size_ = size;
    return r;
  }

  // Number of trailing zero bits; 0 for zero.
  constexpr int TrailingZeros() const {
    for (int i = 0; i < size_; ++i) {
      std::uint32_t v = limbs_[Index(i)];
      if (v == 0) continue;
      int n = 0;
      while ((v & 1) == 0) ++n, v >>= 1;
      // For 2^33 the first limb is skipped and the second holds 2, which gives 32 + 1 = 33.
      return i * 32 + n;
    }
    return 0;
  }

  // a ÷ b (b above 0) and the remainder, by long division on 32-bit limbs
  // (Knuth's algorithm D).
  static constexpr void DivMod(const BigUnsigned& a, const BigUnsigned& b, BigUnsigned* quotient,
                               BigUnsigned* remainder) {
    // The results are built in locals and stored last, so `quotient` or `remainder` may point to a
    // or b. Either may be null.
    BigUnsigned q, r;
    q.overflow_ = r.overflow_ = a.overflow_ || b.overflow_;
    if (a < b) {
      r = a;
    } else if (b.size_ == 1) {
      // A divisor of one limb goes separately because the general case reads its two top limbs.
      // Since rest stays below d, each t / d fits in a limb.
      const std::uint64_t d = b.limbs_[0];
      std::uint64_t rest = 0;
      q.size_ = a.size_;
      for (int i = a.size_ - 1; i >= 0; --i) {
        const std::uint64_t t = rest << 32 | a.limbs_[Index(i)];
        q.limbs_[Index(i)] = static_cast<std::uint32_t>(t / d);
        rest = t % d;
      }
      q.Trim();
      r = BigUnsigned(rest);
    } else {
      // Normalise so that the divisor's top limb has its top bit set.
      int shift = 0;
      // The loop ends because a top limb is never zero; the shift is from 0 to 31.
      for (std::uint32_t top = b.limbs_[Index(b.size_ - 1)]; (top & 0x80000000u) == 0; top <<= 1) {
        ++shift;
      }
      const int n = b.size_, m = a.size_ - b.size_;
      std::array<std::uint32_t, kLimbs + 1> u{};
      std::array<std::uint32_t, kLimbs> v{};
      for (int i = 0; i < n; ++i) {
        std::uint64_t t = static_cast<std::uint64_t>(b.limbs_[Index(i)]) << shift;
        // Without the test, a shift of 0 would move a 32-bit limb by 32 bits, which is undefined.
        if (shift != 0 && i > 0) t |= b.limbs_[Index(i - 1)] >> (32 - shift);
        v[Index(i)] = static_cast<std::uint32_t>(t);
      }
      // Runs one limb past a, to take the bits that the shift moves out of its top.
      for (int i = 0; i <= a.size_; ++i) {
        std::uint64_t t = i < a.size_ ? static_cast<std::uint64_t>(a.limbs_[Index(i)]) << shift : 0;
        if (shift != 0 && i > 0) t |= a.limbs_[Index(i - 1)] >> (32 - shift);
        u[Index(i)] = static_cast<std::uint32_t>(t);
      }
      constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
      q.size_ = m + 1;
      for (int j = m; j >= 0; --j) {
        const std::uint64_t top =
            static_cast<std::uint64_t>(u[Index(j + n)]) << 32 | u[Index(j + n - 1)];
        // Estimates a quotient limb from the top two limbs of what is left and the top one of the
        // divisor. With a normalised divisor the estimate is never too small and at most 2 too
        // large.
        std::uint64_t qhat = top / v[Index(n - 1)];
        std::uint64_t rhat = top % v[Index(n - 1)];
        // The divisor's second limb corrects nearly all estimates that are too large. Once rhat
        // reaches 2^32 the test can no longer hold, and rhat << 32 would not fit, so the loop
        // stops.
        while (qhat >= kBase || qhat * v[Index(n - 2)] > (rhat << 32 | u[Index(j + n - 2)])) {
          --qhat;
          rhat += v[Index(n - 1)];
          if (rhat >= kBase) break;
        }
        // u[j..j+n] −= qhat × v
        std::int64_t borrow = 0;
        std::uint64_t carry = 0;
        for (int i = 0; i < n; ++i) {
          const std::uint64_t p = qhat * v[Index(i)] + carry;
          carry = p >> 32;
          std::int64_t t = static_cast<std::int64_t>(u[Index(i + j)]) -
                           static_cast<std::int64_t>(p & 0xFFFFFFFFu) - borrow;
          borrow = t < 0 ? 1 : 0;
          if (t < 0) t += static_cast<std::int64_t>(kBase);
          u[Index(i + j)] = static_cast<std::uint32_t>(t);
        }
        std::int64_t t =
            static_cast<std::int64_t>(u[Index(j + n)]) - static_cast<std::int64_t>(carry) - borrow;
        // A borrow out of the top limb shows that too much was taken away.
        const bool negative = t < 0;
        if (negative) t += static_cast<std::int64_t>(kBase);
        u[Index(j + n)] = static_cast<std::uint32_t>(t);
        if (negative) {  // qhat was one too large: add v back
          --qhat;
          std::uint64_t c = 0;
          for (int i = 0; i < n; ++i) {
            const std::uint64_t s = static_cast<std::uint64_t>(u[Index(i + j)]) + v[Index(i)] + c;
            u[Index(i + j)] = static_cast<std::uint32_t>(s);
            c = s >> 32;
          }
          // The carry of the addition cancels the earlier borrow, and the cast drops what goes
          // beyond the limb.
          u[Index(j + n)] = static_cast<std::uint32_t>(u[Index(j + n)] + c);
        }
        q.limbs_[Index(j)] = static_cast<std::uint32_t>(qhat);
      }
      q.Trim();
      r.size_ = n;
      for (int i = 0; i < n; ++i) {
        // What remains in u is still shifted like the operands, so it is moved back to give the
        // true remainder.
        std::uint64_t t = u[Index(i)] >> shift;
        if (shift != 0) t |= static_cast<std::uint64_t>(u[Index(i + 1)]) << (32 - shift);
        r.limbs_[Index(i)] = static_cast<std::uint32_t>(t);
      }
      r.Trim();
    }
    if (quotient != nullptr) *quotient = q;
    if (remainder != nullptr) *remainder = r;
  }

  // The greatest common divisor (binary algorithm); of a and 0 it is a.
  static constexpr BigUnsigned Gcd(BigUnsigned a, BigUnsigned b) {
    if (a.IsZero()) return b;
    if (b.IsZero()) return a;
    // Factors of two are taken out first, and those common to both are put back at the end. For 12
    // and 18 one is common, leaving 3 and 9; 9 - 3 = 6 becomes 3, then 3 - 3 = 0, and 3 shifted
    // left by 1 is 6.
    const int za = a.TrailingZeros(), zb = b.TrailingZeros();
    const int common = za < zb ? za : zb;
    a = a.ShiftedRight(za);
    b = b.ShiftedRight(zb);
    while (!b.IsZero()) {
      b = b.ShiftedRight(b.TrailingZeros());
      // The swap keeps b at least as large as a, as the subtraction requires. Both are odd here,
      // so the difference is even and the next round shortens it, which makes the loop end.
      if (a > b) {
        const BigUnsigned t = a;
        a = b;
        b = t;
      }
      b = b - a;
    }
    return a.ShiftedLeft(common);
  }

 private:
  static constexpr std::size_t Index(int i) { return static_cast<std::size_t>(i); }
  // Appends a new top limb. When there is no room the limb is dropped and the lower ones stay as
  // they are.
  constexpr void Push(std::uint32_t limb) {
    if (size_ == kLimbs) {
      overflow_ = true;
      return;
    }
    limbs_[Index(size_++)] = limb;
  }
  // Restores the rule that the top limb is not zero, and brings a value of all zero limbs to size
  // 0.
  constexpr void Trim() {
    while (size_ > 0 && limbs_[Index(size_ - 1)] == 0) --size_;
  }

  std::array<std::uint32_t, kLimbs> limbs_{};
  int size_ = 0;
  bool overflow_ = false;
};

}  // namespace taz

#include "format/wide_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace taz {
namespace {

#if defined(__SIZEOF_INT128__)
// Values a and b of every shape: small, at the 64-bit edge, powers of two and
// ten, all ones, and random ones of every width.
std::vector<UInt128> Operands() {
  std::vector<UInt128> values = {
      0,
      1,
      2,
      10,
      0xFFFFFFFF,
      0x100000000,
      ~std::uint64_t{0},
      {1, 0},
      {1, 1},
      {0x7FFFFFFFFFFFFFFF, ~std::uint64_t{0}},
      {0x8000000000000000, 0},
      {~std::uint64_t{0}, ~std::uint64_t{0}},
      {0x4B3B4CA85A86C47A, 0x098A224000000000},  // 10^38
  };
  std::mt19937_64 random(128);
  for (int bits = 1; bits <= 128; bits += 3) {
    for (int k = 0; k < 6; ++k) {
      const UInt128 v{random(), random()};
      values.push_back(bits == 128 ? v : v >> (128 - bits));
    }
  }
  return values;
}

__extension__ using Native = unsigned __int128;

Native ToNative(UInt128 v) {
  return static_cast<Native>(v.High()) << 64 | v.Low();
}

// Where the compiler has its own 128-bit integer, the two halves must give
// what it gives for every operation, bit for bit.
TEST(UInt128, AgreesWithTheBuiltInType) {
  const std::vector<UInt128> values = Operands();
  for (const UInt128 a : values) {
    const Native na = ToNative(a);
    EXPECT_EQ(static_cast<double>(a), static_cast<double>(na)) << a.High() << " " << a.Low();
    EXPECT_TRUE(ToNative(~a) == ~na);
    for (int n : {0, 1, 13, 63, 64, 65, 100, 127}) {
      EXPECT_TRUE(ToNative(a << n) == na << n) << n;
      EXPECT_TRUE(ToNative(a >> n) == na >> n) << n;
    }
    for (const UInt128 b : values) {
      const Native nb = ToNative(b);
      SCOPED_TRACE(::testing::Message()
                   << a.High() << ":" << a.Low() << " and " << b.High() << ":" << b.Low());
      EXPECT_TRUE(ToNative(a + b) == na + nb);
      EXPECT_TRUE(ToNative(a - b) == na - nb);
      EXPECT_TRUE(ToNative(a * b) == na * nb);
      EXPECT_TRUE(ToNative(a | b) == (na | nb));
      EXPECT_TRUE(ToNative(a & b) == (na & nb));
      EXPECT_EQ(a < b, na < nb);
      EXPECT_EQ(a == b, na == nb);
      UInt128 product;
      Native nativeProduct;
      EXPECT_EQ(UInt128::MultiplyOverflows(a, b, &product),
                __builtin_mul_overflow(na, nb, &nativeProduct));
      EXPECT_TRUE(ToNative(product) == nativeProduct);
      if (b != 0) {
        EXPECT_TRUE(ToNative(a / b) == na / nb);
        EXPECT_TRUE(ToNative(a % b) == na % nb);
      }
    }
  }
}
#endif

// The same on every target: products past 64 bits, a quotient of a
// 128-bit value, overflow at the edge, and conversions that round.
TEST(UInt128, GivesExactWideResults) {
  const UInt128 tenTo19 = 10'000'000'000'000'000'000u;
  const UInt128 tenTo38 = tenTo19 * tenTo19;
  EXPECT_EQ(tenTo38, UInt128(0x4B3B4CA85A86C47A, 0x098A224000000000));
  EXPECT_EQ(tenTo38 / 7, UInt128(0x0ABF54180CEEAE5A, 0x93A604E492492492));
  EXPECT_EQ(tenTo38 % 7, UInt128(2));
  EXPECT_EQ(tenTo38 / tenTo19, tenTo19);
  const UInt128 all{~std::uint64_t{0}, ~std::uint64_t{0}};
  EXPECT_EQ(all / UInt128(1, 0), UInt128(~std::uint64_t{0}));
  EXPECT_EQ(all % UInt128(0x8000000000000000, 1), UInt128(0x7FFFFFFFFFFFFFFF, ~std::uint64_t{1}));

  UInt128 product;
  EXPECT_FALSE(UInt128::MultiplyOverflows(UInt128(1, 0), ~std::uint64_t{0}, &product));
  EXPECT_EQ(product, UInt128(~std::uint64_t{0}, 0));
  EXPECT_TRUE(UInt128::MultiplyOverflows(UInt128(1, 0), UInt128(1, 0), &product));
  EXPECT_TRUE(UInt128::MultiplyOverflows(UInt128(0x8000000000000000, 0), 2, &product));
  EXPECT_FALSE(UInt128::MultiplyOverflows(tenTo19, tenTo19, &product));
  EXPECT_TRUE(UInt128::MultiplyOverflows(tenTo38, 4, &product));

  // 2^64 + 2^11 is halfway between two doubles: to the even one, 2^64; one
  // more and it goes up.
  EXPECT_EQ(static_cast<double>(UInt128(1, 0x800)), 18446744073709551616.0);
  EXPECT_EQ(static_cast<double>(UInt128(1, 0x801)), 18446744073709555712.0);
  EXPECT_EQ(static_cast<double>(tenTo38), 1e38);
  EXPECT_EQ(static_cast<double>(all), 340282366920938463463374607431768211456.0);
}

}  // namespace
}  // namespace taz

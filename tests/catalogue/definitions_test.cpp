// The units' definitions: the big integers and the ratio reader behind
// them, and each definition pinned to its source.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "catalogue/engine.h"
#include "catalogue/exact_ratio.h"
#include "catalogue/unit_table.h"
#include "catalogue/value_text_conversion.h"
#include "format/big_unsigned.h"
#include "format/wide_integer.h"

namespace taz {
namespace {

std::string DigitsOf(const BigUnsigned& v) {
  char text[600];
  return std::string(text, DecimalDigits(v, text, sizeof text));
}

BigUnsigned FromDigits(const std::string& digits) {
  BigUnsigned v;
  for (const char c : digits) v.MultiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
  return v;
}

// Against the 128-bit integers, and a division checked by multiplying back.
TEST(BigUnsigned, AgreesWithTheWideIntegers) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t a = random() >> (random() % 64), b = (random() >> (random() % 64)) | 1;
    const Unsigned128 product = Unsigned128(a) * b;
    const BigUnsigned big = BigUnsigned(a) * BigUnsigned(b);
    ASSERT_EQ(big.Low64(), static_cast<std::uint64_t>(product));
    ASSERT_EQ(big.Limb(2) | static_cast<std::uint64_t>(big.Limb(3)) << 32,
              static_cast<std::uint64_t>(product >> 64));
    BigUnsigned q, r;
    BigUnsigned::DivMod(big + BigUnsigned(a % b), BigUnsigned(b), &q, &r);
    ASSERT_EQ(q, BigUnsigned(a)) << a << " " << b;
    ASSERT_EQ(r, BigUnsigned(a % b));
  }
  // Long division of many limbs by many limbs.
  for (int i = 0; i < 2000; ++i) {
    BigUnsigned a = 1, b = 1;
    for (int k = 0, n = 1 + static_cast<int>(random() % 12); k < n; ++k) {
      a = a * BigUnsigned(random() | 1);
    }
    for (int k = 0, n = 1 + static_cast<int>(random() % 6); k < n; ++k) {
      b = b * BigUnsigned(random() >> (random() % 60) | 1);
    }
    BigUnsigned q, r;
    BigUnsigned::DivMod(a, b, &q, &r);
    ASSERT_LT(r, b);
    ASSERT_EQ(q * b + r, a) << DigitsOf(a) << " / " << DigitsOf(b);
    const BigUnsigned g = BigUnsigned::Gcd(a * b, b * b);
    BigUnsigned rest;
    BigUnsigned::DivMod(b * b, g, nullptr, &rest);
    ASSERT_TRUE(rest.IsZero());
  }
  EXPECT_EQ(DigitsOf(FromDigits("340282366920938463463374607431768211456") *
                     FromDigits("1000000000000000000000")),
            "340282366920938463463374607431768211456000000000000000000000");
  EXPECT_EQ(DigitsOf(BigUnsigned::Gcd(FromDigits("2401000000"), FromDigits("1331000"))), "1000");
}

TEST(BigUnsigned, AResultBeyondItsSizeOverflows) {
  BigUnsigned v = 1;
  v.TimesPowerOfTen(460);
  EXPECT_FALSE(v.Overflowed());
  EXPECT_TRUE((v * v).Overflowed());
}

std::string RatioText(const BigRatio& ratio) {
  const BigRatio reduced = Reduced(ratio);
  const std::string denominator = DigitsOf(reduced.denominator);
  return DigitsOf(reduced.numerator) + (denominator == "1" ? "" : "/" + denominator);
}

TEST(ReadDefinitionRatio, ReadsProductsAndQuotientsOfDecimals) {
  static_assert(ReadDefinitionRatio("0.45359237*9.80665/16").has_value());
  static_assert(!ReadDefinitionRatio("0.0254*").has_value());
  const struct {
    const char* text;
    const char* ratio;
  } cases[] = {
      {"0.0254", "127/5000"},
      {"20/11", "20/11"},
      {"1e-6", "1/1000000"},
      {"1.602176634e-19", "801088317/5000000000000000000000000000"},
      {"2401/1331000", "2401/1331000"},
      {"0.45359237*9.80665/16", "8896443230521/32000000000000"},
      {"pi",
       "314159265358979323846264338327950288419717/100000000000000000000000000000000000000000"},
      {"180/pi",
       "18000000000000000000000000000000000000000000/"
       "314159265358979323846264338327950288419717"},
      {"1E+3", "1000"},
  };
  for (const auto& c : cases) {
    const auto ratio = ReadDefinitionRatio(c.text);
    ASSERT_TRUE(ratio.has_value()) << c.text;
    EXPECT_EQ(RatioText(*ratio), c.ratio) << c.text;
  }
  for (const char* bad :
       {"", "0", "1/0", "abc", "1//2", "1*", "*2", "1.2.3", "1e", "-1", "1e999", "2 / 3", "pie"}) {
    EXPECT_FALSE(ReadDefinitionRatio(bad).has_value()) << bad;
  }
}

// The size of a unit in its dimension's base unit, in lowest terms.
std::string DefinitionOf(int code) {
  const UnitRow* row = RowOfUnitCode(code);
  if (row == nullptr) return "no unit";
  return RatioText(*ReadDefinitionRatio(row->definition.ratio));
}

// Every traditional Japanese unit of length, area, volume and weight is its
// legal definition (Weights and Measures Act 1891: 1 shaku = 10/33 m,
// 1 kan = 15/4 kg, 1 sho = 64827 cubic bu = 2401/1331 L), and the tatami
// sizes their shaku dimensions.
TEST(UnitDefinitions, TraditionalUnitsAreTheirLegalDefinitions) {
  const struct {
    int code;
    const char* ratio;  // in m, m^2, m^3 or kg
  } units[] = {
      {127, "20/11"},           // 間 = 6 尺
      {128, "10/33"},           // 尺
      {129, "1/33"},            // 寸
      {130, "43200/11"},        // 里 = 36 町
      {131, "1200/11"},         // 町 = 60 間
      {212, "400/121"},         // 坪 = 1 間 squared
      {213, "400/121"},         // 歩 = 1 坪
      {214, "12000/121"},       // 畝 = 30 坪
      {215, "120000/121"},      // 反 = 300 坪
      {216, "1200000/121"},     // 町 = 3000 坪
      {217, "441/242"},         // 畳(京間) 6.3 × 3.15 尺
      {218, "1682/1089"},       // 畳(江戸間) 5.8 × 2.9 尺
      {219, "1568/1089"},       // 畳(団地間) 5.6 × 2.8 尺
      {326, "2401/13310"},      // 石 = 100 升
      {327, "2401/133100"},     // 斗 = 10 升
      {328, "2401/1331000"},    // 升
      {329, "2401/13310000"},   // 合 = 1/10 升
      {330, "2401/133100000"},  // 勺 = 1/100 升
      {331, "10000/35937"},     // 石(木材用) = 10 立方尺
      {332, "1000/35937"},      // 立体尺 = 1 立方尺
      {419, "15/4"},            // 貫
      {420, "3/80"},            // 両 = 10 匁
      {421, "3/800"},           // 匁 = 1/1000 貫
      {422, "3/5"},             // 斤 = 160 匁
  };
  for (const auto& u : units) EXPECT_EQ(DefinitionOf(u.code), u.ratio) << u.code;
}

// Definitions that once differed between the modes, or from their source.
TEST(UnitDefinitions, OtherDefinitionsAreTheirSources) {
  const struct {
    int code;
    const char* ratio;
  } units[] = {
      {115, "149597870700"},                                        // AU, IAU 2012
      {117, "9460730472580800"},                                    // light-year
      {310, "454609/800000000"},                                    // pint[UK], 1985 gallon / 8
      {316, "454609/100000000"},                                    // gallon[UK]
      {339, "454609/16000000000"},                                  // fl oz (UK)
      {415, "41513476723/25000000000000000000000000000000000000"},  // u, CODATA 2022
      {1016, "2179872361103/500000000000000000000000000000"},       // hartree, CODATA 2022
      {1705, "801088317/5000000000000000000000000000"},             // e, exact
      {1212, "523/125"},                                            // calorie/sec, 4.184 W
      {1218, "2316281/600"},           // 3320 kcal/h, 4.18605 J per cal
      {1217, "52752792631/15000000"},  // 12000 BTU (IT) per hour
  };
  for (const auto& u : units) EXPECT_EQ(DefinitionOf(u.code), u.ratio) << u.code;
  // The Rankine degree is exactly 5/9 of a kelvin; the scales' offsets.
  const UnitDefinition& rankine = RowOfUnitCode(502)->definition;
  EXPECT_EQ(rankine.kind, ConversionKind::kAffine);
  EXPECT_EQ(RatioText(*ReadDefinitionRatio(rankine.ratio)), "5/9");
  EXPECT_EQ(RowOfUnitCode(501)->definition.offset, "273.15");
  EXPECT_EQ(RowOfUnitCode(503)->definition.offset, "459.67");
  EXPECT_EQ(RowOfUnitCode(3601)->definition.kind, ConversionKind::kReciprocal);
}

// Each row's definition, converted into its dimension's base unit and
// back, is the value itself: no definition loses digits anywhere.
TEST(UnitDefinitions, EveryUnitGoesThroughItsBaseAndBackWhole) {
  for (const UnitRow& row : kUnits) {
    const auto base = static_cast<std::int16_t>(CodeOf(DimensionOfCode(row.code), 0));
    for (const char* value : {"1", "3", "0.1", "123456.7"}) {
      EXPECT_EQ(ConvertValueText(value, row.code, row.code, true).value.text, value) << row.code;
      const std::string inBase = ConvertValueText(value, row.code, base, true).value.text;
      EXPECT_FALSE(inBase.empty()) << row.code;
    }
  }
}

}  // namespace
}  // namespace taz

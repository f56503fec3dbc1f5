// The precise mode: exact ratios, the precise factors of the table, the
// double conversions and their 15-digit text.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <set>
#include <string>

#include "catalogue/engine.h"
#include "catalogue/exact_ratio.h"
#include "catalogue/unit_table.h"
#include "catalogue/value_text_conversion.h"
#include "format/number_text.h"

namespace taz {
namespace {

std::int16_t Code(int code) {
  return static_cast<std::int16_t>(code);
}

TEST(ExactRatio, ReadsDefinitionsInLowestTerms) {
  struct Case {
    const char* text;
    std::uint64_t numerator, denominator;
  };
  for (const Case& c : {
           Case{"0.0254", 127, 5000},
           Case{"20/11", 20, 11},
           Case{"43200/11", 43200, 11},
           Case{"12000*1055.05585262/3600", 52752792631, 15000000},
           Case{"0.45359237*9.80665/16", 8896443230521, 32000000000000},
           Case{"1.5e3", 1500, 1},
           Case{"1e-3", 1, 1000},
           Case{"9460730472580800", 9460730472580800, 1},
       }) {
    const auto r = ParseRatio(c.text);
    ASSERT_TRUE(r.has_value()) << c.text;
    EXPECT_EQ(static_cast<std::uint64_t>(r->numerator), c.numerator) << c.text;
    EXPECT_EQ(static_cast<std::uint64_t>(r->denominator), c.denominator) << c.text;
  }
  for (const char* bad : {"", "abc", "1/0", "0", "1//2", "1*", "1.2.3", "1e", "pi2", "1e40"}) {
    EXPECT_FALSE(ParseRatio(bad).has_value()) << bad;
  }
  EXPECT_EQ(ToDouble(*ParseRatio("pi")), std::numbers::pi);
  EXPECT_EQ(ToDouble(*ParseRatio("180/pi")), 180 / std::numbers::pi);
}

// A single multiplication or division by an integer is correctly rounded in
// IEEE arithmetic: scaling by n/1 or 1/d must give the same double, over
// many values and integers up to 64 bits.
TEST(ExactRatio, ScalesWithOneCorrectRounding) {
  std::mt19937_64 random(19);
  std::uniform_real_distribution<double> mantissa(1.0, 2.0);
  std::uniform_int_distribution<int> exponent(-300, 300);
  for (int i = 0; i < 20000; ++i) {
    const double v = std::ldexp(mantissa(random), exponent(random)) * (i % 2 ? -1 : 1);
    const std::uint64_t n = random() >> (i % 60);
    if (n == 0) continue;
    const double nd = static_cast<double>(n);
    if (static_cast<std::uint64_t>(nd) != n || nd == 18446744073709551616.0) continue;
    const Ratio ratio{n, 1};
    ASSERT_EQ(ScaleByRatio(v, ratio, Ratio{}), v * nd) << v << " × " << n;
    ASSERT_EQ(ScaleByRatio(v, Ratio{}, ratio), v / nd) << v << " ÷ " << n;
  }
  // Ratios cross-reduced before the product: no second rounding.
  EXPECT_EQ(ScaleByRatio(1, Ratio{20, 11}, Ratio{10, 33}), 6);
  EXPECT_EQ(ScaleByRatio(0, Ratio{20, 11}, Ratio{10, 33}), 0);
  // Beyond 64 bits (10^18 BTU in electronvolts) the ratio is cut, far below
  // the double's last bit.
  const double q = ScaleByRatio(1, *ParseRatio("1055.05585262e18"), *ParseRatio("1.602176634e-19"));
  EXPECT_NEAR(q, 1055.05585262e18 / 1.602176634e-19, 1e-15 * q);
  EXPECT_TRUE(std::isinf(ScaleByRatio(1e300, Ratio{1000000000000, 1}, Ratio{})));
}

// Every linear unit has an exact factor. One without a definition of its
// own must be written as a short decimal (a computed factor's double is no
// definition), and the units whose exact factor differs from the 7-digit
// one by as much as the 7-digit text shows are exactly these, for these
// reasons.
TEST(PreciseFactors, DifferFromTheSevenDigitFactorsOnlyWhereListed) {
  const std::map<int, const char*> differing{
      {115, "IAU 2012 AU; the original factor 1.496e11"},
      {117, "light-year from the Julian year and c; the original factor 9.46055e15"},
      {310, "pint (UK) of the 1985 gallon; the original factor, the pre-1964 4.546087 L"},
      {313, "quart (UK) likewise"},
      {316, "gallon (UK) likewise"},
      {319, "peck (UK) likewise"},
      {321, "bushel (UK) likewise"},
      {415, "atomic mass unit, CODATA 2018; the original factor 1.6605655e-27"},
      {906, "conventional mmHg 133.322387415 Pa; the original factor 133.322"},
      {907, "mHg likewise"},
      {1016, "hartree, CODATA 2018; the original factor 4.359814e-18"},
      {1205, "horsepower of 550 ft lbf/s; the original factor 745.7"},
      {1212, "thermochemical calorie per second; the original factor 4.186"},
      {1213, "thermochemical calorie per hour; the original factor 4.186 / 3600"},
      {1217, "US refrigeration ton of 12000 BTU/h; the original factor 3516.28"},
      {1705, "elementary charge of the 2019 SI; the original factor 1.60218e-19"},
  };
  // Beside the rows, the rankine's formula: 5/9 K exactly where the 7-digit
  // mode keeps 0.55556 (checked in ConvertValuePrecise below).
  const auto sevenDigits = [](double v) {
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, 6).ptr;
    return std::string(buffer, end);
  };
  std::set<int> found;
  for (const UnitRow& row : kUnits) {
    const auto precise = PreciseFactorOf(row.code);
    ASSERT_EQ(precise.has_value(), FactorOf(row.code).has_value()) << row.code;
    if (!precise) continue;
    if (row.precise == nullptr) {
      char buffer[32];
      const auto end = std::to_chars(buffer, buffer + sizeof buffer, row.factor).ptr;
      const std::string shortest(buffer, end);
      int digits = 0;
      for (const char c : shortest.substr(0, shortest.find('e'))) digits += c >= '0' && c <= '9';
      // A whole number below 2^53 is its own exact text.
      if (row.factor == std::floor(row.factor) && row.factor <= 0x1p53) continue;
      EXPECT_LE(digits, 15) << row.code << ": " << shortest << " needs its definition";
    }
    const double exact = ToDouble(*precise);
    if (sevenDigits(exact) != sevenDigits(row.factor)) found.insert(row.code);
    EXPECT_NEAR(exact, row.factor, 5e-3 * row.factor) << row.code;
  }
  std::set<int> listed;
  for (const auto& [code, reason] : differing) listed.insert(code);
  EXPECT_EQ(found, listed);
}

struct PreciseCase {
  double value;
  int source, target;
  const char* expected;
};

TEST(ConvertValuePrecise, GivesTheExactAnswers) {
  for (const PreciseCase& c : {
           PreciseCase{1, 127, 128, "6"},                  // 間 → ｶﾈ尺
           PreciseCase{1, 130, 127, "2160"},               // 里 → 間
           PreciseCase{8046.72, 100, 101, "8.04672"},      // m → km
           PreciseCase{5, 107, 100, "8046.72"},            // mi → m
           PreciseCase{1, 107, 101, "1.609344"},           // mi → km
           PreciseCase{1, 212, 200, "3.30578512396694"},   // 坪 → m²
           PreciseCase{1, 117, 100, "9460730472580800"},   // ly → m
           PreciseCase{1, 3308, 3301, "1048576"},          // MiB → byte
           PreciseCase{1, 1011, 1000, "3600"},             // Wh → J
           PreciseCase{60, 1200, 1212, "14.34034416826"},  // W → cal/s
           PreciseCase{1, 1212, 1200, "4.184"},            // every calorie is 4.184 J
           PreciseCase{1, 801, 800, "57.2957795130823"},   // rad → °
           PreciseCase{0.1, 100, 100, "0.1"}, PreciseCase{1e300, 100, 100, nullptr},
           PreciseCase{1, 115, 3100, "149597870700"},  // target of another dimension: base unit
           PreciseCase{7, 99, 100, "7"},               // source outside every range
       }) {
    const auto result = ConvertValuePrecise(c.value, Code(c.source), Code(c.target));
    ASSERT_TRUE(result.ok()) << c.source << " → " << c.target;
    if (c.expected == nullptr) {
      EXPECT_EQ(result.value, c.value);
      continue;
    }
    EXPECT_EQ(PreciseDisplayText(result.value), c.expected) << c.source << " → " << c.target;
  }
}

TEST(ConvertValuePrecise, TemperaturesAndFuelEconomyByTheirFormulas) {
  for (const PreciseCase& c : {
           PreciseCase{100, 501, 503, "212"},
           PreciseCase{-40, 503, 501, "-40"},
           PreciseCase{32, 503, 501, "0"},
           PreciseCase{0, 500, 503, "-459.67"},
           PreciseCase{98.6, 503, 500, "310.15"},
           PreciseCase{1, 502, 500, "0.555555555555556"},
           PreciseCase{491.67, 502, 501, "0"},
           PreciseCase{-300, 501, 500, "0"},  // below absolute zero: held at 0 K
           PreciseCase{-500, 503, 501, "-273.15"},
           PreciseCase{37.77777777777778, 501, 503, "100"},
           PreciseCase{100, 501, 100, "373.15"},  // outside: kelvin
           PreciseCase{10, 3600, 3601, "10"},
           PreciseCase{1, 3602, 3600, "0.425143707430272"},
           PreciseCase{5, 3601, 3601, "5"},
           PreciseCase{4, 3601, 3602, "58.8036458333333"},
           PreciseCase{25, 3601, 100, "4"},  // outside: km/L
           PreciseCase{1, 3604, 3600, "1.609344"},
       }) {
    const auto result = ConvertValuePrecise(c.value, Code(c.source), Code(c.target));
    ASSERT_TRUE(result.ok()) << c.value << ": " << c.source << " → " << c.target;
    EXPECT_EQ(PreciseDisplayText(result.value), c.expected)
        << c.value << ": " << c.source << " → " << c.target;
  }
  for (const auto& [source, target] : {std::pair{3601, 3600}, std::pair{3602, 3601}}) {
    const auto result = ConvertValuePrecise(0, Code(source), Code(target));
    EXPECT_EQ(result.error, 6) << source << " → " << target;
    EXPECT_EQ(result.value, 0);
  }
  // Beyond the exact sum: the scale and the offset each rounded once.
  EXPECT_EQ(ConvertValuePrecise(1e300, Code(501), Code(503)).value, 1.8e300);
  EXPECT_EQ(ConvertValuePrecise(-1e300, Code(503), Code(500)).value, 0);
  const auto overflow = ConvertValuePrecise(1e300, Code(303), Code(301));
  EXPECT_EQ(overflow.error, 6);
  EXPECT_EQ(overflow.value, 1e300);
}

TEST(ConvertValuePrecise, EveryUnitToItselfGivesTheValueBack) {
  for (const UnitRow& row : kUnits) {
    for (const double v : {1.0, 0.1, 123.456, 2.0 / 3, 1e-200, 6.02214076e23, -17.5}) {
      if (DimensionOfCode(row.code) == 4 && v < 0) continue;  // held at 0 K
      const auto result = ConvertValuePrecise(v, row.code, row.code);
      ASSERT_TRUE(result.ok()) << row.code;
      EXPECT_EQ(result.value, v) << row.code << " " << v;
    }
  }
}

TEST(PreciseDisplayText, FifteenDigitsPositional) {
  for (const auto& [value, text] : std::initializer_list<std::pair<double, const char*>>{
           {0.0, "0"},
           {-0.0, "0"},
           {1, "1"},
           {-2.5, "-2.5"},
           {0.1, "0.1"},
           {1.0 / 3, "0.333333333333333"},
           {2.0 / 3, "0.666666666666667"},
           {1e15, "1000000000000000"},
           {123456789012345678.0, "123456789012346000"},
           {1e-7, "0.0000001"},
           {0.000123, "0.000123"},
           {9.99999999999999999e14, "1000000000000000"},
           {8.046719999999999, "8.04672"},
           {1e21, "1000000000000000000000"},
       }) {
    EXPECT_EQ(PreciseDisplayText(value), text) << value;
  }
  EXPECT_EQ(PreciseDisplayText(1e300).size(), 301u);
}

TEST(ConvertValueTextPrecise, ReadsTheValueAsDouble) {
  // Beyond the single range, and more digits than single precision keeps.
  const auto big = ConvertValueTextPrecise("1e300", Code(101), Code(100));
  ASSERT_TRUE(big.ok());
  EXPECT_EQ(big.value.text.substr(0, 4), "1000");
  EXPECT_EQ(big.value.text.size(), 304u);
  const auto digits = ConvertValueTextPrecise("8046.72 m", Code(100), Code(101));
  ASSERT_TRUE(digits.ok());
  EXPECT_EQ(digits.value.text, "8.04672");
  EXPECT_EQ(digits.value.reading.end, 7u);
  EXPECT_EQ(ConvertValueTextPrecise("1e999", Code(100), Code(101)).error, 6);
  // The same conversion in the 7-digit mode stays as it was.
  EXPECT_EQ(ConvertValueText("8046.72", Code(100), Code(101)).value.text, "8.046721");
}

}  // namespace
}  // namespace taz

#include "catalogue/engine.h"

#include <gtest/gtest.h>

#include "catalogue/unit_table.h"
#include "format/number_text.h"
#include "support/catalogue_facts.h"
#include "support/scripted_message_box.h"

namespace taz {
namespace {

struct ConversionCase {
  float value;
  int source;
  int target;
  const char* expected;  // the general number text of the result
};

void ExpectConversions(std::initializer_list<ConversionCase> cases) {
  testing::ScriptedMessageBox box;
  for (const auto& c : cases) {
    const Outcome<float> result = ConvertValue(c.value, static_cast<std::int16_t>(c.source),
                                               static_cast<std::int16_t>(c.target));
    EXPECT_EQ(result.error, 0) << c.value << " from " << c.source << " to " << c.target;
    EXPECT_EQ(RenderResultValue(result.value), c.expected)
        << c.value << " from " << c.source << " to " << c.target;
  }
  EXPECT_TRUE(box.shown().empty());
}

TEST(ConvertValue, LinearThroughTheBaseUnit) {
  ExpectConversions({
      {1, 107, 100, "1609.344"},
      {5, 107, 100, "8046.72"},
      {1, 100, 100, "1"},
      {1, 206, 200, "4046.856"},
      {1, 212, 200, "3.305785"},
      {1, 128, 100, "0.3030303"},
      {1, 133, 101, "3.776"},
      {1, 107, 111, "0.8689762"},
      {1, 117, 115, "63238.97"},
      {1, 303, 300, "1E+09"},
      {1, 326, 304, "180.39"},
      {1, 304, 329, "5.543545"},
      {1, 416, 409, "112"},
      {1, 417, 409, "100"},
      {1, 602, 603, "3.6"},
      {1, 612, 603, "1.852"},
      {1, 613, 603, "222"},
      {1, 704, 700, "9.80665"},
      {1, 801, 800, "57.29578"},
      {1, 905, 906, "760.0021"},
      {1, 1008, 1000, "4184"},
      {1, 1018, 1000, "1055.056"},
      {1, 1015, 1018, "1E+18"},
      {1, 1016, 1017, "27.21181"},
      {1, 1103, 1100, "4.448222"},
      {1, 113, 113, "1"},
      {1, 1205, 1200, "745.7"},
      {1, 1214, 1215, "3600"},
      {1, 1700, 1705, "6.241496E+18"},
      {1, 1705, 1702, "1.60218E-16"},
      {1, 1904, 1900, "1E-08"},
      {1, 2006, 2000, "0.0001"},
      {1, 2201, 2200, "0.0001"},
      {1, 2202, 2201, "0.001"},
      {1, 2308, 2300, "1E+15"},
      {1, 2702, 2700, "10.76391"},
      {1, 2703, 2700, "10000"},
      {1, 2801, 2800, "3.7E+10"},
      {1, 2802, 2800, "1000000"},
      {1, 2902, 2900, "1"},
      {1, 2903, 2900, "0.001"},
      {1, 3003, 3000, "0.1"},
      {1, 1704, 1700, "1"},
      {1, 313, 316, "0.25"},
      {4840, 207, 206, "1"},
      {3000, 212, 216, "1"},
      {1, 606, 603, "1.609344"},
  });
}

TEST(ConvertValue, RangeIsChosenBySourceCodeAlone) {
  ExpectConversions({
      {7, 0, 100, "7"},
      {7, testing::FirstFreeCode(0), 100, "7"},
      {7, 3100, 100, "7"},
      {7, 99, 100, "7"},
      {2, 101, 200, "2000"},  // a target of another dimension leaves the base unit
      {2, 101, testing::FirstFreeCode(0), "2000"},
  });
}

TEST(ConvertValue, TemperatureThroughKelvinWithItsRounding) {
  ExpectConversions({
      {0, 501, 500, "273.1"},
      {25, 501, 500, "298.1"},
      {0.5f, 501, 500, "273.65"},
      {100, 501, 503, "212"},
      {212, 503, 501, "100"},
      {32, 503, 501, "0"},
      {-40, 501, 503, "-40"},
      {36.6f, 501, 503, "97.88"},
      {98.6f, 503, 501, "37"},
      {-300, 501, 500, "0"},
      {-300, 501, 503, "-459.7"},
      {1, 500, 502, "1.8"},
      {1, 502, 500, "0.6"},
      {20, 501, 501, "20"},
      {0.04f, 501, 501, "0.04"},
      {0, 501, 100, "273.1"},  // a target outside the range stays in kelvin
      // Exponent form: the decimals counted include "E-07".
      {1.5e-7f, 500, 501, "-273.15"},
      {0.049f, 500, 500, "0.049"},  // below 0.05 the input's own decimals
      {0.05f, 500, 500, "0.05"},
  });
}

// The later dimensions and the units added to the earlier ones, each
// against a unit its definition names.
TEST(ConvertValue, LaterUnitsByTheirDefinitions) {
  ExpectConversions({
      {1, 3307, 3301, "1024"},     // KiB = 1024 B
      {1, 3308, 3301, "1048576"},  // MiB
      {1, 3311, 3306, "1.1259"},   // PiB = 2^50 B against 10^15 B
      {1, 3301, 3300, "8"},        // byte = 8 bit
      {1, 3303, 3302, "1000"},     // MB = 1000 kB
      {1, 3105, 3100, "3600"},      {1, 3106, 3105, "24"},
      {1, 3107, 3106, "7"},         {1, 3109, 3106, "365.2425"},  // Gregorian year
      {1, 3110, 3106, "365.25"},                                  // Julian year
      {12, 3108, 3109, "1"},  // a month is a twelfth of the year
      {1, 3112, 3111, "10"},        {1000, 3101, 3100, "1"},
      {1, 3102, 3103, "1000"},      {60, 3205, 3200, "1"},  // 60 rpm = 1 Hz
      {1, 3206, 3205, "60"},        {1, 3202, 3201, "1000"},
      {1, 3409, 3404, "1048576"},  // MiB/s in B/s
      {1, 3402, 3406, "0.125"},    // Mbit/s in MB/s
      {1, 3501, 3500, "1000"},      {1, 3502, 3503, "1"},
      {1, 3505, 3500, "16.01846"},  // lb/ft^3
      {1, 3507, 3500, "119.8264"},  // lb/gal (US), 231 in^3
      {1, 3508, 3500, "99.77637"},  // lb/gal (UK), 4.54609 L
      {1, 3509, 3506, "0.0625"},    // oz/in^3 = 1/16 lb/in^3
      {1, 3805, 3800, "1.355818"},  // lbf·ft
      {1, 3803, 3800, "9.80665"},   {12, 3806, 3805, "1"},
      {16, 3807, 3806, "1"},        {10000000, 3808, 3800, "1"},
      {60, 3706, 3703, "3.785412"},  // 60 US gal/min: 231 in^3 a second
      {1, 3709, 3708, "60"},        {1, 3702, 3705, "1000"},
      {1, 3902, 3904, "1000000"},   {1, 1020, 1011, "1000"},  // kWh
      {1, 1020, 1003, "3.6"},       {1, 913, 912, "1000"},
      {760, 914, 905, "1"},                               // 760 Torr = 1 atm
      {1, 915, 901, "9.80665"},     {16, 335, 317, "1"},  // 16 US cups = 1 US gallon
      {2, 336, 338, "1"},                                 // 2 tablespoons = 1 US fl oz
      {3, 337, 336, "1"},                                 // 3 teaspoons = 1 tablespoon
      {1, 339, 305, "28.41306"},    {1, 338, 305, "29.57353"},
      {1, 340, 305, "200"},  // カップ
      {1, 341, 305, "15"},   // 大さじ
      {1, 342, 305, "5"},    // 小さじ
      {1, 2900, 2904, "1000"},      {1, 2904, 2905, "1000"},
  });
}

// L/100 km is the reciprocal of km/L; the others are proportional to km/L.
TEST(ConvertValue, FuelEconomyTakesTheReciprocalForLitresPer100Km) {
  ExpectConversions({
      {10, 3600, 3601, "10"},
      {10, 3601, 3600, "10"},
      {3, 3601, 3600, "33.33333"},
      {1, 3602, 3600, "0.4251437"},  // mpg (US)
      {1, 3603, 3600, "0.3540062"},  // mpg (UK)
      {5, 3601, 3602, "47.04292"},
      {4, 3601, 3601, "4"},
      {1, 3604, 3600, "1.609344"},
      {0, 3600, 3602, "0"},  // no reciprocal taken: 0 stays 0
      {0, 3601, 3601, "0"},
      {8, 3601, 100, "12.5"},  // a target outside the range stays in km/L
  });
}

// 0 on one side of the reciprocal has no finite value on the other: the
// overflow, as for any result beyond the range, with the input given back.
TEST(ConvertValue, ZeroFuelEconomyAcrossTheReciprocalOverflows) {
  testing::ScriptedMessageBox box;
  const struct {
    float value;
    int source, target;
  } cases[] = {{0, 3600, 3601}, {0, 3601, 3600},     {0, 3601, 3602},
               {0, 3604, 3601}, {-0.0f, 3601, 3603}, {1e-38f, 3601, 3600}};
  for (const auto& c : cases) {
    const Outcome<float> outcome = ConvertValue(c.value, static_cast<std::int16_t>(c.source),
                                                static_cast<std::int16_t>(c.target));
    EXPECT_EQ(outcome.error, 6) << c.value << " from " << c.source << " to " << c.target;
    EXPECT_EQ(outcome.value, c.value);
  }
  EXPECT_TRUE(box.shown().empty());
}

// A result beyond the single range: the error number and the input value
// back, and never a message box (the caller reports it).
TEST(ConvertValue, OverflowGivesItsErrorAndTheInputBackWithoutAReport) {
  testing::ScriptedMessageBox box;
  const struct {
    float value;
    std::int16_t source, target;
    int error;
  } cases[] = {
      {1e30f, 117, 100, 6},  // 9.46E+45 m
      {3e38f, 501, 503, 6},
      {-3e38f, 1000, 1001, 6},
      {3e38f, 1000, 1000, 0},  // the base unit itself does not overflow
  };
  for (const auto& c : cases) {
    const Outcome<float> r = ConvertValue(c.value, c.source, c.target);
    EXPECT_EQ(r.error, c.error) << c.value << " from " << c.source << " to " << c.target;
    EXPECT_EQ(r.value, c.value) << c.value << " from " << c.source << " to " << c.target;
  }
  EXPECT_TRUE(box.shown().empty());
}

// value × factor ÷ factor in double is the value itself, so a unit
// converted to itself is exact (with two roundings AU, square inch, 斗, 合,
// grain, ... gave 0.9999999, and 100 cubic yards 99.99999).
TEST(ConvertValue, EveryUnitConvertsToItselfExactly) {
  testing::ScriptedMessageBox box;
  for (int code = 100; code <= kUnits.back().code; ++code) {
    if (!DimensionOfUnitCode(code) || *DimensionOfUnitCode(code) == 4) continue;
    const auto c = static_cast<std::int16_t>(code);
    const auto base = static_cast<std::int16_t>(code / 100 * 100);
    for (const float value : {1.0f, 3.0f, 100.0f, 0.1f, 123456.7f}) {
      EXPECT_EQ(ConvertValue(value, c, c).value, value) << value << " of " << code;
    }
    EXPECT_NEAR(ConvertValue(ConvertValue(3.0f, c, base).value, base, c).value, 3.0f, 3e-6f)
        << code;
  }
  EXPECT_TRUE(box.shown().empty());
}

// Answers with a few significant digits come out exactly, as the one
// rounding of value × factor(from) ÷ factor(to) gives them.
TEST(ConvertValue, RoundAnswersShowNoNoise) {
  ExpectConversions({
      {1, 105, 104, "0.001"},  // nano metres to micro metres (was 0.0009999999)
      {1, 327, 329, "100"},    // 斗 to 合 (was 99.99999)
      {1, 2006, 2001, "0.1"},  // gauss to millitesla (was 0.09999999)
      {1, 110, 102, "91.44"},  // yard to centi metres (was 91.43999)
      {1, 421, 419, "0.001"},  // 匁 to 貫 (was 0.0009999999)
      {100, 307, 307, "100"},  // cubic yards to themselves (was 99.99999)
      {1, 115, 115, "1"},      // AU to itself (was 0.9999999)
      {1, 1016, 1016, "1"},    // Hartree to itself
      {1, 108, 102, "2.54"},
      {1, 109, 108, "12"},
      {1, 107, 110, "1760"},
      {1, 329, 330, "10"},
      {1, 1212, 1212, "1"},
      {1e20f, 1015, 1018, "1E+38"},  // through joules beyond the single range, result inside it
  });
}

}  // namespace
}  // namespace taz

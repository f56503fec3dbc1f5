// The conversion engine: a typed decimal converted exactly by the units'
// definitions and rounded once, in both modes.
#include "catalogue/engine.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "catalogue/unit_table.h"
#include "catalogue/value_text_conversion.h"
#include "format/number_reading.h"
#include "support/catalogue_facts.h"
#include "support/conversion_targets.h"
#include "support/scripted_message_box.h"

namespace taz {
namespace {

struct ConversionCase {
  const char* value;
  int source;
  int target;
  const char* sevenDigits;  // "" for the overflow
  const char* precise;
};

void ExpectConversions(std::initializer_list<ConversionCase> cases) {
  testing::ScriptedMessageBox box;
  for (const auto& c : cases) {
    for (const bool precise : {false, true}) {
      SCOPED_TRACE(::testing::Message() << c.value << " from " << c.source << " to " << c.target
                                        << (precise ? ", precise" : ""));
      const Outcome<ValueText> result =
          ConvertValueText(c.value, static_cast<std::int16_t>(c.source),
                           static_cast<std::int16_t>(c.target), precise);
      const std::string expected = precise ? c.precise : c.sevenDigits;
      EXPECT_EQ(result.value.text, expected);
      EXPECT_EQ(result.error, expected.empty() ? 6 : 0);
    }
  }
  EXPECT_TRUE(box.shown().empty());
}

TEST(Engine, TheTargetCasesHold) {
  const auto cases = testing::ReadConversionTargets();
  ASSERT_GE(cases.size(), 20u);
  for (const testing::TargetCase& c : cases) {
    for (const bool precise : {false, true}) {
      SCOPED_TRACE(::testing::Message() << c.what << ": " << c.value << " from " << c.source
                                        << " to " << c.target << (precise ? ", precise" : ""));
      const Outcome<ValueText> result = ConvertValueText(c.value, c.source, c.target, precise);
      if (c.Expected(precise) == testing::kOverflowAnswer) {
        EXPECT_EQ(result.error, 6);
        EXPECT_EQ(result.value.text, "");
      } else {
        EXPECT_EQ(result.error, 0);
        EXPECT_EQ(result.value.text, c.Expected(precise));
      }
    }
  }
}

TEST(Engine, LinearThroughTheBaseUnit) {
  ExpectConversions({
      {"1", 107, 100, "1609.344", "1609.344"},
      {"5", 107, 100, "8046.72", "8046.72"},
      {"1", 100, 100, "1", "1"},
      {"1", 206, 200, "4046.856", "4046.8564224"},
      {"1", 212, 200, "3.305785", "3.30578512396694"},
      {"1", 128, 100, "0.3030303", "0.303030303030303"},
      {"1", 133, 101, "3.776", "3.776"},
      {"1", 107, 111, "0.8689762", "0.868976241900648"},
      {"1", 117, 115, "63241.08", "63241.0770842663"},
      {"1", 303, 300, "1000000000", "1000000000"},
      {"1", 326, 304, "180.3907", "180.390683696469"},
      {"1", 304, 329, "5.543524", "5.54352353186172"},
      {"1", 416, 409, "112", "112"},
      {"1", 417, 409, "100", "100"},
      {"1", 602, 603, "3.6", "3.6"},
      {"1", 612, 603, "1.852", "1.852"},
      {"1", 613, 603, "222", "222"},
      {"1", 704, 700, "9.80665", "9.80665"},
      {"1", 801, 800, "57.29578", "57.2957795130823"},
      {"1", 905, 906, "760", "760"},
      {"1", 1008, 1000, "4184", "4184"},
      {"1", 1018, 1000, "1055.056", "1055.05585262"},
      {"1", 1015, 1018, "1000000000000000000", "1000000000000000000"},
      {"1", 1016, 1017, "27.21139", "27.2113862459812"},
      {"1", 1103, 1100, "4.448222", "4.4482216152605"},
      {"1", 113, 113, "1", "1"},
      {"1", 1205, 1200, "745.6999", "745.69987158227022"},
      {"1", 1214, 1215, "3600", "3600"},
      {"1", 1700, 1705, "6241509000000000000", "6241509074460760000"},
      {"1", 1705, 1702, "0.0000000000000001602177", "0.0000000000000001602176634"},
      {"1", 1904, 1900, "0.00000001", "0.00000001"},
      {"1", 2006, 2000, "0.0001", "0.0001"},
      {"1", 2201, 2200, "0.0001", "0.0001"},
      {"1", 2202, 2201, "0.001", "0.001"},
      {"1", 2308, 2300, "1000000000000000", "1000000000000000"},
      {"1", 2702, 2700, "10.76391", "10.7639104167097"},
      {"1", 2703, 2700, "10000", "10000"},
      {"1", 2801, 2800, "37000000000", "37000000000"},
      {"1", 2802, 2800, "1000000", "1000000"},
      {"1", 2902, 2900, "1", "1"},
      {"1", 2903, 2900, "0.001", "0.001"},
      {"1", 3003, 3000, "0.1", "0.1"},
      {"1", 1704, 1700, "1", "1"},
      {"1", 313, 316, "0.25", "0.25"},
      {"4840", 207, 206, "1", "1"},
      {"3000", 212, 216, "1", "1"},
      {"1", 606, 603, "1.609344", "1.609344"},
  });
}

// The later dimensions and the units added to the earlier ones, each
// against a unit its definition names.
TEST(Engine, LaterUnitsByTheirDefinitions) {
  ExpectConversions({
      {"1", 3307, 3301, "1024", "1024"},                 // KiB = 1024 B
      {"1", 3308, 3301, "1048576", "1048576"},           // MiB
      {"1", 3311, 3306, "1.1259", "1.125899906842624"},  // PiB = 2^50 B against 10^15 B
      {"1", 3301, 3300, "8", "8"},                       // byte = 8 bit
      {"1", 3303, 3302, "1000", "1000"},                 // MB = 1000 kB
      {"1", 3105, 3100, "3600", "3600"},
      {"1", 3106, 3105, "24", "24"},
      {"1", 3107, 3106, "7", "7"},
      {"1", 3109, 3106, "365.2425", "365.2425"},  // Gregorian year
      {"1", 3110, 3106, "365.25", "365.25"},      // Julian year
      {"12", 3108, 3109, "1", "1"},               // a month is a twelfth of the year
      {"1", 3112, 3111, "10", "10"},
      {"1000", 3101, 3100, "1", "1"},
      {"1", 3102, 3103, "1000", "1000"},
      {"60", 3205, 3200, "1", "1"},  // 60 rpm = 1 Hz
      {"1", 3206, 3205, "60", "60"},
      {"1", 3202, 3201, "1000", "1000"},
      {"1", 3409, 3404, "1048576", "1048576"},  // MiB/s in B/s
      {"1", 3402, 3406, "0.125", "0.125"},      // Mbit/s in MB/s
      {"1", 3501, 3500, "1000", "1000"},
      {"1", 3502, 3503, "1", "1"},
      {"1", 3505, 3500, "16.01846", "16.0184633739601"},    // lb/ft^3
      {"1", 3507, 3500, "119.8264", "119.826427316897"},    // lb/gal (US), 231 in^3
      {"1", 3508, 3500, "99.77637", "99.7763726631017"},    // lb/gal (UK), 4.54609 L
      {"1", 3509, 3506, "0.0625", "0.0625"},                // oz/in^3 = 1/16 lb/in^3
      {"1", 3805, 3800, "1.355818", "1.3558179483314004"},  // lbf·ft
      {"1", 3803, 3800, "9.80665", "9.80665"},
      {"12", 3806, 3805, "1", "1"},
      {"16", 3807, 3806, "1", "1"},
      {"10000000", 3808, 3800, "1", "1"},
      {"60", 3706, 3703, "3.785412", "3.785411784"},  // 60 US gal/min: 231 in^3 a second
      {"1", 3709, 3708, "60", "60"},
      {"1", 3702, 3705, "1000", "1000"},
      {"1", 3902, 3904, "1000000", "1000000"},
      {"1", 1020, 1011, "1000", "1000"},  // kWh
      {"1", 1020, 1003, "3.6", "3.6"},
      {"1", 913, 912, "1000", "1000"},
      {"760", 914, 905, "1", "1"},  // 760 Torr = 1 atm
      {"1", 915, 901, "9.80665", "9.80665"},
      {"16", 335, 317, "1", "1"},  // 16 US cups = 1 US gallon
      {"2", 336, 338, "1", "1"},   // 2 tablespoons = 1 US fl oz
      {"3", 337, 336, "1", "1"},   // 3 teaspoons = 1 tablespoon
      {"1", 339, 305, "28.41306", "28.4130625"},
      {"1", 338, 305, "29.57353", "29.5735295625"},
      {"1", 340, 305, "200", "200"},  // カップ
      {"1", 341, 305, "15", "15"},    // 大さじ
      {"1", 342, 305, "5", "5"},      // 小さじ
      {"1", 2900, 2904, "1000", "1000"},
      {"1", 2904, 2905, "1000", "1000"},
  });
}

// Through kelvin with the offsets exactly, the answer rounded once: no
// decimals taken from the typed value; below absolute zero is 0 K.
TEST(Engine, TemperaturesThroughKelvin) {
  ExpectConversions({
      {"0", 501, 500, "273.15", "273.15"},
      {"25", 501, 500, "298.15", "298.15"},
      {"0.5", 501, 500, "273.65", "273.65"},
      {"100", 501, 503, "212", "212"},
      {"212", 503, 501, "100", "100"},
      {"32", 503, 501, "0", "0"},
      {"-40", 501, 503, "-40", "-40"},
      {"36.6", 501, 503, "97.88", "97.88"},
      {"98.6", 503, 501, "37", "37"},
      {"-300", 501, 500, "0", "0"},
      {"-300", 501, 503, "-459.67", "-459.67"},
      {"1", 500, 502, "1.8", "1.8"},
      {"1", 502, 500, "0.5555556", "0.555555555555556"},
      {"20", 501, 501, "20", "20"},
      {"0.04", 501, 501, "0.04", "0.04"},
      {"0", 501, 100, "273.15", "273.15"},  // a target outside the range stays in kelvin
      {"1.5e-7", 500, 501, "-273.15", "-273.14999985"},
      {"0.049", 500, 500, "0.049", "0.049"},
      {"0.05", 500, 500, "0.05", "0.05"},
      {"491.67", 502, 501, "0", "0"},
      {"-1", 500, 501, "-273.15", "-273.15"},
      {"-1", 502, 500, "0", "0"},
      {"1e-100", 501, 500, "273.15", "273.15"},
      {"-1e-100", 500, 503, "-459.67", "-459.67"},
      {"-273.14", 501, 500, "0.01", "0.01"},
  });
}

// L/100 km is the reciprocal of km/L; the others are proportional to km/L.
// 0 on one side of the reciprocal has no value on the other: the overflow.
TEST(Engine, FuelEconomyTakesTheReciprocalForLitresPer100Km) {
  ExpectConversions({
      {"10", 3600, 3601, "10", "10"},
      {"10", 3601, 3600, "10", "10"},
      {"3", 3601, 3600, "33.33333", "33.3333333333333"},
      {"1", 3602, 3600, "0.4251437", "0.425143707430272"},  // mpg (US)
      {"1", 3603, 3600, "0.3540062", "0.354006189934647"},  // mpg (UK)
      {"5", 3601, 3602, "47.04292", "47.0429166666667"},
      {"4", 3601, 3601, "4", "4"},
      {"1", 3604, 3600, "1.609344", "1.609344"},
      {"0", 3600, 3602, "0", "0"},  // no reciprocal taken: 0 stays 0
      {"0", 3601, 3601, "0", "0"},
      {"8", 3601, 100, "12.5", "12.5"},  // a target outside the range stays in km/L
      {"0", 3600, 3601, "", ""},
      {"0", 3601, 3600, "", ""},
      {"-0", 3601, 3603, "", ""},
      {"1e-45", 3601, 3600, "", ""},
  });
}

// Answers with a few significant digits come out exactly, and a unit
// converted to itself gives the value as typed (rounded for display).
TEST(Engine, RoundAnswersShowNoNoise) {
  ExpectConversions({
      {"1", 105, 104, "0.001", "0.001"},  // nano metres to micro metres (was 0.0009999999)
      {"1", 327, 329, "100", "100"},      // 斗 to 合 (was 99.99999)
      {"1", 2006, 2001, "0.1", "0.1"},    // gauss to millitesla (was 0.09999999)
      {"1", 110, 102, "91.44", "91.44"},  // yard to centi metres (was 91.43999)
      {"1", 421, 419, "0.001", "0.001"},  // 匁 to 貫 (was 0.0009999999)
      {"100", 307, 307, "100", "100"},    // cubic yards to themselves (was 99.99999)
      {"1", 115, 115, "1", "1"},          // AU to itself (was 0.9999999)
      {"1", 1016, 1016, "1", "1"},        // Hartree to itself
      {"1", 108, 102, "2.54", "2.54"},
      {"1", 109, 108, "12", "12"},
      {"1", 107, 110, "1760", "1760"},
      {"1", 329, 330, "10", "10"},
      {"1", 1212, 1212, "1", "1"},
      {"1e20", 1015, 1018, "100000000000000000000000000000000000000",
       "100000000000000000000000000000000000000"},  // through joules beyond the single range,
                                                    // result inside it
      {"0.0001", 3201, 3200, "0.1", "0.1"},
      {"123456789", 100, 100, "123456800", "123456789"},
      {"1.00000005", 100, 100, "1", "1.00000005"},
      {"1.00000015", 100, 100, "1", "1.00000015"},
      {"1.0000005", 100, 100, "1", "1.0000005"},  // half to even
      {"1.0000015", 100, 100, "1.000002", "1.0000015"},
  });
}

TEST(Engine, RangeIsChosenBySourceCodeAlone) {
  ExpectConversions({
      {"7", 0, 100, "7", "7"},
      {"7", testing::FirstFreeCode(0), 100, "7", "7"},
      {"7", 99, 100, "7", "7"},
      {"2", 101, 200, "2000", "2000"},  // a target of another dimension: the base unit
      {"2", 101, testing::FirstFreeCode(0), "2000", "2000"},
  });
}

// One range in both modes: a typed value or an answer beyond 3.4028235E+38
// is the overflow; an answer below 1E-38 is shown as it is.
TEST(Engine, TheRangeIsTheSameInBothModes) {
  ExpectConversions({
      {"3.4028235e38", 100, 100, "340282400000000000000000000000000000000",
       "340282350000000000000000000000000000000"},
      {"-3.4028235e38", 100, 100, "-340282400000000000000000000000000000000",
       "-340282350000000000000000000000000000000"},
      {"3.40282350000000001e38", 100, 100, "", ""},
      {"1e39", 101, 100, "", ""},
      {"1e400", 100, 101, "", ""},
      {"3.4028235e35", 101, 100, "340282400000000000000000000000000000000",
       "340282350000000000000000000000000000000"},
      {"3.4028236e35", 101, 100, "", ""},
      {"1e-40", 100, 101, "0.0000000000000000000000000000000000000000001",
       "0.0000000000000000000000000000000000000000001"},
      {"1.23456789e-39", 100, 100, "0.000000000000000000000000000000000000001234568",
       "0.00000000000000000000000000000000000000123456789"},
      {"1e-500", 100, 100, "0", "0"},
  });
}

// Up to 40 significant digits are read exactly; beyond, the value is
// rounded there.
TEST(Engine, TheTypedTextIsReadExactly) {
  ExpectConversions({
      {"16777217", 100, 100, "16777220", "16777217"},
      {"0.1", 100, 102, "10", "10"},
      {"1234567890123456789012345", 100, 100, "1234568000000000000000000",
       "1234567890123456789012345"},
      {"12345678901234567890123456", 100, 100, "12345680000000000000000000",
       "12345678901234600000000000"},
      {"1.000000000000000000000000000000000000001", 100, 101, "0.001", "0.001"},
      {"1.0000000000000000000000000000000000000015", 100, 100, "1", "1"},
  });
}

// The fast paths of a pair (the companion's --batch) give what the
// general path gives, for every pair of units of a dimension and values
// near the roundings.
TEST(Engine, TheFastPathsGiveTheGeneralAnswers) {
  const char* values[] = {"1",
                          "0",
                          "-2.5",
                          "0.1",
                          "1000",
                          "123456.789",
                          "1e-10",
                          "7.0000005",
                          "0.00000125",
                          "3e38",
                          "98.6",
                          "-273.15",
                          "1.5e-30",
                          "4.99999995",
                          "99999995",
                          "1e20",
                          "12345678901234567",
                          "0.000123",
                          "-459.67",
                          "1e-300"};
  int fast = 0;
  for (int dimension = 0; dimension < kDimensionCount; ++dimension) {
    for (const UnitRow& from : UnitsOf(dimension)) {
      for (const UnitRow& to : UnitsOf(dimension)) {
        const PairConversion pair(from.code, to.code);
        for (const char* value : values) {
          for (const bool precise : {false, true}) {
            char text[kShownTextCapacity];
            const char* end = pair.ConvertPlain(value, precise, text);
            if (end == nullptr) continue;
            ++fast;
            const Outcome<ShownNumber> general =
                pair.Convert(ReadDecimalPrefix(value).value, precise);
            ASSERT_TRUE(general.ok()) << value << " from " << from.code << " to " << to.code;
            ASSERT_EQ(std::string(static_cast<const char*>(text), end),
                      ShownNumberText(general.value))
                << value << " from " << from.code << " to " << to.code
                << (precise ? ", precise" : "");
          }
        }
      }
    }
  }
  EXPECT_GT(fast, 100000);
}

}  // namespace
}  // namespace taz

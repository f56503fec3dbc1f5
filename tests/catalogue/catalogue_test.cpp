#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string_view>
#include <vector>

#include "app/messages.h"
#include "catalogue/engine.h"
#include "catalogue/name_tables.h"
#include "catalogue/unit_table.h"
#include "format/number_text.h"
#include "support/catalogue_facts.h"

namespace taz {
namespace {

// The tables are views over the unit table: read with nothing built first.
class NameTables : public ::testing::Test {};

TEST_F(NameTables, ListsEndAtTheFirstEmptyName) {
  // Temperature's lists end after its fourth unit in both languages.
  EXPECT_EQ(UnitCount(0, testing::kTemperature), 4);
  EXPECT_EQ(UnitCount(1, testing::kTemperature), 4);
  EXPECT_EQ(UnitNames[0][testing::kTemperature][3], "F(Fahrenheit)");
  EXPECT_EQ(UnitNames[1][testing::kTemperature][3], "F(華氏)");
  EXPECT_EQ(UnitNames[0][testing::kTemperature][4], "");
  EXPECT_EQ(UnitNames[1][testing::kTemperature][4], "");
  // The English list of LENGTH skips the Japanese-only units from 間 on.
  EXPECT_EQ(UnitNames[0][0][26], "caliber");
  EXPECT_EQ(UnitNames[1][0][26], "caliber");
  EXPECT_EQ(UnitNames[1][0][27], "間");
  EXPECT_EQ(UnitNames[1][0][34], "個分(東京タワー)");
  EXPECT_EQ(UnitNames[1][28][3], "年間被曝許容量");
  EXPECT_EQ(UnitNames[0][16][5], "e(a unit of electric charge)");
  for (int language : {0, 1}) {
    for (int d = 0; d < kDimensionCount; ++d) {
      const int count = UnitCount(language, d);
      EXPECT_NE(UnitNames[language][d][count - 1], "") << language << " " << d;
      EXPECT_EQ(UnitNames[language][d][count], "") << language << " " << d;
    }
  }
  // Past the last slot and the last dimension there is nothing either.
  EXPECT_EQ(UnitNames[1][0][kUnitSlots], "");
  EXPECT_EQ(UnitCount(0, kDimensionCount), 0);
  EXPECT_EQ(DimensionNames[0][kDimensionCount], "");
}

// How the window fills its lists: walking a table gives every name in list
// order and stops after the last; an index that is not Japanese reads
// English (the language panel passes 2 on its way back to 0).
TEST_F(NameTables, WalkingAListGivesItsNamesInOrder) {
  for (int language : {0, 1, 2}) {
    const int half = language == 1 ? 1 : 0;
    std::vector<std::string_view> dimensions;
    for (std::string_view name : DimensionNames[language]) dimensions.push_back(name);
    ASSERT_EQ(dimensions.size(), static_cast<std::size_t>(kDimensionCount)) << language;
    EXPECT_EQ(dimensions[29], half == 0 ? "VISCOSITY" : "粘度") << language;
    EXPECT_EQ(dimensions[38], half == 0 ? "CAPACITANCE" : "静電容量") << language;
    for (int d = 0; d < kDimensionCount; ++d) {
      EXPECT_EQ(DimensionNames[language][d], dimensions[static_cast<std::size_t>(d)]);
      std::vector<std::string_view> walked;
      for (std::string_view name : UnitNames[language][d]) walked.push_back(name);
      ASSERT_EQ(static_cast<int>(walked.size()), UnitCount(half, d)) << language << " " << d;
      for (int u = 0; u < UnitCount(half, d); ++u) {
        EXPECT_FALSE(walked[static_cast<std::size_t>(u)].empty()) << d << " " << u;
        EXPECT_EQ(walked[static_cast<std::size_t>(u)], UnitNames[half][d][u]) << d << " " << u;
      }
    }
  }
}

TEST_F(NameTables, CountsPerDimensionAndLanguage) {
  // English and Japanese list lengths of every dimension: a new unit or
  // dimension adds its count here.
  const int english[] = {27, 12, 31, 19, 4, 13, 7, 3, 16, 21, 7,  19, 5,  4,  4,  5, 6,  2, 6, 7,
                         2,  3,  12, 10, 5, 5,  4, 3, 5,  5,  13, 7,  15, 11, 10, 5, 10, 9, 5};
  const int japanese[] = {35, 24, 43, 23, 4, 15, 7, 5, 16, 21, 7,  20, 5,  4,  4,  5, 6,  2, 6, 7,
                          2,  3,  12, 10, 5, 5,  4, 3, 6,  5,  13, 7,  15, 11, 10, 5, 10, 9, 5};
  ASSERT_EQ(std::size(english), static_cast<std::size_t>(kDimensionCount));
  ASSERT_EQ(std::size(japanese), static_cast<std::size_t>(kDimensionCount));
  int totalEnglish = 0, totalJapanese = 0;
  for (int d = 0; d < kDimensionCount; ++d) {
    EXPECT_EQ(UnitCount(0, d), english[d]) << d;
    EXPECT_EQ(UnitCount(1, d), japanese[d]) << d;
    totalEnglish += UnitCount(0, d);
    totalJapanese += UnitCount(1, d);
  }
  EXPECT_EQ(totalEnglish, 357);
  EXPECT_EQ(totalJapanese, 399);
}

// Every unit is reached from the lists that name it and from no other: the
// Japanese list holds every row at its unit index, the English list the
// rows with an English name in code order, and a position and its code
// lead to each other.
TEST_F(NameTables, ListPositionsAndUnitCodesLeadToEachOther) {
  int expected[2][kDimensionCount] = {};  // the next position of each list
  for (const UnitRow& row : kUnits) {
    const int d = DimensionOfCode(row.code);
    for (int language : {0, 1}) {
      const char* name = language == 0 ? row.english : row.japanese;
      const int position = ListPositionOf(language, row.code);
      if (name == nullptr) {
        EXPECT_EQ(position, -1) << row.code;
        continue;
      }
      EXPECT_EQ(position, expected[language][d]++) << language << " " << row.code;
      EXPECT_EQ(UnitCodeAt(language, d, position), row.code) << language << " " << row.code;
      EXPECT_EQ(UnitNames[language][d][position], name) << language << " " << row.code;
    }
    EXPECT_EQ(ListPositionOf(1, row.code), UnitIndexOfCode(row.code));
  }
  for (int d = 0; d < kDimensionCount; ++d) {
    for (int language : {0, 1}) {
      EXPECT_EQ(expected[language][d], UnitCount(language, d)) << language << " " << d;
      EXPECT_EQ(UnitCodeAt(language, d, UnitCount(language, d)), -1) << language << " " << d;
      EXPECT_EQ(UnitCodeAt(language, d, -1), -1) << language << " " << d;
    }
  }
  // Language 2 (on the panel's way back to 0) reads English.
  EXPECT_EQ(UnitCodeAt(2, 2, 26), 335);
  EXPECT_EQ(ListPositionOf(2, 326), -1);
}

// Where the English list skips Japanese-only units, its positions are not
// unit indexes; elsewhere they are.
TEST_F(NameTables, EnglishPositionsAfterJapaneseOnlyUnits) {
  const struct {
    int code;
    int english;  // position in the English list, -1 for none
    const char* name;
  } cases[] = {
      {325, 25, "stere"},      {326, -1, nullptr},
      {335, 26, "cup (US)"},   {337, 28, "teaspoon (US)"},
      {339, 30, "fl oz (UK)"}, {340, -1, nullptr},
      {2902, 2, "J/kg"},       {2903, -1, nullptr},
      {2904, 3, "mSv"},        {2905, 4, "μSv"},
      {126, 26, "caliber"},    {127, -1, nullptr},
      {3904, 4, "pF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ListPositionOf(0, c.code), c.english) << c.code;
    if (c.name != nullptr) {
      EXPECT_EQ(UnitNames[0][DimensionOfCode(c.code)][c.english], c.name) << c.code;
    }
  }
  // Codes no unit has and dimensions past the last.
  for (int code :
       {-1, 0, 99, testing::FirstFreeCode(2), testing::FirstFreeCode(28),
        testing::FirstFreeCode(testing::kLastDimension), testing::kCodePastTheLastDimension}) {
    EXPECT_EQ(ListPositionOf(0, code), -1) << code;
    EXPECT_EQ(ListPositionOf(1, code), -1) << code;
  }
  EXPECT_EQ(UnitCodeAt(1, kDimensionCount, 0), -1);
  EXPECT_EQ(UnitCodeAt(0, -1, 0), -1);
}

TEST_F(NameTables, DimensionNamesAndMessagesOfBothLanguages) {
  EXPECT_EQ(DimensionNames[0][0], "LENGTH");
  EXPECT_EQ(DimensionNames[1][0], "長さ");
  EXPECT_EQ(DimensionNames[0][23], "MOLALITY");
  EXPECT_EQ(DimensionNames[1][9], "仕事,ｴﾈﾙｷﾞｰ");
  EXPECT_EQ(DimensionNames[1][29], "粘度");
  EXPECT_EQ(DimensionNames[0][11], "POWER");
  EXPECT_EQ(DimensionNames[1][11], "仕事率");
  EXPECT_EQ(DimensionNames[0][35], "FUEL ECONOMY");
  EXPECT_EQ(DimensionNames[1][38], "静電容量");
  EXPECT_EQ(MessageCatalogue[0].CapDimension, "&DIMENSION");
  EXPECT_EQ(MessageCatalogue[1].CapConvert, "換算(&C)");
  EXPECT_EQ(MessageCatalogue[1].MsgInsertDisk,
            "　上記ﾄﾞﾗｲｳﾞにﾃﾞｨｽｸが挿入されていません。正しいﾃﾞｨｽｸを挿入して、\"再試行\"を押し"
            "てください。");
}

TEST(UnitCodes, DecodeIntoDimensionAndIndex) {
  EXPECT_EQ(DimensionOfUnitCode(3004), 29);
  EXPECT_EQ(UnitIndexOfCode(3004), 4);
  EXPECT_EQ(DimensionOfUnitCode(1705), 16);
  EXPECT_EQ(DimensionOfUnitCode(3100), 30);
  EXPECT_EQ(DimensionOfUnitCode(3904), 38);
  EXPECT_EQ(DimensionOfUnitCode(testing::FirstFreeCode(testing::kLastDimension) - 1),
            testing::kLastDimension);
  for (int code :
       {0, 99, testing::FirstFreeCode(0), 199, testing::FirstFreeCode(1), testing::FirstFreeCode(2),
        testing::FirstFreeCode(29), testing::FirstFreeCode(30),
        testing::FirstFreeCode(testing::kLastDimension), testing::kCodePastTheLastDimension, -1}) {
    EXPECT_FALSE(DimensionOfUnitCode(code).has_value()) << code;
  }
}

// Units defined as exact multiples of other units of the catalogue convert
// to them exactly as the user sees them; their factors agree far closer than
// that (坪 itself is given to nine digits, so 1e-8 rather than 1e-15).
TEST(UnitFactors, ExactDefinitionsHoldBetweenUnits) {
  const struct {
    int unit;
    double times;
    int of;
  } identities[] = {
      {206, 4840, 207},      // acre = 4840 square yards
      {216, 3000, 212},      // 町 (area) = 3000 坪
      {215, 300, 212},       // 反 = 300 坪
      {214, 30, 212},        // 畝 = 30 坪
      {316, 4, 313},         // gallon[UK] = 4 quart[UK]
      {316, 8, 310},         // gallon[UK] = 8 pint[UK]
      {321, 8, 316},         // bushel[UK] = 8 gallon[UK]
      {317, 4, 314},         // gallon[liquid] = 4 quart[liquid]
      {606, 1.609344, 603},  // mile/h = 1.609344 km/h
      {607, 60, 606},        // mile/min = 60 mile/h
      {611, 3600, 609},      // feet/sec = 3600 feet/h
      {126, 0.01, 108},      // caliber = 1/100 inch
      {114, 220, 110},       // furlong = 220 yards
      {130, 2160, 127},      // 里 = 2160 間
      {131, 60, 127},        // 町 (length) = 60 間
      {210, 1609.344 * 1609.344, 200},
      {307, 46656, 309},    // cubic yard = 46656 cubic inches
      {324, 7056, 309},     // barrel[dry] = 7056 cubic inches
      {331, 10, 332},       // 石(木材用) = 10 立体尺
      {911, 2240, 910},     // tf/inch^2 = 2240 psi
      {1015, 1e18, 1018},   // Q = 10^18 BTU
      {1214, 3600, 1215},   // BTU/sec = 3600 BTU/h
      {2604, 10000, 2603},  // Ly = 1 calorie per cm^2
      {417, 100 * 0.45359237, 400},
      {1704, 1, 1700},   // an ampere-second is a coulomb
      {222, 0.5, 212},   // 畳(中京間) = 3 x 6 shaku = half a 坪 (6 x 6 shaku)
      {223, 1.62, 200},  // 帖 = 1.62 m^2
      {1219, 75, 1209},  // PS = 75 kgfm/sec
      {1219, 735.49875, 1200},
  };
  for (const auto& id : identities) {
    const double unit = *FactorOf(id.unit), of = *FactorOf(id.of);
    EXPECT_NEAR(unit / (id.times * of), 1.0, 1e-8) << id.unit << " vs " << id.of;
    const float converted =
        ConvertValue(1, static_cast<std::int16_t>(id.unit), static_cast<std::int16_t>(id.of)).value;
    EXPECT_EQ(DisplayText(converted), DisplayText(static_cast<float>(id.times)))
        << id.unit << " vs " << id.of;
  }
  // psi is a pound-force per square inch, as the viscosity unit already says.
  // (The pound-force is given to ten digits, hence the looser bound.)
  EXPECT_NEAR(*FactorOf(910) / (*FactorOf(1103) / *FactorOf(209)), 1.0, 1e-10);
  EXPECT_NEAR(*FactorOf(910) / *FactorOf(3004), 1.0, 1e-10);
  EXPECT_NEAR(*FactorOf(1216) / (*FactorOf(109) * *FactorOf(1103)), 1.0, 1e-10);
}

// Factors that were once rounded, truncated or misplaced, pinned to the value
// their definition gives.
TEST(UnitFactors, CorrectedFactorsAreExact) {
  const struct {
    int code;
    double factor;
  } pinned[] = {
      {114, 201.168},
      {126, 0.000254},
      {130, 3927.27272727273},
      {131, 109.090909090909},
      {207, 0.83612736},
      {208, 0.09290304},
      {210, 2589988.110336},
      {214, 99.1735537190083},
      {215, 991.735537190083},
      {216, 9917.35537190083},
      {307, 0.764554857984},
      {308, 0.028316846592},
      {309, 1.6387064e-5},
      {310, 0.000568260875},
      {313, 0.00113652175},
      {314, 0.000946352946},
      {321, 0.036368696},
      {324, 0.115627123584},
      {331, 0.278264741074658},
      {332, 0.0278264741074658},
      {606, 1609.344},
      {607, 96560.64},
      {608, 5793638.4},
      {609, 0.3048},
      {610, 18.288},
      {611, 1097.28},
      {910, 6894.75729316836},
      {911, 15444256.3366971},
      {1015, 1.055056e21},
      {1214, 1055.056},
      {1215, 0.293071111111111},
      {1216, 1.3558179483314},
      {2310, 0.0353146667214886},
      {2311, 61.0237440947323},
      {2603, 4.184},
      {2604, 41840},
      {1704, 1},
  };
  for (const auto& p : pinned) EXPECT_EQ(*FactorOf(p.code), p.factor) << p.code;
}

TEST(UnitFactors, AlternativeDefinitionsAreKeptAsTheyAre) {
  EXPECT_EQ(*FactorOf(316), 0.004546087);  // the pre-1964 UK gallon
  EXPECT_EQ(*FactorOf(1212), 4.186);       // calorie/sec at 4.186 J
  EXPECT_EQ(*FactorOf(1217), 3516.28);
  EXPECT_EQ(*FactorOf(415), 1.6605655e-27);  // older atomic mass unit
  EXPECT_EQ(*FactorOf(326), 0.18039);        // 石
  EXPECT_FALSE(FactorOf(501).has_value());   // temperatures use formulas
}

}  // namespace
}  // namespace taz

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string_view>
#include <vector>

#include "app/messages.h"
#include "catalogue/engine.h"
#include "catalogue/name_tables.h"
#include "catalogue/unit_table.h"
#include "catalogue/value_text_conversion.h"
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
// to them exactly: in the precise mode the answer is the multiple itself,
// whole, and the 7-digit mode shows it rounded.
TEST(UnitDefinitions, ExactMultiplesHoldBetweenUnits) {
  const struct {
    int unit;
    const char* times;
    int of;
  } identities[] = {
      {206, "4840", 207},      // acre = 4840 square yards
      {216, "3000", 212},      // 町 (area) = 3000 坪
      {215, "300", 212},       // 反 = 300 坪
      {214, "30", 212},        // 畝 = 30 坪
      {316, "4", 313},         // gallon[UK] = 4 quart[UK]
      {316, "8", 310},         // gallon[UK] = 8 pint[UK]
      {321, "8", 316},         // bushel[UK] = 8 gallon[UK]
      {317, "4", 314},         // gallon[liquid] = 4 quart[liquid]
      {606, "1.609344", 603},  // mile/h = 1.609344 km/h
      {607, "60", 606},        // mile/min = 60 mile/h
      {611, "3600", 609},      // feet/sec = 3600 feet/h
      {126, "0.01", 108},      // caliber = 1/100 inch
      {114, "220", 110},       // furlong = 220 yards
      {130, "2160", 127},      // 里 = 2160 間
      {131, "60", 127},        // 町 (length) = 60 間
      {210, "2589988.110336", 200},
      {307, "46656", 309},                  // cubic yard = 46656 cubic inches
      {324, "7056", 309},                   // barrel[dry] = 7056 cubic inches
      {331, "10", 332},                     // 石(木材用) = 10 立体尺
      {911, "2240", 910},                   // tf/inch^2 = 2240 psi
      {1015, "1000000000000000000", 1018},  // Q = 10^18 BTU
      {1214, "3600", 1215},                 // BTU/sec = 3600 BTU/h
      {2604, "10000", 2603},                // Ly = 1 calorie per cm^2
      {417, "45.359237", 400},
      {1704, "1", 1700},   // an ampere-second is a coulomb
      {222, "0.5", 212},   // 畳(中京間) = 3 x 6 shaku = half a 坪 (6 x 6 shaku)
      {223, "1.62", 200},  // 帖 = 1.62 m^2
      {1219, "75", 1209},  // PS = 75 kgfm/sec
      {1219, "735.49875", 1200},
  };
  for (const auto& id : identities) {
    SCOPED_TRACE(::testing::Message() << id.unit << " vs " << id.of);
    const auto unit = static_cast<std::int16_t>(id.unit), of = static_cast<std::int16_t>(id.of);
    EXPECT_EQ(ConvertValueText("1", unit, of, true).value.text, id.times);
    EXPECT_EQ(ConvertValueText(id.times, of, unit, true).value.text, "1");
    EXPECT_EQ(ConvertValueText(id.times, of, unit, false).value.text, "1");
  }
  // psi is a pound-force per square inch, as the viscosity unit already
  // says; the foot-pound per second is a foot times a pound-force.
  EXPECT_EQ(ConvertValueText("1", 910, 900, true).value.text, "6894.75729316836");
  EXPECT_EQ(ConvertValueText("1", 3004, 3000, true).value.text, "6894.75729316836");
  EXPECT_EQ(ConvertValueText("1", 1103, 1100, true).value.text, "4.4482216152605");
  EXPECT_EQ(ConvertValueText("1", 1216, 1200, true).value.text, "1.3558179483314004");
}

}  // namespace
}  // namespace taz

#include "catalogue/unit_aliases.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "catalogue/unit_search.h"
#include "catalogue/unit_table.h"

namespace taz {
namespace {

using ::testing::ElementsAreArray;

// An alias that is another unit's name as listed would never be reached (the
// listed name wins) and would mislead whoever reads the table.
TEST(UnitAliases, NoAliasIsTheListedNameOfAnotherUnit) {
  for (const UnitAlias& alias : kUnitAliases) {
    for (const UnitRow& row : kUnits) {
      for (const char* name : {row.english, row.japanese}) {
        if (name != nullptr && alias.text == name) {
          EXPECT_EQ(alias.code, row.code) << alias.text << " is the name of " << row.code;
        }
      }
    }
  }
}

// Every alias that names several units, with them: nothing is shared by
// accident, and each of these is settled by the other unit or asked about.
TEST(UnitAliases, EverySharedAliasIsDeliberate) {
  std::map<std::string, std::vector<int>> shared;
  std::map<std::string, int> rows;
  for (const UnitAlias& alias : kUnitAliases) {
    auto& codes = shared[std::string(alias.text)];
    for (const int code : codes) ASSERT_NE(code, alias.code) << "row twice: " << alias.text;
    codes.push_back(alias.code);
  }
  std::erase_if(shared, [](const auto& entry) { return entry.second.size() < 2; });
  const std::map<std::string, std::vector<int>> expected{
      {"C", {501, 1700}},  // Celsius, coulomb
      {"G", {704, 2006}},  // gravity, gauss
      {"au", {115, 116}},
      {"astronomical unit", {115, 116}},
      {"astronomical units", {115, 116}},
      {"cho", {131, 216}},  // 町, a length and an area
      {"chou", {131, 216}},
      {"chō", {131, 216}},
      {"tyo", {131, 216}},  // Kunrei
      {"tyou", {131, 216}},
      {"ちょう", {131, 216}},
      {"shaku", {128, 330}},  // ｶﾈ尺 and 勺
      {"しゃく", {128, 330}},
      {"syaku", {128, 330}},
      {"畳", {217, 218, 219}},
      {"tatami", {217, 218, 219}},
      {"たたみ", {217, 218, 219}},
      {"jo", {217, 218, 219}},
      {"jou", {217, 218, 219}},
      {"じょう", {217, 218, 219}},
      {"jō", {217, 218, 219}},
      {"zyo", {217, 218, 219}},
      {"zyou", {217, 218, 219}},
      {"bu", {213, 321, 322}},  // 歩, and the bushel's abbreviation
      {"pt", {310, 311, 312}},
      {"pint", {310, 311, 312}},
      {"pints", {310, 311, 312}},
      {"qt", {313, 314, 315}},
      {"quart", {313, 314, 315}},
      {"quarts", {313, 314, 315}},
      {"gal", {316, 317, 318}},
      {"gallon", {316, 317, 318}},
      {"gallons", {316, 317, 318}},
      {"ガロン", {316, 317, 318}},
      {"パイント", {310, 311, 312}},
      {"クォート", {313, 314, 315}},
      {"ペック", {319, 320}},
      {"ブッシェル", {321, 322}},
      {"peck", {319, 320}},
      {"pecks", {319, 320}},
      {"bushel", {321, 322}},
      {"bushels", {321, 322}},
      {"barrel", {323, 324}},
      {"barrels", {323, 324}},
      {"koku", {326, 331}},
      {"こく", {326, 331}},
      {"cwt", {416, 417}},
      {"hundredweight", {416, 417}},
  };
  EXPECT_EQ(shared, expected);
}

TEST(UnitAliases, NoTonThatIsNotOne) {
  for (const UnitAlias& alias : kUnitAliases) {
    EXPECT_NE(alias.text, "ton");
    EXPECT_NE(alias.text, "tons");
    if (alias.text == "kt") ADD_FAILURE() << "kt is the kiloton as listed";
  }
}

struct SearchCase {
  const char* text;
  std::vector<std::int16_t> candidates;
  std::vector<std::int16_t> found;
};

TEST(SearchUnits, FindsByPartOfAnyNameOrAlias) {
  const SearchCase cases[] = {
      {"tsu", {200, 212, 213}, {212}},        // a reading
      {"ツボ", {200, 212}, {212}},            // the reading in kana
      {"平方", {200, 201, 212}, {200, 201}},  // the Japanese names
      {"metre", {200, 208, 209}, {200}},      // "square metre"
      {"gal", {300, 316, 317, 318}, {316, 317, 318}},
      {"ﾒｰﾄﾙ", {100, 101, 107}, {100, 101}},
      {"m", {107, 100}, {107, 100}},  // in the order given
      {"", {100}, {}},
      {"parsec", {100, 101}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(SearchUnits(c.text, c.candidates), ElementsAreArray(c.found)) << c.text;
  }
  // Names that begin with the text come before those that only hold it.
  const std::int16_t length[] = {100, 101, 102, 127};
  EXPECT_THAT(SearchUnits("ken", length), ElementsAreArray({127}));
  EXPECT_THAT(SearchUnits("meter", length, 2), ElementsAreArray({100, 101}));
}

}  // namespace
}  // namespace taz

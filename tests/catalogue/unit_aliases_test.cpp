#include "catalogue/unit_aliases.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "catalogue/name_folding.h"
#include "catalogue/unit_search.h"
#include "catalogue/unit_table.h"

namespace taz {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

struct KindedName {
  std::string_view text;
  NameKind kind;
  std::int16_t code;
};

// Every listed name and alias with its kind.
std::vector<KindedName> AllNames() {
  std::vector<KindedName> names;
  for (const UnitRow& row : kUnits) {
    if (row.english != nullptr) names.push_back({row.english, row.englishKind, row.code});
    names.push_back({row.japanese, row.japaneseKind, row.code});
  }
  for (const UnitAlias& alias : kUnitAliases) names.push_back({alias.text, alias.kind, alias.code});
  return names;
}

std::string FlipCase(std::string text, std::size_t i) {
  char& c = text[i];
  c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c - 'A' + 'a');
  return text;
}

// An alias that is another unit's name as listed is reached only where the
// listed unit does not fit (beside a unit of another dimension, in a list
// without it) and would mislead whoever reads the table; the torque's two
// are deliberate.
TEST(UnitAliases, NoAliasIsTheListedNameOfAnotherUnit) {
  std::map<std::string, int> others;
  for (const UnitAlias& alias : kUnitAliases) {
    for (const UnitRow& row : kUnits) {
      for (const char* name : {row.english, row.japanese}) {
        if (name != nullptr && alias.text == name && alias.code != row.code) {
          others[std::string(alias.text)] = alias.code;
        }
      }
    }
  }
  EXPECT_EQ(others, (std::map<std::string, int>{{"Nm", 3800}, {"kgfm", 3803}}));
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
      {"C", {501, 1700}},    // Celsius, coulomb
      {"F", {503, 3900}},    // Fahrenheit, farad
      {"KB", {3302, 3307}},  // asked about: kB or KiB
      {"KB/s", {3405, 3408}},
      {"N m", {1005, 3800}},  // the joule's Nm, and torque
      {"N·m", {1005, 3800}},
      {"N⋅m", {1005, 3800}},
      {"newton metre", {1005, 3800}},
      {"newton meter", {1005, 3800}},
      {"newton-metre", {1005, 3800}},
      {"newton-meter", {1005, 3800}},
      {"ニュートンメートル", {1005, 3800}},
      {"N*m", {1005, 3800}},
      {"N-m", {1005, 3800}},
      {"newton metres", {1005, 3800}},
      {"newton meters", {1005, 3800}},
      {"Cal", {1006, 1008}},  // asked about: a food label's Calorie is a kilocalorie
      {"Calorie", {1006, 1008}},
      {"Calories", {1006, 1008}},
      {"cup", {335, 340}},  // US cup, the 200 mL cup
      {"cups", {335, 340}},
      {"tbsp", {336, 341}},
      {"tablespoon", {336, 341}},
      {"tablespoons", {336, 341}},
      {"tsp", {337, 342}},
      {"teaspoon", {337, 342}},
      {"teaspoons", {337, 342}},
      {"fl oz", {338, 339}},
      {"fluid ounce", {338, 339}},
      {"fluid ounces", {338, 339}},
      {"mpg", {3602, 3603}},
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
      {"畳", {217, 218, 219, 222}},
      {"tatami", {217, 218, 219, 222}},
      {"たたみ", {217, 218, 219, 222}},
      {"jo", {217, 218, 219, 222, 223}},  // the mats and 帖
      {"jou", {217, 218, 219, 222, 223}},
      {"じょう", {217, 218, 219, 222, 223}},
      {"jō", {217, 218, 219, 222, 223}},
      {"zyo", {217, 218, 219, 222, 223}},
      {"zyou", {217, 218, 219, 222, 223}},
      {"馬力", {1205, 1219}},  // asked about: 英馬力 or 仏馬力
      {"ばりき", {1205, 1219}},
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
      {"ハンドレッドウェイト", {416, 417}},
  };
  EXPECT_EQ(shared, expected);
}

// The old texts of corrected names stay aliases of their unit.
TEST(UnitAliases, FormerListedNamesStillNameTheirUnit) {
  const struct {
    const char* former;
    const char* now;
  } cases[] = {
      {"Celcius", "Celsius"},
      {"kg(kiro gram)", "kg(kilogram)"},
      {"lb(pond)", "lb(pound)"},
      {"medical pond", "apothecaries' pound"},
      {"mol/pond", "mol/pound"},
      {"feetpond/sec", "foot-pound/sec"},
      {"kim/sec", "km/sec"},
      {"maicro A", "μA"},
      {"maicro ohm", "μΩ"},
      {"micro A", "μA"},
      {"m ohm", "mΩ"},
      {"kilo meters", "km(kilometer)"},
      {"pico meters", "pm(picometer)"},
      {"micro g", "μg(microgram)"},
      {"mol/(micro m^3)", "mol/μm^3"},
      {"N·m(newton metre)", "N·m(newton meter)"},
      {"onf", "ozf"},
      {"mol/once", "mol/ounce"},
      {"mol/millionce", "mol/milliounce"},
      {"Bq(Becquere)", "Bq(Becquerel)"},
      {"circular miles", "circular mil"},
      {"ev", "eV"},
      {"kCal.", "kcal"},
      {"sea miles", "nautical miles"},
      {"平方ﾐﾙ", "円ﾐﾙ"},
      {"年間被爆許容量", "年間被曝許容量"},
      {"ﾄﾝ重平方ｲﾝﾁ", "ﾄﾝ重毎平方ｲﾝﾁ"},
  };
  for (const auto& c : cases) {
    const UnitRow* row = nullptr;
    for (const UnitRow& r : kUnits) {
      if ((r.english != nullptr && std::string_view(r.english) == c.now) ||
          std::string_view(r.japanese) == c.now) {
        row = &r;
      }
    }
    ASSERT_NE(row, nullptr) << c.now;
    bool found = false;
    for (const UnitAlias& alias : kUnitAliases)
      found |= alias.text == c.former && alias.code == row->code;
    EXPECT_TRUE(found) << c.former << " is no alias of " << c.now;
  }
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

// Over the whole table: a symbol typed with one of its significant letters
// in the other case ("MW" as "mW", "mg" as "Mg", "t" as "T") never finds
// its unit, unless that text is itself one of the unit's names, or a word of
// the unit holds it in any case ("T" is in "tonne").
TEST(SearchUnits, ASignificantLetterInTheOtherCaseNeverFindsTheSymbol) {
  const std::vector<KindedName> names = AllNames();
  int checked = 0;
  for (const KindedName& symbol : names) {
    if (symbol.kind != NameKind::kSymbol) continue;
    const std::string kept = FoldNameKeepingCase(symbol.text);
    const std::string significant = CaseSignificantLetters(kept);
    for (std::size_t i = 0; i < kept.size(); ++i) {
      if (significant[i] != '^') continue;
      const std::string typed = FlipCase(kept, i);
      bool heldElsewhere = false;
      for (const KindedName& other : names) {
        if (other.code != symbol.code) continue;
        heldElsewhere |= other.kind == NameKind::kWord
                             ? FoldName(other.text).find(FoldName(typed)) != std::string::npos
                             : FoldNameKeepingCase(other.text).find(typed) != std::string::npos;
      }
      if (heldElsewhere) continue;
      const std::int16_t unit[] = {symbol.code};
      EXPECT_THAT(SearchUnits(typed, unit), ElementsAreArray<std::int16_t>({}))
          << typed << " found " << symbol.text;
      ++checked;
    }
  }
  EXPECT_GT(checked, 50);  // the loop saw the symbols
}

struct CaseSearch {
  const char* text;
  std::int16_t unit;
  bool found;
};

// The window's search by typing, over the units of the dimension.
TEST(SearchUnits, KeepsTheCaseOfPrefixesAndFoldsTheRest) {
  const CaseSearch cases[] = {
      {"mW", 1202, false},  {"mW", 1901, true},  // mWb begins with it
      {"MV", 1402, false},  {"MA", 1302, false},   {"MH", 1602, false}, {"MWb", 1901, false},
      {"MΩ", 1502, false},  {"Mg", 402, false},    {"Pg", 405, false},  {"ML", 305, false},
      {"Mbar", 903, false}, {"mt", 408, false},    {"MT", 408, false},  {"MT", 2001, false},
      {"KW", 1201, true},   {"Kw", 1201, true},    {"KV", 1403, true},  {"KA", 1303, true},
      {"KL", 306, true},    {"Kt", 407, true},     {"PSI", 910, true},  {"ATM", 905, true},
      {"PPM", 2201, true},  {"PPB", 2202, true},   {"mmhg", 906, true}, {"Kgf", 1101, true},
      {"Btu", 1018, true},  {"Btu/h", 1215, true}, {"Km/h", 603, true}, {"MOL/L", 2300, true},
      {"mBar", 903, true},  {"WH", 1011, true},    {"grad", 802, true}, {"USRT", 1217, true},
      {"Ｍｇ", 402, false}, {"ｍｇ", 402, true},
  };
  for (const auto& c : cases) {
    std::vector<std::int16_t> dimension;
    for (const UnitRow& row : UnitsOf(DimensionOfCode(c.unit))) dimension.push_back(row.code);
    if (c.found) {
      EXPECT_THAT(SearchUnits(c.text, dimension), Contains(c.unit)) << c.text;
    } else {
      EXPECT_THAT(SearchUnits(c.text, dimension), Not(Contains(c.unit))) << c.text;
    }
  }
}

// The names people type find their unit in the window's search as well.
TEST(SearchUnits, FindsTheNamesPeopleType) {
  const CaseSearch cases[] = {
      {"kohm", 1503, true},
      {"km/hr", 603, true},
      {"km/hour", 603, true},
      {"mile/hour", 606, true},
      {"sqft", 208, true},
      {"sq. ft", 208, true},
      {"deg C", 501, true},
      {"deg F", 503, true},
      {"degrees Celsius", 501, true},
      {"ºC", 501, true},
      {"N m", 1005, true},
      {"N·m", 1005, true},
      {"mm Hg", 906, true},
      {"BTU/hr", 1215, true},
      {"lbs.", 409, true},
      {"mcg", 403, true},
      {"US gallon", 317, true},
      {"UK gallon", 316, true},
      {"imperial gallon", 316, true},
      {"metric tons", 406, true},
      {"ケルビン", 500, true},
      {"ｷﾛﾜｯﾄ", 1201, true},
      {"キロジュール", 1002, true},
      {"chō", 131, true},
      {"tyou", 131, true},
      {"syaku", 128, true},
      {"tubo", 212, true},
      {"momme", 421, true},
      {"bu", 213, true},
      {"ぶ", 213, true},
      {"bu", 321, true},
      {"Celcius", 501, true},
      {"kiro gram", 400, true},
  };
  for (const auto& c : cases) {
    std::vector<std::int16_t> dimension;
    for (const UnitRow& row : UnitsOf(DimensionOfCode(c.unit))) dimension.push_back(row.code);
    EXPECT_THAT(SearchUnits(c.text, dimension), Contains(c.unit)) << c.text;
  }
}

}  // namespace
}  // namespace taz

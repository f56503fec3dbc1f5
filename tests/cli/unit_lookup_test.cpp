#include "catalogue/unit_lookup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "catalogue/name_folding.h"
#include "catalogue/unit_aliases.h"
#include "catalogue/unit_table.h"
#include "support/catalogue_facts.h"

namespace taz {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

const UnitLookup& Lookup() {
  static const UnitLookup lookup;
  return lookup;
}

std::string CodeText(int code) {
  return std::to_string(code);
}

// A name with every letter whose case means nothing (see
// CaseSignificantLetters) put in lower or upper case: "kW" as "kw" and "KW",
// "mW" as "mw" and "mW", a word as "miles" and "MILES".
std::string WithLooseCase(std::string_view name, NameKind kind, bool upper) {
  std::string text = FoldNameKeepingCase(name);
  const std::string significant =
      kind == NameKind::kSymbol ? CaseSignificantLetters(text) : std::string(text.size(), '.');
  for (std::size_t i = 0; i < text.size(); ++i) {
    char& c = text[i];
    if (significant[i] == '^') continue;
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Every name as listed, and its folded forms, find their own unit when the
// other unit is its dimension's base unit. A folded form may collide with a
// neighbour ("NM" is "nm" and "Nm"); then it is ambiguous, never wrong. A
// folded form that is itself a listed name ("kT" folds to the kiloton's "kt")
// or an alias ("Ly" folds to the light-year's "ly") means that name's unit,
// as the earlier stages show.
TEST(UnitLookup, EveryListedNameFindsItsUnit) {
  for (const UnitRow& row : kUnits) {
    const std::string base = CodeText(CodeOf(DimensionOfCode(row.code), 0));
    for (const auto& [name, nameKind] :
         {std::pair{row.english, row.englishKind}, std::pair{row.japanese, row.japaneseKind}}) {
      if (name == nullptr) continue;
      const PairResolution exact = Lookup().ResolvePair(name, base);
      EXPECT_EQ(exact.problem, PairProblem::kNone) << name;
      EXPECT_EQ(exact.source, row.code) << name;

      for (const bool upper : {false, true}) {
        const std::string loose = WithLooseCase(name, nameKind, upper);
        const MatchKind kind = Lookup().Find(loose).kind;
        if (kind == MatchKind::kExact || kind == MatchKind::kAlias) continue;
        const PairResolution r = Lookup().ResolvePair(loose, base);
        if (r.problem == PairProblem::kAmbiguous) {
          EXPECT_THAT(r.candidates, Contains(row.code)) << loose;
        } else {
          EXPECT_EQ(r.source, row.code) << loose;
        }
      }
    }
    const PairResolution byCode = Lookup().ResolvePair(CodeText(row.code), base);
    EXPECT_EQ(byCode.source, row.code);
  }
}

// Every alias finds its unit beside its dimension's base unit, in any width,
// and a word in any case; an alias of several units of one dimension is
// ambiguous with exactly those as candidates.
TEST(UnitLookup, EveryAliasFindsItsUnit) {
  for (const UnitAlias& alias : kUnitAliases) {
    const std::string base = CodeText(CodeOf(DimensionOfCode(alias.code), 0));
    std::vector<std::int16_t> sameDimension;
    for (const UnitAlias& other : kUnitAliases) {
      if (other.text == alias.text && DimensionOfCode(other.code) == DimensionOfCode(alias.code)) {
        sameDimension.push_back(other.code);
      }
    }
    const bool keepCase = alias.kind == NameKind::kSymbol;
    std::vector<std::string> forms{
        std::string(alias.text), keepCase ? FoldNameKeepingCase(alias.text) : FoldName(alias.text)};
    if (!keepCase) {
      std::string upper(alias.text);
      for (char& c : upper) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
      forms.push_back(upper);
    }
    for (const std::string& form : forms) {
      const PairResolution r = Lookup().ResolvePair(form, base);
      if (sameDimension.size() > 1) {
        EXPECT_EQ(r.problem, PairProblem::kAmbiguous) << form;
        EXPECT_THAT(r.candidates, ElementsAreArray(sameDimension)) << form;
      } else {
        EXPECT_EQ(r.problem, PairProblem::kNone) << form;
        EXPECT_EQ(r.source, alias.code) << form;
      }
    }
  }
}

struct PairCase {
  const char* from;
  const char* to;
  int source;
  int target;
};

TEST(UnitLookup, ResolvesPairs) {
  const PairCase cases[] = {
      {"107", "100", 107, 100},
      {"miles", "m(meter)", 107, 100},
      {"ﾏｲﾙ", "ﾒｰﾄﾙ", 107, 100},
      {"MILES", "メートル", 107, 100},
      {"ＢＴＵ", "J(Joule)", 1018, 1000},
      {"１０７", "100", 107, 100},  // full-width digits are a code too
      {"町", "間", 131, 127},       // the other unit settles the dimension
      {"町", "坪", 216, 212},
      {"坪", "町", 212, 216},
      {"町", "100", 131, 100},
      {"mJ", "MJ", 1001, 1003},              // exact names win over folded ones
      {"kt", "g", 407, 401},                 // kiloton, not kilotesla ("kT")
      {"\u00B5A", "A(Ampere)", 1301, 1300},  // micro sign for "μA"
      {"AU(radio)", "m(meter)", 116, 100},   // the same name in both lists
      {"127", "100", 127, 100},              // a Japanese-only unit by code
      // aliases, settled by the other unit where they name several
      {"inch", "cm", 108, 102},
      {"°C", "°F", 501, 503},
      {"C", "F", 501, 503},
      {"C", "mC", 1700, 1702},
      {"mph", "km/h", 606, 603},
      {"tsubo", "m2", 212, 200},
      {"つぼ", "平方メートル", 212, 200},
      {"ツボ", "m²", 212, 200},
      {"Tsubo", "m^2", 212, 200},
      {"shaku", "cm", 128, 102},
      {"shaku", "mL", 330, 305},
      {"cho", "ken", 131, 127},
      {"chou", "tsubo", 216, 212},
      {"G", "m/s2", 704, 700},
      {"G", "T", 2006, 2000},
      {"usgal", "L", 317, 304},
      {"ｷﾛｸﾞﾗﾑ", "キロ グラム", 400, 400},  // blanks do not count in Japanese names
      {"ly", "km", 117, 101},               // light-year (folding gave Langley)
      {"Ly", "J/m2", 2604, 2600},           // the Langley as listed
      {"kt", "t", 407, 406},                // the kiloton as listed, never a knot
      {"ｃｍ", "ｍｍ", 102, 103},           // symbols in full width
  };
  for (const auto& c : cases) {
    const PairResolution r = Lookup().ResolvePair(c.from, c.to);
    EXPECT_EQ(r.problem, PairProblem::kNone) << c.from << " -> " << c.to;
    EXPECT_EQ(r.source, c.source) << c.from << " -> " << c.to;
    EXPECT_EQ(r.target, c.target) << c.from << " -> " << c.to;
  }
}

struct ProblemCase {
  const char* from;
  std::string to;
  PairProblem problem;
  int side;
  std::vector<std::int16_t> candidates;
};

TEST(UnitLookup, ExplainsWhatCannotBeResolved) {
  const ProblemCase cases[] = {
      {"parsec", "m(meter)", PairProblem::kUnknown, 0, {}},
      {"miles", CodeText(testing::FirstFreeCode(0)), PairProblem::kUnknown, 1, {}},  // no unit's
      {"", "m(meter)", PairProblem::kUnknown, 0, {}},
      // names that begin with it, that hold it, that it holds
      {"sea", "m(meter)", PairProblem::kUnknown, 0, {111, 112}},
      {"furlongz", "m(meter)", PairProblem::kUnknown, 0, {114}},
      {"tsub", "m2", PairProblem::kUnknown, 0, {212}},  // aliases are searched too
      {"gal", "L", PairProblem::kAmbiguous, 0, {316, 317, 318}},
      {"pt", "qt", PairProblem::kAmbiguous, 0, {310, 311, 312}},
      {"tatami", "m2", PairProblem::kAmbiguous, 0, {217, 218, 219, 222}},
      {"au", "km", PairProblem::kAmbiguous, 0, {115, 116}},
      {"koku", "L", PairProblem::kAmbiguous, 0, {326, 331}},
      {"cwt", "kg", PairProblem::kAmbiguous, 0, {416, 417}},
      {"C", "C", PairProblem::kAmbiguous, 0, {501, 1700}},
      // symbols keep their case: T is the tesla, G gravity or gauss
      {"T", "kg(kilogram)", PairProblem::kTwoDimensions, 0, {2000, 400}},
      {"G", "g", PairProblem::kTwoDimensions, 0, {704, 2006, 401}},
      // and so in full width: the tonne's "t" and the gram's "g" are not them
      {"Ｔ", "kg(kilogram)", PairProblem::kTwoDimensions, 0, {2000, 400}},
      {"Ｇ", "g", PairProblem::kTwoDimensions, 0, {704, 2006, 401}},
      {"Ｔ", "Ｔ", PairProblem::kNone, 0, {}},
      {"町", "町", PairProblem::kAmbiguous, 0, {131, 216}},
      // exact names are never traded for folded ones ("kT", "Mt")
      {"kt", "T(Tesla)", PairProblem::kTwoDimensions, 0, {407, 2000}},
      {"kt", "mT", PairProblem::kTwoDimensions, 0, {407, 2001}},
      {"miles", "kg(kilogram)", PairProblem::kTwoDimensions, 0, {107, 400}},
      {"町", "ｷﾛ ｸﾞﾗﾑ", PairProblem::kTwoDimensions, 0, {131, 216, 400}},
  };
  for (const auto& c : cases) {
    const PairResolution r = Lookup().ResolvePair(c.from, c.to);
    EXPECT_EQ(r.problem, c.problem) << c.from << " -> " << c.to;
    EXPECT_EQ(r.side, c.side) << c.from << " -> " << c.to;
    EXPECT_THAT(r.candidates, ElementsAreArray(c.candidates)) << c.from << " -> " << c.to;
  }
}

struct DimensionCase {
  std::string text;
  int index;
  std::vector<int> candidates;
};

TEST(UnitLookup, FindsDimensions) {
  const DimensionCase cases[] = {
      {"0", 0, {}},
      {"29", 29, {}},
      {"30", 30, {}},
      {"38", 38, {}},
      {CodeText(testing::kLastDimension), testing::kLastDimension, {}},
      {CodeText(testing::kPastLastDimension), -1, {}},
      {"LENGTH", 0, {}},
      {"長さ", 0, {}},
      {"length", 0, {}},
      {"ﾓﾙ濃度", 22, {}},  // exact, though also part of "質量ﾓﾙ濃度"
      {"FORCE", 10, {}},
      {"POWER", 11, {}},  // the force's name before it was corrected
      {"ELECTRIC POWER", 11, {}},
      {"仕事率", 11, {}},
      {"電力", 11, {}},                         // its Japanese name before 仕事率
      {"WEIGHT's MOLE CONCENTRATION", 23, {}},  // former names
      {"brightness", 24, {}},
      {"LUMINOUSNESS AMOUNT", 25, {}},
      {"LUMINANCE", 24, {}},
      {"ILLUMINANCE", 26, {}},
      {"VISCOUS COEFFICIENT", 29, {}},
      {"エネルギー", -1, {9}},  // part of a name: a suggestion only
      {"electric", -1, {12, 16, 17}},
      {"", -1, {}},
  };
  for (const auto& c : cases) {
    const DimensionResolution r = Lookup().FindDimension(c.text);
    EXPECT_EQ(r.index, c.index) << c.text;
    EXPECT_THAT(r.candidates, ElementsAreArray(c.candidates)) << c.text;
  }
}

// Over the whole table: a symbol typed with one of its significant letters
// in the other case ("MW" as "mW", "mg" as "Mg", "t" as "T") never finds its
// unit, unless that text is itself listed or an alias of it. And no text of
// the table matches more units than a match can hold.
TEST(UnitLookup, ASignificantLetterInTheOtherCaseNeverFindsTheSymbol) {
  struct Name {
    std::string_view text;
    NameKind kind;
    std::int16_t code;
  };
  std::vector<Name> names;
  for (const UnitRow& row : kUnits) {
    if (row.english != nullptr) names.push_back({row.english, row.englishKind, row.code});
    names.push_back({row.japanese, row.japaneseKind, row.code});
  }
  for (const UnitAlias& alias : kUnitAliases) names.push_back({alias.text, alias.kind, alias.code});
  int checked = 0;
  for (const Name& symbol : names) {
    EXPECT_LT(Lookup().Find(FoldName(symbol.text)).codes.size(), UnitCodes::kCapacity);
    if (symbol.kind != NameKind::kSymbol) continue;
    const std::string kept = FoldNameKeepingCase(symbol.text);
    const std::string significant = CaseSignificantLetters(kept);
    for (std::size_t i = 0; i < kept.size(); ++i) {
      if (significant[i] != '^') continue;
      std::string typed = kept;
      char& c = typed[i];
      c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c - 'A' + 'a');
      const bool itsOwnName = std::any_of(names.begin(), names.end(), [&](const Name& other) {
        return other.code == symbol.code && FoldNameKeepingCase(other.text) == typed;
      });
      if (itsOwnName) continue;
      EXPECT_THAT(Lookup().Find(typed).codes, Not(Contains(symbol.code)))
          << typed << " found " << symbol.text;
      ++checked;
    }
  }
  EXPECT_GT(checked, 50);  // the loop saw the symbols
}

struct RefusedCase {
  const char* from;
  const char* to;
  std::vector<std::int16_t> suggested;  // among the suggestions
};

// A prefix in the wrong case names a unit the catalogue does not have: the
// text is unknown, and the suggestions offer what was likely meant.
TEST(UnitLookup, RefusesAPrefixOrSymbolInTheOtherCase) {
  const RefusedCase cases[] = {
      {"mW", "kW", {1200, 1202, 1201}},  // milliwatt, not megawatt
      {"MV", "V(Volt)", {1402, 1400}},   // megavolt, not millivolt
      {"MA", "A(Ampere)", {1302, 1300}},
      {"MH", "H(Henry)", {1602, 1600}},
      {"MWb", "Wb(Weber)", {1901, 1900}},
      {"MΩ", "Ω", {1502, 1500}},
      {"Mg", "kg", {402, 401, 400}},  // megagram, not milligram
      {"Pg", "g", {405, 401}},        // petagram, not picogram
      {"ML", "L", {305, 304}},
      {"Mbar", "bar", {903, 904}},
      {"mt", "kg", {406, 408}},  // neither the megatonne nor the millitesla
      {"MT", "kg", {406, 408}},
      {"Ｍｇ", "kg", {402}},  // in full width too
  };
  for (const auto& c : cases) {
    const PairResolution r = Lookup().ResolvePair(c.from, c.to);
    EXPECT_EQ(r.problem, PairProblem::kUnknown) << c.from;
    EXPECT_EQ(r.side, 0) << c.from;
    for (const std::int16_t code : c.suggested) {
      EXPECT_THAT(r.candidates, Contains(code)) << c.from << " suggests " << code;
    }
  }
}

struct NameCase {
  const char* from;
  const char* to;
  int source;  // 0: ambiguous, with `candidates`; -1: unknown
  std::vector<std::int16_t> candidates = {};
};

// Other case differences fold as they always did, and the names people type
// convert, or are refused as ambiguous with their candidates.
TEST(UnitLookup, FindsTheNamesPeopleType) {
  const NameCase cases[] = {
      {"KW", "W", 1201},
      {"Kw", "W", 1201},
      {"KV", "V", 1403},
      {"KA", "A", 1303},
      {"KL", "L", 306},
      {"Kt", "t", 407},
      {"PSI", "Pa", 910},
      {"ATM", "Pa", 905},
      {"PPM", "%", 2201},
      {"PPB", "%", 2202},
      {"mmhg", "Pa", 906},
      {"Kgf", "N", 1101},
      {"Btu", "J", 1018},
      {"Btu/h", "W", 1215},
      {"Km/h", "m/s", 603},
      {"MOL/L", "mol/ml", 2300},
      {"mBar", "Pa", 903},
      {"WH", "J", 1011},
      {"grad", "deg", 802},
      {"USRT", "W", 1217},
      {"mj", "J", 1001},
      {"Mj", "J", 1003},
      {"MCAL.", "J", 1009},
      {"Kg", "g", 400},
      {"kohm", "ohm", 1503},
      {"kΩ", "ohm", 1503},
      {"km/hr", "m/s", 603},
      {"km/hour", "m/s", 603},
      {"mile/hour", "m/s", 606},
      {"mi/h", "m/s", 606},
      {"sqft", "m2", 208},
      {"sq. ft", "m2", 208},
      {"sq ft", "m2", 208},
      {"deg C", "K", 501},
      {"deg F", "K", 503},
      {"degree Celsius", "K", 501},
      {"degrees Celsius", "K", 501},
      {"degrees Fahrenheit", "K", 503},
      {"ºC", "K", 501},
      {"ºF", "°C", 503},
      {"N m", "J", 1005},
      {"N·m", "J", 1005},
      {"mm Hg", "Pa", 906},
      {"BTU/hr", "W", 1215},
      {"lbs.", "kg", 409},
      {"mcg", "g", 403},
      {"US gallon", "L", 317},
      {"UK gallon", "L", 316},
      {"imperial gallon", "L", 316},
      {"metric ton", "kg", 406},
      {"metric tons", "kg", 406},
      // the katakana of a bracketed or "･"-joined Japanese name
      {"ケルビン", "℃", 500},
      {"ジュール", "kJ", 1000},
      {"ボルト", "V", 1400},
      {"アンペア", "mA", 1300},
      {"ニュートン", "N", 1100},
      {"パスカル", "Pa", 900},
      {"テスラ", "mT", 2000},
      {"ガウス", "T", 2006},
      {"キロワット", "W", 1201},
      {"ｷﾛﾜｯﾄ", "W", 1201},
      {"メガワット", "W", 1202},
      {"キロカロリー", "J", 1008},
      {"けるびん", "K", 500},
      {"キロジュール", "J", 1002},  // a symbol's katakana
      {"ガロン", "L", 0, {316, 317, 318}},
      {"パイント", "L", 0, {310, 311, 312}},
      // romaji: Hepburn with macrons, Kunrei, and 歩 by "bu"
      {"chō", "ken", 131},
      {"CHŌ", "tsubo", 216},
      {"shō", "L", 328},
      {"gō", "L", 329},
      {"jō", "m2", 0, {217, 218, 219, 222, 223}},
      {"tyou", "ken", 131},
      {"syaku", "cm", 128},
      {"syaku", "mL", 330},
      {"syou", "L", 328},
      {"tubo", "m2", 212},
      {"momme", "g", 421},
      {"bu", "m2", 213},
      {"ぶ", "坪", 213},
      {"bu", "L", 0, {321, 322}},
      // the old texts of corrected names
      {"Celcius", "K", 501},
      {"kg(kiro gram)", "g", 400},
      {"ev", "J", 1017},
      {"maicro A", "A", 1301},
      {"平方ﾐﾙ", "m2", 211},
      {"年間被爆許容量", "Sv", 2903},
  };
  for (const auto& c : cases) {
    const PairResolution r = Lookup().ResolvePair(c.from, c.to);
    if (c.source == 0) {
      EXPECT_EQ(r.problem, PairProblem::kAmbiguous) << c.from;
      EXPECT_THAT(r.candidates, ElementsAreArray(c.candidates)) << c.from;
    } else {
      EXPECT_EQ(r.problem, PairProblem::kNone) << c.from << " -> " << c.to;
      EXPECT_EQ(r.source, c.source) << c.from << " -> " << c.to;
    }
  }
  // "bu" beside a unit of neither dimension: both are offered.
  const PairResolution neither = Lookup().ResolvePair("bu", "kg");
  EXPECT_EQ(neither.problem, PairProblem::kTwoDimensions);
  EXPECT_THAT(neither.candidates, ElementsAreArray({213, 321, 322, 400}));
}

// The names of the later dimensions whose reading hangs on case or on the
// other unit: b is the bit and B the byte, "KB" could be kB or KiB, 分 and
// 秒 are angles and times, "N·m" is the joule's Nm and the torque unit.
TEST(UnitLookup, FindsTheLaterDimensionsTrickyNames) {
  const NameCase cases[] = {
      {"Mb", "bit", 3313},
      {"MB", "bit", 3303},
      {"Mbit", "byte", 3313},
      {"mb", "bit", -1},  // no millibit: unknown
      {"Gb", "GB", 3314},
      {"gb", "GB", 3314},  // the giga prefix folds; b stays the bit
      {"kB", "B", 3302},
      {"KiB", "B", 3307},
      {"KB", "B", 0, {3302, 3307}},
      {"KB/s", "bit/s", 0, {3405, 3408}},
      {"kbps", "B/s", 3401},
      {"Mbps", "MB/s", 3402},
      {"MBps", "B/s", 3406},  // megabytes per second, as "Mbps" is megabits
      {"b", "B", 3300},
      {"B", "b", 3301},
      {"分", "時間", 3104},
      {"分", "度", 803},
      {"秒", "ms", 3100},
      {"秒", "ﾗｼﾞｱﾝ", 804},
      {"分", "秒", 0, {803, 3104}},
      {"か月", "日", 3108},
      {"ヶ月", "年", 3108},
      {"N·m", "J", 1005},
      {"N·m", "lbf·ft", 3800},
      {"N m", "kgf·cm", 3800},
      {"Nm", "J", 1005},
      {"F", "µF", 3900},
      {"F", "C", 503},
      {"MHz", "Hz", 3202},
      {"mHz", "Hz", -1},
      {"MPa", "kPa", 913},
      {"mpa", "kPa", -1},
      {"TORR", "Pa", 914},
      {"kwh", "J", 1020},
      {"L/100km", "mpg (US)", 3601},
      {"mpg", "km/L", 0, {3602, 3603}},
      {"カップ", "mL", 340},
      {"cup", "mL", 0, {335, 340}},
      {"µSv", "Sv", 2905},
      // Japanese readings of the binary prefixes and the byte rates, and the
      // hyphenated torque symbols.
      {"キビバイト", "ﾊﾞｲﾄ", 3307},
      {"ペビバイト", "B", 3311},
      {"メビバイト毎秒", "bit/s", 3409},
      {"キロバイト毎秒", "KiB/s", 3405},
      {"ミリファラド", "F", 3901},
      {"ft-lb", "N·m", 3805},
      {"lb-in", "N·m", 3806},
  };
  for (const auto& c : cases) {
    const PairResolution r = Lookup().ResolvePair(c.from, c.to);
    if (c.source == 0) {
      EXPECT_EQ(r.problem, PairProblem::kAmbiguous) << c.from << " -> " << c.to;
      EXPECT_THAT(r.candidates, ElementsAreArray(c.candidates)) << c.from << " -> " << c.to;
    } else if (c.source < 0) {
      EXPECT_EQ(r.problem, PairProblem::kUnknown) << c.from << " -> " << c.to;
      EXPECT_EQ(r.side, 0) << c.from;
    } else {
      EXPECT_EQ(r.problem, PairProblem::kNone) << c.from << " -> " << c.to;
      EXPECT_EQ(r.source, c.source) << c.from << " -> " << c.to;
    }
  }
}

bool IsKatakana(std::string_view text) {
  const std::string folded = FoldName(text);
  if (folded.empty()) return false;
  for (std::size_t i = 0; i < folded.size();) {
    std::size_t length = 0;
    const char32_t c = DecodeUtf8At(folded, i, length);
    if (length == 0 || c < 0x30A1 || c > 0x30FC || c == 0x30FB) return false;
    i += length;
  }
  return true;
}

// The katakana parts of a Japanese name written with brackets or "･"
// ("K(ｹﾙﾋﾞﾝ)", "ｶﾞﾛﾝ(英)", "ｷﾛ･ﾜｯﾄ") find it too: alone, among the units that
// share that part (the three gallons), or as another unit's own name (ﾊﾞﾚﾙ
// is listed, ﾊﾞﾚﾙ(米乾量) beside it). Kanji and Latin parts do not count.
TEST(UnitLookup, TheKatakanaPartsOfJapaneseNamesFindTheirUnit) {
  int checked = 0;
  for (const UnitRow& row : kUnits) {
    const std::string_view name = row.japanese;
    std::vector<std::string> parts;
    if (const std::size_t open = name.find('(');
        open != std::string_view::npos && name.back() == ')') {
      parts.emplace_back(name.substr(0, open));
      parts.emplace_back(name.substr(open + 1, name.size() - open - 2));
    }
    if (name.find("･") != std::string_view::npos) {
      std::string joined(name);
      for (std::size_t at; (at = joined.find("･")) != std::string::npos;) joined.erase(at, 3);
      parts.push_back(joined);
    }
    for (const std::string& part : parts) {
      if (!IsKatakana(part)) continue;
      ++checked;
      const UnitMatches found = Lookup().Find(part);
      if (found.kind == MatchKind::kExact && found.codes.size() == 1) continue;
      EXPECT_THAT(found.codes, Contains(row.code)) << part << " of " << name;
    }
  }
  EXPECT_GT(checked, 30);  // the loop saw the names
}

// Names people type for time, energy, pressure, torque and the rates; the
// capital C's Calorie asked about; a listed name of one dimension meaning
// the other one's unit where the other unit is of that one ("Nm" beside
// "lbf·ft" is a torque, beside "J" an energy).
TEST(UnitLookup, FindsTheNamesPeopleUseAndAsksAboutTheCalorie) {
  const NameCase cases[] = {
      {"sec", "min", 3100},
      {"yrs", "day", 3109},
      {"ヵ月", "日", 3108},
      {"rev/min", "Hz", 3205},
      {"rev/s", "Hz", 3206},
      {"watt hour", "J", 1011},
      {"watt-hour", "J", 1011},
      {"kilowatthour", "J", 1020},
      {"kW*h", "J", 1020},
      {"kW.h", "J", 1020},
      {"lbf/in2", "Pa", 910},
      {"lbf/in²", "Pa", 910},
      {"pound per square inch", "Pa", 910},
      {"pounds per square inch", "Pa", 910},
      {"millimeter of mercury", "Pa", 906},
      {"キログラム重毎平方センチメートル", "Pa", 915},
      {"kg/cm2", "Pa", 915},
      {"fl oz US", "ml", 338},
      {"fl oz UK", "ml", 339},
      {"mpg(US)", "km/L", 3602},
      {"US mpg", "km/L", 3602},
      {"mpg imp", "km/L", 3603},
      {"MBps", "bit/s", 3406},
      {"megabits per second", "bit/s", 3402},
      {"megabytes per second", "bit/s", 3406},
      {"litres per 100 km", "km/L", 3601},
      {"N*m", "lbf·ft", 3800},
      {"N-m", "J", 1005},
      {"newton metres", "lbf·ft", 3800},
      {"kgfcm", "N·m", 3804},
      {"ft lb", "N·m", 3805},
      {"oz-in", "N·m", 3807},
      {"in-oz", "N·m", 3807},
      {"Nm", "lbf·ft", 3800},
      {"Nm", "J", 1005},
      {"kgfm", "lbf·ft", 3803},
      {"kgfm", "J", 1012},
      {"Nm", "kgfm", 1005},  // two listed names of one dimension
      {"ねん", "日", 3109},
      {"にち", "時間", 3106},
      {"しゅう", "日", 3107},
      {"げつ", "日", 3108},
      {"かげつ", "日", 3108},
      {"こうねん", "m", 117},
      {"ふじさん", "m", 133},
      {"cal", "J", 1006},
      {"calorie", "J", 1006},
      {"calories", "J", 1006},
      {"kilocalorie", "J", 1008},
      {"food calorie", "J", 1008},
      {"Cal", "J", 0, {1006, 1008}},
      {"Calorie", "J", 0, {1006, 1008}},
      {"Calories", "J", 0, {1006, 1008}},
  };
  for (const NameCase& c : cases) {
    const PairResolution r = Lookup().ResolvePair(c.from, c.to);
    if (c.source == 0) {
      EXPECT_EQ(r.problem, PairProblem::kAmbiguous) << c.from;
      EXPECT_THAT(r.candidates, ElementsAreArray(c.candidates)) << c.from;
    } else {
      EXPECT_EQ(r.problem, PairProblem::kNone) << c.from << " -> " << c.to;
      EXPECT_EQ(r.source, c.source) << c.from << " -> " << c.to;
    }
  }
}

}  // namespace
}  // namespace taz

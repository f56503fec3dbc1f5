#include "cli/unit_lookup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "catalogue/name_folding.h"
#include "catalogue/unit_aliases.h"
#include "catalogue/unit_table.h"

namespace taz {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;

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
  const char* to;
  PairProblem problem;
  int side;
  std::vector<std::int16_t> candidates;
};

TEST(UnitLookup, ExplainsWhatCannotBeResolved) {
  const ProblemCase cases[] = {
      {"parsec", "m(meter)", PairProblem::kUnknown, 0, {}},
      {"miles", "135", PairProblem::kUnknown, 1, {}},  // a code no unit has
      {"", "m(meter)", PairProblem::kUnknown, 0, {}},
      // names that begin with it, that hold it, that it holds
      {"sea", "m(meter)", PairProblem::kUnknown, 0, {111, 112}},
      {"furlongz", "m(meter)", PairProblem::kUnknown, 0, {114}},
      {"tsub", "m2", PairProblem::kUnknown, 0, {212}},  // aliases are searched too
      {"gal", "L", PairProblem::kAmbiguous, 0, {316, 317, 318}},
      {"pt", "qt", PairProblem::kAmbiguous, 0, {310, 311, 312}},
      {"tatami", "m2", PairProblem::kAmbiguous, 0, {217, 218, 219}},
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
  const char* text;
  int index;
  std::vector<int> candidates;
};

TEST(UnitLookup, FindsDimensions) {
  const DimensionCase cases[] = {
      {"0", 0, {}},
      {"29", 29, {}},
      {"30", -1, {}},
      {"LENGTH", 0, {}},
      {"長さ", 0, {}},
      {"length", 0, {}},
      {"ﾓﾙ濃度", 22, {}},       // exact, though also part of "質量ﾓﾙ濃度"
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

}  // namespace
}  // namespace taz

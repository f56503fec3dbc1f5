#include "cli/unit_lookup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "catalogue/unit_table.h"
#include "cli/name_folding.h"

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

// Every name as listed, and its folded form, finds its own unit when the
// other unit is its dimension's base unit. A folded form may collide with a
// neighbour ("mj" is "mJ" and "MJ"); then it is ambiguous, never wrong. A
// folded form that is itself a listed name ("kT" folds to the kiloton's "kt")
// means that name's unit, as the exact names above show.
TEST(UnitLookup, EveryListedNameFindsItsUnit) {
  for (const UnitRow& row : kUnits) {
    const std::string base = CodeText(CodeOf(DimensionOfCode(row.code), 0));
    for (const char* name : {row.english, row.japanese}) {
      if (name == nullptr) continue;
      const PairResolution exact = Lookup().ResolvePair(name, base);
      EXPECT_EQ(exact.problem, PairProblem::kNone) << name;
      EXPECT_EQ(exact.source, row.code) << name;

      const std::string folded = FoldName(name);
      if (Lookup().Find(folded).kind == MatchKind::kExact) continue;
      const PairResolution loose = Lookup().ResolvePair(folded, base);
      if (loose.problem == PairProblem::kAmbiguous) {
        EXPECT_THAT(loose.candidates, Contains(row.code)) << folded;
      } else {
        EXPECT_EQ(loose.source, row.code) << folded;
      }
    }
    const PairResolution byCode = Lookup().ResolvePair(CodeText(row.code), base);
    EXPECT_EQ(byCode.source, row.code);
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
      {"mile", "m(meter)", PairProblem::kUnknown, 0, {107, 606, 607, 608, 111, 112, 210, 211, 113}},
      {"furlongs", "m(meter)", PairProblem::kUnknown, 0, {114}},
      {"町", "町", PairProblem::kAmbiguous, 0, {131, 216}},
      {"mj", "J(Joule)", PairProblem::kAmbiguous, 0, {1001, 1003}},
      {"J(Joule)", "mcal.", PairProblem::kAmbiguous, 1, {1007, 1009}},
      // exact names are never traded for folded ones ("kT", "Mt")
      {"kt", "T(Tesla)", PairProblem::kTwoDimensions, 0, {407, 2000}},
      {"kt", "mT", PairProblem::kTwoDimensions, 0, {407, 2001}},
      {"miles", "kg(kiro gram)", PairProblem::kTwoDimensions, 0, {107, 400}},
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
      {"electric", -1, {11, 12, 16, 17}},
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

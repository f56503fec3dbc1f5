#include "catalogue/name_folding.h"

#include <gtest/gtest.h>

namespace taz {
namespace {

struct FoldCase {
  const char* input;
  const char* expected;
};

TEST(FoldName, IgnoresCaseAndCharacterWidth) {
  const FoldCase cases[] = {
      {"ﾒｰﾄﾙ", "メートル"},
      {"ｶﾞﾛﾝ(英)", "ガロン(英)"},   // voiced mark joins the kana
      {"ﾋﾟｺﾒｰﾄﾙ", "ピコメートル"},  // semi-voiced mark
      {"ﾎﾞｲﾗｰ馬力", "ボイラー馬力"},
      {"ｳﾞ", "ヴ"},
      {"ﾍﾟﾆｰ･ｳｪｲﾄ", "ペニー・ウェイト"},  // small kana, half-width middle dot
      {"ｷﾛ　ｸﾞﾗﾑ", "キログラム"},         // blanks do not count in Japanese names
      {"ｷﾛ ｸﾞﾗﾑ", "キログラム"},
      {"kilo meters", "kilo meters"},  // but they do in English ones
      {"ＫＩＬＯ　ＭＥＴＥＲＳ", "kilo meters"},
      {"つぼ", "ツボ"},  // hiragana and katakana alike
      {"ちょう", "チョウ"},
      {"か\u3099", "ガ"},  // a hiragana with a combining mark
      {"ぱいんと", "パイント"},
      {"m²", "m2"},
      {"m^2", "m2"},
      {"m^3", "m3"},
      {"mol/立方cm", "mol/立方cm"},
      {"m/sec^2", "m/sec2"},
      {"ｍ＾２", "m2"},
      {"a^b", "a^b"},  // only before a digit
      {"ＢＴＵ", "btu"},
      {"Ｋ(Ｋｅｌｖｉｎ)", "k(kelvin)"},
      {"倍(ＴＧＶ北新線)", "倍(tgv北新線)"},
      {"カ\u3099", "ガ"},  // full-width kana with a combining mark
      {"ハ\u309A", "パ"},
      {"ｱﾞ", "ア\u3099"},   // no composed form: the mark stays
      {"ﾞｶ", "\u3099カ"},   // a mark with nothing before it
      {"ｶﾞﾞ", "ガ\u3099"},  // only one mark joins
      {"個分(東京タワー)", "個分(東京タワー)"},
      {"℃(摂氏)", "℃(摂氏)"},
      {"ºC", "°c"},  // the ordinal indicator people type for the degree sign
      {"CHŌ", "chō"},
      {"μΩ", "μΩ"},                      // only ASCII letters change case
      {"\u00B5\u2126", "\u03BC\u03A9"},  // micro and ohm signs: the Greek letters
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldName(c.input), c.expected) << c.input;
}

TEST(FoldName, CanKeepTheCaseOfSymbols) {
  const FoldCase cases[] = {
      {"T", "T"}, {"Ｔ", "T"}, {"°C", "°C"}, {"m²", "m2"}, {"ｍＬ", "mL"}, {"ﾄﾝ", "トン"},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldNameKeepingCase(c.input), c.expected) << c.input;
}

// '^' under each letter whose case must be typed as it stands.
TEST(CaseSignificantLetters, MarksPrefixesAndSymbolsWhoseOtherCaseIsAnotherUnit) {
  const FoldCase cases[] = {
      {"mW", "^."},  // milli, not mega
      {"MW", "^."},
      {"kW", ".."},  // K is no prefix: "KW" is the kilowatt
      {"mΩ", "^.."},
      {"μΩ", "...."},
      {"pg", "^^"},  // pico, and the gram that is not the gauss
      {"kg", ".^"},
      {"μg", "..^"},
      {"t", "^"},  // tonne and tesla
      {"T", "^"},
      {"kt", ".^"},
      {"Mt", "^^"},
      {"mT", "^^"},
      {"G", "^"},
      {"mmHg", "^..."},  // milli before the metre of mercury
      {"mHg", "..."},
      {"m", "^"},  // "M" alone is no metre
      {"m/h", "..."},
      {"mol/l", "....."},  // "mol" is no prefixed symbol
      {"mol/ml", "....^."},
      {"mol/kg", ".....^"},
      {"ppm", "..."},  // neither these
      {"psi", "..."},
      {"ph", ".."},
      {"pt", ".."},  // the pint, the foot and the carat are no prefixed tonnes
      {"ft", ".."},
      {"ct", ".."},
      {"kgf", "..."},  // the gram-force has no other case
      {"mbar", "^..."},
      {"mCal.", "^...."},
      {"Wh", ".."},
      {"G(Gauss)", "^......."},
      {"K(Kelvin)", "........."},
      {
          "kg重m",
          ".^....",
      },
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CaseSignificantLetters(c.input), c.expected) << c.input;
}

struct AgreeCase {
  const char* typed;
  const char* name;
  bool agrees;
};

TEST(CaseSignificantLetters, TypedTextAgreesWhereTheCaseMeansNothing) {
  const AgreeCase cases[] = {
      {"KW", "kW", true},      {"Kw", "kW", true},      {"kw", "kW", true},
      {"mW", "MW", false},     {"Mw", "MW", true},      {"mt", "Mt", false},
      {"MT", "Mt", false},     {"MT", "mT", false},     {"KT", "kT", true},
      {"KT", "kt", false},     {"KG", "kg", false},     {"Kg", "kg", true},
      {"MMHG", "mmHg", false}, {"mmhg", "mmHg", true},  {"MOL/L", "mol/l", true},
      {"PPM", "ppm", true},    {"Mbar", "mbar", false}, {"mBar", "mbar", true},
  };
  for (const auto& c : cases) {
    const std::string name = FoldNameKeepingCase(c.name);
    EXPECT_EQ(CaseAgrees(c.typed, name, CaseSignificantLetters(name), 0), c.agrees)
        << c.typed << " for " << c.name;
    EXPECT_TRUE(CaseAgrees(c.typed, name, "", 0)) << "a word agrees in any case: " << c.name;
  }
}

TEST(FoldName, KeepsBytesThatAreNotUtf8) {
  const FoldCase cases[] = {
      {"A\xff"
       "B",
       "a\xff"
       "b"},
      {"\xc0\xaf", "\xc0\xaf"},          // overlong "/"
      {"\xed\xa0\x80", "\xed\xa0\x80"},  // a surrogate
      {"ﾒ\xe3\x83", "メ\xe3\x83"},       // cut off at the end
      {"\xef\xbc", "\xef\xbc"},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldName(c.input), c.expected) << c.input;
}

}  // namespace
}  // namespace taz

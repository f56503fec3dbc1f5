#include "cli/name_folding.h"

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
      {"ｷﾛ　ｸﾞﾗﾑ", "キロ グラム"},        // full-width space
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
      {"μΩ", "μΩ"},                      // only ASCII letters change case
      {"\u00B5\u2126", "\u03BC\u03A9"},  // micro and ohm signs: the Greek letters
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldName(c.input), c.expected) << c.input;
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

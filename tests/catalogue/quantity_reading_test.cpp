/*
 * Runs typed quantities through ConvertQuantity and checks the text or the refusal that comes
 * back. Three outcomes are kept apart: an error number, a refusal with its reason, and a converted
 * text; blank input is a fourth, flagged on its own. The shared cases are read through a support
 * helper and folded into one string by Answer, while the later tests hold their own tables and
 * look at the result's fields directly.
 */
#include "catalogue/quantity_reading.h"

#include <gtest/gtest.h>

#include <string>

#include "app/language.h"
#include "support/quantity_cases.h"

namespace taz {
namespace {

// What the window's output box (or its reason) would hold.
std::string Answer(const Outcome<QuantityConversion>& c) {
  // The error comes first, then the reason, so a text left beside either one does not show in the
  // answer.
  if (!c.ok()) return "error " + std::to_string(c.error);
  if (!c.value.reason.empty()) return std::string(testing::kRefused) + c.value.reason;
  return c.value.text;
}

TEST(QuantityReading, TheSharedCasesHoldInBothModes) {
  const auto cases = testing::ReadQuantityCases();
  // An empty or cut-off case list would otherwise let the loop pass without checking much.
  ASSERT_GT(cases.size(), 30u);
  for (const auto& c : cases) {
    for (const bool precise : {false, true}) {
      SCOPED_TRACE(c.value + (precise ? " (precise)" : ""));
      const auto converted =
          ConvertQuantity(c.value, c.dimension, c.source, c.target, precise, kLanguageEnglish);
      EXPECT_EQ(Answer(converted), c.Expected(precise));
      // A refusal or a failure never leaves a result behind.
      if (!converted.ok() || !converted.value.reason.empty()) {
        // Checked apart from the comparison above, because Answer drops the text whenever there is
        // an error or a reason.
        EXPECT_EQ(converted.value.text, "");
      }
    }
  }
}

TEST(QuantityReading, ReasonsAreInTheInterfaceLanguage) {
  const struct {
    const char* text;
    int dimension;
    const char* reason;
  } cases[] = {
      {"1 tsubo", 0, "tsuboは面積の単位です"},
      {"12abc", 0, "3 文字目の「abc」は単位ではありません"},
      {"10 ft + 10", 0, "10には単位がありません"},
      {"-500 °F", 4, "-500 °Fは絶対零度より低い温度です"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Source and target are both the dimension's first code: dimension 4 gives 500, the kelvin.
    const auto converted = ConvertQuantity(
        c.text, c.dimension, static_cast<std::int16_t>((c.dimension + 1) * 100),
        static_cast<std::int16_t>((c.dimension + 1) * 100), false, kLanguageJapanese);
    EXPECT_EQ(converted.value.reason, c.reason);
  }
}

// Grouping: commas or blanks between groups of exactly three digits; a
// group followed by "/" is the numerator of a mixed number.
TEST(QuantityReading, GroupsAndMixedNumbersReadAsWritten) {
  const struct {
    const char* text;
    // "1 500/3" is 1 + 500/3 = 167.6667, not 1500/3 = 500.
    const char* shown;  // "" refused
  } cases[] = {
      {"1 000", "1000"},
      {"1,234,567", "1234567"},
      {"12,34", ""},
      {"1234,567", ""},
      {"1 500/3", "167.6667"},
      {"100 200", "100200"},
      {"1 0000", ""},
      {"2.5e3", "2500"},
      {"-(1 1/2)", "-1.5"},
      {"2^-2", "0.25"},
      {"(2 m)^2", ""},
      {"5 ft)", ""},
      {"(5 ft", ""},
      {"ｍ", "1"},
      {"   ", ""},
      {"1 m * 2 m", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Metre to metre leaves the number unscaled, so the text shows how the input was read.
    const auto converted = ConvertQuantity(c.text, 0, 100, 100, false, kLanguageEnglish);
    EXPECT_TRUE(converted.ok());
    EXPECT_EQ(converted.value.text, c.shown);
    // Blank input also gives an empty text, but it is no refusal and needs no reason.
    if (std::string(c.shown).empty() && std::string(c.text) != "   ") {
      EXPECT_FALSE(converted.value.reason.empty());
    }
  }
  EXPECT_TRUE(ConvertQuantity("   ", 0, 100, 100, false, kLanguageEnglish).value.blank);
  // Nesting is bounded: a deep text is refused, not a crash.
  const std::string deep = std::string(5000, '(') + "1" + std::string(5000, ')');
  // Positions count from 1: fifty parentheses are accepted and the 51st is refused, while a run of
  // minus signs gets as far as the 101st.
  EXPECT_EQ(ConvertQuantity(deep, 0, 100, 100, false, kLanguageEnglish).value.reason,
            "the value nests too deeply at character 51");
  EXPECT_EQ(ConvertQuantity(std::string(5000, '-') + "1", 0, 100, 100, false, kLanguageEnglish)
                .value.reason,
            "the value nests too deeply at character 101");
  EXPECT_EQ(ConvertQuantity("((((1))))", 0, 100, 100, false, kLanguageEnglish).value.text, "1");
}

}  // namespace
}  // namespace taz

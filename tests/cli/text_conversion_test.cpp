#include "cli/text_conversion.h"

#include <gtest/gtest.h>

#include "support/scripted_message_box.h"

namespace taz {
namespace {

struct TextCase {
  const char* value;
  int source;
  int target;
  const char* text;
  const char* reason;
};

TEST(ConvertText, GivesTheOutputBoxTextOrWhyNot) {
  const TextCase cases[] = {
      {"5", 107, 100, "8046.72", ""},
      {"0", 501, 500, "273.15", ""},
      {"-40", 501, 503, "-40", ""},
      {"1e30", 100, 100, "1000000000000000000000000000000", ""},
      {"12abc", 107, 100, "", "\"abc\" at character 3 is not a unit"},
      {"2,5", 107, 100, "", "the comma at character 2 does not group three digits"},
      {"1 000", 101, 100, "1000000", ""},  // groups of three
      {"12 3", 101, 100, "", "\"3\" at character 4 follows a number without an operator"},
      {"１２．５　", 101, 100, "12500", ""},
      {" 5 m ", 101, 100, "5", ""},  // the typed unit wins
      {"-300", 501, 500, "", "-300 Celsius is below absolute zero"},
      {"-273.15", 501, 500, "0", ""},
      {"0", 107, 100, "0", ""},
      {"1", 110, 102, "91.44", ""},
  };
  testing::ScriptedMessageBox box;
  for (const auto& c : cases) {
    const Outcome<TextConversion> r = ConvertText(c.value, static_cast<std::int16_t>(c.source),
                                                  static_cast<std::int16_t>(c.target));
    EXPECT_EQ(Converted(r), *c.text != 0) << c.value;
    EXPECT_EQ(r.error, 0) << c.value;
    EXPECT_FALSE(r.value.noNumber) << c.value;
    EXPECT_EQ(r.value.text, c.text) << c.value;
    EXPECT_EQ(r.value.reason, c.reason) << c.value;
    EXPECT_EQ(r.value.ignored, "") << c.value;
  }
  EXPECT_TRUE(box.shown().empty());
}

// Beyond the single range on reading, beyond the double range, and an
// overflow inside the engine (where the window would show the input back):
// the error number, no result at all, and no report.
TEST(ConvertText, GivesFailuresWithoutReportingThem) {
  const TextCase cases[] = {
      {"1e39", 107, 100, "", ""}, {"-1e39", 107, 100, "", ""},   {"1e400", 107, 100, "", ""},
      {"1e30", 117, 100, "", ""}, {"3e38 km", 101, 100, "", ""},
  };
  testing::ScriptedMessageBox box;
  for (const auto& c : cases) {
    const Outcome<TextConversion> r = ConvertText(c.value, static_cast<std::int16_t>(c.source),
                                                  static_cast<std::int16_t>(c.target));
    EXPECT_FALSE(Converted(r)) << c.value;
    EXPECT_EQ(r.error, 6) << c.value;
    EXPECT_FALSE(r.value.noNumber) << c.value;
    EXPECT_EQ(r.value.text, "") << c.value;
    EXPECT_EQ(r.value.reason, c.reason) << c.value;
  }
  EXPECT_TRUE(box.shown().empty());
}

// A blank value is a missing value for a script; a text without a number
// is refused with its reason, never read as 0.
TEST(ConvertText, ABlankValueIsNoNumberAndOtherTextsAreRefused) {
  for (const char* value : {"", " ", "　"}) {
    const Outcome<TextConversion> r = ConvertText(value, 107, 100);
    EXPECT_FALSE(Converted(r)) << value;
    EXPECT_TRUE(r.value.noNumber) << value;
    EXPECT_EQ(r.error, 0) << value;
    EXPECT_EQ(r.value.text, "") << value;
  }
  for (const char* value : {"abc", "-", "+", ".", "-.", "e5", "ー1"}) {
    const Outcome<TextConversion> r = ConvertText(value, 107, 100);
    EXPECT_FALSE(Converted(r)) << value;
    EXPECT_FALSE(r.value.noNumber) << value;
    EXPECT_FALSE(r.value.reason.empty()) << value;
    EXPECT_EQ(r.value.text, "") << value;
  }
}

}  // namespace
}  // namespace taz

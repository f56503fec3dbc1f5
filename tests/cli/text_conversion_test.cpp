#include "cli/text_conversion.h"

#include <gtest/gtest.h>

#include "app/report.h"
#include "support/scripted_message_box.h"

namespace taz {
namespace {

struct TextCase {
  const char* value;
  int source;
  int target;
  const char* text;
  const char* ignored;
};

TEST(ConvertText, GivesTheOutputBoxTextAndWhatWasNotRead) {
  const TextCase cases[] = {
      {"5", 107, 100, "8046.72", ""},
      {"0", 501, 500, "273.1", ""},
      {"-40", 501, 503, "-40", ""},
      {"1e30", 100, 100, "1000000000000000000000000000000", ""},
      {"12abc", 107, 100, "19312.13", "abc"},
      {"2,5", 107, 100, "3218.688", ",5"},
      {"1 000", 101, 100, "1000000", ""},  // blanks are ignored anywhere
      {"abc", 107, 100, "0", "abc"},
      {"", 107, 100, "0", ""},
      {"１２．５　", 101, 100, "12500", ""},
      {" 5 m ", 101, 100, "5000", "m"},
  };
  testing::ScriptedMessageBox box;
  for (const auto& c : cases) {
    const TextConversion r = ConvertText(c.value, static_cast<std::int16_t>(c.source),
                                         static_cast<std::int16_t>(c.target));
    EXPECT_TRUE(r.converted) << c.value;
    EXPECT_EQ(r.text, c.text) << c.value;
    EXPECT_EQ(r.ignored, c.ignored) << c.value;
  }
  EXPECT_TRUE(box.shown().empty());
}

// Beyond the single range on reading, beyond the double range, and an
// overflow inside the engine (where the window would show the input back):
// one standard error report each, and no result at all.
TEST(ConvertText, ReportsFailuresAndGivesNoResult) {
  const TextCase cases[] = {
      {"1e39", 107, 100, "", ""}, {"-1e39", 107, 100, "", ""},  {"1e400", 107, 100, "", ""},
      {"1e30", 117, 100, "", ""}, {"3e38x", 101, 100, "", "x"},
  };
  for (const auto& c : cases) {
    testing::ScriptedMessageBox box;
    const TextConversion r = ConvertText(c.value, static_cast<std::int16_t>(c.source),
                                         static_cast<std::int16_t>(c.target));
    EXPECT_FALSE(r.converted) << c.value;
    EXPECT_EQ(r.text, "") << c.value;
    EXPECT_EQ(r.ignored, c.ignored) << c.value;
    ASSERT_EQ(box.shown().size(), 1u) << c.value;
    EXPECT_EQ(box.shown()[0].text, ErrorReportText(6, false)) << c.value;
    EXPECT_EQ(box.shown()[0].title, kProductTitle);
  }
}

// The counting of reports must leave the box in force as it was.
TEST(ConvertText, LeavesTheInstalledMessageBoxInPlace) {
  testing::ScriptedMessageBox box;
  ConvertText("1e39", 107, 100);
  ConvertText("1", 107, 100);
  ShowErrorReport(6, false);
  EXPECT_EQ(box.shown().size(), 2u);
}

}  // namespace
}  // namespace taz

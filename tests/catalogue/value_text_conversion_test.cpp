#include "catalogue/value_text_conversion.h"

#include <gtest/gtest.h>

#include "support/scripted_message_box.h"

namespace taz {
namespace {

struct TextCase {
  const char* value;
  int source;
  int target;
  const char* text;
  int error;
  bool digits;  // whether number reading found a digit (when converted)
};

// Read as the value box is read, converted and rendered; failures come back
// as error numbers, never as a message box.
TEST(ConvertValueText, GivesTheResultTextOrTheErrorNumber) {
  const TextCase cases[] = {
      {"5", 107, 100, "8046.72", 0, true},
      {"1", 110, 102, "91.44", 0, true},
      {"12abc", 107, 100, "19312.13", 0, true},
      {"abc", 107, 100, "0", 0, false},  // the window's reading: 0
      {"", 107, 100, "0", 0, false},
      {"-", 107, 100, "0", 0, false},
      {"0", 501, 500, "273.15", 0, true},
      {"1e39", 107, 100, "", 6, true},  // beyond the range
      {"1e400", 107, 100, "", 6, true},
      {"1e30", 117, 100, "", 6, true},  // an answer beyond the range
      {"1e20", 1015, 1018, "100000000000000000000000000000000000000", 0, true},
  };
  testing::ScriptedMessageBox box;
  for (const auto& c : cases) {
    const Outcome<ValueText> r = ConvertValueText(c.value, static_cast<std::int16_t>(c.source),
                                                  static_cast<std::int16_t>(c.target), false);
    EXPECT_EQ(r.value.text, c.text) << c.value;
    EXPECT_EQ(r.error, c.error) << c.value;
    if (c.error == 0) {
      EXPECT_EQ(r.value.reading.end > 0, c.digits) << c.value;
    }
  }
  EXPECT_TRUE(box.shown().empty());
}

}  // namespace
}  // namespace taz

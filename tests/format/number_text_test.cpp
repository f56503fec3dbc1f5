/*
 * Checks the two steps that turn a result into the text a user reads. A float is first rendered
 * with up to seven significant digits, which may leave an exponent, and that text is then
 * rewritten in positional form. The rewriting step is also fed texts directly, among them
 * malformed and overflowing ones, and the rendering test compares the text after both steps, so a
 * mismatch shows which of the two went wrong.
 */
#include "format/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/scripted_message_box.h"

namespace taz {
namespace {

struct TextCase {
  const char* input;
  const char* expected;
};

TEST(NormalizeNumberText, RewritesRenderedNumbersIntoPositionalForm) {
  const TextCase cases[] = {
      {"0.3048", "0.3048"},
      {"1609.344", "1609.344"},
      {"-40", "-40"},
      {"1.234568E+07", "12345680"},
      {"9.46073E+15", "9460730000000000"},
      {"1E+20", "100000000000000000000"},
      {"1.25E+01", "12.5"},
      {"1.5E-01", "0.15"},
      {"1.5E+01", "15"},
      {"1.5E+02", "150"},
      {"1.5E-07", "0.00000015"},
      {"-1.5E-07", "-0.00000015"},
      {"1E-10", "0.0000000001"},
      {"1.5e-7", "0.00000015"},
      {"+1.5E+02", "150"},
      {"+5", "+5"},
      {".5", "0.5"},
      {"-.5", "-0.5"},
      {"5.", "5"},
      {"   12.5", "12.5"},
      {"12.5 m", "12.5"},
      {"12a", ""},
      {"1E5E3", ""},
      {"1E+2x", "100"},
      {"1E", "1"},
      {"", ""},
      {"    ", ""},
  };
  for (const auto& c : cases) {
    // A text that is no number is not an error: "12a", "1E5E3" and blanks give an empty value with
    // error 0. Error 6 is kept for numbers whose point lies too far away.
    const Outcome<std::string> r = NormalizeNumberText(c.input);
    EXPECT_EQ(r.value, c.expected) << '"' << c.input << '"';
    EXPECT_EQ(r.error, 0) << '"' << c.input << '"';
  }
}

// The failure is given to the caller, which shows it (the standard report
// with a blank line); the formatter itself shows nothing.
TEST(NormalizeNumberText, PointBeyondSixteenBitsGivesOverflowAndEmptyWithoutAReport) {
  testing::ScriptedMessageBox box;
  const struct {
    // An owned string, because one input is put together at run time from 400 nines.
    std::string input;
    const char* why;
  } overflows[] = {
      {"1E+40000", "point beyond 16 bits"},
      // Exponent texts too long for any range, either way, are overflows too.
      {"1E+" + std::string(400, '9'), "exponent beyond every range"},
      {"1E-40000", "negative exponent beyond 16 bits"},
  };
  for (const auto& c : overflows) {
    const Outcome<std::string> r = NormalizeNumberText(c.input);
    EXPECT_EQ(r.error, 6) << c.why;
    EXPECT_EQ(r.value, "") << c.why;
  }
  // This gives 32761 digits, still below 32767, the largest signed 16-bit value, so the exponent
  // must be written out in full and not be reported as an overflow.
  EXPECT_EQ(NormalizeNumberText("1E+32760").value, "1" + std::string(32760, '0'));
  // A mantissa of hundreds of digits keeps its sign.
  EXPECT_EQ(NormalizeNumberText("-" + std::string(400, '1') + "E+0").value,
            "-" + std::string(400, '1'));
  EXPECT_EQ(NormalizeNumberText("-0." + std::string(400, '0') + "1E+0").value,
            "-0." + std::string(400, '0') + "1");
  EXPECT_TRUE(box.shown().empty());
}

struct RenderCase {
  float value;
  // What the first step, RenderResultValue, must give; shown is what DisplayText makes of the same
  // float.
  const char* rendered;
  const char* shown;
};

TEST(RenderResultValue, SevenSignificantDigitsAndWhatTheUserSees) {
  const RenderCase cases[] = {
      {1.0f / 3.0f, "0.3333333", "0.3333333"},
      {123456789.0f, "1.234568E+08", "123456800"},
      {12345678.0f, "1.234568E+07", "12345680"},
      {0.0001234567f, "0.0001234567", "0.0001234567"},
      {-0.5f, "-0.5", "-0.5"},
      {1e20f, "1E+20", "100000000000000000000"},
      {1.5e-7f, "1.5E-07", "0.00000015"},
      {8046.72f, "8046.72", "8046.72"},
      {1609.344f, "1609.344", "1609.344"},
      {273.1f, "273.1", "273.1"},
      {9999999.0f, "9999999", "9999999"},
      {100.0f, "100", "100"},
      {0.0f, "0", "0"},
      {-0.0f, "0", "0"},
      {1e30f, "1E+30", "1000000000000000000000000000000"},
      {std::numeric_limits<float>::max(), "3.402823E+38",
       "340282300000000000000000000000000000000"},
      {std::numeric_limits<float>::denorm_min(), "1.401298E-45",
       "0.000000000000000000000000000000000000000000001401298"},
  };
  for (const auto& c : cases) {
    // 123456789 is cut to 1.234568E+08 here and shown as 123456800 below: digits lost in rendering
    // come back as zeros.
    EXPECT_EQ(RenderResultValue(c.value), c.rendered) << c.value;
    EXPECT_EQ(DisplayText(c.value), c.shown) << c.value;
  }
}

TEST(CharClass, ClassifiesByOneBasedPosition) {
  const std::string_view text = " 1.+-x";
  // Indexed by position, so the first entry belongs to position 0, before the text. The blank at 1
  // gives 0, the digit at 2 gives 2, and so on to x at 6, which gives 8; position 7 is past the
  // end and gives 0 again.
  const std::int16_t expected[] = {0, 0, 2, 3, 4, 5, 8, 0};
  for (std::int16_t position = 0; position <= 7; ++position) {
    EXPECT_EQ(CharClass(text, position), expected[position]) << position;
  }
  EXPECT_EQ(CharClass(text, -3), 0);
}

}  // namespace
}  // namespace taz

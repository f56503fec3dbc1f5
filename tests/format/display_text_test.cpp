#include "format/display_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "format/number_text.h"
#include "support/scripted_message_box.h"

namespace taz {
namespace {

// What WriteDisplayText replaces: the general number text, then its
// positional rewrite; and the decimals the temperature path counts in it.
std::string TwoStepText(float value) {
  return NormalizeNumberText(RenderResultValue(value)).value;
}
int TwoStepDecimals(float value) {
  const std::string text = RenderResultValue(value);
  const std::size_t point = text.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

void ExpectSameAsTwoSteps(float value) {
  char buffer[kDisplayTextCapacity];
  const std::string_view written(buffer, WriteDisplayText(value, buffer) - buffer);
  ASSERT_EQ(written, TwoStepText(value))
      << value << " bits 0x" << std::hex << std::bit_cast<std::uint32_t>(value);
  ASSERT_EQ(GeneralTextDecimals(value), TwoStepDecimals(value))
      << value << " bits 0x" << std::hex << std::bit_cast<std::uint32_t>(value);
  ASSERT_EQ(DisplayText(value), written);
}

TEST(WriteDisplayText, MatchesTheTwoStepTextAtItsBoundaries) {
  using Limits = std::numeric_limits<float>;
  const float cases[] = {// Ties at the seventh digit go to the even digit.
                         1234567.5f, 1234568.5f, -1234567.5f, 0.5f, 8388607.5f,
                         // Seven nines rounding up into the next power of ten.
                         9999999.0f, 99999995.0f, 0.99999995f, 9.9999995e-5f,
                         // Where the general text switches to exponent form.
                         1e7f, 9999999.5f, 1e-4f, 0.000099999f, 1e6f, 1e-5f,
                         // Where the integer work changes width, and where it hands over to
                         // the library (below about 1E-25, subnormals).
                         9.2233720e18f, 1.8446744e19f, 1e25f, 1e-25f, 1e-26f, 9.99e-26f,
                         Limits::min(), Limits::denorm_min(), -Limits::denorm_min(),
                         // The largest values, the last of them beyond every 128-bit power of ten.
                         3.2e38f, 3.4e38f, Limits::max(), -Limits::max(),
                         // The values the text has no digits for.
                         0.0f, -0.0f, Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN(),
                         // Everyday results.
                         8046.72f, 1609.344f, 0.3048f, 1.0f / 3.0f, 273.1f, -459.7f, 97.88f,
                         123456789.0f};
  testing::ScriptedMessageBox box;
  for (const float value : cases) ExpectSameAsTwoSteps(value);
  EXPECT_TRUE(box.shown().empty());
}

TEST(WriteDisplayText, MatchesTheTwoStepTextForRandomValues) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<std::uint32_t> anyBits;
  std::uniform_real_distribution<float> everyday(-100000.0f, 100000.0f);
  for (int i = 0; i < 200000; ++i) {
    ExpectSameAsTwoSteps(std::bit_cast<float>(anyBits(random)));
    ExpectSameAsTwoSteps(everyday(random));
  }
}

TEST(SevenDigitsOf, RoundsHalfToEvenAndDropsTrailingZeros) {
  struct Case {
    float value;
    std::string_view digits;
    int exponent;
    bool negative;
  };
  const Case cases[] = {
      {1234567.5f, "1234568", 6, false},
      {1234568.5f, "1234568", 6, false},
      {-0.5f, "5", -1, true},
      {1e20f, "1", 20, false},
      {8046.72f, "804672", 3, false},
      {std::numeric_limits<float>::denorm_min(), "1401298", -45, false},
  };
  for (const Case& c : cases) {
    const SignificantDigits d = SevenDigitsOf(c.value);
    EXPECT_EQ(std::string_view(d.digits, static_cast<std::size_t>(d.count)), c.digits) << c.value;
    EXPECT_EQ(d.exponent, c.exponent) << c.value;
    EXPECT_EQ(d.negative, c.negative) << c.value;
  }
}

}  // namespace
}  // namespace taz

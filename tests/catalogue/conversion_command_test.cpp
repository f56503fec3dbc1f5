#include "catalogue/conversion_command.h"

#include <gtest/gtest.h>

#include "app/current_settings.h"
#include "app/messages.h"
#include "support/scoped_language.h"
#include "support/scripted_message_box.h"

namespace taz {
namespace {

constexpr int kLength = 0, kTemperature = 4;
constexpr int kMetre = 0, kMiles = 7, kLightYear = 17;
constexpr int kKelvin = 0, kCelsius = 1;

ConversionRequest Request(int dimension, int unit0, int unit1, std::string text0, std::string text1,
                          bool reverse = false) {
  ConversionRequest request;
  request.dimensionPosition = dimension;
  request.unitPositions = {unit0, unit1};
  request.texts = {std::move(text0), std::move(text1)};
  request.reverseDirection = reverse;
  return request;
}

class ConversionCommand : public ::testing::Test {
 protected:
  void SetUp() override { MessageCatalogue = {kEnglishMessages, kJapaneseMessages}; }
  testing::ScriptedMessageBox box;
};

TEST_F(ConversionCommand, ConvertsForwardOrBackward) {
  auto forward = RunConversionCommand(Request(kLength, kMiles, kMetre, "5", "999"));
  EXPECT_TRUE(forward.written);
  EXPECT_FALSE(forward.reverseDirection);
  EXPECT_EQ(forward.inputBox, 0);
  EXPECT_EQ(forward.outputBox, 1);
  EXPECT_EQ(forward.outputText, "8046.72");

  auto backward = RunConversionCommand(Request(kLength, kMiles, kMetre, "5", "8046.72", true));
  EXPECT_TRUE(backward.reverseDirection);
  EXPECT_EQ(backward.inputBox, 1);
  EXPECT_EQ(backward.outputBox, 0);
  EXPECT_EQ(backward.outputText, "5");
}

// The output box shows the round answer, and a unit to itself gives the
// value back (two roundings showed 91.43999 and 0.9999999).
TEST_F(ConversionCommand, RoundAnswersAreShownExactly) {
  constexpr int kYard = 10, kCentiMetres = 2, kAu = 15;
  EXPECT_EQ(RunConversionCommand(Request(kLength, kYard, kCentiMetres, "1", "")).outputText,
            "91.44");
  EXPECT_EQ(RunConversionCommand(Request(kLength, kAu, kAu, "1", "")).outputText, "1");
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(ConversionCommand, BlankFirstBoxTurnsTheDirection) {
  // Both boxes empty: the empty second box (0) converts into the first.
  auto empty = RunConversionCommand(Request(kTemperature, kKelvin, kCelsius, "", ""));
  EXPECT_TRUE(empty.reverseDirection);
  EXPECT_EQ(empty.outputBox, 0);
  EXPECT_EQ(empty.outputText, "273.1");

  for (const char* blank : {" ", "　　", " 　 "}) {
    auto r = RunConversionCommand(Request(kLength, kMiles, kMetre, blank, "1609.344"));
    EXPECT_TRUE(r.reverseDirection) << blank;
    EXPECT_EQ(r.outputText, "1") << blank;
  }
  auto spaced = RunConversionCommand(Request(kLength, kMiles, kMetre, " 5", ""));
  EXPECT_FALSE(spaced.reverseDirection);
  EXPECT_EQ(spaced.outputText, "8046.72");
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(ConversionCommand, ReadsTheLeadingNumberOfTheInput) {
  const struct {
    const char* input;
    const char* output;
  } cases[] = {
      {"12abc", "12"}, {"abc", "0"}, {"1,000", "1"}, {"2.5e3", "2500"}, {"１２．５", "12.5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunConversionCommand(Request(kLength, kMetre, kMetre, c.input, "")).outputText,
              c.output)
        << c.input;
  }
}

TEST_F(ConversionCommand, MissingSelectionsGiveTheInputOrTheBaseUnit) {
  // No source unit: the code lies in no range and the value comes back as typed.
  EXPECT_EQ(RunConversionCommand(Request(kLength, -1, kMetre, "5", "")).outputText, "5");
  // No target unit: the value in the base unit.
  EXPECT_EQ(RunConversionCommand(Request(kLength, kMiles, -1, "5", "")).outputText, "8046.72");
}

TEST_F(ConversionCommand, InputBeyondSingleOrDoubleRangeReportsOnceThenShowsZero) {
  const testing::ScopedLanguage english(0);
  for (const char* input : {"1e39", "1e400"}) {
    box.Clear();
    auto r = RunConversionCommand(Request(kTemperature, kCelsius, kKelvin, input, ""));
    EXPECT_TRUE(r.written) << input;
    EXPECT_EQ(r.outputText, "0") << input;  // the conversion was skipped, not run on 0
    ASSERT_EQ(box.shown().size(), 1u) << input;
    EXPECT_EQ(box.shown()[0].text, "Error No. 6\rError Message : Overflow");
  }
}

// A result beyond the single range: the engine's report, then 0 as after an
// input that overflows, never the input unconverted under the other unit.
TEST_F(ConversionCommand, EngineOverflowIsReportedOnceThenShowsZero) {
  const testing::ScopedLanguage english(0);
  constexpr int kKiloMetres = 1;
  const struct {
    int from, to;
    const char* input;
    bool reverse;
  } cases[] = {
      {kLightYear, kMetre, "1e30", false},
      {kLightYear, kMetre, "1E+30", false},
      {kKiloMetres, kMetre, "3e37", false},
      {kKiloMetres, kMetre, "-3e37", true},  // backward, into the first box
  };
  for (const auto& c : cases) {
    box.Clear();
    const auto r =
        RunConversionCommand(c.reverse ? Request(kLength, c.to, c.from, "", c.input, true)
                                       : Request(kLength, c.from, c.to, c.input, ""));
    EXPECT_TRUE(r.written) << c.input;
    EXPECT_EQ(r.outputBox, c.reverse ? 0 : 1) << c.input;
    EXPECT_EQ(r.outputText, "0") << c.input;
    ASSERT_EQ(box.shown().size(), 1u) << c.input;
    EXPECT_EQ(box.shown()[0].text, "Error No. 6\rError Message : Overflow") << c.input;
  }
}

}  // namespace
}  // namespace taz

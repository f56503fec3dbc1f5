#include "catalogue/conversion_command.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/language.h"
#include "catalogue/name_tables.h"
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

// The command shows nothing itself, whatever happens: the window reports.
class ConversionCommand : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_TRUE(box.shown().empty()); }
  testing::ScriptedMessageBox box;
};

// The result of a run that must not fail.
ConversionResult Succeeded(const ConversionRequest& request) {
  Outcome<ConversionResult> outcome = RunConversionCommand(request);
  EXPECT_EQ(outcome.error, 0) << request.texts[0] << " / " << request.texts[1];
  return std::move(outcome.value);
}

TEST_F(ConversionCommand, ConvertsForwardOrBackward) {
  auto forward = Succeeded(Request(kLength, kMiles, kMetre, "5", "999"));
  EXPECT_FALSE(forward.reverseDirection);
  EXPECT_EQ(forward.inputBox, 0);
  EXPECT_EQ(forward.outputBox, 1);
  EXPECT_EQ(forward.outputText, "8046.72");

  auto backward = Succeeded(Request(kLength, kMiles, kMetre, "5", "8046.72", true));
  EXPECT_TRUE(backward.reverseDirection);
  EXPECT_EQ(backward.inputBox, 1);
  EXPECT_EQ(backward.outputBox, 0);
  EXPECT_EQ(backward.outputText, "5");
}

// With `precise` the text is read in double precision and the result shown
// with up to 15 digits, backward too; only beyond the double range is it an
// overflow, and the box shows 0 then as in the 7-digit mode.
TEST_F(ConversionCommand, ThePreciseModeShowsFifteenDigitsOrTheWholeAnswer) {
  constexpr int kKiloMetres = 1;
  struct Case {
    const char* text;
    bool reverse;
    const char* shown;
    int error;
  };
  const Case cases[] = {
      {"8046.72", false, "8.04672", 0},
      {"8.04672", true, "8046.72", 0},
      {"16777217", false, "16777.217", 0},
      {"1234567.8901234567", false, "1234.5678901234567", 0},
      {"1.23456789012345678", false, "0.00123456789012345678", 0},  // 18 digits: whole
      {"1.23456789012345678901234567", false, "0.00123456789012346", 0},
      {"3.4e38", false, "340000000000000000000000000000000000", 0},
      {"1e39", false, "", 6},  // the same range as the 7-digit mode
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ConversionRequest request = Request(kLength, kMetre, kKiloMetres, c.reverse ? "" : c.text,
                                        c.reverse ? c.text : "", c.reverse);
    request.precise = true;
    const Outcome<ConversionResult> outcome = RunConversionCommand(request);
    EXPECT_EQ(outcome.error, c.error);
    EXPECT_EQ(outcome.value.outputText, c.shown);
    EXPECT_EQ(outcome.value.outputBox, c.reverse ? 0 : 1);
  }
  EXPECT_EQ(Succeeded(Request(kLength, kMetre, kKiloMetres, "8046.72", "")).outputText, "8.04672");
}

// The output box shows the round answer, and a unit to itself gives the
// value back (two roundings showed 91.43999 and 0.9999999).
TEST_F(ConversionCommand, RoundAnswersAreShownExactly) {
  constexpr int kYard = 10, kCentiMetres = 2, kAu = 15;
  EXPECT_EQ(Succeeded(Request(kLength, kYard, kCentiMetres, "1", "")).outputText, "91.44");
  EXPECT_EQ(Succeeded(Request(kLength, kAu, kAu, "1", "")).outputText, "1");
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(ConversionCommand, BlankFirstBoxTurnsTheDirection) {
  // Both boxes empty: nothing to convert, and nothing comes of it.
  auto empty = Succeeded(Request(kTemperature, kKelvin, kCelsius, "", ""));
  EXPECT_TRUE(empty.reverseDirection);
  EXPECT_EQ(empty.outputBox, 0);
  EXPECT_EQ(empty.outputText, "");
  EXPECT_EQ(empty.reason, "");

  for (const char* blank : {" ", "　　", " 　 "}) {
    auto r = Succeeded(Request(kLength, kMiles, kMetre, blank, "1609.344"));
    EXPECT_TRUE(r.reverseDirection) << blank;
    EXPECT_EQ(r.outputText, "1") << blank;
  }
  auto spaced = Succeeded(Request(kLength, kMiles, kMetre, " 5", ""));
  EXPECT_FALSE(spaced.reverseDirection);
  EXPECT_EQ(spaced.outputText, "8046.72");
  EXPECT_TRUE(box.shown().empty());
}

// The whole text is read, or refused with its reason and no output.
TEST_F(ConversionCommand, ReadsTheWholeInputOrRefusesIt) {
  const struct {
    const char* input;
    const char* output;
    const char* reason;
  } cases[] = {
      {"12abc", "", "\"abc\" at character 3 is not a unit"},
      {"abc", "", "\"abc\" at character 1 is not a unit"},
      {"1,000", "1000", ""},
      {"2.5e3", "2500", ""},
      {"１２．５", "12.5", ""},
      {"3 ft", "0.9144", ""},
  };
  for (const auto& c : cases) {
    const auto result = Succeeded(Request(kLength, kMetre, kMetre, c.input, ""));
    EXPECT_EQ(result.outputText, c.output) << c.input;
    EXPECT_EQ(result.reason, c.reason) << c.input;
  }
}

// A position means the unit at that place of the list of the request's
// language: the English VOLUME list leaves out the Japanese-only units, so
// its "cup (US)" stands where the Japanese list has 石.
TEST_F(ConversionCommand, PositionsMeanUnitsOfTheListsLanguage) {
  constexpr int kVolume = 2, kMillilitre = 5;
  const struct {
    int language;
    int from;
    const char* output;
  } cases[] = {
      {kLanguageEnglish, 26, "236.5882"},   // cup (US)
      {kLanguageJapanese, 26, "180390.7"},  // 石
      {kLanguageJapanese, 35, "236.5882"},  // ｶｯﾌﾟ(米)
      // past the English list: no unit, refused
      {kLanguageEnglish, UnitCount(kLanguageEnglish, kVolume), ""},
  };
  for (const auto& c : cases) {
    ConversionRequest request = Request(kVolume, c.from, kMillilitre, "1", "");
    request.language = c.language;
    EXPECT_EQ(Succeeded(request).outputText, c.output) << c.language << " " << c.from;
  }
}

TEST_F(ConversionCommand, MissingSelectionsAreRefused) {
  const auto noSource = Succeeded(Request(kLength, -1, kMetre, "5", ""));
  EXPECT_EQ(noSource.outputText, "");
  EXPECT_EQ(noSource.reason, "no unit is selected in the list to convert from");
  const auto noTarget = Succeeded(Request(kLength, kMiles, -1, "5", ""));
  EXPECT_EQ(noTarget.outputText, "");
  EXPECT_EQ(noTarget.reason, "no unit is selected in the list to convert to");
  // A value that carries its unit needs no source unit.
  EXPECT_EQ(Succeeded(Request(kLength, -1, kMetre, "5 mi", "")).outputText, "8046.72");
}

// An input beyond the range: overflow, and an empty output box.
TEST_F(ConversionCommand, InputBeyondSingleOrDoubleRangeGivesOverflowAndZero) {
  for (const char* input : {"1e39", "1e400"}) {
    const auto r = RunConversionCommand(Request(kTemperature, kCelsius, kKelvin, input, ""));
    EXPECT_EQ(r.error, 6) << input;
    EXPECT_EQ(r.value.outputBox, 1) << input;
    EXPECT_EQ(r.value.outputText, "") << input;
  }
}

// A result beyond the range: overflow and an empty box as after an input
// that overflows, never the input unconverted under the other unit.
TEST_F(ConversionCommand, EngineOverflowGivesOverflowAndZero) {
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
    const auto r =
        RunConversionCommand(c.reverse ? Request(kLength, c.to, c.from, "", c.input, true)
                                       : Request(kLength, c.from, c.to, c.input, ""));
    EXPECT_EQ(r.error, 6) << c.input;
    EXPECT_EQ(r.value.reverseDirection, c.reverse) << c.input;
    EXPECT_EQ(r.value.outputBox, c.reverse ? 0 : 1) << c.input;
    EXPECT_EQ(r.value.outputText, "") << c.input;
  }
}

}  // namespace
}  // namespace taz

#include "catalogue/conversion_presenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scripted_message_box.h"

namespace taz {
namespace {

constexpr int kLength = 0, kArea = 1;
constexpr int kMetre = 0, kKiloMetres = 1, kMiles = 7;
constexpr int kSquareMetre = 0, kTsubo = 12;  // tsubo has no English name

// The controls as the window holds them: the lists in `language`.
ConversionFields Fields(int dimension, int unit0, int unit1, std::string text0, std::string text1,
                        int language = kLanguageEnglish) {
  ConversionFields fields;
  fields.dimension = dimension;
  fields.listLanguage = language;
  fields.units = {unit0, unit1};
  fields.texts = {std::move(text0), std::move(text1)};
  return fields;
}

// What the window holds once it has shown `display`.
void ShowOn(ConversionFields& fields, const ConversionDisplay& display) {
  for (std::size_t i = 0; i < 2; ++i) {
    if (display.units[i]) fields.units[i] = *display.units[i];
    if (display.texts[i]) fields.texts[i] = *display.texts[i];
  }
}

class ConversionPresenterTest : public ::testing::Test {
 protected:
  ConversionPresenterTest() { settings.Language = kLanguageEnglish; }

  // The values the all-units window shows now, row by row.
  std::vector<std::string> AllUnitsValues(const ConversionFields& fields) const {
    const AllUnitsRows rows = presenter.AllUnitsList(fields);
    std::vector<std::string> values;
    for (int u = 0; u < rows.count; ++u) values.push_back(rows.row(u).value);
    return values;
  }

  SettingsRecord settings;
  testing::ScriptedMessageBox messages{settings};
  ConversionPresenter presenter{settings};
};

// The box changed last, or where Enter was pressed, is the input; nothing
// else turns it, and a blank first box leaves the second one. Under live
// conversion a box emptied leaves the direction and empties the other box.
TEST_F(ConversionPresenterTest, TheBoxChangedLastOrWhereEnterWasPressedIsTheInput) {
  enum Event { kEdit0, kEdit1, kEnter0, kEnter1, kConvert, kSwap, kPickUnit1 };
  struct Case {
    const char* name;
    bool live;
    const char* text0;
    const char* text1;
    std::vector<Event> events;
    bool reverse;
    int input;
  };
  const Case cases[] = {
      {"nothing done, the first box filled", false, "5", "8", {}, false, 0},
      {"nothing done, the first box blank", false, "　 ", "8", {}, false, 1},
      {"the second box edited", false, "5", "8", {kEdit1}, true, 1},
      {"edited, then the first again", false, "5", "8", {kEdit1, kEdit0}, false, 0},
      {"the second edited, a unit picked", false, "5", "8", {kEdit1, kPickUnit1}, true, 1},
      {"the second edited, Enter in the first", false, "5", "8", {kEdit1, kEnter0}, false, 0},
      {"Enter in the second", false, "5", "8", {kEnter1}, true, 1},
      {"converted from a blank first box", false, "", "8", {kConvert}, true, 1},
      {"swapped: the input moves with its text", false, "5", "", {kSwap}, true, 1},
      {"swapped twice", false, "5", "8", {kSwap, kSwap}, false, 0},
      {"live: the second box typed into", true, "5", "8", {kEdit1}, true, 1},
      {"live: the second box emptied", true, "5", "", {kEdit1}, false, 1},
      {"live: the first edited, a unit picked", true, "5", "8", {kEdit0, kPickUnit1}, false, 0},
      {"not live: the second box emptied", false, "5", "", {kEdit1}, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings.LiveConversion = c.live;
    presenter.SetReverseDirection(false);
    ConversionFields fields = Fields(kLength, kMiles, kMetre, c.text0, c.text1);
    for (const Event event : c.events) {
      switch (event) {
        case kEdit0:
        case kEdit1:
          ShowOn(fields, presenter.TextEdited(event == kEdit0 ? 0 : 1, fields));
          break;
        case kEnter0:
        case kEnter1:
          ShowOn(fields, presenter.EnterPressed(event == kEnter0 ? 0 : 1, fields));
          break;
        case kConvert:
          ShowOn(fields, presenter.Convert(fields));
          break;
        case kSwap:
          ShowOn(fields, presenter.Swap(fields));
          break;
        case kPickUnit1:
          ShowOn(fields, presenter.UnitPicked(1, fields));
          break;
      }
    }
    EXPECT_EQ(presenter.ReverseDirection(), c.reverse);
    EXPECT_EQ(presenter.InputBox(fields), c.input);
    EXPECT_EQ(presenter.OutputBox(fields), 1 - c.input);
  }
  EXPECT_TRUE(messages.shown().empty());
}

// A conversion asked for writes the output, puts the tips back, follows in
// the all-units window and speaks the result at once, so a pending live
// speech is stopped. The focus stays where it was: Enter in a box keeps it
// there with its text selected, the button and Enter in a unit list move
// nothing.
TEST_F(ConversionPresenterTest, ConvertShowsAndSpeaksTheResultWhereTheFocusIs) {
  struct Case {
    int language;
    int dimension, unit0, unit1;
    const char* text0;
    const char* text1;
    int enterIn;  // the box Enter is pressed in; -1: the convert button
    int output;
    const char* shown;
    const char* said;
  };
  const Case cases[] = {
      {kLanguageEnglish, kLength, kMiles, kMetre, "5", "", 0, 1, "8046.72", "8046.72 m(meter)"},
      {kLanguageEnglish, kLength, kMiles, kMetre, "5", "8046.72", 1, 0, "5", "5 miles"},
      // A blank first box: the second converts into it, the focus stays.
      {kLanguageEnglish, kLength, kMiles, kMetre, "", "8046.72", 0, 0, "5", "5 miles"},
      {kLanguageJapanese, kArea, kTsubo, kSquareMetre, "2", "", -1, 1, "6.61157",
       "6.61157 平方ﾒｰﾄﾙ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    settings.Language = static_cast<std::int16_t>(c.language);
    presenter.SetReverseDirection(false);
    const ConversionFields fields =
        Fields(c.dimension, c.unit0, c.unit1, c.text0, c.text1, c.language);
    const ConversionDisplay display =
        c.enterIn < 0 ? presenter.Convert(fields) : presenter.EnterPressed(c.enterIn, fields);
    ConversionDisplay expected;
    expected.texts[static_cast<std::size_t>(c.output)] = c.shown;
    expected.focusBox = c.enterIn;
    expected.resetTips = true;
    expected.allUnitsChanged = true;
    expected.speechPause = SpeechPause::kStop;
    expected.announcement = c.said;
    EXPECT_EQ(display, expected);
  }
  EXPECT_TRUE(messages.shown().empty());
}

// A failure is reported in the language in force; going on leaves the
// output box empty and speaks nothing more.
TEST_F(ConversionPresenterTest, AFailedConversionIsReportedAndLeavesTheOutputEmpty) {
  const ConversionDisplay display = presenter.Convert(Fields(kLength, kMiles, kMetre, "1e39", ""));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, "Error No. 6\rError Message : Overflow");
  EXPECT_EQ(display.texts[1], "");
  EXPECT_EQ(display.announcement, "");
}

// A refused text: its reason is reported, kept in the output box's tip and
// spoken; the output box is emptied and the typed text stays as typed.
TEST_F(ConversionPresenterTest, ARefusedTextIsReportedWithItsReasonAndSpoken) {
  const ConversionDisplay display =
      presenter.Convert(Fields(kLength, kMiles, kMetre, "1 tsubo", "8"));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, "tsubo is an AREA");
  EXPECT_EQ(display.texts[1], "");
  EXPECT_FALSE(display.texts[0].has_value());
  EXPECT_EQ(display.reasonBox, 1);
  EXPECT_EQ(display.reason, "tsubo is an AREA");
  EXPECT_EQ(display.announcement, "tsubo is an AREA");
  // Enter in an empty box changes nothing.
  EXPECT_EQ(presenter.Convert(Fields(kLength, kMiles, kMetre, "", "")), ConversionDisplay{});
}

// Live conversion converts every edit and unit pick at once without a
// report; a value that cannot be converted empties the output and its tip
// says why. Each edit restarts the pause after which the result is spoken.
TEST_F(ConversionPresenterTest, LiveConversionConvertsAsTheUserTypesAndPicks) {
  settings.LiveConversion = true;
  struct Case {
    const char* name;
    int language;
    ConversionFields fields;
    int edited;  // -1: the second unit picked
    const char* shown;
    const char* reason;
  };
  const Case cases[] = {
      {"typed", kLanguageEnglish, Fields(kLength, kMiles, kMetre, "5", ""), 0, "8046.72", ""},
      {"typed into the second", kLanguageEnglish, Fields(kLength, kMiles, kMetre, "", "1609.344"),
       1, "1", ""},
      {"a unit picked", kLanguageEnglish, Fields(kLength, kMiles, kKiloMetres, "5", "8046.72"), -1,
       "8.04672", ""},
      {"emptied", kLanguageEnglish, Fields(kLength, kMiles, kMetre, " ", "8046.72"), 0, "", ""},
      {"beyond single precision", kLanguageEnglish, Fields(kLength, kMiles, kMetre, "1e39", "8"), 0,
       "", "Overflow"},
      {"beyond, in Japanese", kLanguageJapanese,
       Fields(kLength, kMiles, kMetre, "1e39", "8", kLanguageJapanese), 0, "",
       "オーバーフローしました。"},
      {"no unit chosen", kLanguageEnglish, Fields(kLength, -1, kMetre, "5", "8"), 0, "",
       "no unit is selected in the list to convert from"},
      {"refused", kLanguageEnglish, Fields(kLength, kMiles, kMetre, "12abc", "8"), 0, "",
       "\"abc\" at character 3 is not a unit"},
      {"an expression", kLanguageEnglish, Fields(kLength, kMiles, kMetre, "5 ft 10 in", ""), 0,
       "1.778", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings.Language = static_cast<std::int16_t>(c.language);
    presenter.SetReverseDirection(false);
    const ConversionDisplay display =
        c.edited < 0 ? presenter.UnitPicked(1, c.fields) : presenter.TextEdited(c.edited, c.fields);
    const int output = c.edited == 1 ? 0 : 1;
    ConversionDisplay expected;
    expected.texts[static_cast<std::size_t>(output)] = c.shown;
    expected.resetTips = true;
    if (*c.reason) {
      expected.reasonBox = output;
      expected.reason = c.reason;
    }
    expected.allUnitsChanged = true;
    expected.speechPause = SpeechPause::kRestart;
    EXPECT_EQ(display, expected);
  }

  settings.LiveConversion = false;
  const ConversionFields fields = Fields(kLength, kMiles, kMetre, "5", "");
  EXPECT_EQ(presenter.TextEdited(0, fields), ConversionDisplay{});
  EXPECT_EQ(presenter.UnitPicked(0, fields), ConversionDisplay{});
  EXPECT_TRUE(messages.shown().empty());
}

// Once typing has paused, live conversion speaks the result with its unit,
// or why there is none; nothing without live conversion or without a value.
TEST_F(ConversionPresenterTest, ThePauseInTypingSpeaksTheLiveResultOrWhyItHasNone) {
  struct Case {
    bool live;
    ConversionFields fields;
    const char* said;
  };
  const Case cases[] = {
      {true, Fields(kLength, kMiles, kMetre, "5", "8046.72"), "8046.72 m(meter)"},
      {true, Fields(kLength, kMiles, kMetre, "1e39", ""), "Overflow"},
      {true, Fields(kLength, kMiles, kMetre, "", ""), ""},
      {true, Fields(kLength, kMiles, -1, "5", ""), "no unit is selected in the list to convert to"},
      {true, Fields(kLength, kMiles, kMetre, "1 tsubo", ""), "tsubo is an AREA"},
      {false, Fields(kLength, kMiles, kMetre, "5", "8046.72"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields.texts[0] + (c.live ? " live" : ""));
    settings.LiveConversion = c.live;
    ConversionDisplay expected;
    expected.announcement = c.said;
    EXPECT_EQ(presenter.LiveSpeechPauseEnded(c.fields), expected);
  }
  EXPECT_EQ(ConversionPresenter::kLiveSpeechPauseMs, 500);
}

// Swap exchanges the units and the texts and speaks the new output; with
// both boxes empty only the units change places, and a list without a unit
// keeps its place.
TEST_F(ConversionPresenterTest, SwapExchangesUnitsAndTextsAndSpeaksTheNewOutput) {
  ConversionDisplay swapped;
  swapped.units = {kMetre, kMiles};
  swapped.texts = {std::string("8046.72"), std::string("5")};
  swapped.resetTips = true;
  swapped.allUnitsChanged = true;
  swapped.speechPause = SpeechPause::kStop;
  swapped.announcement = "8046.72 m(meter)";
  EXPECT_EQ(presenter.Swap(Fields(kLength, kMiles, kMetre, "5", "8046.72")), swapped);

  ConversionDisplay unitsOnly;
  unitsOnly.units = {std::nullopt, kMiles};
  EXPECT_EQ(presenter.Swap(Fields(kLength, kMiles, -1, "", "")), unitsOnly);
}

// Turning the precise mode on or off converts again what live conversion
// shows; a result of Convert stays, and only the all-units window follows.
TEST_F(ConversionPresenterTest, ThePreciseModeConvertsAgainWhatFollowsTheInput) {
  settings.Language = kLanguageJapanese;
  const ConversionFields fields =
      Fields(kArea, kTsubo, kSquareMetre, "1", "3.305785", kLanguageJapanese);

  ConversionDisplay followed;
  followed.allUnitsChanged = true;
  followed.announcement = "15桁表示";  // the new mode is said at once
  EXPECT_EQ(presenter.PreciseChanged(true, fields), followed);
  EXPECT_TRUE(settings.Precise);
  EXPECT_EQ(presenter.ModeText(), "15桁表示");
  EXPECT_EQ(presenter.PreciseChanged(true, fields), ConversionDisplay{}) << "no change";

  settings.LiveConversion = true;
  const ConversionDisplay live = presenter.PreciseChanged(false, fields);
  EXPECT_EQ(live.texts[1], "3.305785");
  EXPECT_EQ(live.speechPause, SpeechPause::kRestart) << "the result is said after the pause";
  EXPECT_EQ(live.announcement, "7桁表示");
  settings.Language = kLanguageEnglish;
  EXPECT_EQ(presenter.ModeText(), "7 digits");
  const ConversionDisplay precise = presenter.PreciseChanged(true, fields);
  EXPECT_EQ(precise.texts[1], "3.30578512396694");
  EXPECT_EQ(precise.announcement, "15 digits");
}

// The all-units window lists, in the language in force, the input last
// converted in every unit; a new dimension or a blank input shows names
// alone, and without a dimension there are no rows.
TEST_F(ConversionPresenterTest, TheAllUnitsWindowListsTheLastInputInEveryUnit) {
  ConversionFields length = Fields(kLength, kMiles, kMetre, "5", "");
  EXPECT_EQ(AllUnitsValues(length)[kMetre], "") << "nothing converted yet";

  ShowOn(length, presenter.Convert(length));
  const AllUnitsRows rows = presenter.AllUnitsList(length);
  ASSERT_GT(rows.count, kMiles);
  EXPECT_EQ(rows.row(kMetre).value, "8046.72");
  EXPECT_EQ(rows.row(kMetre).unit, "m(meter)");
  EXPECT_EQ(rows.row(kKiloMetres).value, "8.04672");
  EXPECT_EQ(rows.row(kMiles).value, "5");
  EXPECT_EQ(rows.row(kMiles).reason, "");

  settings.LiveConversion = true;
  presenter.TextEdited(0, Fields(kLength, kMiles, kMetre, "1e39", ""));
  EXPECT_EQ(presenter.AllUnitsList(length).row(kMetre).reason, "Overflow");

  EXPECT_EQ(presenter.DimensionChanged(length).texts,
            (std::array<std::optional<std::string>, 2>{std::string(), std::string()}));
  for (const std::string& value : AllUnitsValues(length)) EXPECT_EQ(value, "");

  const AllUnitsRows none = presenter.AllUnitsList(Fields(-1, -1, -1, "5", ""));
  EXPECT_EQ(none.count, 0);
  EXPECT_FALSE(none.row);

  // The Japanese list of AREA holds the traditional units the English one
  // leaves out.
  const ConversionFields area = Fields(kArea, kSquareMetre, kSquareMetre, "", "");
  const int english = presenter.AllUnitsList(area).count;
  settings.Language = kLanguageJapanese;
  const AllUnitsRows japanese = presenter.AllUnitsList(area);
  EXPECT_GT(japanese.count, english);
  EXPECT_EQ(japanese.row(kTsubo).unit, "坪");
  EXPECT_TRUE(messages.shown().empty());
}

// As it opens, the all-units window says what it lists and starts on the
// output's unit, the row said with its value; in the language in force.
TEST_F(ConversionPresenterTest, TheAllUnitsWindowOpensOnTheOutputsUnitSayingWhatItLists) {
  struct Case {
    int language;
    ConversionFields fields;
    bool converted;
    AllUnitsOpening opening;
  };
  const Case cases[] = {
      {kLanguageEnglish,
       Fields(kLength, kMiles, kMetre, "5", ""),
       true,
       {"5 miles in every unit of LENGTH, row 1: 8046.72 m(meter)", kMetre}},
      {kLanguageEnglish,
       Fields(kLength, kMiles, kKiloMetres, "5", ""),
       true,
       {"5 miles in every unit of LENGTH, row 2: 8.04672 km(kilometer)", kKiloMetres}},
      // Both boxes blank: the second is the input, the first the output.
      {kLanguageEnglish,
       Fields(kLength, kMiles, kKiloMetres, "", ""),
       false,
       {"Every unit of LENGTH, row 8: miles", kMiles}},
      {kLanguageJapanese,
       Fields(kArea, kTsubo, kSquareMetre, "2", "", kLanguageJapanese),
       true,
       {"2 坪 を面積の全単位で、1行目: 6.61157 平方ﾒｰﾄﾙ", kSquareMetre}},
      {kLanguageEnglish, Fields(-1, -1, -1, "5", ""), false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opening.announcement);
    settings.Language = static_cast<std::int16_t>(c.language);
    ConversionFields fields = c.fields;
    presenter.DimensionChanged(fields);
    if (c.converted) ShowOn(fields, presenter.Convert(fields));
    EXPECT_EQ(presenter.AllUnitsOpened(fields), c.opening);
  }
  EXPECT_TRUE(messages.shown().empty());
}

// A row picked in the all-units window becomes the output's unit, where
// the output's list holds it.
TEST_F(ConversionPresenterTest, ARowPickedBecomesTheOutputsUnit) {
  const ConversionFields fields = Fields(kLength, kMiles, kMetre, "5", "");
  EXPECT_EQ(presenter.AllUnitsRowChosen(kKiloMetres, fields), (UnitChoice{1, kKiloMetres}));
  presenter.SetReverseDirection(true);
  EXPECT_EQ(presenter.AllUnitsRowChosen(kKiloMetres, fields), (UnitChoice{0, kKiloMetres}));
  EXPECT_EQ(presenter.AllUnitsRowChosen(-1, fields), std::nullopt);
  EXPECT_EQ(presenter.AllUnitsRowChosen(kMiles, Fields(-1, -1, -1, "5", "")), std::nullopt);

  // Rows in Japanese, lists still in English: tsubo is in no English list.
  settings.Language = kLanguageJapanese;
  EXPECT_EQ(presenter.AllUnitsRowChosen(kTsubo, Fields(kArea, 0, 0, "", "")), std::nullopt);
}

// A dimension shows the pair last chosen in it, by code in either language;
// a list that cannot show its unit (tsubo in English) keeps it in the pair
// when the other list changes.
TEST_F(ConversionPresenterTest, ADimensionShowsThePairLastChosenInIt) {
  using Units = std::array<std::optional<int>, 2>;
  EXPECT_EQ(presenter.DimensionChanged(Fields(kLength, 0, 0, "", "")).units, Units{});
  presenter.RememberUnitPair(Fields(kArea, kTsubo, kSquareMetre, "", "", kLanguageJapanese));
  using Pair = std::array<std::int16_t, 2>;
  EXPECT_EQ(settings.UnitPairs.at(kArea), (Pair{212, 200}));
  EXPECT_EQ(presenter.DimensionChanged(Fields(kArea, 0, 0, "", "", kLanguageJapanese)).units,
            (Units{kTsubo, kSquareMetre}));
  EXPECT_EQ(presenter.DimensionChanged(Fields(kArea, 0, 0, "", "")).units, (Units{-1, 0}));
  presenter.RememberUnitPair(Fields(kArea, -1, 3, "", ""));  // square km picked in English
  EXPECT_EQ(settings.UnitPairs.at(kArea), (Pair{212, 203}));
  EXPECT_EQ(settings.UnitPairs.count(kLength), 0u) << "no other dimension's";
}

TEST_F(ConversionPresenterTest, WhatIsSaidOfABoxAndOfTheLanguage) {
  EXPECT_EQ(ConversionPresenter::TextWithUnit(1, Fields(kLength, kMiles, kMetre, "5", "8046.72")),
            "8046.72 m(meter)");
  EXPECT_EQ(ConversionPresenter::TextWithUnit(0, Fields(kLength, kMiles, kMetre, "", "8")), "");
  EXPECT_EQ(ConversionPresenter::TextWithUnit(0, Fields(kLength, -1, kMetre, "5", "")), "5");
  // An expression is copied as its value in the box's unit.
  EXPECT_EQ(ConversionPresenter::TextWithUnit(0, Fields(kLength, kMetre, kMiles, "5 ft 10 in", "")),
            "1.778 m(meter)");
  EXPECT_EQ(ConversionPresenter::TextWithUnit(0, Fields(kLength, kMetre, kMiles, "1/3", "")),
            "0.333333333333333 m(meter)");
  EXPECT_EQ(ConversionPresenter::TextWithUnit(0, Fields(kLength, kMetre, kMiles, "12abc", "")),
            "12abc m(meter)");
  EXPECT_EQ(presenter.LanguageAnnouncement(), "language US");
  settings.Language = kLanguageJapanese;
  EXPECT_EQ(presenter.LanguageAnnouncement(), "言語 JP");
}

}  // namespace
}  // namespace taz

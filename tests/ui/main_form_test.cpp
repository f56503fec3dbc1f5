// The main window driven through its real widgets: conversions in both
// directions, the blank first box, Enter in the lists, dimension and
// language changes, the layout and its minimum, the saved geometry, access
// keys, focus and help topics, tooltips, what screen readers hear, Qt's own
// texts in each language, and the overflow report.
#include "ui/main_form.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/message_box.h"
#include "catalogue/name_tables.h"
#include "support/catalogue_facts.h"
#include "support/scoped_variable.h"
#include "support/scripted_message_box.h"
#include "support/temporary_program_directory.h"
#include "ui/main_form_driving.h"
#include "ui/main_form_fixture.h"
#include "ui/startup.h"
#include "ui/toolkit/font_face.h"
#include "ui/toolkit/mouse_pointer.h"
#include "ui/toolkit/platform_version.h"
#include "ui/ui_font.h"

namespace taz {
namespace {

using testing::Q;

// Layout sums are done in float and brought to whole pixels here, halves going away from zero. At
// a reduced width of 443 the value boxes get 443 / 10 * 7 = 310.1, so 310, and the unit lists
// 132.9, so 133.
int Round(float value) {
  return static_cast<int>(std::lround(value));
}

// Built on LoadedMainForm and not on QuietMainForm, since several tests here provoke reports. A
// test that expects silence has to check `messages` itself. The fixture's first start is in
// Japanese, so a test that names English units switches the language first.
class MainFormTest : public testing::LoadedMainForm {
 protected:
  void InEnglish() { InLanguage(0); }

  // The focus is moved first and the key then goes straight to the control, so a later check of
  // the focus tells whether the conversion moved it away.
  void PressEnter(QWidget& control) {
    control.setFocus();
    QTest::keyClick(&control, Qt::Key_Return);
  }

  // The whole text must be selected, so that the next key typed replaces the old value. An empty
  // box would meet the selection check with two empty strings, so callers use it after a
  // conversion from a filled box.
  void ExpectInputSelectedAndFocused(int box) {
    TextBox& input = form.ValText(box);
    EXPECT_TRUE(input.hasFocus()) << "box " << box;
    EXPECT_EQ(input.selectedText(), input.text()) << "box " << box;
  }
};

// The plain forward path: 5 * 1609.344 = 8046.72 goes to the second box, while the first keeps its
// text, the focus and a full selection.
TEST_F(MainFormTest, FiveMilesAreMetresWithTheInputSelected) {
  InEnglish();
  ChooseUnits("miles", "m(meter)");
  Type(0, "5");
  PressEnter(form.ValText(0));
  EXPECT_EQ(Text(1), "8046.72");
  EXPECT_EQ(Text(0), "5") << "the input box is never rewritten";
  EXPECT_FALSE(form.Presenter().ReverseDirection());
  ExpectInputSelectedAndFocused(0);
  EXPECT_TRUE(messages.shown().empty());
}

// Typing in the second box turns the conversion round: 8046.72 / 1609.344 = 5 appears in the
// first. The three steps build on one another, each starting from the direction the step before
// left.
TEST_F(MainFormTest, TheBoxTypedIntoLastIsTheInput) {
  InEnglish();
  ChooseUnits("miles", "m(meter)");
  Type(1, "8046.72");
  PressEnter(form.ValText(1));
  EXPECT_EQ(Text(0), "5");
  EXPECT_TRUE(form.Presenter().ReverseDirection());
  ExpectInputSelectedAndFocused(1);

  Type(0, "2");  // a key in the first box turns the direction forward again
  // The button has no box of its own, so it relies on the direction the last key set: 2 * 1609.344
  // = 3218.688. Had the direction stayed backward, the old 8046.72 would have been converted into
  // the first box.
  QTest::mouseClick(&form.Conversion(), Qt::LeftButton);
  EXPECT_EQ(Text(1), "3218.688");
  EXPECT_TRUE(form.Conversion().hasFocus()) << "the focus stays on the button";

  // Text an input method commits counts as typing in that box.
  QInputMethodEvent commit;
  // No key event comes with a commit. The direction was forward for the click above, so finding it
  // reversed afterwards can only be the work of the committed text.
  commit.setCommitString(QStringLiteral("1"));
  QApplication::sendEvent(&form.ValText(1), &commit);
  EXPECT_TRUE(form.Presenter().ReverseDirection());
}

// Looking at the result, selecting it, copying it or clicking into it
// leaves the direction alone: after another unit is picked for the result,
// Enter converts the first box again instead of overwriting it. Changing a
// box's text in any way, or Enter in it, makes it the input.
TEST_F(MainFormTest, OnlyAnEditOrEnterMakesABoxTheInput) {
  // Positions in the length lists, used for both languages below, so both lists must hold these
  // units at the same places. Kilometres must also come directly after metres, because one Down
  // key is expected to lead from one to the other.
  constexpr int kMetre = 0, kKiloMetres = 1, kMiles = 7;
  TextBox& result = form.ValText(1);
  // Sent to whichever widget has the focus, as a real access key would be, whereas `key` and
  // `ctrl` below put the focus into the result box themselves.
  auto alt2 = [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier); };
  auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    result.setFocus();
    QTest::keyClick(&result, k, m);
  };
  // Ctrl with a letter as X11 delivers it: with its control character.
  auto ctrl = [&](Qt::Key letter) {
    // The text is the letter's place in the alphabet: Ctrl+A carries character 1, Ctrl+C 3 and
    // Ctrl+Z 26. A rule that took a key event with text for typing would wrongly turn the
    // direction on Ctrl+C, and a key sent without that text would not show it.
    result.setFocus();
    QTest::sendKeyEvent(QTest::Click, &result, letter, QString(QChar(letter - Qt::Key_A + 1)),
                        Qt::ControlModifier);
  };
  // Commits text to the result box without a key press, so the direction has to follow from the
  // changed text.
  auto commit = [&](const char* text) {
    result.setFocus();
    QInputMethodEvent event;
    event.setCommitString(Q(text));
    QApplication::sendEvent(&result, &event);
  };
  struct Action {
    const char* name;
    std::function<void()> act;
  };
  // None of these changes the result's text, so the direction must still be forward after each of
  // them. A new way to look at a result belongs in this table, a new way to change it in
  // `editing`.
  const Action looking[] = {
      {"Alt+2", alt2},
      {"Alt+2, Ctrl+C",
       [&] {
         // Emptied first, so that a copy left by an earlier round cannot satisfy the check below.
         // There is no Ctrl+A here: the full 8046.72 arrives only if Alt+2 selected the text.
         QApplication::clipboard()->clear();
         alt2(), ctrl(Qt::Key_C);
         EXPECT_EQ(QApplication::clipboard()->text(), "8046.72");
       }},
      {"a click, Ctrl+A, Ctrl+C",
       [&] {
         // A click may leave just a cursor in the text, so Ctrl+A makes the selection before the
         // copy.
         QTest::mouseClick(&result, Qt::LeftButton);
         ctrl(Qt::Key_A);
         ctrl(Qt::Key_C);
       }},
      {"Ctrl+Insert, Home, Shift+End, Left",
       [&] {
         key(Qt::Key_Insert, Qt::ControlModifier);
         key(Qt::Key_Home);
         key(Qt::Key_End, Qt::ShiftModifier);
         key(Qt::Key_Left);
       }},
      {"Escape, Tab away", [&] { key(Qt::Key_Escape), key(Qt::Key_Tab); }},
      {"Backspace and Delete with nothing to delete",
       [&] { key(Qt::Key_Home), key(Qt::Key_Backspace), key(Qt::Key_End), key(Qt::Key_Delete); }},
  };
  // Each of these must make the second box the input. All but Enter do so by changing its text;
  // Enter does so without an edit.
  const Action editing[] = {
      {"typing", [&] { key(Qt::Key_End), key(Qt::Key_9); }},
      {"Backspace", [&] { key(Qt::Key_End), key(Qt::Key_Backspace); }},
      {"Delete", [&] { key(Qt::Key_Home), key(Qt::Key_Delete); }},
      {"Ctrl+A, Ctrl+X", [&] { ctrl(Qt::Key_A), ctrl(Qt::Key_X); }},
      {"Ctrl+V",
       [&] {
         // Puts a known text on the clipboard, since what the rounds above copied there is 8046.72
         // and pasting must be seen to work with other content too.
         QApplication::clipboard()->setText(QStringLiteral("3"));
         ctrl(Qt::Key_V);
       }},
      {"an input method's commit", [&] { commit("7"); }},
      {"undo of an edit made before the first box was typed into",
       [&] {
         // The 9 makes 8046.729 and turns the direction backward. Setting it forward by hand
         // stands for typing in the first box, and the undo then changes the text back to 8046.72.
         // That change must turn the direction again, although no character was typed.
         key(Qt::Key_End), key(Qt::Key_9);
         form.Presenter().SetReverseDirection(false);
         ctrl(Qt::Key_Z);
       }},
      {"Enter", [&] { key(Qt::Key_Return); }},
  };
  for (const std::int16_t language : {std::int16_t{0}, std::int16_t{1}}) {
    SettingsInForce().Language = language;
    form.ApplyLanguage();
    SCOPED_TRACE(::testing::Message() << "language " << language);
    // Brings lists, boxes and direction back to the same state before each action: 5 miles shown
    // as 8046.72 metres, forward. Both units have to be set again because a round ends with
    // kilometres picked or with an edited result.
    auto start = [&] {
      form.UnitCombo(0).SetListIndex(kMiles);
      form.UnitCombo(1).SetListIndex(kMetre);
      Type(0, "5");
      PressEnter(form.ValText(0));
      ASSERT_EQ(Text(1), "8046.72");
      ASSERT_FALSE(form.Presenter().ReverseDirection());
    };
    // Live conversion converts at the pick already, by the same rule.
    for (int round = 0; round < 2 * static_cast<int>(std::size(looking)); ++round) {
      // Two rounds for each action, first without live conversion and then with it: rounds 0 and 1
      // run the first action, rounds 10 and 11 the sixth.
      const Action& a = looking[round / 2];
      const bool live = round % 2 == 1;
      SCOPED_TRACE(::testing::Message() << a.name << (live ? ", live" : ""));
      form.SetLiveConversion(live);
      start();
      a.act();
      EXPECT_FALSE(form.Presenter().ReverseDirection());
      // Another unit for the result, by the keyboard, then Enter in its list.
      form.UnitCombo(1).setFocus();
      // One step down from metres to kilometres. The assertion after it guards the values below,
      // which hold for kilometres alone: 8046.72 m = 8.04672 km.
      QTest::keyClick(&form.UnitCombo(1), Qt::Key_Down);
      ASSERT_EQ(form.UnitCombo(1).ListIndex(), kKiloMetres);
      if (live) {
        EXPECT_EQ(Text(1), "8.04672") << "converted at the pick";
      }
      // Without live conversion this Enter does the converting; with it, the result is there
      // already and must stay as it is.
      QTest::keyClick(&form.UnitCombo(1), Qt::Key_Return);
      // With the direction turned by mistake, 8046.72 would be read as kilometres and the first
      // box would show 5000 miles in place of 5.
      EXPECT_EQ(Text(0), "5") << "the first value is kept";
      EXPECT_EQ(Text(1), "8.04672");
    }
    // The last round above left live conversion on. The edits below are judged by the direction
    // they set, so no conversion should follow them.
    form.SetLiveConversion(false);
    for (const Action& a : editing) {
      SCOPED_TRACE(a.name);
      start();
      a.act();
      EXPECT_TRUE(form.Presenter().ReverseDirection());
      // The direction flag and the box the presenter would read from must agree; box 1 is the
      // second one.
      EXPECT_EQ(form.Presenter().InputBox(form.Fields()), 1);
    }
  }
  EXPECT_TRUE(messages.shown().empty());
}

// A first box that is empty or holds just spaces, full-width ones included, gives way to the
// second, and the direction turns with it. Celsius 10 gives 10 + 273.15 = 283.15 K. One digit is
// enough to make the first box count: " 5" is read as 5 K, 5 - 273.15 = -268.15, and its space is
// left in place.
TEST_F(MainFormTest, ABlankFirstBoxConvertsBackward) {
  struct Case {
    const char* name;
    const char* first;
    const char* second;
    const char* firstAfter;
    const char* secondAfter;
    bool reverseAfter;
  };
  // Temperature, K(Kelvin) beside the first box and Celsius beside the second.
  const Case cases[] = {
      {"both empty: nothing changes", "", "", "", "", false},
      {"full-width spaces", "\u3000\u3000", "10", "283.15", "10", true},
      {"half-width spaces", "  ", "10", "283.15", "10", true},
      {"a space and a digit", " 5", "", " 5", "-268.15", false},
  };
  InEnglish();
  // The dimension goes first, because picking one refills both unit lists and would undo the
  // choice of units.
  form.DimCombo().SetListIndex(4);
  ChooseUnits("K(Kelvin)", "Celsius");
  for (const Case& c : cases) {
    form.ValText(0).SetText(c.first);
    form.ValText(1).SetText(c.second);
    // The second case ends with the direction reversed. Left so, the third would convert backward
    // anyway and prove nothing about blank boxes.
    form.Presenter().SetReverseDirection(false);
    // The button and not Enter, since Enter in a box makes that box the input and would decide the
    // direction before the blank text could.
    QTest::mouseClick(&form.Conversion(), Qt::LeftButton);
    EXPECT_EQ(Text(0), c.firstAfter) << c.name;
    EXPECT_EQ(Text(1), c.secondAfter) << c.name;
    EXPECT_EQ(form.Presenter().ReverseDirection(), c.reverseAfter) << c.name;
  }
}

// Enter in a list starts a conversion but does not say which box is the input; that stays with the
// box edited last. Each list is tried with the direction pointing the other way: the first list
// converts 1609.344 m back to 1 mile, the second converts 2 miles to 3218.688 m.
TEST_F(MainFormTest, EnterInAUnitListConvertsInTheDirectionTheBoxesSet) {
  InEnglish();
  ChooseUnits("miles", "m(meter)");
  Type(1, "1609.344");
  PressEnter(form.UnitCombo(0));
  EXPECT_EQ(Text(0), "1");
  EXPECT_TRUE(form.Presenter().ReverseDirection()) << "the list leaves the direction alone";
  EXPECT_TRUE(form.UnitCombo(0).hasFocus()) << "the focus stays in the list";

  Type(0, "2");
  PressEnter(form.UnitCombo(1));
  EXPECT_EQ(Text(1), "3218.688");
  EXPECT_TRUE(form.UnitCombo(1).hasFocus()) << "the focus stays in the list";
}

// Values typed for the old dimension mean nothing in the new one, so a pick empties both boxes and
// puts both lists on their first unit.
TEST_F(MainFormTest, PickingADimensionShowsItsFirstUnitsAndEmptiesTheBoxes) {
  InEnglish();
  ChooseUnits("miles", "feet");
  Type(0, "5");
  PressEnter(form.ValText(0));
  // Without a result in the box, the check further down that it was emptied would pass for no
  // reason.
  ASSERT_FALSE(Text(1).empty());

  form.DimCombo().setFocus();
  QTest::keyClick(&form.DimCombo(), Qt::Key_Down);  // the user picks AREA
  ASSERT_EQ(form.DimCombo().ListIndex(), 1);
  for (int i = 0; i < 2; ++i) {
    DropDownList& list = form.UnitCombo(i);
    EXPECT_EQ(list.ListIndex(), 0) << i;
    // UnitCount and UnitNames take the language first and the dimension second: 0 is English and 1
    // the dimension just picked.
    EXPECT_EQ(list.ListCount(), UnitCount(0, 1)) << i;
    EXPECT_EQ(list.itemText(0), Q(UnitNames[0][1][0])) << i;
    EXPECT_EQ(Text(i), "") << i;
  }
  // By now the refilled lists and emptied boxes have been seen, so the form must no longer report
  // a change waiting to be handled.
  EXPECT_FALSE(form.DimensionChanged());
}

TEST_F(MainFormTest, LanguagePanelSwitchesEverythingAndBackKeepingTheDimension) {
  constexpr int kArea = 1;  // its Japanese list is the longer one
  // The list lengths must differ between the languages, or the count checked below could not tell
  // a refilled list from one left as it was.
  ASSERT_LT(UnitCount(0, kArea), UnitCount(1, kArea));
  InEnglish();
  form.DimCombo().SetListIndex(kArea);
  // Units away from the first entry, and different from each other, so that the return to position
  // 0 after the switch can be seen.
  form.UnitCombo(0).SetListIndex(2);
  form.UnitCombo(1).SetListIndex(3);
  Type(0, "5");
  PressEnter(form.ValText(0));

  struct Expected {
    int language;
    const char* panel;
    const char* dimensionCaption;
    const char* convertCaption;
    const char* firstValueName;
  };
  // The order matters: the test starts in English and a double-click goes to the other language,
  // so Japanese comes first and English second.
  const Expected rounds[] = {
      {1, "JP", "次元(&D)", "換算(&C)", "1番目の値 (Alt+1)"},
      {0, "US", "&DIMENSION", "&CONVERT", "Value 1 (Alt+1)"},
  };
  for (const Expected& e : rounds) {
    QTest::mouseDClick(&form.LagPanel(), Qt::LeftButton);
    EXPECT_EQ(SettingsInForce().Language, e.language);
    EXPECT_EQ(form.LagPanel().text(), Q(e.panel));
    EXPECT_EQ(form.ExpLabel(0).text(), Q(e.dimensionCaption));
    EXPECT_EQ(form.Conversion().text(), Q(e.convertCaption));
    EXPECT_EQ(form.ValText(0).accessibleName(), Q(e.firstValueName));
    EXPECT_EQ(form.DimCombo().ListCount(), kDimensionCount);
    EXPECT_EQ(form.DimCombo().itemText(0), Q(DimensionNames[e.language][0]));
    EXPECT_EQ(form.DimCombo().ListIndex(), kArea) << e.panel;
    for (int i = 0; i < 2; ++i) {
      DropDownList& list = form.UnitCombo(i);
      EXPECT_EQ(list.ListCount(), UnitCount(e.language, kArea)) << e.panel;
      EXPECT_EQ(list.itemText(1), Q(UnitNames[e.language][kArea][1])) << e.panel;
      EXPECT_EQ(list.ListIndex(), 0) << e.panel;
      EXPECT_EQ(Text(i), "") << e.panel;
    }
    // Checked after each switch, so a wait pointer put up during the change may not be left
    // behind.
    EXPECT_EQ(MousePointerOf(form), MousePointer::kDefault);
  }
  EXPECT_TRUE(messages.shown().empty());
}

// The unit lists refilled in the other language without a new dimension
// keep each list's unit, wherever the new list has it (the English VOLUME
// list leaves out the Japanese-only units before its cup); a unit the new
// list lacks leaves that list without a selection.
TEST_F(MainFormTest, UnitListsRefilledInTheOtherLanguageKeepTheirUnits) {
  constexpr int kVolume = 2;
  struct Case {
    int from;
    const char* first;
    const char* second;
    const char* firstAfter;
    const char* secondAfter;  // "": no selection
  };
  // The expected names show that a unit is followed by what it is and not by its position. The
  // second case has a unit, 升, for which the English list has no entry, while its neighbour list
  // still finds its own.
  const Case cases[] = {
      {1, "ｽﾃｰﾙ", "ｶｯﾌﾟ(米)", "stere", "cup (US)"},
      {1, "液量ｵﾝｽ(英)", "升", "fl oz (UK)", ""},
      {0, "cup (US)", "teaspoon (US)", "ｶｯﾌﾟ(米)", "小さじ(米)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    InLanguage(c.from);
    form.DimCombo().SetListIndex(kVolume);
    ChooseUnits(c.first, c.second);
    SettingsInForce().Language = static_cast<std::int16_t>(1 - c.from);
    // The argument false is what keeps the units here. The switch by the panel, tested above, puts
    // both lists back on their first unit.
    form.ApplyLanguage(false);
    EXPECT_EQ(form.DimCombo().ListIndex(), kVolume);
    const char* after[] = {c.firstAfter, c.secondAfter};
    for (int i = 0; i < 2; ++i) {
      DropDownList& list = form.UnitCombo(i);
      EXPECT_EQ(list.ListCount(), UnitCount(1 - c.from, kVolume)) << i;
      if (*after[i]) {
        EXPECT_EQ(list.currentText(), Q(after[i])) << i;
      } else {
        EXPECT_EQ(list.ListIndex(), -1) << i;
      }
    }
  }
  EXPECT_TRUE(messages.shown().empty());
}

// Language 1 is Japanese and anything else counts as English. The odd value is also written back
// as 0, so code that later uses the setting as an index into the name tables finds 0 or 1 there.
TEST_F(MainFormTest, AnyLanguageIndexButOneShowsEnglishAndBecomesZero) {
  const std::int16_t notJapanese[] = {0, 2, -1, 7};
  for (const std::int16_t language : notJapanese) {
    SettingsInForce().Language = language;
    form.ApplyLanguage();
    EXPECT_EQ(SettingsInForce().Language, 0) << language;
    EXPECT_EQ(form.LagPanel().text(), QStringLiteral("US")) << language;
    EXPECT_EQ(form.ExpLabel(0).text(), QStringLiteral("&DIMENSION")) << language;
  }
}

TEST_F(MainFormTest, StoredDimensionIsClampedOrLeavesTheListsEmpty) {
  struct Case {
    std::int16_t stored;
    int selected;
    std::int16_t storedAfter;
    std::size_t reports;  // each an "Error No. 380" report
  };
  constexpr auto kLast = static_cast<std::int16_t>(testing::kLastDimension);
  constexpr auto kPastLast = static_cast<std::int16_t>(testing::kPastLastDimension);
  // The rule by example: 99 selects the last dimension and is stored back as that, -1 selects
  // nothing and is kept, and -2 selects nothing, is reported once and stays stored as -2.
  const Case cases[] = {
      {29, 29, 29, 0},
      {kLast, kLast, kLast, 0},
      {kPastLast, kLast, kLast, 0},  // beyond the last: the last, stored back
      {99, kLast, kLast, 0},
      {-1, -1, -1, 0},
      {-2, -1, -2, 1},  // not a position at all: reported once, then as -1
  };
  for (const Case& c : cases) {
    // Reports are counted for each case, so those of the case before must not be left over.
    messages.Clear();
    MainForm fresh(SettingsInForce());  // nothing selected yet, so the stored index decides
    // The record is changed after the form was built and ApplyLanguage still goes by it, so the
    // form works on the caller's record and not on a copy taken at construction.
    SettingsInForce().Language = 0;
    SettingsInForce().Dimension = c.stored;
    fresh.ApplyLanguage();
    EXPECT_EQ(fresh.DimCombo().ListIndex(), c.selected) << c.stored;
    EXPECT_EQ(SettingsInForce().Dimension, c.storedAfter) << c.stored;
    // With no dimension selected both unit lists must be empty; the test also keeps -1 from being
    // used as an index in UnitCount.
    const int units = c.selected >= 0 ? UnitCount(0, c.selected) : 0;
    EXPECT_EQ(fresh.UnitCombo(0).ListCount(), units) << c.stored;
    EXPECT_EQ(fresh.UnitCombo(1).ListCount(), units) << c.stored;
    ASSERT_EQ(messages.shown().size(), c.reports) << c.stored;
    if (c.reports) {
      // rfind from position 0 succeeds only where the text begins with these words, so the wording
      // after the number is left open.
      EXPECT_EQ(messages.shown()[0].text.rfind("Error No. 380", 0), 0u);
    }
    EXPECT_EQ(fresh.Conversion().text(), QStringLiteral("&CONVERT")) << "the last step still runs";
  }
}

TEST_F(MainFormTest, LayoutAtTwoSizes) {
  const QSize sizes[] = {{480, 220}, {900, 400}};
  for (const QSize& size : sizes) {
    form.resize(size);
    // The figures below are worked out from the size asked for, so nothing can be concluded if the
    // window was given another one.
    ASSERT_EQ(form.size(), size);
    const int w = size.width();
    const int h = size.height();
    const int ch = form.DimCombo().height();
    // What is left for a value box and its list after three gaps of 7 pixels (left, between,
    // right) and the 16 the second row is moved by. A width of 480 leaves 443, a width of 900
    // leaves 863.
    const float reduced = static_cast<float>(w) - 3 * 7 - 16;
    const QRect value0 = form.ValText(0).geometry();
    const QRect value1 = form.ValText(1).geometry();
    const QRect unit0 = form.UnitCombo(0).geometry();
    const QRect unit1 = form.UnitCombo(1).geometry();
    const QRect version = form.VerInfo().geometry();
    const QRect help = form.HelpAlias().geometry();
    const QRect panel = form.LagPanel().geometry();
    const QRect button = form.Conversion().geometry();
    SCOPED_TRACE(::testing::Message() << w << " x " << h);

    // Value boxes 7/10 and unit lists 3/10 of the reduced width; the second
    // row 16 pixels further right, ending 7 pixels from the right edge.
    EXPECT_EQ(value0.width(), Round(reduced / 10 * 7));
    EXPECT_EQ(value1.width(), value0.width());
    EXPECT_EQ(unit0.width(), Round(reduced / 10 * 3));
    EXPECT_EQ(unit1.width(), unit0.width());
    EXPECT_EQ(value0.left(), 7);
    EXPECT_EQ(value1.left() - value0.left(), 16);
    EXPECT_EQ(unit1.left() - unit0.left(), 16);
    // QRect's right() is the last pixel inside, hence the + 1 for the edge. At 480 the second row
    // is 7 + 16 + 310 + 7 + 133 = 473 = 480 - 7. One pixel of play allows for the two widths being
    // rounded separately.
    EXPECT_NEAR(unit1.right() + 1, w - 7, 1);
    EXPECT_EQ(value0.height(), ch);
    EXPECT_EQ(value1.height(), ch);
    EXPECT_EQ(unit0.top(), value0.top());
    EXPECT_EQ(unit1.top(), value1.top());

    // Bottom row from the right edge: 4 pixels margin, 7 pixels gaps.
    EXPECT_EQ(version.right() + 1, w - 4 - 7);
    // The vertical places hang together: the version button sits 4 pixels above the lower edge and
    // the second value row stands 7 pixels above that button, while the first row is placed from
    // the top.
    EXPECT_EQ(version.bottom() + 1, h - 4);
    EXPECT_EQ(help.right() + 1, version.left() - 7);
    EXPECT_EQ(panel.right() + 1, help.left() - 7);
    // The two frames are one pixel apart both ways, around the panel that lies inside them.
    EXPECT_EQ(form.LagFrame(0).geometry().topLeft(), QPoint(panel.left() - 2, version.top()));
    EXPECT_EQ(form.LagFrame(1).geometry().topLeft(), QPoint(panel.left() - 1, version.top() + 1));
    EXPECT_EQ(value1.bottom() + 1, version.top() - 7);

    // The dimension row, and the button between the value rows.
    EXPECT_EQ(form.ExpLabel(0).height(), Round(form.InterfaceFont().textHeight));
    EXPECT_EQ(form.DimCombo().x(), 7 + form.ExpLabel(0).width());
    EXPECT_EQ(value0.top(), form.DimCombo().geometry().bottom() + 1 + 7);
    EXPECT_EQ(button.top(), value0.bottom() + 1 + 7);
    // The button has no height of its own: it fills what is left between the value rows, less 7
    // pixels on either side.
    EXPECT_NEAR(button.bottom() + 1, value1.top() - 7, 1);
    // Four tenths of the full width and not of the reduced one: 192 pixels at 480 and 360 at 900.
    EXPECT_EQ(button.width(), Round(static_cast<float>(w) / 10 * 4));
    EXPECT_NEAR(button.center().x(), w / 2, 1);

    // The labels that carry Alt+1 and Alt+2 are kept at 4 by 2 pixels in the corner of their value
    // box, which covers them.
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(form.HideLabel(i).geometry(), QRect(form.ValText(i).pos(), QSize(4, 2)));
    }
    // While the window is neither maximised nor minimised, the remembered normal size has to
    // follow each resize.
    EXPECT_FLOAT_EQ(form.Geometry().NormalGeometry().Width, form.Geometry().Width());
    EXPECT_FLOAT_EQ(form.Geometry().NormalGeometry().Height, form.Geometry().Height());
  }
}

TEST_F(MainFormTest, HiddenLabelsLieUnderTheirValueBoxes) {
  const QObjectList& stacking = form.children();  // bottom first
  for (int i = 0; i < 2; ++i) {
    // Qt keeps child widgets in stacking order, so a smaller index lies deeper. A label above its
    // box would cover the box's top left corner.
    EXPECT_LT(stacking.indexOf(&form.HideLabel(i)), stacking.indexOf(&form.ValText(i))) << i;
    EXPECT_TRUE(form.HideLabel(i).isVisible()) << "its access key needs it shown";
  }
}

TEST_F(MainFormTest, ConvertButtonKeepsFourPixelsWhenTheRowsCrowdIt) {
  form.setMinimumSize(0, 0);  // as a maximised or odd window may be
  form.resize(300, 60);
  // A height of 60 is below the 108 pixels that the minimum needs besides its three list rows, so
  // no room is left between the value rows. The height worked out from that gap would be negative,
  // and the floor of four pixels takes its place.
  EXPECT_EQ(form.Conversion().height(), 4);
}

TEST_F(MainFormTest, MinimumSizeIsTheWindowsOwn) {
  // Icon buttons of 25 pixels and a list height CH give 257 1/3 pixels by
  // 58 + 3 CH + 50.
  const int ch = form.DimCombo().height();
  // Window sizes are kept in units of 15 to the pixel: 257 1/3 * 15 = 3860.
  EXPECT_FLOAT_EQ(form.MinWindowWidth(), 3860);
  // For example, a list 24 pixels high gives 108 + 72 = 180 pixels, which is 2700 units.
  EXPECT_FLOAT_EQ(form.MinWindowHeight(), static_cast<float>(108 + 3 * ch) * 15);
  form.resize(20, 20);  // dragged far too small
  // The frame is counted in the minimum, hence frameGeometry. A window has whole pixels, so the
  // third of a pixel is dropped here.
  EXPECT_EQ(form.frameGeometry().size(), QSize(257, 108 + 3 * ch));
  // The remembered width is that of the real window, 257 * 15 = 3855, and not the computed minimum
  // of 3860.
  EXPECT_FLOAT_EQ(form.Geometry().NormalGeometry().Width, 3855);
}

TEST_F(MainFormTest, PlacementKeepsTheLastNormalGeometryWhileMaximised) {
  form.resize(500, 240);
  const WindowGeometry normal = form.Geometry().NormalGeometry();
  form.showMaximized();
  // The new state and size reach the form as events, which have to be delivered before either is
  // looked at.
  QCoreApplication::processEvents();
  ASSERT_FALSE(form.Geometry().IsNormalState());
  // If the maximised window were no wider than the normal one, the unchanged geometry below would
  // prove nothing.
  ASSERT_GT(form.width(), 500);
  // The 11 pixels are the margin of 4 and the gap of 7 at the right end of the bottom row.
  EXPECT_EQ(form.VerInfo().geometry().right() + 1, form.width() - 11) << "laid out all the same";
  // Compared exactly: the saved figures must be the old ones untouched, not ones worked out anew
  // from the maximised window.
  EXPECT_EQ(form.Geometry().NormalGeometry().Width, normal.Width);
  EXPECT_EQ(form.Geometry().NormalGeometry().Height, normal.Height);
  EXPECT_EQ(form.Geometry().NormalGeometry().Left, normal.Left);
  EXPECT_EQ(form.Geometry().NormalGeometry().Top, normal.Top);
}

TEST(MainFormGeometryTest, StartsAtItsInitialPlaceAndGivesBackWhatWasApplied) {
  SettingsRecord settings;
  {
    const MainForm untouched(settings);
    // In units of 15 to the pixel, this is 67 pixels from the left and 81 from the top.
    EXPECT_FLOAT_EQ(untouched.Geometry().Left(), 1005);
    EXPECT_FLOAT_EQ(untouched.Geometry().Top(), 1215);
  }
  // Width, height, left, top. The third placement does not fall on whole pixels: a left edge of 16
  // units is a little over one pixel and would come back as 15 if it were read from the window. It
  // has to come back as 16, so the form must hold on to what was applied.
  const WindowGeometry placements[] = {
      {6225, 2850, 1005, 1215},
      {9000, 4500, 3000, 600},
      {7001.5f, 3333, 16, 31},
  };
  for (const WindowGeometry& start : placements) {
    WindowGeometry applied = start;
    // Each run starts from what the run before collected, as program starts do through saved
    // settings. Even a small change in one run would add up, and the comparison with `start` shows
    // it.
    for (int run = 1; run <= 3; ++run) {
      MainForm form(settings);
      form.ComputeMinimumSize();
      form.Geometry().SetWidth(applied.Width);
      form.Geometry().SetHeight(applied.Height);
      form.Geometry().SetLeft(applied.Left);
      form.Geometry().SetTop(applied.Top);
      form.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
      // The window system may answer the showing with moves or resizes of its own, so the geometry
      // is collected after those events have been handled.
      QCoreApplication::processEvents();
      const WindowGeometry collected{form.Geometry().Width(), form.Geometry().Height(),
                                     form.Geometry().Left(), form.Geometry().Top()};
      SCOPED_TRACE(::testing::Message() << start.Width << " x " << start.Height << ", run " << run);
      EXPECT_EQ(collected.Width, start.Width);
      EXPECT_EQ(collected.Height, start.Height);
      EXPECT_EQ(collected.Left, start.Left);
      EXPECT_EQ(collected.Top, start.Top);
      EXPECT_EQ(form.Geometry().NormalGeometry().Width, start.Width)
          << "the layout saw the outer size";
      applied = collected;
    }
  }
}

TEST_F(MainFormTest, AccessKeysWorkInBothLanguages) {
  for (const std::int16_t language : {std::int16_t{0}, std::int16_t{1}}) {
    SettingsInForce().Language = language;
    form.ApplyLanguage();
    ChooseUnits(language == 0 ? "miles" : "ﾏｲﾙ", language == 0 ? "m(meter)" : "ﾒｰﾄﾙ");
    // Returns the widget that has the focus after the key, so that one line both presses and
    // checks.
    auto alt = [&](Qt::Key key) {
      QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
      return QApplication::focusWidget();
    };
    SCOPED_TRACE(::testing::Message() << "language " << language);
    // Starts in a control that none of the keys below leads to, so Alt+D must really move the
    // focus.
    form.UnitCombo(1).setFocus();
    EXPECT_EQ(alt(Qt::Key_D), &form.DimCombo());
    EXPECT_EQ(alt(Qt::Key_1), &form.ValText(0));
    const std::string before = Text(0);
    EXPECT_EQ(alt(Qt::Key_X), &form.ValText(0));
    EXPECT_EQ(Text(0), before) << "Alt+X is no access key and types nothing";
    EXPECT_EQ(alt(Qt::Key_2), &form.ValText(1));
    // Makes the first box the input again before the button is pressed by its key.
    Type(0, "5");
    alt(Qt::Key_C);  // the button shows itself pressed for a moment, then clicks
    // The click comes after a short delay, so the test waits for text in the second box, two
    // seconds at most.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Text(1).empty(); }, 2000));
    EXPECT_EQ(Text(1), "8046.72");
    // The wait above ends as soon as this box holds text, so a result left here must not be what
    // the next round finds.
    form.ValText(1).SetText("");
  }
}

TEST_F(MainFormTest, TabVisitsTheControlsInOrderAndSelectsAValueBoxsText) {
  form.ValText(0).SetText("123");
  form.ValText(1).SetText("456");
  QWidget* const expected[] = {&form.ValText(0), &form.UnitCombo(0), &form.Conversion(),
                               &form.ValText(1), &form.UnitCombo(1), &form.DimCombo()};
  // Starting from the last control of the expected order also shows that Tab goes round from there
  // to the first value box. The icon buttons are not stops on the way.
  form.DimCombo().setFocus();
  for (QWidget* next : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    // Value boxes alone have a text to select; for the lists and the button the cast gives null
    // and the check is left out.
    if (auto* box = qobject_cast<TextBox*>(next)) {
      EXPECT_EQ(box->selectedText(), box->text());
    }
  }
}

TEST_F(MainFormTest, ControlsCarryTheirNamesKindsAndHelpTopics) {
  struct Case {
    const char* name;
    const char* kind;
    int helpTopic;
  };
  const Case cases[] = {
      {"ExpLabel(0)", "taz::Label", 0},
      {"DimCombo", "taz::DropDownList", 3000},
      {"ValText(0)", "taz::TextBox", 3000},
      {"UnitCombo(0)", "taz::DropDownList", 3000},
      {"Conversion", "QPushButton", 3000},
      {"ValText(1)", "taz::TextBox", 3000},
      {"UnitCombo(1)", "taz::DropDownList", 3000},
      {"HideLabel(0)", "taz::Label", 0},
      {"HideLabel(1)", "taz::Label", 0},
      {"LagPanel", "taz::Label", 0},
      {"LagFrame(0)", "taz::RectangleShape", 0},
      {"LagFrame(1)", "taz::RectangleShape", 0},
      {"VerInfo", "taz::IconButton", 4000},
      {"HelpAlias", "taz::IconButton", 1000},
  };
  std::vector<int> topicsAsked;
  form.OnHelpRequested([&](int topic) { topicsAsked.push_back(topic); });
  for (const Case& c : cases) {
    // Controls are found by object name, index in brackets included, so renaming one in the form
    // breaks this table.
    auto* control = form.findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(control, nullptr) << c.name;
    EXPECT_STREQ(control->metaObject()->className(), c.kind) << c.name;
    // A property that was never set reads as 0, which is also what the table gives for controls
    // without a topic.
    EXPECT_EQ(control->property(kHelpTopicProperty).toInt(), c.helpTopic) << c.name;
    // A control that cannot take the focus gets no keys, so F1 is not tried there.
    if (control->focusPolicy() == Qt::NoFocus) continue;
    control->setFocus();
    topicsAsked.clear();
    QTest::keyClick(control, Qt::Key_F1);
    // The comparison is with a list of exactly one topic, so a key that asked for help both in the
    // control and in the window around it would fail.
    EXPECT_EQ(topicsAsked, std::vector<int>{c.helpTopic}) << "F1 on " << c.name;
  }
}

TEST_F(MainFormTest, ScreenReadersHearRolesAndTheIconButtonsPurpose) {
  InEnglish();
  // A value box and the convert button are named by the caption their
  // tooltips show, which a reader would otherwise read again as the
  // description.
  EXPECT_EQ(form.ValText(0).accessibleName(), QStringLiteral("Value 1 (Alt+1)"));
  EXPECT_EQ(form.Conversion().accessibleName(), QStringLiteral("Convert (Alt+C)"));
  EXPECT_EQ(form.UnitCombo(1).accessibleName(), QStringLiteral("unit of the second value"));
  EXPECT_EQ(form.VerInfo().accessibleName(), QStringLiteral("version information"));
  EXPECT_EQ(form.HelpAlias().accessibleName(), QStringLiteral("help"));
  // Changing the setting alone renames nothing; ApplyLanguage is what gives the controls their
  // names in the other language.
  SettingsInForce().Language = 1;
  form.ApplyLanguage();
  EXPECT_EQ(form.UnitCombo(1).accessibleName(), Q("2番目の値の単位"));
  EXPECT_EQ(form.HelpAlias().accessibleName(), Q("ヘルプ"));
}

TEST_F(MainFormTest, EveryControlHasATooltipInTheLanguageNamingItsKey) {
  struct Case {
    QWidget* control;
    const char* english;
    const char* japanese;
  };
  const Case cases[] = {
      {&form.ExpLabel(0), "Dimension (Alt+D)", "次元 (Alt+D)"},
      {&form.DimCombo(), "Dimension (Alt+D)", "次元 (Alt+D)"},
      {&form.ValText(0), "Value 1 (Alt+1)", "1番目の値 (Alt+1)"},
      {&form.ValText(1), "Value 2 (Alt+2)", "2番目の値 (Alt+2)"},
      {&form.Conversion(), "Convert (Alt+C)", "換算 (Alt+C)"},
      {&form.LagPanel(), "Language (double-click: English / Japanese)",
       "言語 (ダブルクリック: 英語 / 日本語)"},
      {&form.VerInfo(), "Version information", "バージョン情報"},
      {&form.HelpAlias(), "Help (F1)", "ヘルプ (F1)"},
      {&form.ModeLabel(), "Digits of the results (context menu: Precise)",
       "結果の桁数 (コンテキストメニュー: 有効数字15桁)"},
  };
  // The fixture leaves the window in Japanese, so the first double-click leads to English and the
  // second back. The loop has to run in this order.
  for (int language : {0, 1}) {
    QTest::mouseDClick(&form.LagPanel(), Qt::LeftButton);
    ASSERT_EQ(SettingsInForce().Language, language);
    for (const Case& c : cases) {
      EXPECT_EQ(c.control->toolTip(), Q(language == 0 ? c.english : c.japanese))
          << c.control->objectName().toStdString();
    }
  }
}

TEST_F(MainFormTest, UnitListTooltipIsTheFullNameOfItsUnit) {
  constexpr int kSpeed = 5;
  // The position is a bare number, so the table is asked first whether speed still stands there.
  ASSERT_EQ(DimensionNames[1][kSpeed], "速度");
  form.DimCombo().SetListIndex(kSpeed);
  const int nozomi = form.UnitCombo(1).findText(Q("倍(新幹線のぞみ:東京-博多表定速度)"));
  // Above 0 rules out both a missing entry, which gives -1, and the first entry, whose tooltip the
  // list shows already.
  ASSERT_GT(nozomi, 0);
  EXPECT_EQ(form.UnitCombo(1).toolTip(), Q(UnitNames[1][kSpeed][0]));
  form.UnitCombo(1).SetListIndex(nozomi);
  EXPECT_EQ(form.UnitCombo(1).toolTip(), Q("倍(新幹線のぞみ:東京-博多表定速度)"));
  // A pick with the keyboard is a selection change too.
  form.UnitCombo(0).setFocus();
  QTest::keyClick(&form.UnitCombo(0), Qt::Key_Down);
  // The first list stood on entry 0 after the dimension was picked, so one Down key leads to entry
  // 1.
  EXPECT_EQ(form.UnitCombo(0).toolTip(), Q(UnitNames[1][kSpeed][1]));
  // Switching the language keeps the positions and names them anew.
  QTest::mouseDClick(&form.LagPanel(), Qt::LeftButton);
  ASSERT_EQ(SettingsInForce().Language, 0);
  for (int i = 0; i < 2; ++i) {
    DropDownList& list = form.UnitCombo(i);
    ASSERT_GE(list.ListIndex(), 0);
    // The expected name is looked up by the position the list has now, so this holds wherever the
    // switch leaves the selection.
    EXPECT_EQ(list.toolTip(), Q(UnitNames[0][kSpeed][static_cast<std::size_t>(list.ListIndex())]))
        << i;
  }
}

// The names a screen reader gets for the objects that label `control`.
QStringList LabelledBy(QWidget& control) {
  QStringList names;
  QAccessibleInterface* object = QAccessible::queryAccessibleInterface(&control);
  for (const auto& relation : object->relations(QAccessible::Label)) {
    names << relation.first->text(QAccessible::Name);
  }
  return names;
}

TEST_F(MainFormTest, ScreenReadersHearEachListAndBoxByItsLabelAndThePanelsState) {
  struct Round {
    int language;
    const char* panel;
    std::array<const char*, 2> values;
    std::array<const char*, 2> units;
  };
  const Round rounds[] = {
      {0,
       "US",
       {"Value 1 (Alt+1)", "Value 2 (Alt+2)"},
       {"unit of the first value", "unit of the second value"}},
      {1, "JP", {"1番目の値 (Alt+1)", "2番目の値 (Alt+2)"}, {"1番目の値の単位", "2番目の値の単位"}},
  };
  for (const Round& r : rounds) {
    // The fixture starts in Japanese, so the double-click of the first round leads to English.
    QTest::mouseDClick(&form.LagPanel(), Qt::LeftButton);
    ASSERT_EQ(SettingsInForce().Language, r.language);
    SCOPED_TRACE(r.panel);
    for (std::size_t i = 0; i < 2; ++i) {
      const int box = static_cast<int>(i);
      // One name and no more: a second label tied to the same control would make a reader speak
      // both.
      EXPECT_EQ(LabelledBy(form.ValText(box)), QStringList{Q(r.values[i])});
      EXPECT_EQ(LabelledBy(form.UnitCombo(box)), QStringList{Q(r.units[i])});
      EXPECT_EQ(
          QAccessible::queryAccessibleInterface(&form.ValText(box))->text(QAccessible::Accelerator),
          QKeySequence(Qt::ALT | (box == 0 ? Qt::Key_1 : Qt::Key_2)).toString());
    }
    // A value box's text is one run of attributes from wherever a reader
    // asks, so that the reader reads it whole.
    for (const char* value : {"5", "8.04672", "1e39"}) {
      form.ValText(0).setText(Q(value));
      QAccessibleTextInterface* text =
          QAccessible::queryAccessibleInterface(&form.ValText(0))->textInterface();
      ASSERT_NE(text, nullptr);
      // These values are plain ASCII, so their number of bytes is also the number of characters.
      const int length = static_cast<int>(std::string_view(value).size());
      // The first character, the last one and the place behind it, where the cursor stands after
      // typing. For "8.04672" these are 0, 6 and 7, and from each the run must be 0 to 7.
      for (int offset : {0, length - 1, length}) {
        // Set to -1 so that a call which leaves them alone cannot pass for one that reports a run.
        int start = -1, end = -1;
        EXPECT_EQ(text->attributes(offset, &start, &end), QString());
        EXPECT_EQ(start, 0) << value << " at " << offset;
        EXPECT_EQ(end, length) << value << " at " << offset;
      }
      EXPECT_EQ(text->text(0, text->characterCount()), Q(value));
    }
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(&form.LagPanel());
    // The name stays the word for language and the state is the value, so a reader can speak both.
    EXPECT_EQ(panel->text(QAccessible::Name), Q(r.language == 0 ? "language" : "言語"));
    EXPECT_EQ(panel->text(QAccessible::Value), Q(r.panel));
  }

  // The labels that only carry an access key or a caption are not read on
  // their own; every other control is there, reachable both ways.
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
  QStringList children;
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* child = window->child(i);
    ASSERT_NE(child, nullptr);
    // A reader walks down by index and back up by parent, so both ways have to agree for each
    // child.
    EXPECT_EQ(window->indexOfChild(child), i);
    EXPECT_EQ(child->parent(), window);
    children << child->object()->objectName();
  }
  // The order counts as well as the names. A control added to the window needs its place here.
  const QStringList expected = {"ExpLabel(0)",  "LagFrame(0)",  "LagFrame(1)", "DimCombo",
                                "ValText(0)",   "UnitCombo(0)", "Conversion",  "ValText(1)",
                                "UnitCombo(1)", "LagPanel",     "VerInfo",     "HelpAlias",
                                "Swap",         "AllUnits",     "ModeLabel",   "Announcer"};
  EXPECT_EQ(children, expected);
  // The label still has an accessible object of its own, but the window must not count it among
  // its children.
  EXPECT_EQ(window->indexOfChild(QAccessible::queryAccessibleInterface(&form.HideLabel(0))), -1);
}

TEST_F(MainFormTest, QtsOwnTextsFollowTheLanguage) {
  // The value box's standard menu, its first item being Undo.
  auto firstMenuItem = [&] {
    // The caller owns this menu. It is built anew on each call, so its texts are those of the
    // language in force at that moment.
    std::unique_ptr<QMenu> menu(form.ValText(0).createStandardContextMenu());
    return menu->actions().value(0)->text();
  };
  InEnglish();
  // Only the beginning is compared, because Qt may put the shortcut after the item's name.
  EXPECT_TRUE(firstMenuItem().startsWith(QStringLiteral("&Undo"))) << firstMenuItem().toStdString();
  QTest::mouseDClick(&form.LagPanel(), Qt::LeftButton);
  ASSERT_EQ(SettingsInForce().Language, 1);
  EXPECT_TRUE(firstMenuItem().startsWith(Q("元に戻す"))) << firstMenuItem().toStdString();
  // A text from another part of Qt, to show that the translation is not limited to the value box's
  // menu.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), Q("キャンセル"));
  // Going back matters as much: the Japanese texts have to be given up again, not just loaded.
  QTest::mouseDClick(&form.LagPanel(), Qt::LeftButton);
  ASSERT_EQ(SettingsInForce().Language, 0);
  EXPECT_TRUE(firstMenuItem().startsWith(QStringLiteral("&Undo"))) << firstMenuItem().toStdString();
}

TEST_F(MainFormTest, ReportDescribesTheErrorInTheWindowsLanguage) {
  for (int language : {1, 0}) {
    SettingsInForce().Language = static_cast<std::int16_t>(language);
    form.ApplyLanguage();
    ChooseUnits(language == 0 ? "miles" : "ﾏｲﾙ", language == 0 ? "m(meter)" : "ﾒｰﾄﾙ");
    // Each language must give exactly one report, so the one from the round before is dropped.
    messages.Clear();
    Type(0, "1e39");
    PressEnter(form.ValText(0));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text,
              language == 0 ? "Error No. 6\rError Message : Overflow"
                            : "Error No. 6\rError Message : オーバーフローしました。");
  }
}

TEST_F(MainFormTest, LanguagePanelAndIconButtonsLookAsIntended) {
  const QFont panelFont = form.LagPanel().font();
  EXPECT_TRUE(panelFont.bold());
  EXPECT_EQ(panelFont.pointSizeF(), 12);
  EXPECT_EQ(form.LagPanel().palette().color(QPalette::WindowText), QColor(0, 0, 255));
  // The panel takes its width from the version button, 3 pixels less, and its height is fixed at
  // 14.
  EXPECT_EQ(form.LagPanel().size(), QSize(form.VerInfo().width() - 3, 14));
  EXPECT_EQ(form.LagFrame(0).BorderRole(), QPalette::Dark);
  EXPECT_EQ(form.LagFrame(1).BorderRole(), QPalette::Light);
  for (IconButton* button : {&form.VerInfo(), &form.HelpAlias()}) {
    EXPECT_EQ(button->Picture().size(), QSize(32, 32));
    EXPECT_EQ(button->width(), button->height());
    // Just the Tab part of the policy is ruled out; taking the focus by a click is left open.
    EXPECT_FALSE(button->focusPolicy() & Qt::TabFocus) << "no tab stop";
  }
  EXPECT_TRUE(form.Conversion().font().bold());
}

TEST_F(MainFormTest, BuiltInTheExpectedFaceItLoadsToTheSameFontsAndPlacesAsBuiltWithout) {
  const std::string face = MainForm::ExpectedUiFace(QueryPlatformVersion());
  // The face is foretold from the platform alone, before a form exists, and must be the one the
  // loaded form chose. Otherwise building with it ahead of loading would gain nothing.
  EXPECT_EQ(face, form.InterfaceFont().name);
  // Both loaded from the settings file the fixture's load wrote, neither shown.
  ProgramState plainState;
  MainForm plain(plainState.SettingsInForce());
  ASSERT_FALSE(MainForm_Load(plain, plainState).has_value());
  ProgramState builtState;
  // Fontconfig's configuration loaded again on the state's thread meanwhile
  // (asked twice: one thread), as the program's start does.
  builtState.LoadFontConfigurationAhead();
  builtState.LoadFontConfigurationAhead();
  MainForm built(builtState.SettingsInForce(), face);
  ASSERT_FALSE(MainForm_Load(built, builtState).has_value());

  EXPECT_EQ(built.InterfaceFont().name, plain.InterfaceFont().name);
  EXPECT_EQ(built.InterfaceFont().textHeight, plain.InterfaceFont().textHeight);
  EXPECT_EQ(built.font(), plain.font());
  EXPECT_EQ(built.geometry(), plain.geometry());
  const QList<QWidget*> expected = plain.findChildren<QWidget*>();
  const QList<QWidget*> controls = built.findChildren<QWidget*>();
  // The controls are compared pair by pair, so a different number has to end the test before the
  // loop.
  ASSERT_EQ(controls.size(), expected.size());
  for (qsizetype i = 0; i < controls.size(); ++i) {
    SCOPED_TRACE(expected[i]->objectName().toStdString() + " " +
                 expected[i]->metaObject()->className());
    // The names must match before fonts and places are compared, or two unrelated controls would
    // be held against each other.
    ASSERT_EQ(controls[i]->objectName(), expected[i]->objectName());
    EXPECT_EQ(controls[i]->font(), expected[i]->font());
    EXPECT_EQ(controls[i]->geometry(), expected[i]->geometry());
  }
}

// Counts the font changes a window and its controls are told of.
class FontChangeCounter : public QObject {
 public:
  explicit FontChangeCounter(QWidget& window) {
    window.installEventFilter(this);
    // Watches the controls that exist now; one created later is not counted. It is therefore set
    // up after the form is built, which also leaves out the font changes made while building.
    for (QWidget* control : window.findChildren<QWidget*>()) control->installEventFilter(this);
  }
  int changes = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FontChange) ++changes;
    // False lets the event go on to its widget, so counting does not alter what the form does.
    return false;
  }
};

TEST_F(MainFormTest, ChoosingTheFaceItWasBuiltInLaysNothingOutAgain) {
  const PlatformVersionRecord platform = QueryPlatformVersion();
  ProgramState builtState;
  MainForm built(builtState.SettingsInForce(), MainForm::ExpectedUiFace(platform));
  FontChangeCounter builtChanges(built);
  built.ChooseUiFont(platform);
  // With the right face from the start, choosing it again must not send a single font change,
  // since each one may cause new layout.
  EXPECT_EQ(builtChanges.changes, 0);

  ProgramState plainState;
  MainForm plain(plainState.SettingsInForce());
  FontChangeCounter plainChanges(plain);
  plain.ChooseUiFont(platform);
  // The counterpart shows that the counter works: a zero above would mean little if this form gave
  // zero too.
  EXPECT_GT(plainChanges.changes, 10) << "built in the application's font, every control changes";
  EXPECT_EQ(built.InterfaceFont().name, plain.InterfaceFont().name);
}

TEST_F(MainFormTest, JapaneseTextIsDrawnWithAFaceThatHasIt) {
  ASSERT_TRUE(HasFontFace(form.InterfaceFont().name)) << form.InterfaceFont().name;
  EXPECT_FLOAT_EQ(form.InterfaceFont().size, 10);
  EXPECT_GT(form.InterfaceFont().textHeight, 0);
  const QString japanese = Q("ﾒｰﾄﾙ長さ次元換算");
  QWidget* const controls[] = {&form.ExpLabel(0),  &form.DimCombo(),   &form.ValText(0),
                               &form.UnitCombo(1), &form.Conversion(), &form.LagPanel()};
  for (QWidget* control : controls) {
    const QFontMetrics metrics(control->font());
    // Checked by whole code points, and in the font each control really uses, since a control may
    // have its own size or weight.
    for (uint code : japanese.toUcs4()) {
      EXPECT_TRUE(metrics.inFontUcs4(code))
          << control->objectName().toStdString() << " lacks U+" << std::hex << code;
    }
  }
}

// Records the main window's pointer whenever a report is shown.
class PointerWatchingBox : public MessageBoxService {
 public:
  // Takes the reports from the moment it is built until it is destroyed, in place of the fixture's
  // scripted box. The form is passed in and must outlive this object.
  explicit PointerWatchingBox(MainForm& form) : form_(form) { SetMessageBoxService(this); }
  ~PointerWatchingBox() override { SetMessageBoxService(nullptr); }
  MessageResult Show(std::string_view text, std::string_view, MessageButtons) override {
    // The text comes as a view, so it is copied to be still there after the call returns.
    texts.emplace_back(text);
    pointers.push_back(MousePointerOf(form_));
    // A value box has a text cursor of its own, so the window's pointer does not show what the
    // user sees over the box.
    boxCursors.push_back(form_.ValText(0).cursor().shape());
    return MessageResult::kOk;
  }
  int Language() const override { return form_.ShownLanguage(); }
  std::vector<std::string> texts;
  std::vector<MousePointer> pointers;
  std::vector<Qt::CursorShape> boxCursors;

 private:
  MainForm& form_;
};

// An input beyond the range, or a result beyond it (1E+30 light-years in
// metres, 3e37 km in metres), in either language: one report, then 0 in the
// result, never the input unconverted.
TEST_F(MainFormTest, ValueBeyondTheRangeIsReportedOnceThenEmptyUnderTheHourglass) {
  // Positions in the length lists, used in both languages, so the two lists must agree at these
  // places.
  constexpr int kMetre = 0, kKiloMetres = 1, kMiles = 7, kLightYear = 17;
  const struct {
    int from, to;
    const char* input;
  } cases[] = {
      {kMiles, kMetre, "1e39"},
      {kMiles, kMetre, "1e400"},
      {kLightYear, kMetre, "1E+30"},
      {kKiloMetres, kMetre, "3e37"},
  };
  for (const std::int16_t language : {std::int16_t{0}, std::int16_t{1}}) {
    SettingsInForce().Language = language;
    form.ApplyLanguage();
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.input << ", language " << language);
      // The units are set before the watching box exists, so what it records comes from the typing
      // and the Enter alone.
      form.UnitCombo(0).SetListIndex(c.from);
      form.UnitCombo(1).SetListIndex(c.to);
      // A new one for each case, so that exactly one recorded text means one report for this
      // conversion.
      PointerWatchingBox box(form);
      Type(0, c.input);
      PressEnter(form.ValText(0));
      ASSERT_EQ(box.texts.size(), 1u);
      EXPECT_EQ(box.texts[0].rfind("Error No. 6", 0), 0u) << box.texts[0];
      // Recorded inside Show, so the report comes while the conversion is still under way and the
      // pointer not yet put back.
      EXPECT_EQ(box.pointers[0], MousePointer::kHourglass);
      EXPECT_EQ(box.boxCursors[0], Qt::WaitCursor) << "over the value box too";
      // The result box ends up empty and the input stays as typed, so the user can correct it.
      EXPECT_EQ(Text(1), "");
      EXPECT_EQ(Text(0), c.input);
      // After the report both pointers must be the usual ones again: the error path has to restore
      // them just as a normal end does.
      EXPECT_EQ(MousePointerOf(form), MousePointer::kDefault);
      EXPECT_EQ(form.ValText(0).cursor().shape(), Qt::IBeamCursor);
    }
  }
}

TEST_F(MainFormTest, NumbersIgnoreTheUsersLocale) {
  // German writes a comma for the decimal point. Read by that locale, "1.5" would not be one and a
  // half, while the right result is 1.5 * 1609.344 = 2414.016.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  InEnglish();
  ChooseUnits("miles", "m(meter)");
  Type(0, "1.5");
  PressEnter(form.ValText(0));
  // The default locale belongs to the whole process, so it is put back at once and later tests do
  // not inherit it.
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(Text(1), "2414.016");
}

TEST_F(MainFormTest, ButtonsAndCloseReachWhatStartUpPlugsIn) {
  std::vector<std::string> calls;
  auto record = [&](const char* what) {
    // `what` is copied because the handler runs long after this call has returned; `calls` is
    // shared by reference so that the order of the handlers can be seen.
    return [&calls, this, what] {
      calls.push_back(std::string(what) +
                      (MousePointerOf(form) == MousePointer::kHourglass ? " busy" : " idle"));
    };
  };
  form.OnVerInfoClicked(record("version"));
  form.OnHelpAliasClicked(record("help"));
  form.OnCloseRequested(record("close"));
  QTest::mouseClick(&form.VerInfo(), Qt::LeftButton);
  QTest::mouseClick(&form.HelpAlias(), Qt::LeftButton);
  EXPECT_TRUE(form.close()) << "a close is never refused";
  // The order and the pointer are both part of the rule: the version and help handlers run under
  // the hourglass, the close handler does not.
  EXPECT_EQ(calls, (std::vector<std::string>{"version busy", "help busy", "close idle"}));
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace taz

// The toolkit layer where it differs from plain Qt: lists that stay empty,
// positions that run the Click handler, key codes handlers can change,
// input-method text, outer geometry in twips with and without a frame, the
// window's own busy pointer, faces the font database must know, and the
// message box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <vector>

#include "app/errors.h"
#include "app/settings_record.h"
#include "ui/toolkit/drop_down_list.h"
#include "ui/toolkit/font_face.h"
#include "ui/toolkit/mouse_pointer.h"
#include "ui/toolkit/outer_geometry.h"
#include "ui/toolkit/platform_version.h"
#include "ui/toolkit/qt_message_box.h"
#include "ui/toolkit/text_box.h"
#include "ui/toolkit/twips.h"

namespace taz {
namespace {

// Runs the action and turns a thrown Failure into its number; 0 means that nothing was thrown.
// Comparing the result with 380 therefore catches a call that wrongly succeeds as well as one that
// fails with another number. An exception of another type passes through and fails the test.
int ErrorNumberOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Failure& failure) {
    return failure.number();
  }
  return 0;
}

// A key as the platform delivers it: key, modifiers and the text it carries.
struct KeyStroke {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* text;  // UTF-8
};

// Sends a press and a release with the text given explicitly. QTest::keyClick would derive the
// text from the key, so it could not deliver Alt+X carrying the text "x", which several tests
// below need.
void Strike(QWidget* widget, const KeyStroke& k) {
  QTest::sendKeyEvent(QTest::Click, widget, k.key, QString::fromUtf8(k.text), k.modifiers);
}

// --- Drop-down list -------------------------------------------------------

struct ListWithClicks {
  DropDownList list;
  // Filled by the handler, which reads the position back from the list instead of receiving it, so
  // an entry shows what a handler can rely on at that moment.
  std::vector<int> positionsSeen;  // the position each Click handler run saw

  // The entries go in before the handler is set, so filling the list leaves no trace in
  // positionsSeen. The handler captures `this`, so the object must stay where it was constructed
  // and must not be copied.
  explicit ListWithClicks(int entries) {
    for (int i = 0; i < entries; ++i) list.AddItem(i % 2 ? "ﾒｰﾄﾙ" : "miles");
    list.OnClick([this] { positionsSeen.push_back(list.ListIndex()); });
  }
};

TEST(DropDownListTest, StaysWithoutSelectionWhileEntriesAreAppendedAndAfterClear) {
  ListWithClicks fixture(0);
  EXPECT_EQ(fixture.list.ListIndex(), -1);
  // Checked after each entry because a plain QComboBox selects the first item inserted into an
  // empty box by itself, moving from -1 to 0.
  for (int i = 0; i < 3; ++i) {
    fixture.list.AddItem("entry");
    EXPECT_EQ(fixture.list.ListIndex(), -1) << "after entry " << i;
  }
  EXPECT_EQ(fixture.list.ListCount(), 3);
  fixture.list.SetListIndex(2);
  // Position 2 is selected at this point, so Clear moves the list back to -1. That move runs no
  // handler: positionsSeen holds just the 2 from SetListIndex.
  fixture.list.Clear();
  EXPECT_EQ(fixture.list.ListIndex(), -1);
  fixture.list.AddItem("again");
  EXPECT_EQ(fixture.list.ListIndex(), -1);
  EXPECT_EQ(fixture.positionsSeen, std::vector<int>{2}) << "only the set position clicks";
}

TEST(DropDownListTest, SettingThePositionRunsClickInsideTheCallAlsoWhenUnchanged) {
  ListWithClicks fixture(3);
  fixture.list.SetListIndex(1);
  EXPECT_EQ(fixture.positionsSeen, std::vector<int>{1});
  // Qt's own currentIndexChanged signal stays silent when the index is the same. Here the second 1
  // must run the handler again, and removing the selection with -1 must run it too, which gives 1,
  // 1, -1.
  fixture.list.SetListIndex(1);
  fixture.list.SetListIndex(-1);
  EXPECT_EQ(fixture.positionsSeen, (std::vector<int>{1, 1, -1}));
}

TEST(DropDownListTest, PositionOutsideTheListFailsWith380AndChangesNothing) {
  ListWithClicks fixture(3);
  fixture.list.SetListIndex(0);
  fixture.positionsSeen.clear();
  // With three entries the accepted positions run from -1 to 2, so -2 and 3 are the nearest values
  // outside. Each must raise 380, leave position 0 selected and run no handler.
  for (int position : {-2, 3, 99, std::numeric_limits<int>::min()}) {
    EXPECT_EQ(ErrorNumberOf([&] { fixture.list.SetListIndex(position); }), 380) << position;
    EXPECT_EQ(fixture.list.ListIndex(), 0) << position;
  }
  EXPECT_TRUE(fixture.positionsSeen.empty());
  // An empty list has no position 0, so the range check has to follow the current number of
  // entries.
  ListWithClicks empty(0);
  EXPECT_EQ(ErrorNumberOf([&] { empty.list.SetListIndex(0); }), 380);
}

TEST(DropDownListTest, UserPickWithTheKeyboardRunsTheSameHandler) {
  ListWithClicks fixture(3);
  fixture.list.SetListIndex(0);
  fixture.positionsSeen.clear();
  // The position changes through key events here, not through SetListIndex. Starting from 0, two
  // Down keys must give one handler run each, at 1 and then at 2.
  QTest::keyClick(&fixture.list, Qt::Key_Down);
  QTest::keyClick(&fixture.list, Qt::Key_Down);
  EXPECT_EQ(fixture.positionsSeen, (std::vector<int>{1, 2}));
}

// Typing a letter picks the next entry that starts with it; the same letter
// with Alt or Ctrl is no typing and picks nothing.
TEST(DropDownListTest, OnlyTypedLettersPickAnEntry) {
  DropDownList list;
  for (const char* name : {"feet", "miles", "metres"}) list.AddItem(name);
  // Position 0 is "feet", and both other entries start with "m". The two combinations carry "m" as
  // their text, so a search going by the text alone would already move. The plain letter then
  // picks "miles" at 1, the next match after the current entry.
  list.SetListIndex(0);
  Strike(&list, {Qt::Key_M, Qt::AltModifier, "m"});
  Strike(&list, {Qt::Key_M, Qt::ControlModifier | Qt::AltModifier, "m"});
  EXPECT_EQ(list.ListIndex(), 0);
  Strike(&list, {Qt::Key_M, Qt::NoModifier, "m"});
  EXPECT_EQ(list.ListIndex(), 1);
}

TEST(DropDownListTest, KeyPressHandlerSeesEnterAsThirteen) {
  DropDownList list;
  list.AddItem("a");
  std::vector<int> seen;
  list.OnKeyPress([&](int& code) { seen.push_back(code); });
  QTest::keyClick(&list, Qt::Key_Return);
  // The keypad's Enter is a different Qt key from Return, yet handlers must be able to test for
  // the single code 13.
  QTest::keyClick(&list, Qt::Key_Enter, Qt::KeypadModifier);
  QTest::keyClick(&list, Qt::Key_Up);  // types no character
  EXPECT_EQ(seen, (std::vector<int>{13, 13}));
}

// --- Text box -------------------------------------------------------------

TEST(TextBoxTest, KeyPressHandlerSeesTheCodeOfEveryCharacterKey) {
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // For the handler, a key without a character means no call at all, not a call with code 0. The
    // loop turns 0 into an empty list of codes to check exactly that.
    int expected;  // 0: the handler is not called
  };
  const Case cases[] = {
      {"digit", Qt::Key_5, Qt::NoModifier, '5'},
      {"letter", Qt::Key_A, Qt::NoModifier, 'a'},
      {"Enter", Qt::Key_Return, Qt::NoModifier, 13},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 13},
      {"Backspace", Qt::Key_Backspace, Qt::NoModifier, 8},
      {"Escape", Qt::Key_Escape, Qt::NoModifier, 27},
      {"arrow", Qt::Key_Left, Qt::NoModifier, 0},
      {"Delete", Qt::Key_Delete, Qt::NoModifier, 0},
      {"function key", Qt::Key_F5, Qt::NoModifier, 0},
      {"Alt combination", Qt::Key_X, Qt::AltModifier, 0},
  };
  for (const Case& c : cases) {
    // Each case gets a new box and a new list of codes, so nothing typed or recorded by one case
    // can reach the next.
    TextBox box;
    std::vector<int> seen;
    box.OnKeyPress([&](int& code) { seen.push_back(code); });
    QTest::keyClick(&box, c.key, c.modifiers);
    const std::vector<int> expected =
        c.expected ? std::vector<int>{c.expected} : std::vector<int>{};
    EXPECT_EQ(seen, expected) << c.name;
  }
}

// Alt, Ctrl and Meta combinations that are no shortcut type nothing, the
// way Qt on X11 delivers them (with the letter as their text); AltGr is not
// Alt, and neither Shift nor an input method is a combination.
TEST(TextBoxTest, CombinationsTypeNothingButAltGrAndShiftDo) {
  struct Case {
    const char* name;
    std::vector<KeyStroke> keys;
    const char* expectedText;
    // Kept apart from the expected text because the two can differ: Ctrl+B reaches the handler as
    // code 2 but leaves the box empty.
    std::vector<int> seen;  // what the KeyPress handler saw
  };
  const Case cases[] = {
      {"Alt+letter", {{Qt::Key_X, Qt::AltModifier, "x"}}, "", {}},
      {"Alt+Shift+letter", {{Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier, "X"}}, "", {}},
      {"Ctrl+Alt+letter", {{Qt::Key_X, Qt::ControlModifier | Qt::AltModifier, "x"}}, "", {}},
      {"Ctrl+digit", {{Qt::Key_5, Qt::ControlModifier, "5"}}, "", {}},
      {"Ctrl+Alt+digit", {{Qt::Key_5, Qt::ControlModifier | Qt::AltModifier, "5"}}, "", {}},
      {"Meta+letter", {{Qt::Key_X, Qt::MetaModifier, "x"}}, "", {}},
      {"Ctrl+letter gives its control code", {{Qt::Key_B, Qt::ControlModifier, "\x02"}}, "", {2}},
      {"AltGr as X11 delivers it",
       {{Qt::Key_AltGr, Qt::NoModifier, ""}, {Qt::Key_At, Qt::GroupSwitchModifier, "@"}},
       "@",
       {'@'}},
      {"AltGr+Shift",
       {{Qt::Key_unknown, Qt::GroupSwitchModifier | Qt::ShiftModifier, "€"}},
       "€",
       {0x20AC}},
      {"Shift+letter", {{Qt::Key_A, Qt::ShiftModifier, "A"}}, "A", {'A'}},
      {"keypad digit", {{Qt::Key_7, Qt::KeypadModifier, "7"}}, "7", {'7'}},
  };
  for (const Case& c : cases) {
    TextBox box;
    std::vector<int> seen;
    box.OnKeyPress([&](int& code) { seen.push_back(code); });
    for (const KeyStroke& k : c.keys) Strike(&box, k);
    EXPECT_EQ(box.Text(), c.expectedText) << c.name;
    EXPECT_EQ(seen, c.seen) << c.name;
    // The rule a list's search goes by.
    const KeyStroke& last = c.keys.back();
    // Feeds the last key of the case to TypedText directly. Comparing its result with the whole
    // expected text works because no case types anything before its last key; the AltGr press that
    // comes first carries no text. A new case that types two characters would break this
    // comparison.
    const QKeyEvent event(QEvent::KeyPress, last.key, last.modifiers, QString::fromUtf8(last.text));
    EXPECT_EQ(TypedText(event).toStdString(), c.expectedText) << c.name;
  }
}

TEST(TextBoxTest, CombinationsKeepTheBoxsOwnCommandsAndInputMethodsStillType) {
  TextBox box;
  // A handler that changes nothing is set so that the editing commands are tried with key codes
  // passing through it. Ctrl+A, for example, must still select everything although it also carries
  // the control character 1.
  box.OnKeyPress([](int&) {});
  box.SetText("12 34");
  Strike(&box, {Qt::Key_A, Qt::ControlModifier, "\x01"});  // select all
  EXPECT_EQ(box.SelLength(), 5);
  Strike(&box, {Qt::Key_Left, Qt::ControlModifier, ""});  // word by word
  EXPECT_EQ(box.SelStart(), 3);
  // Selects "12". Cutting it leaves " 34" with the cursor at 0, and pasting restores "12 34" with
  // the cursor at 2. That is where the committed "５" goes in. The order of the steps matters,
  // since each one starts from the cursor and the clipboard left by the one before.
  box.SetSelection(0, 2);
  Strike(&box, {Qt::Key_X, Qt::ControlModifier, "\x18"});  // cut
  EXPECT_EQ(box.Text(), " 34");
  Strike(&box, {Qt::Key_V, Qt::ControlModifier, "\x16"});  // paste
  EXPECT_EQ(box.Text(), "12 34");
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("５"));
  QApplication::sendEvent(&box, &commit);
  EXPECT_EQ(box.Text(), "12５ 34");  // at the cursor, after the pasted text
}

TEST(TextBoxTest, HandlerCanReplaceOrDiscardTheCharacter) {
  TextBox box;
  // The handler gets the code by reference, and what it leaves there is what the box acts on; 0
  // discards the key. Typing "axa1x" therefore gives b, nothing, b, 1, nothing, which is "bb1".
  box.OnKeyPress([](int& code) {
    if (code == 'a') code = 'b';
    if (code == 'x' || code == 8 || code == 13) code = 0;
  });
  QTest::keyClicks(&box, "axa1x");
  EXPECT_EQ(box.Text(), "bb1");
  QTest::keyClick(&box, Qt::Key_Backspace);
  EXPECT_EQ(box.Text(), "bb1") << "a discarded Backspace deletes nothing";
  // Replacement also works from a character to a command: the digit becomes code 8, so the box
  // deletes the "1" already there instead of adding another.
  box.OnKeyPress([](int& code) {
    if (code == '1') code = 8;  // typing 1 deletes instead
  });
  QTest::keyClick(&box, Qt::Key_1);
  EXPECT_EQ(box.Text(), "bb");
}

TEST(TextBoxTest, InputMethodTextGoesThroughTheKeyPressHandlerCharacterByCharacter) {
  TextBox box;
  std::vector<int> seen;
  box.OnKeyPress([&](int& code) {
    seen.push_back(code);
    if (code == 0x3055) code = 0;  // discard "さ"
  });
  // Text being composed may still change or be dropped, so the handler must not see it. It runs
  // when the input method commits the text.
  QInputMethodEvent preedit(QStringLiteral("ながさ"), {});
  QApplication::sendEvent(&box, &preedit);
  EXPECT_TRUE(seen.empty()) << "text still being composed is not typed yet";

  QInputMethodEvent commit;
  // One commit carries three characters, and the handler must run for each in order. It sets the
  // middle one to 0, so "長さ５" arrives as "長５", which shows that discarding one character keeps the
  // rest of the commit.
  commit.setCommitString(QStringLiteral("長さ５"));
  QApplication::sendEvent(&box, &commit);
  EXPECT_EQ(seen, (std::vector<int>{0x9577, 0x3055, 0xFF15}));
  EXPECT_EQ(box.Text(), "長５");
}

TEST(TextBoxTest, GotFocusRunsForKeyboardAndMouseFocus) {
  QWidget window;
  auto* first = new QLineEdit(&window);
  auto* box = new TextBox(&window);
  // Both children start at the window's top left corner. Moving the box down keeps them from
  // overlapping, so each can be clicked on its own.
  box->move(0, 40);
  int calls = 0;
  box->OnGotFocus([&] { ++calls; });
  window.show();
  window.activateWindow();
  // A widget gets the keyboard focus only while its window is active, so the focus steps below
  // depend on this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  first->setFocus();
  QTest::keyClick(first, Qt::Key_Tab);
  EXPECT_TRUE(box->hasFocus());
  EXPECT_EQ(calls, 1);
  // The focus has to leave the box first. A click on a box that already has it would bring no new
  // focus event, and the count would stay at 1.
  first->setFocus();
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_EQ(calls, 2);
}

TEST(TextBoxTest, SelectionStartAndLengthCountCharacters) {
  TextBox box;
  // Four characters but eight bytes in UTF-8, as each of the two Japanese characters takes three.
  // Start 1 and length 2 must pick "さ1", which counting in bytes would not give.
  box.SetText("長さ12");
  box.SetSelection(1, 2);
  EXPECT_EQ(box.SelStart(), 1);
  EXPECT_EQ(box.SelLength(), 2);
  EXPECT_EQ(box.selectedText(), QStringLiteral("さ1"));
  // A length past the end is cut to what is there, here 4, without an error. A length of 0, tried
  // next, just places the cursor.
  box.SetSelection(0, 99);
  EXPECT_EQ(box.SelLength(), 4);
  box.SetSelection(2, 0);
  EXPECT_EQ(box.SelStart(), 2);
  EXPECT_EQ(box.SelLength(), 0);
}

// --- Twips and the outer geometry -----------------------------------------

TEST(TwipsTest, FifteenTwipsPerPixelAtNinetySixDotsPerInch) {
  // The figures below hold only at this resolution: an inch has 1440 twips, and 1440 / 96 = 15.
  // Stopping here makes a differently configured screen show up as such and not as a conversion
  // error.
  ASSERT_DOUBLE_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInchX(), 96.0);
  EXPECT_FLOAT_EQ(TwipsPerPixelX(), 15);
  EXPECT_FLOAT_EQ(TwipsPerPixelY(), 15);
  // 6225 / 15 = 415.
  EXPECT_EQ(PixelsX(6225), 415);
  EXPECT_FLOAT_EQ(ScreenWidthTwips(),
                  static_cast<float>(QGuiApplication::primaryScreen()->geometry().width()) * 15);
}

// All four values are in twips and describe the outer window, frame included. They are floats
// because a stored value need not be a whole number of pixels.
struct Placement {
  float width, height, left, top;
};

std::ostream& operator<<(std::ostream& out, const Placement& p) {
  return out << p.width << " x " << p.height << " at " << p.left << ", " << p.top;
}

// Compares exactly, without a tolerance: a value that shifts slightly on each run would add up
// over many starts.
bool operator==(const Placement& a, const Placement& b) {
  return a.width == b.width && a.height == b.height && a.left == b.left && a.top == b.top;
}

// Applies `p` to a hidden window, shows it, and reads the geometry back.
Placement ApplyShowCollect(const Placement& p, Qt::WindowFlags flags, QMargins* frameSeen) {
  // The window lives only for this call, so each call stands for a separate run of the program and
  // nothing but the returned values carries over.
  QWidget window(nullptr, flags);
  OuterGeometry geometry(window);
  geometry.SetWidth(p.width);
  geometry.SetHeight(p.height);
  geometry.SetLeft(p.left);
  geometry.SetTop(p.top);
  window.show();
  // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to return
  // one.
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The frame becomes known only once the window is shown, so pending events are handled before
  // the frame and the geometry are read.
  QCoreApplication::processEvents();
  if (frameSeen) *frameSeen = geometry.Frame();
  return {geometry.Width(), geometry.Height(), geometry.Left(), geometry.Top()};
}

TEST(OuterGeometryTest, GeometryAppliedBeforeShowingComesBackUnchangedRunAfterRun) {
  // The third entry shows why reading pixels back is not enough: 9001.5 / 15 is 600.1, and 600
  // whole pixels would come back as 9000. The value given has to be remembered. The last entry
  // starts 20 pixels left of the screen and must not be pulled back in.
  const Placement placements[] = {
      {6225, 2850, 1005, 1215},  // the defaults
      {4000, 3000, 0, 0},
      {9001.5f, 4321, 1507, 777},  // not whole pixels
      {3000, 1500, -300, 60},      // partly off the left edge
  };
  struct Frame {
    const char* name;
    Qt::WindowFlags flags;
    bool framed;
  };
  const Frame frames[] = {{"framed", Qt::Window, true},
                          {"frameless", Qt::Window | Qt::FramelessWindowHint, false}};
  for (const Frame& frame : frames) {
    for (const Placement& start : placements) {
      Placement applied = start;
      for (int run = 1; run <= 3; ++run) {
        QMargins seen;
        const Placement collected = ApplyShowCollect(applied, frame.flags, &seen);
        // Compared with the first values and not with those of the previous run, so a small change
        // in any run is caught.
        EXPECT_EQ(collected, start) << frame.name << ", run " << run;
        // Confirms that the framed window really got a frame. Without one, the framed cases would
        // pass without testing how the frame is accounted for.
        EXPECT_EQ(!seen.isNull(), frame.framed) << frame.name << ": the platform's frame";
        applied = collected;
      }
    }
  }
}

// WINDOW_HEIGHT=250000 is 16667 pixels: the window opens as tall as the
// screen lets it, and that is the size kept.
TEST(OuterGeometryTest, ASizeLargerThanTheScreenOpensAtTheScreensSize) {
  QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
  OuterGeometry geometry(window);
  const QSize room = window.screen()->availableGeometry().size();
  geometry.SetWidth(250000);
  geometry.SetHeight(250000);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  EXPECT_EQ(window.frameGeometry().size(), room);
  // The value read back is the screen's width in twips, not the 250000 given. A size the window
  // could not take is replaced by the real one, unlike a value that was merely rounded to whole
  // pixels.
  EXPECT_FLOAT_EQ(geometry.Width(), static_cast<float>(room.width()) * TwipsPerPixelX());
  EXPECT_FLOAT_EQ(geometry.Height(), static_cast<float>(room.height()) * TwipsPerPixelY());
}

TEST(OuterGeometryTest, OnlyWaylandKeepsWindowsFromPlacingThemselves) {
  const struct {
    const char* platform;
    bool placesItself;
  } cases[] = {{"xcb", true}, {"offscreen", true}, {"wayland", false}, {"wayland-egl", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(WindowsPlaceThemselves(QString::fromLatin1(c.platform)), c.placesItself)
        << c.platform;
  }
}

TEST(OuterGeometryTest, AWindowThatCannotPlaceItselfKeepsThePositionGivenAndItsSize) {
  QWidget window;
  // Gives the window a known position to compare with. If the values set below were applied, it
  // would move to 67, 81, since 1005 / 15 = 67 and 1215 / 15 = 81.
  window.move(40, 30);
  // The second argument tells the geometry that this window cannot place itself, so the case can
  // be tested on a platform where windows can.
  OuterGeometry geometry(window, false);
  geometry.SetWidth(6000);
  geometry.SetHeight(3000);
  geometry.SetLeft(1005);
  geometry.SetTop(1215);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  EXPECT_EQ(window.pos(), QPoint(40, 30)) << "the position is never applied";
  // The window moved by the compositor: the position given still comes back,
  // the size is the window's own.
  window.move(200, 100);
  QCoreApplication::processEvents();
  EXPECT_FLOAT_EQ(geometry.Left(), 1005);
  EXPECT_FLOAT_EQ(geometry.Top(), 1215);
  EXPECT_FLOAT_EQ(geometry.Width(), 6000);
  EXPECT_FLOAT_EQ(geometry.Height(), 3000);
  EXPECT_EQ(window.frameGeometry().width(), 400);
}

TEST(OuterGeometryTest, OuterSizeIncludesTheFrameOnceShown) {
  QWidget window;
  OuterGeometry geometry(window);
  geometry.SetWidth(6000);
  geometry.SetHeight(3000);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  const QMargins frame = geometry.Frame();
  ASSERT_FALSE(frame.isNull());
  // The client area is smaller than the size asked for: client width and both side margins
  // together make 6000 / 15 = 400 pixels.
  EXPECT_EQ(window.width() + frame.left() + frame.right(), 400);
  EXPECT_EQ(window.height() + frame.top() + frame.bottom(), 200);
  // A later change is outer as well.
  geometry.SetWidth(7500);
  EXPECT_EQ(window.frameGeometry().width(), 500);
  EXPECT_FLOAT_EQ(geometry.Width(), 7500);
}

TEST(OuterGeometryTest, ValuesTheWindowCannotTakeFailWith380) {
  QWidget window;
  OuterGeometry geometry(window);
  // A valid width comes first, so the last check can show that the refused widths left it
  // unchanged.
  geometry.SetWidth(6000);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Covers the kinds of value to refuse: not a number, negative as a size, infinite, and finite
  // but far too large, where 1e30 does not even fit an int. A negative position as such is
  // allowed, as the placement partly off the left edge shows; only the infinite one fails here.
  const std::function<void()> settings[] = {
      [&] { geometry.SetWidth(nan); },  [&] { geometry.SetWidth(-15); },
      [&] { geometry.SetHeight(inf); }, [&] { geometry.SetHeight(1e9f); },
      [&] { geometry.SetLeft(-inf); },  [&] { geometry.SetTop(1e30f); },
  };
  for (const auto& set : settings) EXPECT_EQ(ErrorNumberOf(set), 380);
  EXPECT_FLOAT_EQ(geometry.Width(), 6000);
}

TEST(OuterGeometryTest, MinimumOuterSizeHoldsBeforeAndAfterTheFrameAppears) {
  QWidget window;
  OuterGeometry geometry(window);
  geometry.SetMinimumSize(3855, 2400);  // 257 x 160 pixels
  // 1500 twips are 100 pixels, below the minimum in both directions. The value is raised to the
  // minimum instead of failing, already while the window is hidden.
  geometry.SetWidth(1500);
  geometry.SetHeight(1500);
  EXPECT_FLOAT_EQ(geometry.Width(), 3855);
  EXPECT_FLOAT_EQ(geometry.Height(), 2400);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  // resize sets the client area, while the minimum is for the outer size. The window must stop at
  // 257 x 160 with its frame, so the client minimum has to be smaller by the frame's margins.
  window.resize(10, 10);  // the user drags it smaller
  EXPECT_EQ(window.frameGeometry().size(), QSize(257, 160));
  EXPECT_FLOAT_EQ(geometry.Width(), 3855);
}

// --- Busy pointer ---------------------------------------------------------

TEST(BusyPointerTest, HourglassCoversTheWindowAndItsControlsAndIsAlwaysRestored) {
  QWidget window;
  auto* box = new QLineEdit(&window);
  auto* button = new QPushButton(&window);
  // Starts as a value that is not null and is never dereferenced. The check for null after the
  // block can then pass only if the assignment inside it was reached.
  QCursor* overrideSeen = reinterpret_cast<QCursor*>(1);
  try {
    const BusyPointer busy(window);
    EXPECT_EQ(MousePointerOf(window), MousePointer::kHourglass);
    EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(box->cursor().shape(), Qt::WaitCursor) << "over a text box as well";
    EXPECT_EQ(button->cursor().shape(), Qt::WaitCursor);
    // Qt returns null here when no application-wide cursor is set, which shows that the busy
    // pointer was set on this window and its controls alone.
    overrideSeen = QApplication::overrideCursor();
    { const BusyPointer nested(window); }
    EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor) << "a nested handler keeps it";
    // Leaves the block by an exception, so the pointer can be restored only by the destructor of
    // `busy`. A handler that fails must not leave its window showing the hourglass.
    throw std::runtime_error("handler failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(overrideSeen, nullptr) << "the window's own pointer, not the application's";
  EXPECT_EQ(MousePointerOf(window), MousePointer::kDefault);
  EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
  // The text box gets its own I-beam back, not the window's arrow, so each control's pointer has
  // to be restored separately.
  EXPECT_EQ(box->cursor().shape(), Qt::IBeamCursor);
  EXPECT_EQ(button->cursor().shape(), Qt::ArrowCursor);
}

// --- Font faces -----------------------------------------------------------

TEST(FontFaceTest, OnlyFacesTheFontDatabaseHasAreAccepted) {
  QLabel label;
  const QString before = label.font().family();
  for (const char* face : {"No Such Face 4711", "", "ＭＳ Ｐゴシック no such"}) {
    // An unknown name must fail and must also leave the label's family as it was. Qt by itself
    // would accept the name and quietly show a substitute.
    EXPECT_EQ(ErrorNumberOf([&] { SetFontFace(label, face); }), 380) << face;
    EXPECT_EQ(label.font().family(), before) << face;
  }
  ASSERT_TRUE(HasFontFace("IPAPGothic")) << "scripts/setup.sh installs fonts-ipafont-gothic";
  // Size and weight are set before the face, so the checks below show that changing the face keeps
  // both.
  SetFontSize(label, 13);
  SetFontBold(label, true);
  SetFontFace(label, "IPAPGothic");
  EXPECT_EQ(FontFaceOf(label), "IPAPGothic");
  EXPECT_FLOAT_EQ(FontSizeOf(label), 13);
  EXPECT_TRUE(label.font().bold());
  EXPECT_TRUE(HasFontFace(ApplicationFontFace())) << ApplicationFontFace();
  EXPECT_EQ(ErrorNumberOf([&] { SetFontSize(label, 0); }), 380);
}

TEST(FontFaceTest, TextHeightIsTheLineHeightOncePerLine) {
  QLabel label;
  SetFontSize(label, 10);
  // The exact height depends on the font in use, so the test relies on the ratio: two lines must
  // measure exactly twice one line, with nothing added between them.
  const float one = TextHeight(label, "Yy6");
  EXPECT_GT(one, 10);
  EXPECT_FLOAT_EQ(TextHeight(label, "Yy6\nYy6"), 2 * one);
}

// --- Platform version -----------------------------------------------------

TEST(PlatformVersionTest, MajorAndMinorOfTheKernelRelease) {
  struct Case {
    const char* release;
    int major, minor;
  };
  // The minor number is read as a whole number, so "3.95" gives 95. A part that is missing or not
  // a number counts as 0, and a readable major number is kept even then, as in "10.x".
  const Case cases[] = {
      {"6.1.0-13-amd64", 6, 1},
      {"3.95", 3, 95},
      {"4.19.0", 4, 19},
      {"5", 5, 0},
      {"", 0, 0},
      {"x.y", 0, 0},
      {"10.x", 10, 0},
  };
  for (const Case& c : cases) {
    const PlatformVersionRecord version = ParseKernelRelease(c.release);
    EXPECT_EQ(version.major, c.major) << c.release;
    EXPECT_EQ(version.minor, c.minor) << c.release;
  }
  EXPECT_GT(QueryPlatformVersion().major, 0);
}

// --- Message box ----------------------------------------------------------

struct BoxSeen {
  // Holds copies of what the box showed, since the tests check it after Show has returned and the
  // box is closed. The starting values for format, icon, default button and modality differ from
  // the expected ones, so a box that was never recorded fails those checks.
  QString title, text;
  Qt::TextFormat format = Qt::AutoText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  bool modal = false;
  std::map<QMessageBox::StandardButton, QString> captions;
};

// Shows a box through the service of `settings` and, once it is up, records
// it and ends it with `close`.
MessageResult ShowAndClose(MessageButtons buttons, BoxSeen& seen,
                           const std::function<void(QMessageBox&)>& close,
                           const SettingsRecord& settings = {}) {
  // Show does not return until the box is closed, so the inspection is queued beforehand and runs
  // inside the box's own event loop. Capturing by reference works because this function is still
  // waiting in Show when the timer fires.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.format = box->textFormat();
    seen.icon = box->icon();
    seen.buttons = box->standardButtons();
    // Qt gives the default button as a widget; it is mapped back to its standard value so that
    // tests can compare it without the box.
    seen.defaultButton = box->standardButton(box->defaultButton());
    seen.modal = box->isModal();
    for (QAbstractButton* button : box->buttons()) {
      seen.captions[box->standardButton(button)] = button->text();
    }
    close(*box);
  });
  QtMessageBox service(settings);
  return service.Show("Error No. 53\r\rC:\\<b>x</b>&1\r\nend", "Tazmerin - Warning!", buttons);
}

TEST(QtMessageBoxTest, PlainTextWithLineBreaksWarningIconModal) {
  BoxSeen seen;
  const MessageResult result = ShowAndClose(
      MessageButtons::kOk, seen, [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
  EXPECT_EQ(result, MessageResult::kOk);
  EXPECT_EQ(seen.title, QStringLiteral("Tazmerin - Warning!"));
  // Each lone carriage return becomes one line break and a carriage return with line feed becomes
  // a single one, so "\r\r" gives an empty line and "\r\n" does not. The tag and the ampersand
  // stay as written.
  EXPECT_EQ(seen.text, QStringLiteral("Error No. 53\n\nC:\\<b>x</b>&1\nend"));
  EXPECT_EQ(seen.format, Qt::PlainText) << "\"<b>\" in a path must not turn bold";
  EXPECT_EQ(seen.icon, QMessageBox::Warning);
  EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  EXPECT_EQ(seen.defaultButton, QMessageBox::Ok);
  EXPECT_TRUE(seen.modal);
}

TEST(QtMessageBoxTest, RetryCancelAnswersRetryOnlyForRetry) {
  struct Case {
    const char* name;
    // How the box is ended: by a click on a button or by a key sent to the box. Escape has to
    // count as Cancel, and Enter as the default button, Retry.
    std::function<void(QMessageBox&)> close;
    MessageResult expected;
  };
  const Case cases[] = {
      {"Retry", [](QMessageBox& box) { box.button(QMessageBox::Retry)->click(); },
       MessageResult::kRetry},
      {"Cancel", [](QMessageBox& box) { box.button(QMessageBox::Cancel)->click(); },
       MessageResult::kCancel},
      {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); },
       MessageResult::kCancel},
      {"Enter takes the default", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); },
       MessageResult::kRetry},
  };
  for (const Case& c : cases) {
    BoxSeen seen;
    EXPECT_EQ(ShowAndClose(MessageButtons::kRetryCancel, seen, c.close), c.expected) << c.name;
    EXPECT_EQ(seen.buttons, QMessageBox::Retry | QMessageBox::Cancel) << c.name;
    EXPECT_EQ(seen.defaultButton, QMessageBox::Retry) << c.name;
  }
}

TEST(QtMessageBoxTest, ButtonsAndReportsAreInTheLanguageOfItsSettings) {
  struct Case {
    std::int16_t language;
    const char* ok;
    const char* retry;
    const char* cancel;
  };
  const Case cases[] = {
      {0, "OK", "Retry", "Cancel"},
      {1, "OK", "再試行", "キャンセル"},
      {2, "OK", "Retry", "Cancel"},  // the panel's index while it switches
  };
  for (const Case& c : cases) {
    SettingsRecord settings;
    settings.Language = c.language;
    // Only language 1 selects Japanese; any other value here, including the 2, falls back to 0, so
    // the box has captions to show even during a switch.
    EXPECT_EQ(QtMessageBox(settings).Language(), c.language == 1 ? 1 : 0) << c.language;
    BoxSeen ok;
    BoxSeen retryCancel;
    ShowAndClose(
        MessageButtons::kOk, ok, [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); },
        settings);
    const MessageResult retried = ShowAndClose(
        MessageButtons::kRetryCancel, retryCancel,
        [](QMessageBox& box) { box.button(QMessageBox::Retry)->click(); }, settings);
    // The whole map is compared, so an extra button fails the test as well as a wrong caption.
    EXPECT_EQ(ok.captions, (std::map<QMessageBox::StandardButton, QString>{
                               {QMessageBox::Ok, QString::fromUtf8(c.ok)}}))
        << c.language;
    EXPECT_EQ(retryCancel.captions, (std::map<QMessageBox::StandardButton, QString>{
                                        {QMessageBox::Retry, QString::fromUtf8(c.retry)},
                                        {QMessageBox::Cancel, QString::fromUtf8(c.cancel)}}))
        << c.language;
    EXPECT_EQ(retried, MessageResult::kRetry) << "a captioned Retry still answers Retry";
  }
}

}  // namespace
}  // namespace taz

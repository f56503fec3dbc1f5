/*
 * Checks the version window in its order of use: construct it with a language and perhaps a font
 * face, give it values, load it, then show it. Most zoom tests call the timer's handler
 * themselves, so they count ticks without waiting; the last test lets the real timer run inside a
 * modal window. The symbol has two copies that take turns being visible, and the tests follow them
 * through one shared helper.
 */
#include "ui/windows/vz_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "app/language.h"
#include "support/catalogue_facts.h"
#include "support/scripted_message_box.h"
#include "ui/ui_font.h"
#include "ui/windows/image_control.h"

namespace taz {
namespace {

using testing::ScriptedMessageBox;

// The version the window shows when it is given none: the program's.
const QString kShownVersion = QString::fromUtf8(
    testing::kDisplayedVersion.data(), static_cast<qsizetype>(testing::kDisplayedVersion.size()));

// Halves go away from zero: a width of 337 on a screen 800 wide leaves 231.5, which becomes 232.
int Rounded(double value) {
  return static_cast<int>(std::lround(value));
}

class VZFormTest : public ::testing::Test {
 protected:
  // The visible copy of the symbol: 0, 1, or -1 for none.
  static int VisibleCopy(const VZForm& form) {
    const bool first = !form.VZSymbol(0)->isHidden();
    const bool second = !form.VZSymbol(1)->isHidden();
    // Both copies showing at once gives 2, which no test expects, so an overlap fails the
    // comparison instead of passing for copy 0.
    if (first && second) return 2;
    return first ? 0 : second ? 1 : -1;
  }
};

// A number outside 0 to 3 becomes 0 and not the nearest end: 5 gives 0, not 3. An omitted name
// falls back to the application's display name.
TEST_F(VZFormTest, ActionValuesTakeDefaultsAndClampTheProductNumber) {
  QGuiApplication::setApplicationDisplayName("Title Of The Application");
  struct Case {
    const char* name;
    std::optional<int> number;
    std::optional<QString> appName, version;
    int product;
    QString shownName, shownVersion;
  };
  const Case cases[] = {
      {"all omitted", {}, {}, {}, 0, "Title Of The Application", kShownVersion},
      {"given", 2, "Tazmerin", "9.99", 2, "Tazmerin", "9.99"},
      {"last product", 3, "Tazmerin", "1.02", 3, "Tazmerin", "1.02"},
      {"above the range", 5, {}, {}, 0, "Title Of The Application", kShownVersion},
      {"below the range", -1, {}, {}, 0, "Title Of The Application", kShownVersion},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VZForm form(kLanguageEnglish);
    form.SetValues(c.number, c.appName, c.version);
    form.Load();
    EXPECT_EQ(form.vzLNo(), c.product);
    EXPECT_EQ(form.AppName()->text(), c.shownName);
    EXPECT_EQ(form.AppVer(1)->text(), c.shownVersion);
    EXPECT_EQ(form.AppVer(0)->text(), "Version.");
    // The four products share one place in the window, so exactly one icon and one text may be
    // showing.
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(!form.LibIcon(i)->isHidden(), i == c.product) << i;
      EXPECT_EQ(!form.LibExp(i)->isHidden(), i == c.product) << i;
    }
    EXPECT_EQ(form.LibIcon(c.product)->pos(), QPoint(268, 64));
    EXPECT_EQ(form.LibExp(c.product)->pos(), QPoint(236, 96));
  }
  // The display name belongs to the whole process and would otherwise carry over into later tests.
  QGuiApplication::setApplicationDisplayName(QString());
}

// 40000 is above 32767, the largest signed 16-bit value. The report comes from SetValues itself,
// before any Load, and the name passed in the same call is still taken.
TEST_F(VZFormTest, ProductNumberBeyondSixteenBitsIsReportedAndShowsProductZero) {
  ScriptedMessageBox box;
  VZForm form(kLanguageEnglish);
  form.SetValues(40000, QString("Tazmerin"), QString("1.02"));
  // Asserted, because the next check reads the first box and there must be one.
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_NE(box.shown()[0].text.find("Error No. 6"), std::string::npos);
  EXPECT_EQ(form.vzLNo(), 0);
  EXPECT_EQ(form.vzAName(), "Tazmerin");
}

// The numbers are joined without padding, so 2, 10, 5 reads 2.105. Such a text cannot be split
// back with certainty: 2.115 could be 11 and 5 or 1 and 15.
TEST(VersionTextTest, MinorAndRevisionFollowEachOtherWithoutSeparator) {
  EXPECT_EQ(VersionText(1, 0, 2), "1.02");
  EXPECT_EQ(VersionText(2, 10, 5), "2.105");
  EXPECT_EQ(ProgramVersionText(), kShownVersion);
}

// Language 2 is neither of the two known ones and gets the English caption.
TEST_F(VZFormTest, CaptionIsInTheLanguageItIsGiven) {
  struct Case {
    std::int16_t language;
    QString caption;
  };
  const Case cases[] = {
      {0, "Tazmerin - Version Information"},
      {1, QString::fromUtf8("Tazmerin - ﾊﾞｰｼﾞｮﾝ情報")},
      {2, "Tazmerin - Version Information"},
  };
  for (const Case& c : cases) {
    VZForm form(c.language);
    form.SetValues(0, QString("Tazmerin"), QString("1.02"));
    form.Load();
    EXPECT_EQ(form.windowTitle(), c.caption) << c.language;
  }
}

TEST_F(VZFormTest, LoadSizesCentresAndFontsTheWindow) {
  VZForm form(kLanguageEnglish, QStringLiteral("DejaVu Sans"));  // the face chosen at start-up
  form.SetValues({}, {}, {});
  form.Load();
  EXPECT_EQ(form.size(), QSize(337, 268));
  // Equal minimum and maximum sizes keep the user from resizing the window.
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(form.pos(),
            QPoint(Rounded((screen.width() - 337) / 2.0), Rounded((screen.height() - 268) / 2.0)));
  for (QLabel* panel : {form.AppName(), form.AppVer(0), form.AppVer(1)}) {
    EXPECT_EQ(panel->font().pointSizeF(), 12);
    EXPECT_EQ(panel->font().family(), "DejaVu Sans");
  }
  EXPECT_EQ(form.palette().color(QPalette::Window), QColor(192, 192, 192));
  // The second form of the notice is 303 pixels wide, so it is centred at (337 - 303) / 2 = 17,
  // level with the first.
  EXPECT_EQ(form.vzRight(1)->pos(), QPoint((337 - 303) / 2, form.vzRight(0)->y()));
}

TEST_F(VZFormTest, SymbolZoomsInTwentyFiveTicksWithTheCopiesTakingTurns) {
  VZForm form(kLanguageEnglish);
  form.SetValues({}, {}, {});
  form.Load();
  form.show();
  EXPECT_EQ(form.SymbolZoom(), 0);
  EXPECT_EQ(VisibleCopy(form), -1);
  EXPECT_TRUE(form.vzTimer()->isActive());
  // At 27 ms a tick, the 25 ticks of a zoom take at least 675 ms.
  EXPECT_EQ(form.vzTimer()->interval(), 27);

  for (int tick = 1; tick <= 25; ++tick) {
    SCOPED_TRACE(tick);
    // The event loop does not run in this loop, so the live timer cannot slip in ticks of its own.
    form.vzTimer_Timer();
    // Multiples of 4 are exact in a float, so equality is a fair test. Tick 1 gives 4 percent:
    // 4.08 by 3.36 rounds to 4 by 3, and x is 166.5, rounded to 167.
    const float zoom = 4.0f * static_cast<float>(tick);
    EXPECT_EQ(form.SymbolZoom(), zoom);
    const int copy = VisibleCopy(form);
    // Odd ticks show copy 0 and even ones copy 1, so the zoom ends, at tick 25, on copy 0.
    EXPECT_EQ(copy, tick % 2 == 1 ? 0 : 1);
    const QSize size(Rounded(102 * zoom / 100), Rounded(84 * zoom / 100));
    EXPECT_EQ(form.VZSymbol(copy)->size(), size);
    EXPECT_EQ(form.VZSymbol(copy)->y(), 64);
    EXPECT_EQ(form.VZSymbol(copy)->x(), Rounded(static_cast<float>(337 - size.width()) / 2.0f));
    EXPECT_EQ(!form.trdMark()->isHidden(), tick == 25);
    EXPECT_EQ(form.vzTimer()->isActive(), tick < 25);
  }
  EXPECT_EQ(form.VZSymbol(0)->pixmap().size(), QSize(102, 84));
  // A 26th tick that still did its work would be an even one and swap to copy 1.
  form.vzTimer_Timer();  // nothing more once full size
  EXPECT_EQ(VisibleCopy(form), 0);
  EXPECT_EQ(form.VZSymbol(0)->size(), QSize(102, 84));
  EXPECT_FALSE(form.trdMark()->isHidden());
}

TEST_F(VZFormTest, DoubleClickOnTheSymbolReplaysTheZoomFromADot) {
  VZForm form(kLanguageEnglish);
  form.SetValues({}, {}, {});
  form.Load();
  form.show();
  // An odd number of ticks leaves copy 0 visible, the one double-clicked next.
  for (int tick = 0; tick < 5; ++tick) form.vzTimer_Timer();
  QTest::mouseDClick(form.VZSymbol(0), Qt::LeftButton);
  EXPECT_EQ(form.SymbolZoom(), 0);
  EXPECT_EQ(VisibleCopy(form), -1);
  EXPECT_EQ(form.VZSymbol(0)->size(), QSize(1, 1));
  EXPECT_TRUE(form.vzTimer()->isActive());

  // A full 25 ticks are needed again, since the replay starts from nothing. The second
  // double-click comes after the timer has stopped, so it must start it again as well as hide the
  // mark.
  for (int tick = 0; tick < 25; ++tick) form.vzTimer_Timer();
  ASSERT_FALSE(form.trdMark()->isHidden());
  QTest::mouseDClick(form.VZSymbol(0), Qt::LeftButton);
  EXPECT_EQ(form.SymbolZoom(), 0);
  EXPECT_TRUE(form.trdMark()->isHidden());
  EXPECT_TRUE(form.vzTimer()->isActive());
}

// Each form is hidden by a double-click on itself, which brings up the other, so one of them is
// there to be clicked.
TEST_F(VZFormTest, DoubleClickTogglesTheTwoFormsOfTheNoticeLine) {
  VZForm form(kLanguageEnglish);
  form.SetValues({}, {}, {});
  form.Load();
  form.show();
  ASSERT_FALSE(form.vzRight(0)->isHidden());
  ASSERT_TRUE(form.vzRight(1)->isHidden());
  QTest::mouseDClick(form.vzRight(0), Qt::LeftButton);
  EXPECT_TRUE(form.vzRight(0)->isHidden());
  EXPECT_FALSE(form.vzRight(1)->isHidden());
  QTest::mouseDClick(form.vzRight(1), Qt::LeftButton);
  EXPECT_FALSE(form.vzRight(0)->isHidden());
  EXPECT_TRUE(form.vzRight(1)->isHidden());
}

// The real timer drives the zoom while the window is modal, OK closes it, and
// the version button's handler keeps the hourglass on the main window
// meanwhile. A second opening zooms from a dot again.
TEST_F(VZFormTest, VersionButtonShowsTheWindowModallyUntilOk) {
  QWidget mainWindow;
  mainWindow.show();
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    bool inspected = false;
    // Queued before the call below, which blocks until the window closes; the shot fires once the
    // modal window's own event loop runs.
    QTimer::singleShot(0, [&] {
      auto* form = qobject_cast<VZForm*>(QApplication::activeModalWidget());
      if (!form) {
        ADD_FAILURE() << "no version window";
        // Any other modal window is closed, or the blocked call would never return and the test
        // would hang.
        if (QWidget* other = QApplication::activeModalWidget()) other->close();
        return;
      }
      inspected = true;
      EXPECT_EQ(form->SymbolZoom(), 0);
      EXPECT_EQ(mainWindow.cursor().shape(), Qt::WaitCursor);
      EXPECT_EQ(form->windowTitle(), "Tazmerin - Version Information");
      EXPECT_EQ(form->AppVer(1)->text(), kShownVersion);
      EXPECT_EQ(form->vzLNo(), 0);
      // Waiting here keeps events flowing, so the real timer can tick up to 100.
      EXPECT_TRUE(QTest::qWaitFor([form] { return form->SymbolZoom() == 100; }, 5000));
      EXPECT_FALSE(form->vzTimer()->isActive());
      QTest::mouseClick(form->Decision(), Qt::LeftButton);
    });
    VerInfo_Click(&mainWindow, kLanguageEnglish);
    // Without this, a shot that never ran would pass unnoticed, its checks skipped.
    EXPECT_TRUE(inspected);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(mainWindow.cursor().shape(), Qt::ArrowCursor);
  }
}

}  // namespace
}  // namespace taz

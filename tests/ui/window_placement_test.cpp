// Where the all-units window and the version window open: beside the main
// window or over its middle, on the main window's screen and inside it,
// transient for the main window. The desktop is Qt's offscreen platform
// with two screens side by side (tests/data/screens/two_screens.json), whose
// windows get a frame as under a window manager.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <clocale>
#include <cstdlib>
#include <memory>
#include <string>

#include "support/qt_environment.h"
#include "support/scoped_variable.h"
#include "support/scripted_message_box.h"
#include "support/temporary_program_directory.h"
#include "ui/all_units_form.h"
#include "ui/main_form.h"
#include "ui/startup.h"
#include "ui/windows/vz_form.h"

namespace taz {
namespace {

char kName[] = "tazmerin-placement-tests";

[[maybe_unused]] ::testing::Environment* const kTwoScreens =
    ::testing::AddGlobalTestEnvironment(new testing::QtEnvironment(
        QByteArrayLiteral("offscreen:configfile=" TAZ_TEST_DATA_DIR "/screens/two_screens.json"),
        kName));

QScreen* ScreenNamed(const char* name) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->name() == QLatin1String(name)) return screen;
  }
  ADD_FAILURE() << "no screen " << name;
  return QGuiApplication::primaryScreen();
}

std::string Describe(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

// Where a window is to open, relative to the main window's outer rectangle.
enum class Relation { kRight, kLeft, kCentred };

class WindowPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GE(QGuiApplication::screens().size(), 2);
    ASSERT_FALSE(MainForm_Load(form, state).has_value());
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The frame comes with the showing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.frameGeometry() != form.geometry(); }));
  }

  void TearDown() override { EXPECT_TRUE(messages.shown().empty()); }

  void InLanguage(int language) {
    state.SettingsInForce().Language = static_cast<std::int16_t>(language);
    form.ApplyLanguage();
  }

  // Puts the main window's outer top-left corner at `corner`, and its outer
  // size to `size` when one is given.
  void PlaceMainWindow(QPoint corner, QSize size = {}) {
    if (size.isValid()) form.resize(size - (form.frameGeometry().size() - form.size()));
    form.move(corner);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.frameGeometry().topLeft() == corner; }));
    ASSERT_EQ(form.frameGeometry().topLeft(), corner);
    // The window learns its new screen from the window system, which may
    // tell it after the move (Qt 6.11's offscreen platform does).
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return form.screen() == QGuiApplication::screenAt(form.frameGeometry().center()); }));
  }

  // `window`'s outer rectangle stands in `relation` to the main window's,
  // wholly on the main window's screen, and the window is transient for
  // the main window.
  void ExpectPlaced(QWidget& window, Relation relation, QScreen* screen) {
    const QRect main = form.frameGeometry();
    const QRect outer = window.frameGeometry();
    SCOPED_TRACE("main " + Describe(main) + ", window " + Describe(outer));
    EXPECT_EQ(form.screen(), screen);
    EXPECT_EQ(window.screen(), screen);
    EXPECT_EQ(QGuiApplication::screenAt(outer.center()), screen);
    EXPECT_TRUE(screen->availableGeometry().contains(outer));
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_EQ(window.windowHandle()->transientParent(), form.windowHandle());
    EXPECT_NE(outer.size(), window.size()) << "framed";
    switch (relation) {
      case Relation::kRight:
        EXPECT_EQ(outer.left(), main.right() + 1);
        break;
      case Relation::kLeft:
        EXPECT_EQ(outer.right(), main.left() - 1);
        break;
      case Relation::kCentred:
        EXPECT_LE((outer.center() - main.center()).manhattanLength(), 1);
        break;
    }
    if (relation != Relation::kCentred && outer.bottom() <= screen->availableGeometry().bottom() &&
        main.top() + outer.height() <= screen->availableGeometry().bottom() + 1) {
      EXPECT_EQ(outer.top(), main.top()) << "top edges level where the screen allows";
    }
  }

  AllUnitsForm& OpenAllUnits() {
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_A, Qt::AltModifier);
    AllUnitsForm* window = form.AllUnitsWindow();
    EXPECT_NE(window, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    // The frame the window system gives it keeps the corner it was put at.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->frameGeometry() != window->geometry(); }));
    return *window;
  }

  ProgramState state;
  testing::ScriptedMessageBox messages{state.SettingsInForce()};
  testing::ScopedVariable locale{"LC_ALL", "C.UTF-8"};
  testing::TemporaryProgramDirectory directory{state};
  MainForm form{state.SettingsInForce()};
};

TEST_F(WindowPlacementTest, AllUnitsOpensBesideTheMainWindowOnItsScreen) {
  QScreen* left = ScreenNamed("left");    // 0,0 1024x768
  QScreen* right = ScreenNamed("right");  // 1024,0 1280x1024
  const int mainWidth = form.frameGeometry().width();
  const int mainHeight = form.frameGeometry().height();
  struct Case {
    const char* name;
    QPoint corner;
    QSize size;  // the main window's outer size; invalid: its first size
    Relation relation;
    QScreen* screen;
  };
  const Case cases[] = {
      {"room on the right", {100, 100}, {}, Relation::kRight, left},
      {"at the first screen's right edge", {1024 - mainWidth - 20, 50}, {}, Relation::kLeft, left},
      {"on the second screen", {1100, 200}, {}, Relation::kRight, right},
      {"at the second screen's right edge",
       {1024 + 1280 - mainWidth, 300},
       {},
       Relation::kLeft,
       right},
      {"near the first screen's bottom", {40, 768 - mainHeight}, {}, Relation::kRight, left},
      {"as wide as the second screen", {1024, 400}, {1280, mainHeight}, Relation::kCentred, right},
  };
  const QSize designSize = form.frameGeometry().size();
  for (int language : {0, 1}) {
    InLanguage(language);
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << ", language " << language);
      PlaceMainWindow(c.corner, c.size.isValid() ? c.size : designSize);
      AllUnitsForm& window = OpenAllUnits();
      ExpectPlaced(window, c.relation, c.screen);

      // Open, it stays where it is, also when asked for again.
      const QPoint kept = window.frameGeometry().topLeft();
      PlaceMainWindow(c.corner + QPoint(0, 10));
      OpenAllUnits();
      EXPECT_EQ(window.frameGeometry().topLeft(), kept);
      window.close();
    }
  }
}

TEST_F(WindowPlacementTest, VersionWindowOpensOverTheMiddleOfTheMainWindow) {
  QScreen* left = ScreenNamed("left");
  QScreen* right = ScreenNamed("right");
  struct Case {
    const char* name;
    QPoint corner;
    QScreen* screen;
    bool centred;  // else kept inside the screen
  };
  const Case cases[] = {
      {"on the first screen", {300, 200}, left, true},
      {"on the second screen", {1500, 600}, right, true},
      {"in the second screen's top left corner", {1024, 0}, right, false},
  };
  for (int language : {0, 1}) {
    InLanguage(language);
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << ", language " << language);
      PlaceMainWindow(c.corner);
      bool inspected = false;
      QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<VZForm*>(QApplication::activeModalWidget());
        if (!window) {
          ADD_FAILURE() << "no version window";
          if (QWidget* other = QApplication::activeModalWidget()) other->close();
          return;
        }
        inspected = true;
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->frameGeometry() != window->geometry(); }));
        if (c.centred) {
          ExpectPlaced(*window, Relation::kCentred, c.screen);
        } else {
          // Taller than the main window: centred across it, its top moved
          // down onto the screen.
          const QRect outer = window->frameGeometry();
          SCOPED_TRACE(Describe(outer));
          EXPECT_EQ(outer.top(), c.screen->availableGeometry().top());
          EXPECT_LE(std::abs(outer.center().x() - form.frameGeometry().center().x()), 1);
          EXPECT_TRUE(c.screen->availableGeometry().contains(outer));
          EXPECT_EQ(window->windowHandle()->transientParent(), form.windowHandle());
          EXPECT_EQ(window->screen(), c.screen);
        }
        window->Decision_Click();
      });
      VerInfo_Click(&form, form.ShownLanguage());
      EXPECT_TRUE(inspected);
    }
  }
}

}  // namespace
}  // namespace taz

/*
 * Runs the splash window through Load, whose first callback does the work of loading the main
 * window and whose second shows it. Load hides and unloads the splash before it returns, so what
 * holds only while it is up is recorded inside the first callback and checked afterwards. The
 * child widgets and the drawn image can still be read after that. The last test makes the
 * callbacks throw and has a scripted message box give the user's answers.
 */
#include "ui/windows/run_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <cmath>
#include <vector>

#include "app/errors.h"
#include "support/scripted_message_box.h"
#include "ui/windows/image_control.h"

namespace taz {
namespace {

using testing::ScriptedMessageBox;

// Halves go away from zero, which matters when centring odd sizes: 97 pixels on a screen 800 high
// leave 351.5, which becomes 352.
int Rounded(double value) {
  return static_cast<int>(std::lround(value));
}

// Compares the top left corner only, in the parent's coordinates; the size needs a check of its
// own.
bool AtLeft(const QWidget* w, int x, int y) {
  return w->x() == x && w->y() == y;
}

TEST(RunFormTest, LoadLaysTheSplashOutInPixelsCentredAndUnloadsIt) {
  // An inch is 1440 twips, so 96 dots per inch give 1440 / 96 = 15. At another density the pixel
  // figures would not hold, hence a stop here and not a string of failures.
  ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInchX(), 96)
      << "the figures below are for 15 twips per pixel";
  RunForm splash;
  bool wasShown = false;
  QPoint place;
  const std::optional<ActionCode> stop = splash.Load(
      [&] {
        wasShown = splash.isVisible();
        place = splash.pos();
      },
      {});
  // An empty result means nothing stopped the start; a refused or cancelled one gives an action
  // code.
  EXPECT_FALSE(stop);
  EXPECT_TRUE(wasShown);
  EXPECT_FALSE(splash.isVisible());
  EXPECT_FALSE(splash.IsLoaded());

  EXPECT_EQ(splash.windowTitle(), "Tazmerin");
  EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
  ASSERT_EQ(splash.size(), QSize(432, 97));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(place,
            QPoint(Rounded((screen.width() - 432) / 2.0), Rounded((screen.height() - 97) / 2.0)));

  // The lamps stand 48 pixels apart, at 40, 88, 136 and 184. Each lit icon covers its unlit one
  // exactly, so lighting a lamp needs no move.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(AtLeft(splash.OffIcons(i), 40 + 48 * i, 32));
    EXPECT_EQ(splash.OnIcons(i)->geometry(), splash.OffIcons(i)->geometry());
    EXPECT_EQ(splash.OnIcons(i)->size(), QSize(32, 32));
  }
  // The window is closed by now, so isVisible would be false for each child; isHidden still tells
  // which were hidden on their own account.
  EXPECT_TRUE(splash.OffIcons(3)->isHidden());
  EXPECT_FALSE(splash.OffIcons(2)->isHidden());
  EXPECT_TRUE(AtLeft(splash.AppIcons(0), 376, 32));
  EXPECT_TRUE(AtLeft(splash.AppIcons(1), 336, 32));
  EXPECT_EQ(splash.Border()->geometry(), QRect(16, 16, 400, 65));

  EXPECT_EQ(splash.OutLabel(0)->text(), "Wait a moment... Now Loading.");
  EXPECT_TRUE(AtLeft(splash.OutLabel(0), 22, 8));
  EXPECT_EQ(splash.OutLabel(1)->text(), "Tazmerin");
  // This label is held by its right edge, at 432 - 22 = 410, so its x depends on how wide the text
  // comes out.
  EXPECT_EQ(splash.OutLabel(1)->x() + splash.OutLabel(1)->width(), 432 - 22);
  EXPECT_EQ(splash.OutLabel(1)->y(), 72);
  for (int i = 0; i < 2; ++i) {
    const QFont font = splash.OutLabel(i)->font();
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(font.pointSizeF(), 13.5);
    EXPECT_EQ(splash.OutLabel(i)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  }
}

// A new face may change the text's width, so the right-hand label has to be placed again to keep
// its edge at 410. Bold and the size of 13.5 points must survive the change.
TEST(RunFormTest, LabelsTakeTheInterfaceFaceChosenWhileTheSplashIsUp) {
  RunForm splash;
  QString faces[2];
  int rightEdge = 0;
  splash.Load(
      [&] {
        splash.SetLabelFace(QStringLiteral("IPAPGothic"));
        for (int i = 0; i < 2; ++i) faces[i] = splash.OutLabel(i)->font().family();
        rightEdge = splash.OutLabel(1)->x() + splash.OutLabel(1)->width();
        EXPECT_TRUE(splash.OutLabel(1)->font().bold());
        EXPECT_EQ(splash.OutLabel(1)->font().pointSizeF(), 13.5);
      },
      {});
  EXPECT_EQ(faces[0], "IPAPGothic");
  EXPECT_EQ(faces[1], "IPAPGothic");
  EXPECT_EQ(rightEdge, 432 - 22);
}

// One splash gets the face during Load, the other in its constructor. Their geometries are
// compared with each other and not with fixed figures, since the widths depend on the fonts of the
// machine.
TEST(RunFormTest, LabelsBuiltInTheInterfaceFaceLookAsIfGivenItWhileTheSplashIsUp) {
  const QString face = QStringLiteral("IPAPGothic");
  RunForm given;
  std::vector<QRect> givenPlaces;
  given.Load(
      [&] {
        given.SetLabelFace(face);
        for (int i = 0; i < 2; ++i) givenPlaces.push_back(given.OutLabel(i)->geometry());
      },
      {});
  RunForm built(face);
  std::vector<QRect> builtPlaces;
  std::vector<QFont> builtFonts;
  built.Load(
      [&] {
        // Given the face it has, nothing changes.
        built.SetLabelFace(face);
        for (int i = 0; i < 2; ++i) {
          builtPlaces.push_back(built.OutLabel(i)->geometry());
          builtFonts.push_back(built.OutLabel(i)->font());
        }
      },
      {});
  EXPECT_EQ(builtPlaces, givenPlaces);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(builtFonts[static_cast<std::size_t>(i)], given.OutLabel(i)->font());
    EXPECT_EQ(builtFonts[static_cast<std::size_t>(i)].family(), face);
  }
}

TEST(RunFormTest, ShadowLinesLieInThePersistentImage) {
  RunForm splash;
  splash.Load({}, {});
  const QImage& image = splash.PersistentImage();
  ASSERT_EQ(image.size(), QSize(432, 97));
  // The lines are looked for in the palette's own colour, whatever the style makes it. White is
  // ruled out because the lines could then not be told from white ground.
  const QRgb shadow = QGuiApplication::palette().color(QPalette::Active, QPalette::Dark).rgb();
  ASSERT_NE(shadow, qRgb(255, 255, 255));
  struct Pixel {
    int x, y;
    bool shadowed;
  };
  // Two lines run along the bottom (y 96 and 95) and two down the right side (x 431 and 430). The
  // outer ones start at 1 and the inner ones at 2: (1, 96) is shadowed but (1, 95) is not, and (2,
  // 95) is.
  const Pixel pixels[] = {
      {200, 96, true}, {200, 95, true}, {200, 94, false}, {0, 96, false},  {1, 96, true},
      {1, 95, false},  {2, 95, true},   {431, 50, true},  {430, 50, true}, {429, 50, false},
      {431, 0, false}, {431, 1, true},  {430, 1, false},  {430, 2, true},  {100, 40, false},
  };
  for (const Pixel& p : pixels) {
    SCOPED_TRACE(::testing::Message() << p.x << "," << p.y);
    EXPECT_EQ(image.pixel(p.x, p.y) == shadow, p.shadowed);
  }
}

TEST(RunFormTest, ProgressLampsLightLeftToRightWhileTheMainWindowLoads) {
  RunForm splash;
  std::vector<std::vector<bool>> litAtEachStage;
  auto lit = [&] {
    std::vector<bool> row;
    for (int i = 0; i < 4; ++i) row.push_back(!splash.OnIcons(i)->isHidden());
    return row;
  };
  std::vector<std::string> order;
  splash.Load(
      [&] {
        order.push_back("load");
        litAtEachStage.push_back(lit());
        // Step n lights lamp n and leaves the earlier ones lit, so step 1 gives the row true,
        // true, false, false. The fourth lamp stays dark throughout.
        for (int step = 0; step < 3; ++step) {
          splash.MarkStartupProgress(step);
          litAtEachStage.push_back(lit());
        }
      },
      [&] { order.push_back("show"); });
  EXPECT_EQ(order, (std::vector<std::string>{"load", "show"}));
  const std::vector<std::vector<bool>> expected = {
      {false, false, false, false},
      {true, false, false, false},
      {true, true, false, false},
      {true, true, true, false},
  };
  EXPECT_EQ(litAtEachStage, expected);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(splash.OnIcons(i)->pixmap().size(), QSize(32, 32)) << i;
    EXPECT_EQ(splash.OffIcons(i)->pixmap().size(), QSize(32, 32)) << i;
  }
  // The lamps are numbered 0 to 3, so 4 is one past the end and must throw.
  EXPECT_THROW(splash.MarkStartupProgress(4), Failure);
}

// Failures while the main window loads or shows: the splash closes whatever
// the user answers.
TEST(RunFormTest, TrapReportsFailuresAndAlwaysUnloadsTheSplash) {
  struct Case {
    const char* name;
    bool failInShow;                    // else in the load step
    std::vector<ErrorNumber> failures;  // errors thrown on successive calls of the step
    std::vector<MessageResult> answers;
    std::optional<ActionCode> stop;
    int loadCalls, showCalls, boxes;
  };
  // Only a retry runs a step again. Abandoning the load means the show step is never called, while
  // an unexpected error is reported once and the start goes on to show.
  const Case cases[] = {
      {"explained, cannot retry: skip to unload",
       false,
       {kErrFileNotFound},
       {},
       ActionAbandon,
       1,
       0,
       1},
      {"cancel while showing",
       true,
       {kErrDiskNotReady},
       {MessageResult::kCancel},
       ActionCancel,
       1,
       1,
       1},
      {"retry then fine",
       false,
       {kErrDiskNotReady},
       {MessageResult::kRetry},
       std::nullopt,
       2,
       1,
       1},
      {"unexpected failure: reported, goes on",
       false,
       {kErrInvalidCall},
       {},
       std::nullopt,
       1,
       1,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedMessageBox box;
    for (MessageResult answer : c.answers) box.Answer({answer});
    int loadCalls = 0;
    int showCalls = 0;
    // The call is counted before it can throw, so failed attempts are in the totals. With one
    // failure listed, call 0 throws and call 1, the retry, finds the list used up and succeeds.
    auto failing = [&](int& calls) {
      const int call = calls++;
      if (call < static_cast<int>(c.failures.size())) throw Failure(c.failures[call]);
    };
    RunForm splash;
    // One step fails and the other just counts. The casts to void give both arms of each
    // conditional the same type.
    const std::optional<ActionCode> stop =
        splash.Load([&] { c.failInShow ? void(++loadCalls) : failing(loadCalls); },
                    [&] { c.failInShow ? failing(showCalls) : void(++showCalls); });
    EXPECT_EQ(stop, c.stop);
    EXPECT_EQ(loadCalls, c.loadCalls);
    EXPECT_EQ(showCalls, c.showCalls);
    EXPECT_EQ(static_cast<int>(box.shown().size()), c.boxes);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(splash.IsLoaded());
  }
}

}  // namespace
}  // namespace taz

// The start-up and the close of the program on the real widgets (offscreen):
// the load handler behind the real splash, a step that fails answered with
// Retry, Continue or Cancel, values the settings file cannot hold, and the
// close that saves, closes the help and never stays open, also when a
// termination signal asks for it.
#include "ui/startup.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/errors.h"
#include "app/program_directory.h"
#include "catalogue/unit_table.h"
#include "settings/injecting_file_system.h"
#include "settings/settings_document.h"
#include "support/file_text.h"
#include "support/scoped_variable.h"
#include "support/scripted_message_box.h"
#include "support/settings_text.h"
#include "support/temp_dir.h"
#include "ui/all_units_form.h"
#include "ui/main_form.h"
#include "ui/toolkit/qt_message_box.h"
#include "ui/windows/artwork.h"
#include "ui/windows/help_viewer.h"
#include "ui/windows/image_control.h"
#include "ui/windows/run_form.h"
#include "ui/windows/signal_bridge.h"
#include "ui/windows/vz_form.h"

namespace taz {
namespace {

namespace fs = std::filesystem;
using testing::FileOp;
using testing::ScriptedMessageBox;

using testing::ReadFileBytes;
using testing::Replaced;
using testing::SettingLine;
using testing::WriteFileBytes;

std::string FirstStartFile() {
  return testing::SettingsFixture("first_start.ini");
}

// The file a later start finds: English, the dimension `dimension` (as the
// file writes it) and a wider window.
std::string LaterStartFile(const std::string& dimension) {
  return Replaced(FirstStartFile(), {{"LANGUAGE=1", "LANGUAGE=0"},
                                     {"DIMENSION=0", "DIMENSION=" + dimension},
                                     {"WINDOW_WIDTH=6225", "WINDOW_WIDTH=7500"}});
}

// The window's own lines of a saved file (SettingLine) are left to the
// geometry tests: on the offscreen platform its frame appears when it is
// first shown.

// The splash while it is loaded, or nullptr.
RunForm* LoadedSplash() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* splash = qobject_cast<RunForm*>(window); splash && splash->IsLoaded()) return splash;
  }
  return nullptr;
}

// Which lamps of the loaded splash are lit, as "100" for the first only.
std::string LitLamps() {
  RunForm* splash = LoadedSplash();
  if (!splash) return "no splash";
  std::string lit;
  for (int i = 0; i < 4; ++i) lit += splash->OnIcons(i)->isVisible() ? '1' : '0';
  return lit;
}

bool WaitUntil(const std::function<bool()>& condition, int ms = 5000) {
  QElapsedTimer waited;
  waited.start();
  while (!condition() && waited.elapsed() < ms)
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  return condition();
}

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetStartupProbe([this](std::string_view step) {
      steps_.emplace_back(step);
      if (onStep_) onStep_(std::string(step));
    });
  }
  void TearDown() override { SetStartupProbe(nullptr); }

  fs::path SettingsFile() const { return directory_ / "Tazmerin.ini"; }

  // Makes `step` fail with `errorNumber` the first `times` times it runs.
  void FailAt(const std::string& step, ErrorNumber errorNumber, int times = 1) {
    onStep_ = [=, left = times](const std::string& running) mutable {
      if (running == step && left > 0) {
        --left;
        throw Failure(errorNumber);
      }
    };
  }

  // Starts the program and notes the window's width (twips) as it was when
  // the settings had been applied.
  bool StartNotingWidth(MainForm& form, ProgramState& state, float& widthWhenApplied) {
    onStep_ = [window = &form, width = &widthWhenApplied](const std::string& step) {
      if (step == "ReverseDirection") *width = window->Geometry().Width();
    };
    return StartProgram(form, state);
  }

  int Runs(const std::string& step) const {
    return static_cast<int>(std::count(steps_.begin(), steps_.end(), step));
  }

  ScriptedMessageBox messages_;
  testing::TempDir temp_{"taz-startup"};
  fs::path directory_ = temp_.path();
  std::vector<std::string> steps_;
  std::function<void(const std::string&)> onStep_;
};

TEST_F(StartupTest, FirstStartPreparesTheHiddenWindowBehindTheSplashLampByLamp) {
  ProgramState state{directory_.string()};
  MainForm form(state.SettingsInForce());
  ConnectMainFormHandlers(form, state);
  std::vector<std::string> lampsAt;
  bool shownWhileLoading = false;
  QString splashFaceAfterTheFontWasChosen;
  onStep_ = [&](const std::string& step) {
    lampsAt.push_back(step + " " + LitLamps());
    shownWhileLoading = shownWhileLoading || form.isVisible();
    if (step == "BuildSettingsTemplate" && LoadedSplash()) {
      splashFaceAfterTheFontWasChosen = LoadedSplash()->OutLabel(1)->font().family();
    }
  };

  ASSERT_TRUE(StartProgram(form, state));
  // The splash's labels took the interface font the main window chose.
  EXPECT_EQ(splashFaceAfterTheFontWasChosen.toStdString(), form.InterfaceFont().name);
  EXPECT_EQ(state.LoadingSplash(), nullptr);

  const std::vector<std::string> expected = {
      "MarkStartupProgress(0) 0000",
      "Caption 1000",
      "InitializeDefaults 1000",
      "PlatformVersion 1000",
      "Defaults 1000",
      "ChooseUiFont 1000",
      "BuildSettingsTemplate 1000",
      "MarkStartupProgress(1) 1000",
      "ComputeMinimumSize 1100",
      "LoadSettings 1100",
      "MarkStartupProgress(2) 1100",
      "ApplyUiFontToControls 1110",
      "DimensionChanged 1110",
      "FixLagPanelSizes 1110",
      "ApplySettings 1110",
      "ReverseDirection 1110",
      "ApplyLanguage 1110",
      "ClearValueBoxes 1110",
      "SetHiddenLabelCaptions 1110",
      "RegisterHelpFile 1110",
  };
  EXPECT_EQ(lampsAt, expected);
  EXPECT_FALSE(shownWhileLoading);
  EXPECT_EQ(LoadedSplash(), nullptr);
  EXPECT_TRUE(form.isVisible());

  // Created silently, byte for byte the first-start file.
  EXPECT_TRUE(messages_.shown().empty());
  EXPECT_EQ(ReadFileBytes(SettingsFile()), FirstStartFile());
  // Japanese, the first dimension, lists filled, boxes empty, access keys.
  EXPECT_EQ(form.windowTitle(), "Tazmerin");
  EXPECT_EQ(state.SettingsInForce().Language, 1);
  EXPECT_EQ(form.DimCombo().ListCount(), kDimensionCount);
  EXPECT_EQ(form.DimCombo().ListIndex(), 0);
  EXPECT_GT(form.UnitCombo(0).ListCount(), 0);
  EXPECT_EQ(form.UnitCombo(1).ListIndex(), 0);
  EXPECT_EQ(form.ValText(0).Text(), "");
  EXPECT_EQ(form.ValText(1).Text(), "");
  EXPECT_EQ(form.HideLabel(0).text(), "&1");
  EXPECT_EQ(form.HideLabel(1).text(), "&2");
  EXPECT_EQ(state.Help().RegisteredFile().toStdString(), (directory_ / "Tazmerin.hlp").string());
}

// The windows are created with the program icon's small pictures; once the
// main window is shown, it and the application have every size again.
TEST_F(StartupTest, TheMainWindowEndsUpWithTheProgramIconInEverySize) {
  const QIcon before = QApplication::windowIcon();
  QApplication::setWindowIcon(art::ProgramIcon());
  using Sizes = QList<QSize>;
  const Sizes small = {{32, 32}, {16, 16}, {48, 48}};
  const Sizes every = {{32, 32}, {16, 16}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
  ProgramState state{directory_.string()};
  std::unique_ptr<MainForm> form;
  Sizes splashWhileLoading;
  Sizes mainWhileLoading;
  onStep_ = [&](const std::string& step) {
    if (step != "RegisterHelpFile") return;
    if (RunForm* splash = LoadedSplash()) {
      splashWhileLoading = splash->windowHandle()->icon().availableSizes();
    }
    mainWhileLoading = form->windowIcon().availableSizes();
  };

  ASSERT_TRUE(StartProgram(
      form, state, [&state](MainForm& created) { ConnectMainFormHandlers(created, state); }));

  EXPECT_EQ(splashWhileLoading, small);
  EXPECT_EQ(mainWhileLoading, small);
  // What the window system is sent, and what later windows take.
  ASSERT_NE(form->windowHandle(), nullptr);
  EXPECT_EQ(form->windowHandle()->icon().availableSizes(), every);
  EXPECT_EQ(form->windowIcon().availableSizes(), every);
  EXPECT_EQ(QApplication::windowIcon().cacheKey(), art::ProgramIcon().cacheKey());
  form->close();
  QApplication::setWindowIcon(before);
}

TEST_F(StartupTest, AFirstStartInAnEnglishLocaleOpensAndSavesEnglish) {
  const testing::ScopedVariable all("LC_ALL", nullptr);
  const testing::ScopedVariable messages("LC_MESSAGES", nullptr);
  const testing::ScopedVariable lang("LANG", "en_US.UTF-8");
  ProgramState state{directory_.string()};
  MainForm form(state.SettingsInForce());
  ConnectMainFormHandlers(form, state);
  ASSERT_TRUE(StartProgram(form, state));
  EXPECT_TRUE(messages_.shown().empty());
  EXPECT_EQ(state.SettingsInForce().Language, 0);
  EXPECT_EQ(form.DimCombo().currentText().toStdString(), std::string(kDimensions[0].english));
  EXPECT_EQ(ReadFileBytes(SettingsFile()), Replaced(FirstStartFile(), "LANGUAGE=1", "LANGUAGE=0"));
}

TEST_F(StartupTest, ALaterStartOpensWithTheLastRunsSettings) {
  WriteFileBytes(SettingsFile(), LaterStartFile("4"));
  ProgramState state{directory_.string()};
  MainForm form(state.SettingsInForce());
  float widthWhenApplied = 0;
  ASSERT_TRUE(StartNotingWidth(form, state, widthWhenApplied));
  EXPECT_TRUE(messages_.shown().empty());
  EXPECT_EQ(state.SettingsInForce().Language, 0);
  EXPECT_EQ(form.DimCombo().ListIndex(), 4);
  EXPECT_FLOAT_EQ(widthWhenApplied, 7500);
}

// A step that fails, and what the user answers.
struct FailingStep {
  const char* step;
  ErrorNumber errorNumber;
  std::vector<MessageResult> answers;
  int runsOfStep;       // how often the failing step was started
  bool restRan;         // the steps after it ran
  bool lastOfDefaults;  // BuildSettingsTemplate, inside InitializeDefaults, ran
};

void PrintTo(const FailingStep& c, std::ostream* os) {
  *os << c.step << " failing with " << c.errorNumber;
}

class StartupFailureTest : public StartupTest, public ::testing::WithParamInterface<FailingStep> {};

TEST_P(StartupFailureTest, IsReportedAndObeyedAndTheWindowOpensAsFarAsPrepared) {
  const FailingStep& c = GetParam();
  FailAt(c.step, c.errorNumber);
  for (MessageResult answer : c.answers) messages_.Answer({answer});
  ProgramState state{directory_.string()};
  MainForm form(state.SettingsInForce());
  ConnectMainFormHandlers(form, state);

  ASSERT_TRUE(StartProgram(form, state));

  ASSERT_EQ(messages_.shown().size(), 1u);
  EXPECT_EQ(Runs(c.step), c.runsOfStep);
  EXPECT_EQ(Runs("RegisterHelpFile"), c.restRan ? 1 : 0);
  EXPECT_EQ(Runs("BuildSettingsTemplate"), c.lastOfDefaults ? 1 : 0);
  // The load handler goes on after InitializeDefaults whatever happened in it.
  EXPECT_EQ(Runs("MarkStartupProgress(1)"), 1);
  // The splash always closes; the window is shown.
  EXPECT_EQ(LoadedSplash(), nullptr);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.DimCombo().ListCount(), c.restRan ? kDimensionCount : 0);

  // However far the load came, the close saves a file the next run reads,
  // with the settings in force.
  EXPECT_TRUE(form.close());
  const std::string saved = ReadFileBytes(SettingsFile());
  EXPECT_EQ(SettingLine(saved, "VERSION"), "VERSION=MORVEL");
  EXPECT_EQ(SettingLine(saved, "LANGUAGE"), "LANGUAGE=1");
  EXPECT_EQ(SettingLine(saved, "DIMENSION"), "DIMENSION=0");
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StartupFailureTest,
    ::testing::Values(
        // Insert-disk: Retry runs the step again and the load goes on.
        FailingStep{"LoadSettings", kErrDiskNotReady, {MessageResult::kRetry}, 2, true, true},
        // An unexpected failure is explained and the next step runs.
        FailingStep{"ApplyUiFontToControls", kErrOverflow, {}, 1, true, true},
        // Cancel skips the rest of the load handler.
        FailingStep{
            "ComputeMinimumSize", kErrDiskNotReady, {MessageResult::kCancel}, 1, false, true},
        // Out of memory is explained and abandons the rest of the defaults,
        // not the load.
        FailingStep{"ChooseUiFont", kErrOutOfMemory, {}, 1, true, false}),
    [](const auto& test) {
      return std::string(test.param.step) + "_" + std::to_string(test.index);
    });

TEST_F(StartupTest, AValueBeyondItsRangeIsReportedOnceAndTheKeysBeforeItApply) {
  WriteFileBytes(SettingsFile(), LaterStartFile("99999"));
  ProgramState state{directory_.string()};
  MainForm form(state.SettingsInForce());
  float widthWhenApplied = 0;
  ASSERT_TRUE(StartNotingWidth(form, state, widthWhenApplied));

  ASSERT_EQ(messages_.shown().size(), 1u);
  EXPECT_EQ(messages_.shown()[0].text.rfind("Error No. 6\r", 0), 0u) << messages_.shown()[0].text;
  EXPECT_EQ(messages_.shown()[0].buttons, MessageButtons::kOk);
  EXPECT_EQ(state.SettingsInForce().Language, 0);
  EXPECT_NE(widthWhenApplied, 7500);  // after the failing key: not applied
  EXPECT_EQ(form.DimCombo().ListCount(), kDimensionCount);
  EXPECT_TRUE(form.isVisible());
}

TEST_F(StartupTest, AValueThatFailsIsReportedOnceAndTheNextStartIsClean) {
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> replaced;  // in the first-start file
    int reported;                                               // error number, 0 for none
    std::vector<std::string> saved;                             // lines the close writes
    int dimension;                                              // selected at the next start
    bool ownWidth;  // the close writes the window's own width
  } cases[] = {
      {"no dimension can be selected",
       {{"DIMENSION=0", "DIMENSION=-5"}},
       380,
       {"DIMENSION=0"},
       0,
       false},
      {"no dimension selected", {{"DIMENSION=0", "DIMENSION=-1"}}, 0, {"DIMENSION=0"}, 0, false},
      {"the language overflows",
       {{"LANGUAGE=1", "LANGUAGE=40000"},
        {"DIMENSION=0", "DIMENSION=4"},
        {"WINDOW_LEFT=1005", "WINDOW_LEFT=300"}},
       6,
       {"LANGUAGE=1", "DIMENSION=4", "WINDOW_LEFT=300"},
       4,
       false},
      {"the window refuses its width",
       {{"DIMENSION=0", "DIMENSION=4"},
        {"WINDOW_WIDTH=6225", "WINDOW_WIDTH=1E+30"},
        {"WINDOW_LEFT=1005", "WINDOW_LEFT=300"}},
       380,
       {"DIMENSION=4", "WINDOW_LEFT=300"},
       4,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = FirstStartFile();
    for (const auto& [from, to] : c.replaced) text = Replaced(text, from, to);
    WriteFileBytes(SettingsFile(), text);
    for (int run = 1; run <= 2; ++run) {
      SCOPED_TRACE(run);
      messages_.Clear();
      ProgramState state{directory_.string()};
      MainForm form(state.SettingsInForce());
      ConnectMainFormHandlers(form, state);
      ASSERT_TRUE(StartProgram(form, state));
      QApplication::processEvents();  // running: the window has found its frame
      if (run == 1) {
        ASSERT_EQ(messages_.shown().size(), c.reported != 0 ? 1u : 0u);
        if (c.reported != 0) {
          EXPECT_EQ(
              messages_.shown()[0].text.rfind("Error No. " + std::to_string(c.reported) + "\r"),
              0u);
        }
      } else {
        EXPECT_TRUE(messages_.shown().empty());
        EXPECT_EQ(form.DimCombo().ListIndex(), c.dimension);
      }
      EXPECT_TRUE(form.close());
      const std::string saved = ReadFileBytes(SettingsFile());
      for (const std::string& line : c.saved) {
        EXPECT_EQ(SettingLine(saved, line.substr(0, line.find('='))), line);
      }
      if (c.ownWidth) {
        EXPECT_EQ(SettingLine(saved, "WINDOW_WIDTH"),
                  "WINDOW_WIDTH=" + SettingNumberText(form.Geometry().NormalGeometry().Width));
      }
    }
  }
}

TEST_F(StartupTest, CloseSavesTheSelectedDimensionAndClosesTheHelp) {
  ProgramState state{directory_.string()};
  MainForm form(state.SettingsInForce());
  ConnectMainFormHandlers(form, state);
  ASSERT_TRUE(StartProgram(form, state));
  form.DimCombo().SetListIndex(4);
  form.HelpAlias().click();
  ASSERT_NE(state.Help().OpenViewer(), nullptr);
  EXPECT_TRUE(state.Help().OpenViewer()->isVisible());

  EXPECT_TRUE(form.close());

  EXPECT_EQ(state.SettingsInForce().Dimension, 4);
  EXPECT_EQ(SettingLine(ReadFileBytes(SettingsFile()), "DIMENSION"), "DIMENSION=4");
  EXPECT_EQ(state.Help().OpenViewer(), nullptr);
  EXPECT_EQ(Runs("QuitHelp"), 1);
}

TEST_F(StartupTest, CloseClosesTheAllUnitsWindowBeforeTheSaveAndTheHelp) {
  ProgramState state{directory_.string()};
  MainForm form(state.SettingsInForce());
  ConnectMainFormHandlers(form, state);
  ASSERT_TRUE(StartProgram(form, state));
  form.AllUnits().click();
  ASSERT_NE(form.AllUnitsWindow(), nullptr);
  ASSERT_TRUE(form.AllUnitsWindow()->isVisible());
  bool openAtSave = true;
  onStep_ = [&](const std::string& step) {
    if (step == "SaveSettings") openAtSave = form.AllUnitsWindow()->isVisible();
  };

  EXPECT_TRUE(form.close());

  EXPECT_FALSE(form.AllUnitsWindow()->isVisible());
  EXPECT_FALSE(openAtSave);
  const auto at = [this](const char* step) {
    return std::find(steps_.begin(), steps_.end(), step) - steps_.begin();
  };
  EXPECT_LT(at("CloseAllUnits"), at("Dimension"));
  EXPECT_LT(at("Dimension"), at("SaveSettings"));
  EXPECT_LT(at("SaveSettings"), at("QuitHelp"));
  // Its place is not among the settings.
  EXPECT_EQ(ReadFileBytes(SettingsFile()).find("ALL_UNITS"), std::string::npos);
}

TEST_F(StartupTest, CloseGoesAheadWhenTheFileCannotBeWritten) {
  ProgramState state{directory_.string()};
  MainForm form(state.SettingsInForce());
  ConnectMainFormHandlers(form, state);
  ASSERT_TRUE(StartProgram(form, state));
  const std::string before = ReadFileBytes(SettingsFile());
  form.DimCombo().SetListIndex(4);
  state.Help().ShowContents(form.ShownLanguage());
  testing::InjectingFileSystem files;
  files.FailNext(FileOp::kCheckWritable, EROFS, 2);
  messages_.Answer({MessageResult::kRetry, MessageResult::kCancel});

  EXPECT_TRUE(form.close());

  EXPECT_EQ(messages_.shown().size(), 2u);  // reported, retried, reported, cancelled
  EXPECT_EQ(files.Calls(FileOp::kCheckWritable), 2);
  EXPECT_EQ(ReadFileBytes(SettingsFile()), before);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(state.Help().OpenViewer(), nullptr);
}

TEST_F(StartupTest, TheHelpButtonAndF1OpenTheHelpAtTheirTopics) {
  fs::copy_file(TAZ_BUILT_HELP_FILE, directory_ / "Tazmerin.hlp");
  ProgramState state{directory_.string()};
  MainForm form(state.SettingsInForce());
  ConnectMainFormHandlers(form, state);
  ASSERT_TRUE(StartProgram(form, state));
  form.activateWindow();
  form.ValText(1).setFocus();
  ASSERT_TRUE(WaitUntil([&] { return form.ValText(1).hasFocus(); }));

  // The topics lie in the file in the order contents, 3000, 5000: each is
  // scrolled to further down.
  const auto scrolled = [&state] {
    return state.Help().OpenViewer()->Browser()->verticalScrollBar()->value();
  };
  QTest::keyClick(&form.ValText(1), Qt::Key_F1);
  ASSERT_NE(state.Help().OpenViewer(), nullptr);
  EXPECT_FALSE(state.Help().OpenViewer()->ShowsMissingFileNotice());
  EXPECT_TRUE(state.Help().OpenViewer()->HasAnchor("ja-3000"));
  const int conversionTopic = scrolled();

  // The all-units window's F1 opens its own topic.
  form.AllUnits().click();
  AllUnitsForm& allUnits = *form.AllUnitsWindow();
  ASSERT_TRUE(WaitUntil([&] { return allUnits.isActiveWindow(); }));
  QTest::keyClick(&allUnits.Table(), Qt::Key_F1);
  EXPECT_TRUE(state.Help().OpenViewer()->HasAnchor("ja-5000"));
  EXPECT_GT(scrolled(), conversionTopic);

  form.HelpAlias().click();
  EXPECT_TRUE(state.Help().OpenViewer()->isVisible());
  EXPECT_LT(scrolled(), conversionTopic);
  const QWidgetList windows = QApplication::topLevelWidgets();
  EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                          [](QWidget* w) { return qobject_cast<HelpViewer*>(w) != nullptr; }),
            1);
}

// Termination signals: the bridge of the program, raised in this process.
class SignalTest : public StartupTest {
 protected:
  // The window wired as the program wires it: its handlers, and closed by
  // the bridge's signals.
  void Wire(MainForm& form, ProgramState& state) {
    ConnectMainFormHandlers(form, state);
    CloseOnTerminationSignals(bridge_, form);
  }

  // Wired and started; from then on a signal closes the window.
  void StartArmed(MainForm& form, ProgramState& state) {
    Wire(form, state);
    ASSERT_TRUE(StartProgram(form, state));
    bridge_.Arm();
  }

  SignalBridge bridge_;
};

// Every save's check for a writable file fails, and reports are real message
// boxes until the end of the scope, when the suite's scripted boxes are back.
class FailingSavesReported {
 public:
  FailingSavesReported(MessageBoxService& afterwards, const SettingsRecord& settings)
      : realBoxes_(settings), afterwards_(afterwards) {
    files.FailNext(FileOp::kCheckWritable, EROFS, 100);
    SetMessageBoxService(&realBoxes_);
  }
  ~FailingSavesReported() { SetMessageBoxService(&afterwards_); }
  FailingSavesReported(const FailingSavesReported&) = delete;
  FailingSavesReported& operator=(const FailingSavesReported&) = delete;

  testing::InjectingFileSystem files;

 private:
  QtMessageBox realBoxes_;
  MessageBoxService& afterwards_;
};

// Answers Cancel to a message box still open after `interval` ms, so that a
// box nobody would answer cannot hang the suite; counts what it answered.
class BoxWatchdog {
 public:
  explicit BoxWatchdog(int interval) {
    timer_.setInterval(interval);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ++answered_;
        box->reject();
      }
    });
  }
  void Start() { timer_.start(); }
  int answered() const { return answered_; }

 private:
  QTimer timer_;
  int answered_ = 0;
};

TEST_F(SignalTest, ASignalDuringStartUpClosesTheWindowOnceItIsShown) {
  ProgramState state{directory_.string()};
  MainForm form(state.SettingsInForce());
  Wire(form, state);
  onStep_ = [&](const std::string& step) {
    if (step == "LoadSettings") ::raise(SIGTERM);
  };
  ASSERT_TRUE(StartProgram(form, state));
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.DimCombo().ListCount(), kDimensionCount);  // the load ran to its end
  form.DimCombo().SetListIndex(2);
  fs::remove(SettingsFile());

  bridge_.Arm();
  ASSERT_TRUE(WaitUntil([&] { return !form.isVisible(); }));
  EXPECT_EQ(SettingLine(ReadFileBytes(SettingsFile()), "DIMENSION"), "DIMENSION=2");
}

TEST_F(SignalTest, ASignalClosesTheVersionWindowThenTheMainWindow) {
  ProgramState state{directory_.string()};
  MainForm form(state.SettingsInForce());
  ASSERT_NO_FATAL_FAILURE(StartArmed(form, state));
  fs::remove(SettingsFile());
  bool versionWindowWasOpen = false;
  QTimer::singleShot(50, [&] {
    versionWindowWasOpen = qobject_cast<VZForm*>(QApplication::activeModalWidget()) != nullptr;
    ::raise(SIGHUP);
  });

  form.VerInfo().click();  // returns once the version window has closed

  EXPECT_TRUE(versionWindowWasOpen);
  ASSERT_TRUE(WaitUntil([&] { return !form.isVisible(); }));
  EXPECT_EQ(SettingLine(ReadFileBytes(SettingsFile()), "LANGUAGE"), "LANGUAGE=1");
}

TEST_F(SignalTest, ASignalWhileTheCloseReportsAFailureAnswersItCancelAndClosesOnce) {
  ProgramState state{directory_.string()};
  MainForm form(state.SettingsInForce());
  ASSERT_NO_FATAL_FAILURE(StartArmed(form, state));
  FailingSavesReported failing(messages_, state.SettingsInForce());
  testing::InjectingFileSystem& files = failing.files;
  QString firstBox;
  BoxWatchdog watchdog(1000);
  QTimer::singleShot(100, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      firstBox = box->windowTitle();
    }
    ::raise(SIGTERM);
    watchdog.Start();
  });

  EXPECT_TRUE(form.close());  // the user's close; its save fails and asks
  QTest::qWait(300);          // what the signal left queued runs

  EXPECT_FALSE(firstBox.isEmpty()) << "no report was open when the signal came";
  EXPECT_EQ(files.Calls(FileOp::kCheckWritable), 1) << "Cancel, not Retry, and no second save";
  EXPECT_EQ(watchdog.answered(), 0);
  EXPECT_FALSE(form.isVisible());
}

// Nobody may be there to answer a box after a signal: the close it begins
// tries its save once and reports the failure on standard error, so the
// program ends without waiting for a second signal.
TEST_F(SignalTest, TheCloseASignalBeganReportsAFailedSaveWithoutABox) {
  ProgramState state{directory_.string()};
  MainForm form(state.SettingsInForce());
  ASSERT_NO_FATAL_FAILURE(StartArmed(form, state));
  FailingSavesReported failing(messages_, state.SettingsInForce());
  testing::InjectingFileSystem& files = failing.files;
  QString reportTitle;
  BoxWatchdog watchdog(3000);
  watchdog.Start();
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      reportTitle = box->windowTitle();
    }
  });
  poll.start();
  // Something for the close to save.
  state.SettingsInForce().Precise = !state.SettingsInForce().Precise;

  ::raise(SIGTERM);  // begins the close; its save fails
  ASSERT_TRUE(WaitUntil([&] { return !form.isVisible(); }));

  EXPECT_TRUE(reportTitle.isEmpty()) << "the close's save showed a box";
  EXPECT_EQ(watchdog.answered(), 0);
  EXPECT_EQ(files.Calls(FileOp::kCheckWritable), 1) << "Cancel, not Retry, and no second save";
}

}  // namespace
}  // namespace taz

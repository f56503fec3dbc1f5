#include "ui/startup.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QIcon>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <system_error>
#include <utility>

#include "app/message_box.h"
#include "app/trap.h"
#include "settings/history.h"
#include "settings/settings_store.h"
#include "ui/main_form.h"
#include "ui/toolkit/platform_version.h"
#include "ui/toolkit/utf8_text.h"
#include "ui/windows/artwork.h"
#include "ui/windows/help_viewer.h"
#include "ui/windows/run_form.h"
#include "ui/windows/signal_bridge.h"
#include "ui/windows/vz_form.h"
#include "version.h"

namespace taz {
namespace {

StartupProbe probe;

// A step of a handler under its name, with the probe called first so that
// a probe's failure is that step's failure.
Step Named(std::string_view name, Step step) {
  return [name, step = std::move(step)] {
    if (probe) probe(name);
    step();
  };
}

// Every picture of a window's icon goes to the window system when the window
// is created, before it can be shown. While the program starts, the
// application's icon is therefore the program icon's small pictures (those
// of title bars and task lists); once the main window is shown and the
// splash is gone, it is the whole icon again, and the main window, which
// follows it, is sent the desktop's large sizes then. An application icon
// other than the program's is left alone.
class SmallIconWhileStarting {
 public:
  SmallIconWhileStarting()
      : full_(QApplication::windowIcon()),
        swapped_(!full_.isNull() && full_.cacheKey() == art::ProgramIcon().cacheKey()) {
    if (swapped_) QApplication::setWindowIcon(art::SmallProgramIcon());
  }
  ~SmallIconWhileStarting() {
    if (swapped_) QApplication::setWindowIcon(full_);
  }
  SmallIconWhileStarting(const SmallIconWhileStarting&) = delete;
  SmallIconWhileStarting& operator=(const SmallIconWhileStarting&) = delete;

 private:
  QIcon full_;
  bool swapped_;
};

// Lights lamp `step` of the splash that loads the main window, if any.
void MarkStartupProgress(ProgramState& state, int step) {
  if (RunForm* splash = state.LoadingSplash()) splash->MarkStartupProgress(step);
}

// `splash` is the state's loading splash for the life of this object.
class SplashWhileLoading {
 public:
  SplashWhileLoading(ProgramState& state, RunForm& splash) : state_(state) {
    state_.SetLoadingSplash(&splash);
  }
  ~SplashWhileLoading() { state_.SetLoadingSplash(nullptr); }
  SplashWhileLoading(const SplashWhileLoading&) = delete;
  SplashWhileLoading& operator=(const SplashWhileLoading&) = delete;

 private:
  ProgramState& state_;
};

}  // namespace

ProgramState::~ProgramState() {
  if (fontConfiguration_.joinable()) fontConfiguration_.join();
}

void ProgramState::LoadFontConfigurationAhead() {
  if (fontConfiguration_.joinable()) return;
  try {
    fontConfiguration_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread: Qt loads the configuration when it first needs it.
  }
}

SettingsStore& ProgramState::Settings() {
  if (!settings_) {
    settings_.emplace(
        DecideSettingsLocation(SettingsFiles(), ProcessSettingsEnvironment(programDirectory_)));
  }
  return *settings_;
}

RunForm* ProgramState::LoadingSplash() const {
  return splash_ && splash_->IsLoaded() ? splash_ : nullptr;
}

void SetStartupProbe(StartupProbe newProbe) {
  probe = std::move(newProbe);
}

std::optional<ActionCode> InitializeDefaults(MainForm& form, ProgramState& state) {
  // LineBreak, the settings file's CR LF, is a constant of the settings
  // document and needs no step of its own.
  return RunTrapped(
      {
          Named("PlatformVersion", [&state] { state.Platform() = QueryPlatformVersion(); }),
          Named("Defaults", [&state] { state.SettingsInForce() = SettingsRecord{}; }),
          Named("ChooseUiFont",
                [&form, &state] {
                  form.ChooseUiFont(state.Platform());
                  // The splash's labels take the chosen face too.
                  if (RunForm* splash = state.LoadingSplash()) {
                    splash->SetLabelFace(QString::fromStdString(form.InterfaceFont().name));
                  }
                }),
          // Nothing has moved the window yet: the template's window lines
          // take its design geometry.
          Named("BuildSettingsTemplate",
                [&form, &state] { state.Settings().BuildTemplate(form.Geometry()); }),
      },
      ReportTo());
}

std::optional<ActionCode> MainForm_Load(MainForm& form, ProgramState& state) {
  return RunTrapped(
      {
          Named("MarkStartupProgress(0)", [&state] { MarkStartupProgress(state, 0); }),
          Named("Caption", [&form] { form.setWindowTitle(FromUtf8(kProductTitle)); }),
          Named("InitializeDefaults", [&form, &state] { InitializeDefaults(form, state); }),
          Named("MarkStartupProgress(1)", [&state] { MarkStartupProgress(state, 1); }),
          Named("ComputeMinimumSize", [&form] { form.ComputeMinimumSize(); }),
          Named(
              "LoadSettings",
              [&form, &state] { state.Settings().Load(state.SettingsInForce(), form.Geometry()); }),
          Named("MarkStartupProgress(2)", [&state] { MarkStartupProgress(state, 2); }),
          Named("ApplyUiFontToControls", [&form] { form.ApplyUiFontToControls(); }),
          Named("DimensionChanged", [&form] { form.SetDimensionChanged(false); }),
          Named("FixLagPanelSizes", [&form] { form.FixLagPanelSizes(); }),
          // A value that fails here is reported by this trap; the keys after
          // it keep the defaults.
          Named("ApplySettings",
                [&form, &state] {
                  state.Settings().Apply(state.SettingsInForce(), form.Geometry());
                  form.UseHistory(HistoryPathBeside(state.Settings().Location().writePath));
                }),
          Named("ReverseDirection", [&form] { form.Presenter().SetReverseDirection(false); }),
          Named("ApplyLanguage", [&form] { form.ApplyLanguage(); }),
          Named("ClearValueBoxes", [&form] { form.ClearValueBoxes(); }),
          Named("SetHiddenLabelCaptions", [&form] { form.SetHiddenLabelCaptions(); }),
          Named("RegisterHelpFile",
                [&state] {
                  state.Help().RegisterFile(
                      QString::fromStdString(FindHelpFile(state.ProgramDirectory())));
                }),
      },
      ReportTo());
}

void MainForm_QueryUnload(MainForm& form, ProgramState& state) {
  RunTrapped(
      {
          // Its geometry is not kept, and an open window of its own would
          // keep the program running.
          Named("CloseAllUnits", [&form] { form.CloseAllUnitsWindow(); }),
          Named("Dimension",
                [&form, &state] {
                  SettingsRecord& settings = state.SettingsInForce();
                  // A list without a selection is never saved as -1, which
                  // would open the next run with no dimension: a stored index
                  // the list could not select (or -1) becomes the first
                  // dimension, and one the lists were never filled for (a
                  // load cut short) stays.
                  const int index = form.DimCombo().ListIndex();
                  if (index >= 0) {
                    settings.Dimension = static_cast<std::int16_t>(index);
                  } else if (settings.Dimension < 0) {
                    settings.Dimension = 0;
                  }
                }),
          // A failed save has been reported; the close goes ahead.
          Named("SaveSettings",
                [&form, &state] {
                  static_cast<void>(
                      state.Settings().Save(state.SettingsInForce(), form.Geometry()));
                }),
          Named("QuitHelp", [&state] { state.Help().Quit(); }),
      },
      ReportTo());
}

void ConnectMainFormHandlers(MainForm& form, ProgramState& state) {
  form.OnCloseRequested([&form, &state] { MainForm_QueryUnload(form, state); });
  form.OnVerInfoClicked([&form] {
    VerInfo_Click(&form, form.ShownLanguage(), QString::fromStdString(form.InterfaceFont().name));
  });
  form.OnHelpAliasClicked([&form, &state] { state.Help().ShowContents(form.ShownLanguage()); });
  form.OnHelpRequested([&form, &state](int topic) {
    if (topic > 0) {
      state.Help().ShowTopic(topic, form.ShownLanguage());
    } else {
      state.Help().ShowContents(form.ShownLanguage());
    }
  });
}

void CloseOnTerminationSignals(SignalBridge& bridge, MainForm& form) {
  // Queued: a signal delivered while the bridge is armed outside the event
  // loop still closes the window from inside it. The first signal begins
  // the close; later ones begin nothing, and a signal once the window has
  // closed is ignored: closing it again would save again. Nobody may be
  // there to answer a report (a logout, a service manager stopping the
  // session): the close a signal begins tries its save once and reports a
  // failure on standard error, as Cancel would be answered, so one signal
  // ends the program. A later signal while a report opened before it is
  // still waiting answers that one Cancel.
  // The box in force before goes back when the connection, and so the box,
  // goes with the window.
  struct Unattended {
    StderrMessageBox box;
    MessageBoxService* before = nullptr;
    ~Unattended() {
      if (before != nullptr && &MessageBox() == &box) SetMessageBoxService(before);
    }
  };
  auto unattended = std::make_shared<Unattended>();
  QObject::connect(
      &bridge, &SignalBridge::terminationRequested, &form,
      [&form, closing = false, unattended](int) mutable {
        if (!form.isVisible()) return;
        if (closing) return AnswerModalWindow();
        closing = true;
        unattended->box = StderrMessageBox(form.ShownLanguage());
        unattended->before = &MessageBox();
        SetMessageBoxService(&unattended->box);
        CloseAfterModalWindows(&form);
      },
      Qt::QueuedConnection);
}

bool StartProgram(MainForm& form, ProgramState& state) {
  // Declared first, so the splash is gone when the whole icon comes back.
  const SmallIconWhileStarting smallIcon;
  RunForm splash;
  const SplashWhileLoading loading(state, splash);
  splash.Load([&form, &state] { MainForm_Load(form, state); }, [&form] { form.show(); });
  return form.isVisible();
}

bool StartProgram(std::unique_ptr<MainForm>& form, ProgramState& state,
                  const std::function<void(MainForm&)>& prepare) {
  const SmallIconWhileStarting smallIcon;
  // The splash's labels and the main window's controls are built in the
  // face the interface font will take, so neither lays its texts out twice.
  const std::string face = MainForm::ExpectedUiFace(QueryPlatformVersion());
  RunForm splash(QString::fromStdString(face));
  const SplashWhileLoading loading(state, splash);
  splash.Load(
      [&] {
        form = std::make_unique<MainForm>(state.SettingsInForce(), face);
        prepare(*form);
        MainForm_Load(*form, state);
      },
      [&] {
        if (form) form->show();
      });
  return form && form->isVisible();
}

}  // namespace taz

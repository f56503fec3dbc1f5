// Start-up and shutdown of the desktop program: the order in which the main
// window is prepared behind the splash window, and the close that saves.
//
// Start: the splash window shows itself, runs MainForm_Load on the hidden
// main window (lighting its three lamps on the way), shows the main window
// and unloads itself. Close: every close request of the main window, the
// user's or a termination signal's, runs MainForm_QueryUnload, which stores
// the dimension, writes Tazmerin.ini and closes the help; the close always
// goes ahead.
//
// Every handler here traps its own steps and reports a failure through
// ReportError without a path: Retry runs the failed step again, Continue
// goes on with the next one, Cancel and Abandon skip the rest of that
// handler. Failures of the settings file itself are handled inside the
// settings store's Load and Save.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "app/report.h"
#include "app/settings_record.h"
#include "settings/settings_store.h"
#include "ui/toolkit/platform_version.h"
#include "ui/windows/help_viewer.h"

namespace taz {

class MainForm;
class RunForm;
class SignalBridge;

// What one run of the desktop program keeps from its start to its close:
// the directory it runs from, the settings in force, which the main window
// (built on them), the message box and the handlers below read and change,
// the settings store that the load and close handlers share, the splash
// while it loads the main window, and the help. Whoever starts the program
// owns it and hands it to them; it must outlive the main window and the
// message box.
class ProgramState {
 public:
  explicit ProgramState(std::string programDirectory = {})
      : programDirectory_(std::move(programDirectory)) {}
  // Waits for the thread of LoadFontConfigurationAhead.
  ~ProgramState();
  ProgramState(const ProgramState&) = delete;
  ProgramState& operator=(const ProgramState&) = delete;

  // The directory the program runs from: a portable copy keeps its settings
  // and its help beside the program. Set at start-up, before Settings() is
  // first asked; empty is the current directory.
  const std::string& ProgramDirectory() const { return programDirectory_; }
  void SetProgramDirectory(std::string directory) { programDirectory_ = std::move(directory); }

  // Loads fontconfig's configuration (its files parsed, its caches of the
  // installed fonts read: the largest part of the first text a window lays
  // out, and nothing of Qt) on a thread of its own, so that it is done
  // while the application object connects to the display. Qt's font
  // database finds it loaded: fontconfig installs the configuration it
  // loads with an atomic exchange and keeps one already there. Call once,
  // before the application object is built; when no thread can be started,
  // Qt loads it when it first needs it.
  void LoadFontConfigurationAhead();

  SettingsRecord& SettingsInForce() { return settingsInForce_; }
  // The first call decides where the settings live (DecideSettingsLocation
  // over the process's environment as it is then, from the program
  // directory).
  SettingsStore& Settings();
  // The kernel's version, taken once at start-up; the interface font's
  // first candidate depends on it.
  PlatformVersionRecord& Platform() { return platform_; }

  // The splash while it loads the main window (StartProgram), whose lamps
  // the load handler lights; nullptr before and after, and when the main
  // window is loaded without one (as in tests).
  RunForm* LoadingSplash() const;
  void SetLoadingSplash(RunForm* splash) { splash_ = splash; }

  // The help file registered at start-up and the one help window.
  HelpWindow& Help() { return help_; }

 private:
  std::string programDirectory_;
  PlatformVersionRecord platform_;
  SettingsRecord settingsInForce_;
  std::optional<SettingsStore> settings_;
  RunForm* splash_ = nullptr;
  HelpWindow help_;
  std::thread fontConfiguration_;
};

// The defaults before the settings file is read: the platform version, the
// settings in force (the locale's language, the first dimension),
// the interface font on `form`, and the settings template, whose window
// lines take `form`'s design geometry. Returns the code that cut it short,
// or nullopt when every step ran.
std::optional<ActionCode> InitializeDefaults(MainForm& form, ProgramState& state);

// The main window's load handler; `form`, built on `state`'s settings in
// force, stays hidden. Lamp 0, the caption,
// the defaults, the name and message tables, lamp 1, the minimum size, the
// settings file, lamp 2, the interface font on the controls, the settings
// applied, the language with its lists, empty value boxes, the access keys
// of the value boxes, and the help file registered. After Cancel or Abandon
// the window is left as far as it was prepared. Returns that code, or
// nullopt when every step ran.
std::optional<ActionCode> MainForm_Load(MainForm& form, ProgramState& state);

// The main window's close-query handler: the all-units window closed, the
// selected dimension into the settings in force (kept as it was when the list has
// no selection), the settings saved with the window's geometry, the help
// closed. Never cancels the close.
void MainForm_QueryUnload(MainForm& form, ProgramState& state);

// Plugs the handlers into `form`: the close request (saving into `state`'s
// settings), the version button
// (the version window), the help button (the help contents) and F1 (the
// help topic of the focused control, the contents when it has none).
void ConnectMainFormHandlers(MainForm& form, ProgramState& state);

// Makes the first signal `bridge` hands over close `form` the normal way,
// after the modal windows and message boxes open at that moment (a box
// closes as Cancel); later signals, and signals once `form` has closed, are
// ignored. The request is carried out by the event loop, never inside the
// handler that was running when the signal came. From then on reports go to
// standard error and answer Cancel: the close's save is tried once.
void CloseOnTerminationSignals(SignalBridge& bridge, MainForm& form);

// The program start: the splash window loads `form` through MainForm_Load
// with `state`, shows it and unloads itself. Returns true when `form` is
// shown.
bool StartProgram(MainForm& form, ProgramState& state);
// The same, with the main window created in the splash's loading step, once
// the splash is on screen: `prepare` connects it before its load handler
// runs. `form` stays empty when the window could not be created.
bool StartProgram(std::unique_ptr<MainForm>& form, ProgramState& state,
                  const std::function<void(MainForm&)>& prepare);

// Called with a step's name at the start of every step of the handlers
// above, inside that step's trap: tests record the order through it, and a
// probe that throws makes that step fail. None by default.
using StartupProbe = std::function<void(std::string_view step)>;
void SetStartupProbe(StartupProbe probe);

}  // namespace taz

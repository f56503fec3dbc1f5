// The desktop program: the splash window prepares the main window with the
// settings of the last run and shows it; closing it, also by SIGTERM, SIGINT
// or SIGHUP, saves the settings.
#include <QApplication>
#include <QLocale>
#include <clocale>
#include <memory>

#include "app/message_box.h"
#include "ui/command_line.h"
#include "ui/desktop_integration.h"
#include "ui/main_form.h"
#include "ui/startup.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/qt_message_box.h"
#include "ui/toolkit/system_fonts.h"
#include "ui/windows/signal_bridge.h"

int main(int argc, char** argv) {
  // Before anything else: a termination signal from here on waits for the
  // signal bridge below instead of ending a program that is half started.
  taz::HoldTerminationSignals();
  if (const auto answered = taz::AnswerProgramOptions(argc, argv)) return *answered;

  // The settings of this run, from the load to the close; fontconfig loads
  // its configuration while Qt connects to the display.
  taz::ProgramState state;
  state.LoadFontConfigurationAhead();
  QApplication application(argc, argv);
  // Qt takes the user's locale from the environment; numbers are read and
  // written with "." whatever it says.
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(QLocale::c());
  taz::IntegrateWithDesktop();
  taz::AddBundledFonts();

  // The message box speaks the language of the settings.
  taz::QtMessageBox messageBox(state.SettingsInForce());
  taz::SetMessageBoxService(&messageBox);
  state.SetProgramDirectory(taz::ApplicationDirectory());

  // From here a termination signal, also one held since the start, is
  // remembered; it closes the main window once that is shown. It stays
  // handled, then ignored, until the process ends.
  taz::SignalBridge signalBridge;
  // The main window is created behind the splash, once that is on screen.
  std::unique_ptr<taz::MainForm> form;
  const bool shown = taz::StartProgram(form, state, [&](taz::MainForm& created) {
    taz::ConnectMainFormHandlers(created, state);
    taz::CloseOnTerminationSignals(signalBridge, created);
  });

  int status = 0;
  if (shown) {
    signalBridge.Arm();
    status = QApplication::exec();
  } else if (form) {
    // Never shown: nothing would ever close it, so close it now, the normal
    // way, and end.
    form->close();
  }
  taz::SetMessageBoxService(nullptr);
  // The state outlives the application object (its thread starts first):
  // the help window goes while the application is still there.
  state.Help().Quit();
  return status;
}

// Termination signals as close requests. A desktop session ends programs
// with SIGTERM, a terminal with SIGINT or SIGHUP; each of them is handed over
// signal-safely (a pipe written by the handler, read by the event loop) and
// becomes a request to close the main window the normal way, so the close
// handler runs and the settings are saved.
//
// From the first line of main to the end of the process no termination
// signal may take its default action: the program would end half started,
// or after its save but before its exit, with a status that tells the
// session it was killed. HoldTerminationSignals blocks them until the bridge
// exists; the bridge takes them over, and once it is gone they are ignored.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>

class QSocketNotifier;

namespace taz {

// Blocks SIGTERM, SIGINT and SIGHUP in the calling thread, and so in every
// thread it starts: the first thing the program does. One that arrives now
// waits for the bridge.
void HoldTerminationSignals();

class SignalBridge : public QObject {
  Q_OBJECT

 public:
  // Installs the handlers for SIGTERM, SIGINT and SIGHUP, then unblocks
  // them in the calling thread, so a signal held until now arrives at once.
  // One bridge at a time. The destructor leaves the three signals ignored:
  // it runs when the program is ending.
  explicit SignalBridge(QObject* parent = nullptr);
  ~SignalBridge() override;
  SignalBridge(const SignalBridge&) = delete;
  SignalBridge& operator=(const SignalBridge&) = delete;

  // Until armed, signals are only remembered: a signal that arrives during
  // start-up takes effect once the main window is shown and Arm is called.
  // Meanwhile nobody will answer a report: every modal dialog open when the
  // signal arrives, or opened after it until Arm, is dismissed (a message
  // box as Cancel, as CloseAfterModalWindows does), so the start-up runs on
  // to its end. Arming delivers a remembered signal at once.
  void Arm();
  bool IsArmed() const { return armed_; }

  // The number of the signal that arrived and has not been delivered, or 0.
  int PendingSignal() const { return pending_; }

 signals:
  // Emitted in the event loop, once per arrived signal while armed.
  void terminationRequested(int signalNumber);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ReadPipe();
  // A termination request that arrived: remembered until Arm, else emitted.
  void Receive(int signalNumber);
  void Hold(int signalNumber);
  void DismissModalWindows(int attempts);

  std::array<int, 2> pipe_{-1, -1};
  QSocketNotifier* notifier_ = nullptr;
  bool armed_ = false;
  int pending_ = 0;
};

// Closes `window` the normal way once every open modal window has closed:
// each modal dialog is rejected (a message box with Cancel answers Cancel),
// innermost first, and the close waits until their loops have returned.
void CloseAfterModalWindows(QWidget* window);

// Answers the innermost open modal window as CloseAfterModalWindows does
// (Cancel where there is one); nothing when none is open.
void AnswerModalWindow();

}  // namespace taz

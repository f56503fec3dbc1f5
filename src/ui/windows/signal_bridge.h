// Termination signals as close requests. A desktop session ends programs
// with SIGTERM, a terminal with SIGINT or SIGHUP; each of them is handed over
// signal-safely (a pipe written by the handler, read by the event loop) and
// becomes a request to close the main window the normal way, so the close
// handler runs and the settings are saved.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>

class QSocketNotifier;

namespace taz {

class SignalBridge : public QObject {
  Q_OBJECT

 public:
  // Installs the handlers for SIGTERM, SIGINT and SIGHUP. One bridge at a
  // time; the destructor restores the handlers it replaced.
  explicit SignalBridge(QObject* parent = nullptr);
  ~SignalBridge() override;
  SignalBridge(const SignalBridge&) = delete;
  SignalBridge& operator=(const SignalBridge&) = delete;

  // Until armed, signals are only remembered: a signal that arrives during
  // start-up takes effect once the main window is shown and Arm is called.
  // Arming delivers a remembered signal at once.
  void Arm();
  bool IsArmed() const { return armed_; }

  // The number of the signal that arrived and has not been delivered, or 0.
  int PendingSignal() const { return pending_; }

 signals:
  // Emitted in the event loop, once per arrived signal while armed.
  void terminationRequested(int signalNumber);

 private:
  void ReadPipe();

  std::array<int, 2> pipe_{-1, -1};
  QSocketNotifier* notifier_ = nullptr;
  bool armed_ = false;
  int pending_ = 0;
};

// Closes `window` the normal way once every open modal window has closed:
// each modal dialog is rejected (a message box with Cancel answers Cancel),
// innermost first, and the close waits until their loops have returned.
void CloseAfterModalWindows(QWidget* window);

}  // namespace taz

#include "ui/windows/signal_bridge.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <stdexcept>

namespace taz {
namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};

sigset_t TerminationSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int number : kSignals) sigaddset(&set, number);
  return set;
}

volatile sig_atomic_t writeEnd = -1;

extern "C" void OnTerminationSignal(int number) {
  const int savedErrno = errno;
  const unsigned char byte = static_cast<unsigned char>(number);
  // A full pipe already holds a request; dropping this one loses nothing.
  [[maybe_unused]] ssize_t written = ::write(writeEnd, &byte, 1);
  errno = savedErrno;
}

void Dismiss(QWidget* modal);

// A window that refuses to close does not keep the program from closing.
constexpr int kMaxModalAttempts = 100;

}  // namespace

void HoldTerminationSignals() {
  const sigset_t set = TerminationSignals();
  ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

SignalBridge::SignalBridge(QObject* parent) : QObject(parent) {
  if (writeEnd != -1) throw std::logic_error("one SignalBridge at a time");
  if (::pipe2(pipe_.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
    throw std::runtime_error("SignalBridge: no pipe");
  }
  writeEnd = pipe_[1];
  notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &SignalBridge::ReadPipe);

  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int number : kSignals) ::sigaction(number, &action, nullptr);
  // Held ones arrive now, into the pipe.
  const sigset_t set = TerminationSignals();
  ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

SignalBridge::~SignalBridge() {
  // Ignored before the pipe goes: a signal now finds the program ending.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (int number : kSignals) ::sigaction(number, &ignore, nullptr);
  writeEnd = -1;
  if (qApp) qApp->removeEventFilter(this);
  delete notifier_;
  ::close(pipe_[0]);
  ::close(pipe_[1]);
}

void SignalBridge::Arm() {
  armed_ = true;
  if (qApp) qApp->removeEventFilter(this);
  if (pending_ == 0) return;
  const int number = pending_;
  pending_ = 0;
  emit terminationRequested(number);
}

void SignalBridge::ReadPipe() {
  unsigned char bytes[64];
  ssize_t count = 0;
  while ((count = ::read(pipe_[0], bytes, sizeof bytes)) > 0) {
    for (ssize_t i = 0; i < count; ++i) {
      if (!armed_) {
        if (pending_ == 0) Hold(bytes[i]);
        continue;
      }
      emit terminationRequested(bytes[i]);
    }
  }
}

void SignalBridge::Hold(int signalNumber) {
  pending_ = signalNumber;
  if (!qApp) return;
  qApp->installEventFilter(this);
  DismissModalWindows(0);
}

void SignalBridge::DismissModalWindows(int attempts) {
  QWidget* modal = QApplication::activeModalWidget();
  if (armed_ || !modal || attempts >= kMaxModalAttempts) return;
  Dismiss(modal);
  // The one below it once its loop has returned.
  QTimer::singleShot(0, this, [this, attempts] { DismissModalWindows(attempts + 1); });
}

bool SignalBridge::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && !armed_ && pending_ != 0) {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog && dialog->isWindow() && dialog->isModal()) {
      // From inside its own loop, once that runs.
      QTimer::singleShot(0, dialog, [dialog] { Dismiss(dialog); });
    }
  }
  return QObject::eventFilter(watched, event);
}

namespace {

// Closes one modal window the way its user could: a message box by its
// Cancel button (or its only way out), any other dialog by rejecting it.
void Dismiss(QWidget* modal) {
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    QAbstractButton* way = box->button(QMessageBox::Cancel);
    if (!way) way = box->escapeButton();
    if (!way) way = box->button(QMessageBox::Ok);
    if (way) {
      way->click();
      return;
    }
  }
  if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->reject();
    if (!dialog->isVisible()) return;
  }
  modal->close();
}

void CloseAfterModalWindows(QPointer<QWidget> target, int attempts) {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && attempts < kMaxModalAttempts) {
    Dismiss(modal);
    // Its own event loop has to return before the window below it can
    // close; go on from the loop that runs then.
    QTimer::singleShot(0, qApp,
                       [target, attempts] { CloseAfterModalWindows(target, attempts + 1); });
    return;
  }
  if (target) target->close();
}

}  // namespace

void CloseAfterModalWindows(QWidget* window) {
  CloseAfterModalWindows(QPointer<QWidget>(window), 0);
}

void AnswerModalWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) Dismiss(modal);
}

}  // namespace taz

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

int writeEnd = -1;
struct sigaction previous[kSignals.size()];

extern "C" void OnTerminationSignal(int number) {
  const int savedErrno = errno;
  const unsigned char byte = static_cast<unsigned char>(number);
  // A full pipe already holds a request; dropping this one loses nothing.
  [[maybe_unused]] ssize_t written = ::write(writeEnd, &byte, 1);
  errno = savedErrno;
}

}  // namespace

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
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    ::sigaction(kSignals[i], &action, &previous[i]);
  }
}

SignalBridge::~SignalBridge() {
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    ::sigaction(kSignals[i], &previous[i], nullptr);
  }
  writeEnd = -1;
  delete notifier_;
  ::close(pipe_[0]);
  ::close(pipe_[1]);
}

void SignalBridge::Arm() {
  armed_ = true;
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
        if (pending_ == 0) pending_ = bytes[i];
        continue;
      }
      emit terminationRequested(bytes[i]);
    }
  }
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

// A window that refuses to close does not keep the program from closing.
constexpr int kMaxModalAttempts = 100;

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

}  // namespace taz

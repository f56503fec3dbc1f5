/*
 * Carries SIGTERM, SIGINT and SIGHUP from a signal handler into the Qt event loop. The handler
 * writes the signal's number as one byte into a pipe, the notifier on the read end wakes the loop,
 * and ReadPipe passes each byte to Receive. The signals have to be blocked before the bridge is
 * built, since the constructor unblocks them only after pipe and handlers are in place.
 */
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <stdexcept>

#include "ui/windows/signal_bridge.h"

namespace taz {
namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};

sigset_t TerminationSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int number : kSignals) sigaddset(&set, number);
  return set;
}

// Stays -1 while no bridge exists, which is also what the constructor tests to refuse a second
// one.
volatile sig_atomic_t writeEnd = -1;

extern "C" void OnTerminationSignal(int number) {
  // The handler can interrupt code that has not read errno yet, and write may change it.
  const int savedErrno = errno;
  const unsigned char byte = static_cast<unsigned char>(number);
  // A full pipe already holds a request; dropping this one loses nothing.
  [[maybe_unused]] ssize_t written = ::write(writeEnd, &byte, 1);
  errno = savedErrno;
}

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
  // The notifier goes before the descriptor it watches is closed.
  delete notifier_;
  ::close(pipe_[0]);
  ::close(pipe_[1]);
}

void SignalBridge::ReadPipe() {
  unsigned char bytes[64];
  ssize_t count = 0;
  // Ends once the pipe is empty: the non-blocking read then returns -1 instead of stalling the
  // event loop.
  while ((count = ::read(pipe_[0], bytes, sizeof bytes)) > 0) {
    for (ssize_t i = 0; i < count; ++i) Receive(bytes[i]);
  }
}

}  // namespace taz

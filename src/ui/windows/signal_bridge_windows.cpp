// Windows has no termination signals. What ends a program there is the end
// of the session (log off, shut down: WM_ENDSESSION to every top-level
// window, after which the process is ended) and, for a program started from
// a console, the console's control events (Ctrl+C, Ctrl+Break, the console
// closed). Both become the same close requests as the signals on Linux,
// numbered as the signals a Linux session sends in their place: the end of
// the session SIGTERM (15), Ctrl+C SIGINT (2), the console closed or
// Ctrl+Break SIGHUP (1).
#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QWidget>
#include <atomic>
#include <functional>
#include <stdexcept>

#include "ui/windows/signal_bridge.h"

namespace taz {
namespace {

constexpr int kSessionEnd = 15;
constexpr int kInterrupt = 2;
constexpr int kHangUp = 1;
// Windows ends the program a few seconds after the session end message
// whatever it does; the close is given that long.
constexpr int kSessionEndMilliseconds = 4000;

std::atomic<SignalBridge*> installed{nullptr};
std::atomic<int> lastRequest{0};
std::function<void()> wake;

bool AnyWindowShown() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) return true;
  }
  return false;
}

// Runs the event loop until every window has closed, or Windows' time is up.
void CloseBeforeTheSessionEnds() {
  const QDeadlineTimer deadline(kSessionEndMilliseconds);
  while (AnyWindowShown() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
}

BOOL WINAPI OnConsoleControl(DWORD type) {
  SignalBridge* bridge = installed.load();
  if (bridge == nullptr) return TRUE;  // ending: nothing is begun any more
  const int number = type == CTRL_C_EVENT                                       ? kInterrupt
                     : type == CTRL_LOGOFF_EVENT || type == CTRL_SHUTDOWN_EVENT ? kSessionEnd
                                                                                : kHangUp;
  lastRequest.store(number);
  QMetaObject::invokeMethod(bridge, wake, Qt::QueuedConnection);
  return TRUE;
}

class SessionEndFilter final : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override {
    static_cast<void>(result);
    if (type != "windows_generic_MSG") return false;
    const MSG* msg = static_cast<const MSG*>(message);
    if (msg->message != WM_ENDSESSION || msg->wParam == FALSE || installed.load() == nullptr) {
      return false;
    }
    // The process ends when this message has been answered: the close,
    // and the save, happen first.
    lastRequest.store(kSessionEnd);
    wake();
    CloseBeforeTheSessionEnds();
    return false;
  }
};

SessionEndFilter sessionEndFilter;

}  // namespace

void HoldTerminationSignals() {
  // Ctrl+C is ignored until the bridge takes it over.
  ::SetConsoleCtrlHandler(nullptr, TRUE);
}

SignalBridge::SignalBridge(QObject* parent) : QObject(parent) {
  SignalBridge* none = nullptr;
  if (!installed.compare_exchange_strong(none, this)) {
    throw std::logic_error("one SignalBridge at a time");
  }
  wake = [this] { ReadPipe(); };
  if (qApp) qApp->installNativeEventFilter(&sessionEndFilter);
  ::SetConsoleCtrlHandler(nullptr, FALSE);
  ::SetConsoleCtrlHandler(OnConsoleControl, TRUE);
}

SignalBridge::~SignalBridge() {
  installed.store(nullptr);
  ::SetConsoleCtrlHandler(nullptr, TRUE);
  if (qApp) {
    qApp->removeNativeEventFilter(&sessionEndFilter);
    qApp->removeEventFilter(this);
  }
}

void SignalBridge::ReadPipe() {
  const int number = lastRequest.exchange(0);
  if (number != 0) Receive(number);
}

}  // namespace taz

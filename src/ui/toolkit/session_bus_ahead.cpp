#include "ui/toolkit/session_bus_ahead.h"

#include <QDBusConnection>
#include <system_error>

namespace taz {

SessionBusAhead::SessionBusAhead() {
  try {
    thread_ = std::thread([] { QDBusConnection::sessionBus(); });
  } catch (const std::system_error&) {
    // No thread: Qt connects when it first needs the bus.
  }
}

SessionBusAhead::~SessionBusAhead() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace taz

// The session bus, connected on a thread of its own while the first windows
// are built.
#pragma once

#include <thread>

namespace taz {

// The first accessible name a window is given starts Qt's bridge to the
// screen readers, which first connects to the session bus and waits for it:
// a round of messages with the bus, or, where no bus is running, a failed
// attempt to start one. Constructed once the application object exists, this
// connects to the session bus on a thread of its own (the connection is the
// process's one, which Qt's bridge then finds made), so the windows are built
// meanwhile. When no thread can be started, Qt connects when it first needs
// the bus, as without this.
class SessionBusAhead {
 public:
  SessionBusAhead();
  // Waits for the thread.
  ~SessionBusAhead();
  SessionBusAhead(const SessionBusAhead&) = delete;
  SessionBusAhead& operator=(const SessionBusAhead&) = delete;

 private:
  std::thread thread_;
};

}  // namespace taz

// What the program knows of itself: its directory, title and version.
#pragma once

#include <string>
#include <string_view>

namespace taz {

struct ApplicationVersionRecord {
  int major = 0;
  int minor = 0;
  int revision = 0;
};

// The directory of the program's executable, without a trailing separator.
std::string ApplicationDirectory();
ApplicationVersionRecord ApplicationVersion();

// Lets queued paint and input events run before returning.
void ProcessPendingEvents();

}  // namespace taz

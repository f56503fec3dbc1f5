// The platform version the interface font choice depends on. On this
// platform it is the running kernel's release: "6.1.0-13-amd64" gives
// major 6 and minor 1.
#pragma once

#include <string_view>

namespace taz {

struct PlatformVersionRecord {
  int major = 0;
  int minor = 0;
};

// The leading "major.minor" of a release text; parts that are missing or not
// numbers give 0.
PlatformVersionRecord ParseKernelRelease(std::string_view release);
// The running kernel's release (uname); {0, 0} when it cannot be read.
PlatformVersionRecord QueryPlatformVersion();

}  // namespace taz

/*
 * Passes the release text from uname to ParseKernelRelease, which extracts the numbers.
 */
#include <sys/utsname.h>

#include "ui/toolkit/platform_version.h"

namespace taz {

PlatformVersionRecord QueryPlatformVersion() {
  utsname names{};
  if (::uname(&names) != 0) return {};
  return ParseKernelRelease(names.release);
}

}  // namespace taz

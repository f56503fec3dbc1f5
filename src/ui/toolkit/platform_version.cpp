#include "ui/toolkit/platform_version.h"

#include <charconv>

namespace taz {
namespace {

// Reads a decimal number at the front of `text` and drops it; 0 when none.
int TakeNumber(std::string_view& text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc()) return 0;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return value;
}

}  // namespace

PlatformVersionRecord ParseKernelRelease(std::string_view release) {
  PlatformVersionRecord version;
  version.major = TakeNumber(release);
  if (!release.empty() && release.front() == '.') {
    release.remove_prefix(1);
    version.minor = TakeNumber(release);
  }
  return version;
}
}  // namespace taz

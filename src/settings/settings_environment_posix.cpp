/*
 * Gathers from a POSIX process what locating the settings needs: the home directory, the XDG
 * variables and local calendar time. HOME is read first, and the password database is asked only
 * when HOME is unset, empty or relative.
 */
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "settings/settings_store.h"

namespace taz {

const std::string_view kSettingsConfigFolder = "tazmerin";
const std::string_view kWindowProgramFileName = "tazmerin";

namespace {

// The home directory the password database gives the effective user.
std::optional<std::string> AccountHome() {
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system names no size, so the buffer then starts at 1024 bytes.
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024U);
  for (;;) {
    passwd account{};
    passwd* found = nullptr;
    const int failure = ::getpwuid_r(::geteuid(), &account, buffer.data(), buffer.size(), &found);
    // ERANGE means the entry did not fit. Doubling from 1024 stops at 1048576 bytes, where a
    // further ERANGE ends in nullopt.
    if (failure == ERANGE && buffer.size() < (1U << 20)) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    // A user without an entry gives failure 0 and a null found.
    if (failure != 0 || found == nullptr || found->pw_dir == nullptr) return std::nullopt;
    // pw_dir points into buffer, so the text is copied out before buffer is destroyed.
    return std::string(found->pw_dir);
  }
}

}  // namespace

bool IsAbsolutePath(std::string_view path) {
  return !path.empty() && path.front() == '/';
}

SettingsEnvironment ProcessSettingsEnvironment(std::string programDirectory) {
  const auto Variable = [](const char* name) -> std::optional<std::string> {
    // A variable set to nothing yields an empty string, not nullopt.
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  SettingsEnvironment environment;
  environment.programDirectory = std::move(programDirectory);
  const std::optional<std::string> home = Variable("HOME");
  environment.home =
      ChooseHome(home, (home && IsAbsolutePath(*home)) ? std::nullopt : AccountHome());
  environment.xdgConfigHome = Variable("XDG_CONFIG_HOME");
  environment.xdgConfigDirs = Variable("XDG_CONFIG_DIRS");
  return environment;
}

std::optional<std::tm> LocalCalendarTime(std::time_t time) {
  std::tm local{};
  // localtime_r fills the caller's own tm, so no static result is shared between threads.
  if (::localtime_r(&time, &local) == nullptr) return std::nullopt;
  return local;
}

}  // namespace taz

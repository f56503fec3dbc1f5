// Where the settings of a user live on Windows: %APPDATA%\Tazmerin, read
// through the wide environment so that a Japanese user name works.
#include <ctime>
#include <optional>
#include <string>

#include "app/wide_text.h"
#include "settings/settings_store.h"

namespace taz {

const std::string_view kSettingsConfigFolder = "Tazmerin";
const std::string_view kWindowProgramFileName = "tazmerin.exe";

bool IsAbsolutePath(std::string_view path) {
  const auto separator = [](char c) { return c == '/' || c == '\\'; };
  if (path.size() >= 3 && path[1] == ':' && separator(path[2])) {
    const char drive = path[0];
    return (drive >= 'A' && drive <= 'Z') || (drive >= 'a' && drive <= 'z');
  }
  return path.size() >= 2 && separator(path[0]) && separator(path[1]);
}

SettingsEnvironment ProcessSettingsEnvironment(std::string programDirectory) {
  const auto Path = [](const wchar_t* name) -> std::optional<std::string> {
    std::optional<std::string> value = WideEnvironmentVariable(name);
    if (value) {
      for (char& c : *value) {
        if (c == '\\') c = '/';
      }
    }
    return value;
  };
  SettingsEnvironment environment;
  environment.programDirectory = std::move(programDirectory);
  environment.home = ChooseHome(Path(L"USERPROFILE"), std::nullopt);
  // The roaming application data is the configuration home; an
  // administrator's defaults are not read from anywhere.
  environment.xdgConfigHome = Path(L"APPDATA");
  environment.xdgConfigDirs = std::string();
  return environment;
}

std::optional<std::tm> LocalCalendarTime(std::time_t time) {
  std::tm local{};
  if (::localtime_s(&local, &time) != 0) return std::nullopt;
  return local;
}

}  // namespace taz

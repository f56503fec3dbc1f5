/*
 * Joins paths and tells an installed layout by where the help file lies: beside the program, or in
 * neither place, means not installed.
 */
#include "app/program_directory.h"

namespace taz {
namespace {
// The help file tells the layouts apart.
constexpr std::string_view kHelpFileName = "Tazmerin.hlp";
}  // namespace

std::string InDirectory(std::string_view directory, std::string_view name) {
  std::string path(directory);
  // An empty directory gets no slash, which would turn "name" into "/name" at the root.
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

bool IsInstalledLayout(std::string_view programDirectory,
                       const std::function<bool(const std::string&)>& isFile) {
  if (isFile(InDirectory(programDirectory, kHelpFileName))) return false;
  const std::string data =
      InDirectory(programDirectory.empty() ? "." : programDirectory, kInstalledDataDirectory);
  return isFile(InDirectory(data, kHelpFileName));
}

bool IsInstalledLayout(std::string_view programDirectory) {
  return IsInstalledLayout(programDirectory, RegularFileExists);
}

}  // namespace taz

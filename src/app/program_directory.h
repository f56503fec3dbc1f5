// Paths in the directory the program runs from, where a portable copy keeps
// its settings and help files, and whether that directory is an installed
// layout. Start-up keeps the directory itself (ProgramState) and hands it to
// what looks there; tests give it a temporary directory.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "version.h"  // kInstalledDataDirectory

namespace taz {

// `directory` joined with `name`, a "/" between them where needed.
std::string InDirectory(std::string_view directory, std::string_view name);

// Whether the program in `programDirectory` is installed: its help is not
// beside it but in kInstalledDataDirectory. `isFile` answers whether a
// regular file exists at a path; the second form asks the real file system.
bool IsInstalledLayout(std::string_view programDirectory,
                       const std::function<bool(const std::string&)>& isFile);
bool IsInstalledLayout(std::string_view programDirectory);

// Whether a regular file exists at `path` (links followed), asking the
// system (file_exists_posix.cpp, file_exists_windows.cpp).
bool RegularFileExists(const std::string& path);

}  // namespace taz

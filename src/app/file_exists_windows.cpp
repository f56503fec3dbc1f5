/*
 * A failed attribute query gives false; otherwise any path without the directory bit counts as a
 * file.
 */
#include <windows.h>

#include "app/program_directory.h"
#include "app/wide_text.h"

namespace taz {

bool RegularFileExists(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(WindowsPath(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace taz

/*
 * Any stat failure, even a denied directory, counts as no file.
 */
#include <sys/stat.h>

#include "app/program_directory.h"

namespace taz {

bool RegularFileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace taz

// A new, empty program directory for the life of one object: the settings
// file and the help file are looked for there, and nothing a test writes
// lands beside the test program. Removed with its contents at the end.
#pragma once

#include <filesystem>

#include "app/program_directory.h"
#include "support/temp_dir.h"

namespace taz::testing {

class TemporaryProgramDirectory {
 public:
  TemporaryProgramDirectory() { SetProgramDirectory(directory_.str()); }
  ~TemporaryProgramDirectory() { SetProgramDirectory(""); }
  TemporaryProgramDirectory(const TemporaryProgramDirectory&) = delete;
  TemporaryProgramDirectory& operator=(const TemporaryProgramDirectory&) = delete;

  const std::filesystem::path& path() const { return directory_.path(); }

 private:
  TempDir directory_{"taz-program"};
};

}  // namespace taz::testing

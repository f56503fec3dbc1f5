// A new, empty program directory for the life of one object: the settings
// file and the help file are looked for there, and nothing a test writes
// lands beside the test program. Removed with its contents at the end.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/program_directory.h"

namespace taz::testing {

class TemporaryProgramDirectory {
 public:
  TemporaryProgramDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "taz-program-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    SetProgramDirectory(path_.string());
  }
  ~TemporaryProgramDirectory() {
    SetProgramDirectory("");
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryProgramDirectory(const TemporaryProgramDirectory&) = delete;
  TemporaryProgramDirectory& operator=(const TemporaryProgramDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace taz::testing

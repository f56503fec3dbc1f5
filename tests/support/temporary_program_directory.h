// A new, empty program directory for the life of one object, made the
// program directory of a run: the settings file and the help file are
// looked for there, and nothing a test writes lands beside the test
// program. Removed with its contents at the end.
#pragma once

#include <filesystem>

#include "support/temp_dir.h"
#include "ui/startup.h"

namespace taz::testing {

class TemporaryProgramDirectory {
 public:
  // A directory for runs that each get it (Of).
  TemporaryProgramDirectory() = default;
  // The program directory of `state`'s run.
  explicit TemporaryProgramDirectory(ProgramState& state) { Of(state); }
  // Makes it the program directory of `state`'s run.
  void Of(ProgramState& state) const { state.SetProgramDirectory(directory_.str()); }
  TemporaryProgramDirectory(const TemporaryProgramDirectory&) = delete;
  TemporaryProgramDirectory& operator=(const TemporaryProgramDirectory&) = delete;

  const std::filesystem::path& path() const { return directory_.path(); }

 private:
  TempDir directory_{"taz-program"};
};

}  // namespace taz::testing

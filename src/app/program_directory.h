// The directory the program runs from, where its settings and help files
// live. The Qt program sets it at start-up; tests point it at a temporary
// directory.
#pragma once

#include <string>

namespace taz {

const std::string& ProgramDirectory();
void SetProgramDirectory(std::string directory);

}  // namespace taz

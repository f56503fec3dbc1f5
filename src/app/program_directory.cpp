#include "app/program_directory.h"

namespace taz {
namespace {
std::string programDirectory;
}

const std::string& ProgramDirectory() { return programDirectory; }
void SetProgramDirectory(std::string directory) { programDirectory = std::move(directory); }

}  // namespace taz

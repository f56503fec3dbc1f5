// The desktop program's own options, answered before any window system is
// needed: --version and --help print and end the program; every other
// argument is left to Qt.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace taz {

// "tazmerin 1.02" and a line break.
void PrintProgramVersion(std::ostream& out);
// What the program is, where its settings file lives, the variables that
// choose a first start's language, and the companion.
void PrintProgramUsage(std::ostream& out);

// The exit status when `arguments` (without the program name) hold --version
// or --help, the first of them deciding, after printing its answer to `out`;
// nullopt when the program should start.
std::optional<int> AnswerProgramOptions(std::span<const std::string_view> arguments,
                                        std::ostream& out);
// The same for main's arguments, answering on standard output. A failed
// write (a full disk, a closed pipe) ends with status 1.
std::optional<int> AnswerProgramOptions(int argc, char** argv);

}  // namespace taz

// The desktop program's command line, read before any window system is
// needed, as a Qt desktop program reads it: -h/--help and -v/--version print
// and end the program; Qt's own options (-platform, -style, -reverse, ...)
// are left to Qt; anything else is refused, so that no window opens for a
// mistyped option.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace taz {

// "tazmerin 1.02" and a line break.
void PrintProgramVersion(std::ostream& out);
// What the program is, its options, where its settings file lives, the
// variables that choose a first start's language, and the companion.
void PrintProgramUsage(std::ostream& out);

// Reads `arguments` (without the program name). nullopt: the program should
// start, every argument being Qt's. Otherwise the exit status: 0 after
// printing the help or the version to `out` (the first of -h/--help and
// -v/--version decides; 1 if that cannot be written), 2 after naming on
// `errors` an option neither the program nor Qt knows, a Qt option without
// its value, or an argument the program does not take; such a mistake is
// refused even beside --help.
std::optional<int> AnswerProgramOptions(std::span<const std::string_view> arguments,
                                        std::ostream& out, std::ostream& errors);
// The same for main's arguments, on standard output and standard error.
std::optional<int> AnswerProgramOptions(int argc, char** argv);

}  // namespace taz

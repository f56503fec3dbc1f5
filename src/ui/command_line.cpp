#include "ui/command_line.h"

#include <iostream>
#include <vector>

#include "version.h"

namespace taz {

void PrintProgramVersion(std::ostream& out) {
  out << "tazmerin " << kProductVersion << '\n';
}

void PrintProgramUsage(std::ostream& out) {
  out << "Usage: tazmerin [--help | --version] [Qt options]\n"
         "\n"
         "Tazmerin converts a value from one unit into another in a window, in English\n"
         "or Japanese: 30 dimensions, 296 units.\n"
         "\n"
         "Settings: Tazmerin.ini beside the program when the program is a portable copy\n"
         "and its folder (or the file) is writable, otherwise\n"
         "$XDG_CONFIG_HOME/tazmerin/Tazmerin.ini (~/.config/tazmerin/Tazmerin.ini when\n"
         "XDG_CONFIG_HOME is not set).\n"
         "Language of a first start: the first of LC_ALL, LC_MESSAGES and LANG that is\n"
         "set and not empty; a Japanese locale (ja...) gives Japanese, any other locale\n"
         "English, none, C or POSIX Japanese. The settings file decides after that.\n"
         "\n"
         "  --help     show this help and exit\n"
         "  --version  show the version and exit\n"
         "Other arguments go to Qt (for example -platform xcb).\n"
         "\n"
         "Scripts use the command-line companion with the same units and engine:\n"
         "tazmerin-convert (see tazmerin-convert --help and man tazmerin-convert).\n";
}

std::optional<int> AnswerProgramOptions(std::span<const std::string_view> arguments,
                                        std::ostream& out) {
  for (const std::string_view argument : arguments) {
    if (argument == "--version") {
      PrintProgramVersion(out);
      return out.flush() ? 0 : 1;
    }
    if (argument == "--help") {
      PrintProgramUsage(out);
      return out.flush() ? 0 : 1;
    }
  }
  return std::nullopt;
}

std::optional<int> AnswerProgramOptions(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  return AnswerProgramOptions(arguments, std::cout);
}

}  // namespace taz

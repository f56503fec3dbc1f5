/*
 * Sorts the arguments in one pass into the program's own, Qt's and mistakes, and only then prints
 * an answer. The main overload turns argc and argv into views and hands them to the span overload,
 * which looks each name up in the three tables of Qt options. Which table a name is in decides
 * whether the argument after it is skipped as a value. The first mistake ends the pass with status
 * 2, so help or version text is never printed beside an error message.
 */
#include "ui/command_line.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <vector>

#include "catalogue/unit_table.h"
#include "version.h"

namespace taz {

namespace {

// The options QGuiApplication, QApplication and the xcb platform read, without their leading "-"
// (Qt takes "--style" for
// "-style" too). These take the next argument as their value.
constexpr std::array<std::string_view, 17> kQtOptionsWithValue = {"platform",
                                                                  "platformpluginpath",
                                                                  "platformtheme",
                                                                  "plugin",
                                                                  "qwindowgeometry",
                                                                  "geometry",
                                                                  "qwindowicon",
                                                                  "icon",
                                                                  "qwindowtitle",
                                                                  "title",
                                                                  "session",
                                                                  "display",
                                                                  "name",
                                                                  "visual",
                                                                  "style",
                                                                  "stylesheet",
                                                                  "qdevicepixelratio"};
// These stand alone.
constexpr std::array<std::string_view, 5> kQtFlags = {"reverse", "widgetcount", "nograb", "dograb",
                                                      "testability"};
// These carry their value after "=".
constexpr std::array<std::string_view, 3> kQtOptionsWithEquals = {
    "style=", "stylesheet=", "qmljsdebugger="};

// Exact, case-sensitive match; the caller has already taken off the leading dashes. The length is
// a template parameter because the tables differ in size.
template <std::size_t n>
bool Holds(const std::array<std::string_view, n>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The "=" is part of each prefix, so "style=Fusion" matches while "style" and "styles=x" do not.
// An empty value, as in "style=", is accepted here.
bool HasEqualsForm(std::string_view name) {
  return std::any_of(kQtOptionsWithEquals.begin(), kQtOptionsWithEquals.end(),
                     [name](std::string_view prefix) { return name.starts_with(prefix); });
}

void PrintMistake(std::ostream& errors, std::string_view what, std::string_view argument) {
  errors << "tazmerin: " << what << " '" << argument << "'\n"
         << "Try 'tazmerin --help' for more information.\n";
}

}  // namespace

void PrintProgramVersion(std::ostream& out) {
  out << "tazmerin " << kProductVersion << '\n';
}

// The dimension and unit counts come from the catalogue's constants, so the help text follows a
// change in the tables.
void PrintProgramUsage(std::ostream& out) {
  out << "Usage: tazmerin [-h | --help | -v | --version] [Qt options]\n"
         "\n"
         "Tazmerin converts a value from one unit into another in a window, in English\n"
         "or Japanese: "
      << kDimensionCount << " dimensions, " << kUnits.size()
      << " units.\n"
         "\n"
         "Settings: Tazmerin.ini beside the program when the program is a portable copy\n"
         "and its folder (or the file) is writable, otherwise\n"
         "$XDG_CONFIG_HOME/tazmerin/Tazmerin.ini (~/.config/tazmerin/Tazmerin.ini when\n"
         "XDG_CONFIG_HOME is not set).\n"
         "Language of a first start: the first of LC_ALL, LC_MESSAGES and LANG that is\n"
         "set and not empty; a Japanese locale (ja...) gives Japanese, any other locale\n"
         "English, none, C or POSIX Japanese. The settings file decides after that.\n"
         "\n"
         "  -h, --help     show this help and exit\n"
         "  -v, --version  show the version and exit\n"
         "Qt's options work too, for example -platform xcb, -style Fusion, -reverse.\n"
         "\n"
         "Scripts use the command-line companion with the same units and engine:\n"
         "tazmerin-convert (see tazmerin-convert --help and man tazmerin-convert).\n";
}

std::optional<int> AnswerProgramOptions(std::span<const std::string_view> arguments,
                                        std::ostream& out, std::ostream& errors) {
  enum class Answer { kNone, kHelp, kVersion };
  // Only remembered during the loop, since a later argument may still be a mistake.
  Answer answer = Answer::kNone;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "-h" || argument == "--help") {
      if (answer == Answer::kNone) answer = Answer::kHelp;
      continue;
    }
    if (argument == "-v" || argument == "--version") {
      if (answer == Answer::kNone) answer = Answer::kVersion;
      continue;
    }
    // The size is tested first, so an empty argument is refused without reading its first
    // character. A lone "-" is refused here as well.
    if (argument.size() < 2 || argument[0] != '-') {
      PrintMistake(errors, "takes no argument, not", argument);
      return 2;
    }
    std::string_view name = argument.substr(1);
    // Takes off one more dash at most: "-style" and "--style" both become "style", but "---style"
    // leaves "-style", which no table holds. A bare "--" leaves an empty name and ends as an
    // unknown option.
    if (name.starts_with('-')) name.remove_prefix(1);
    // These are complete in one argument, so the next one is read as an option of its own.
    if (Holds(kQtFlags, name) || HasEqualsForm(name)) continue;
    if (Holds(kQtOptionsWithValue, name)) {
      if (i + 1 == arguments.size()) {
        PrintMistake(errors, "a value is needed after", argument);
        return 2;
      }
      // The value is skipped unread: in "-title --help" the "--help" is the title and does not ask
      // for help.
      ++i;
      continue;
    }
    PrintMistake(errors, "unknown option", argument);
    return 2;
  }
  switch (answer) {
    case Answer::kNone:
      return std::nullopt;
    case Answer::kHelp:
      PrintProgramUsage(out);
      break;
    case Answer::kVersion:
      PrintProgramVersion(out);
      break;
  }
  // Flushing brings out a write error that buffering would hide, such as a full disk; the stream
  // also tests false if an earlier write failed.
  return out.flush() ? 0 : 1;
}

std::optional<int> AnswerProgramOptions(int argc, char** argv) {
  // With argc 0 there is no program name to skip and the range is empty; with argc 3 it holds two
  // arguments. The views point into argv's own text, which outlives the call.
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  return AnswerProgramOptions(arguments, std::cout, std::cerr);
}

}  // namespace taz

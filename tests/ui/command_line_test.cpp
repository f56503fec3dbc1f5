/*
 * Runs the option handling on argument lists held in memory, with string streams standing in for
 * standard output and error, so no process or window is started. One table covers the outcomes of
 * reading arguments: no status, 0 for an answer, 2 for a refusal. Two further tests cover the
 * usage text by itself and an output stream that fails, which gives 1.
 */
#include "ui/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/catalogue_facts.h"

namespace taz {
namespace {

// What --version prints: the program's name and the version it shows.
const std::string kVersionLine = "tazmerin " + std::string(testing::kDisplayedVersion) + "\n";

// The whole list is checked before anything is printed: "--help" followed by "-version" gives 2
// and no usage text. An option that takes a value consumes the next argument whatever it looks
// like, so "-h" after "-qwindowtitle" is a title and the status stays empty.
TEST(ProgramOptions, OurOptionsAnswerQtsGoToQtAnythingElseIsRefused) {
  const struct {
    const char* name;
    std::vector<std::string_view> arguments;
    std::optional<int> status;
    std::string startOfOutput;
    std::string errors;
  } cases[] = {
      {"nothing", {}, std::nullopt, "", ""},
      {"Qt's own",
       {"-platform", "offscreen", "-style", "Fusion", "-reverse", "--style=Windows", "-display",
        ":1", "-qwindowgeometry", "10x10", "-stylesheet=a.qss"},
       std::nullopt,
       "",
       ""},
      {"a value that looks like an option", {"-qwindowtitle", "-h"}, std::nullopt, "", ""},
      {"version", {"--version"}, 0, kVersionLine, ""},
      {"short version", {"-v"}, 0, kVersionLine, ""},
      {"version after Qt's", {"-platform", "offscreen", "--version"}, 0, kVersionLine, ""},
      {"help", {"--help"}, 0, "Usage: tazmerin [-h | --help | -v | --version]", ""},
      {"short help", {"-h"}, 0, "Usage: tazmerin", ""},
      {"the first of them decides", {"-h", "--version"}, 0, "Usage: tazmerin", ""},
      {"unknown", {"--bogus"}, 2, "", "tazmerin: unknown option '--bogus'\n"},
      {"unknown beside help",
       {"--help", "-version"},
       2,
       "",
       "tazmerin: unknown option '-version'\n"},
      {"unknown after Qt's", {"-style", "Fusion", "-x"}, 2, "", "tazmerin: unknown option '-x'\n"},
      {"almost ours", {"--versions"}, 2, "", "tazmerin: unknown option '--versions'\n"},
      {"a value missing", {"-platform"}, 2, "", "tazmerin: a value is needed after '-platform'\n"},
      {"a file", {"notes.txt"}, 2, "", "tazmerin: takes no argument, not 'notes.txt'\n"},
      {"a lone dash", {"-"}, 2, "", "tazmerin: takes no argument, not '-'\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    std::ostringstream errors;
    EXPECT_EQ(AnswerProgramOptions(c.arguments, out, errors), c.status) << c.name;
    EXPECT_EQ(out.str().substr(0, c.startOfOutput.size()), c.startOfOutput) << c.name;
    // An empty expected start matches any output, so silence needs its own check. An empty
    // optional also differs from 0, so this covers the cases left to Qt as well as the refusals.
    if (c.status != 0) {
      EXPECT_EQ(out.str(), "") << c.name;
    }
    EXPECT_EQ(errors.str().substr(0, c.errors.size()), c.errors) << c.name;
    if (c.errors.empty()) {
      EXPECT_EQ(errors.str(), "") << c.name;
    } else {
      // Every refusal, whatever its first line, must also point to the help.
      EXPECT_NE(errors.str().find("Try 'tazmerin --help'"), std::string::npos) << c.name;
    }
  }
}

TEST(ProgramOptions, UsageNamesTheSettingsPlacesTheLocaleAndTheCompanion) {
  std::ostringstream out;
  PrintProgramUsage(out);
  for (const char* word : {"beside the program", "$XDG_CONFIG_HOME/tazmerin/Tazmerin.ini",
                           "~/.config/tazmerin/Tazmerin.ini", "LC_ALL, LC_MESSAGES and LANG",
                           "tazmerin-convert", "-h, --help", "-v, --version", "-platform xcb"}) {
    EXPECT_NE(out.str().find(word), std::string::npos) << word;
  }
}

TEST(ProgramOptions, AnAnswerThatCannotBeWrittenIsAFailure) {
  std::ostringstream out;
  // With badbit set beforehand every insertion fails, so even a recognised option must not report
  // 0.
  out.setstate(std::ios::badbit);
  std::ostringstream errors;
  const std::vector<std::string_view> version = {"--version"};
  EXPECT_EQ(AnswerProgramOptions(version, out, errors), 1);
}

}  // namespace
}  // namespace taz

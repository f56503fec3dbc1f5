#include "ui/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace taz {
namespace {

TEST(ProgramOptions, VersionAndHelpAnswerEverythingElseGoesToQt) {
  const struct {
    const char* name;
    std::vector<std::string_view> arguments;
    std::optional<int> status;
    std::string startOfOutput;
  } cases[] = {
      {"nothing", {}, std::nullopt, ""},
      {"Qt's own", {"-platform", "xcb", "-style", "fusion"}, std::nullopt, ""},
      {"version", {"--version"}, 0, "tazmerin 1.02\n"},
      {"version after Qt's", {"-platform", "offscreen", "--version"}, 0, "tazmerin 1.02\n"},
      {"help", {"--help"}, 0, "Usage: tazmerin [--help | --version]"},
      {"the first of them decides", {"--help", "--version"}, 0, "Usage: tazmerin"},
      {"not ours", {"-version", "-h", "--versions"}, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    EXPECT_EQ(AnswerProgramOptions(c.arguments, out), c.status) << c.name;
    EXPECT_EQ(out.str().substr(0, c.startOfOutput.size()), c.startOfOutput) << c.name;
    if (!c.status) {
      EXPECT_EQ(out.str(), "") << c.name;
    }
  }
}

TEST(ProgramOptions, UsageNamesTheSettingsPlacesTheLocaleAndTheCompanion) {
  std::ostringstream out;
  PrintProgramUsage(out);
  for (const char* word :
       {"beside the program", "$XDG_CONFIG_HOME/tazmerin/Tazmerin.ini",
        "~/.config/tazmerin/Tazmerin.ini", "LC_ALL, LC_MESSAGES and LANG", "tazmerin-convert"}) {
    EXPECT_NE(out.str().find(word), std::string::npos) << word;
  }
}

TEST(ProgramOptions, AnAnswerThatCannotBeWrittenIsAFailure) {
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  const std::vector<std::string_view> version = {"--version"};
  EXPECT_EQ(AnswerProgramOptions(version, out), 1);
}

}  // namespace
}  // namespace taz

/*
 * Runs the command-line parser over two tables of argument lists and compares the fields of what
 * it returns with the expected ones. Both tables share one row type: the first holds lists that
 * must parse without a problem, the second lists that must report one. Nothing is converted or
 * printed here, so a failure points at the parsing alone.
 */
#include "cli/arguments.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace taz {
namespace {

using ::testing::ElementsAreArray;

// The views refer to string literals, so a row can be copied or kept without owning any text.
struct ArgumentCase {
  std::vector<std::string_view> args;
  CliMode mode;
  // 0 is English, also when no --lang is given, and 1 is Japanese.
  int language;
  std::vector<std::string_view> positionals;
  // Rows that expect success leave this and the subject out and get the defaults.
  ArgumentProblem problem = ArgumentProblem::kNone;
  std::string_view subject = {};
};

// Labels a failed row with its arguments, each followed by a space, so an empty argument shows
// only as an extra space.
std::string Joined(const std::vector<std::string_view>& args) {
  std::string out;
  for (const auto arg : args) (out += arg) += ' ';
  return out;
}

// A dash alone or before a number, even a full-width digit, begins a value, and after "--" even
// "--batch" is one. Of two --lang options the later wins, and --help wins over --version and over
// an unknown option.
TEST(ParseArguments, SeparatesOptionsFromValues) {
  const ArgumentCase cases[] = {
      {{"5", "107", "100"}, CliMode::kConvert, 0, {"5", "107", "100"}},
      {{"-40", "Celcius", "F(Fahrenheit)"},
       CliMode::kConvert,
       0,
       {"-40", "Celcius", "F(Fahrenheit)"}},
      {{"-.5", "107", "100"}, CliMode::kConvert, 0, {"-.5", "107", "100"}},
      {{"-５", "107", "100"}, CliMode::kConvert, 0, {"-５", "107", "100"}},
      {{"-", "107", "100"}, CliMode::kConvert, 0, {"-", "107", "100"}},
      {{"--", "--batch", "-x", "100"}, CliMode::kConvert, 0, {"--batch", "-x", "100"}},
      {{"5", "--lang", "ja", "107", "100"}, CliMode::kConvert, 1, {"5", "107", "100"}},
      {{"--batch"}, CliMode::kBatch, 0, {}},
      {{"--list"}, CliMode::kList, 0, {}},
      {{"--list", "0", "--lang", "ja"}, CliMode::kList, 1, {"0"}},
      {{"--lang=ja", "--list", "LENGTH"}, CliMode::kList, 1, {"LENGTH"}},
      {{"--lang", "ja", "--lang", "en", "--batch"}, CliMode::kBatch, 0, {}},
      {{"--bogus", "--help"}, CliMode::kHelp, 0, {}},
      {{"--all", "-40", "Celcius"}, CliMode::kAll, 0, {"-40", "Celcius"}},
      {{"1", "--lang", "ja", "--all", "yard"}, CliMode::kAll, 1, {"1", "yard"}},
      {{"--version"}, CliMode::kVersion, 0, {}},
      {{"--bogus", "1", "--version"}, CliMode::kVersion, 0, {}},
      {{"--version", "--help"}, CliMode::kHelp, 0, {}},
  };
  for (const auto& c : cases) {
    const CliArguments parsed = ParseArguments(c.args);
    EXPECT_EQ(parsed.problem, ArgumentProblem::kNone) << Joined(c.args);
    EXPECT_EQ(parsed.mode, c.mode) << Joined(c.args);
    EXPECT_EQ(parsed.language, c.language) << Joined(c.args);
    // Help and version rows list no positionals even where a value was given, as in "--bogus 1
    // --version", so theirs are not compared.
    if (c.mode != CliMode::kHelp && c.mode != CliMode::kVersion) {
      EXPECT_THAT(parsed.positionals, ElementsAreArray(c.positionals)) << Joined(c.args);
    }
  }
}

// Parsing has to go on past the first problem: "--batc --lang ja" still reports "--batc", but with
// language 1. On a mode conflict the later option is both the subject and the mode.
TEST(ParseArguments, NamesTheFirstProblemInTheChosenLanguage) {
  const ArgumentCase cases[] = {
      {{"-x", "1", "2"}, CliMode::kConvert, 0, {}, ArgumentProblem::kUnknownOption, "-x"},
      {{"--lang", "ja", "--batc"},
       CliMode::kConvert,
       1,
       {},
       ArgumentProblem::kUnknownOption,
       "--batc"},
      {{"--batc", "--lang", "ja"},
       CliMode::kConvert,
       1,
       {},
       ArgumentProblem::kUnknownOption,
       "--batc"},
      {{"1", "2", "3", "--lang"},
       CliMode::kConvert,
       0,
       {},
       ArgumentProblem::kMissingLanguage,
       "--lang"},
      {{"--lang", "de", "1", "2", "3"},
       CliMode::kConvert,
       0,
       {},
       ArgumentProblem::kBadLanguage,
       "de"},
      {{"--lang=", "--list"}, CliMode::kList, 0, {}, ArgumentProblem::kBadLanguage, ""},
      {{"--batch", "--list"}, CliMode::kList, 0, {}, ArgumentProblem::kModeConflict, "--list"},
      {{"--batch", "x"}, CliMode::kBatch, 0, {}, ArgumentProblem::kWrongCount},
      {{"--all", "1"}, CliMode::kAll, 0, {}, ArgumentProblem::kWrongCount},
      {{"--all", "1", "yard", "m"}, CliMode::kAll, 0, {}, ArgumentProblem::kWrongCount},
      {{"--list", "--all"}, CliMode::kAll, 0, {}, ArgumentProblem::kModeConflict, "--all"},
      {{"1"}, CliMode::kConvert, 0, {}, ArgumentProblem::kWrongCount},
      {{"1", "2", "3", "4"}, CliMode::kConvert, 0, {}, ArgumentProblem::kWrongCount},
      {{}, CliMode::kConvert, 0, {}, ArgumentProblem::kWrongCount},
      {{"--list", "0", "1"}, CliMode::kList, 0, {}, ArgumentProblem::kWrongCount},
  };
  for (const auto& c : cases) {
    const CliArguments parsed = ParseArguments(c.args);
    EXPECT_EQ(parsed.problem, c.problem) << Joined(c.args);
    // Compares contents, so the subject of a wrong count and that of "--lang=" are both simply
    // empty; only the problem tells them apart.
    EXPECT_EQ(parsed.subject, c.subject) << Joined(c.args);
    EXPECT_EQ(parsed.mode, c.mode) << Joined(c.args);
    EXPECT_EQ(parsed.language, c.language) << Joined(c.args);
  }
}

}  // namespace
}  // namespace taz

// The command line of tazmerin-convert, parsed without side effects.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace taz {

enum class CliMode { kConvert, kBatch, kList, kAll, kHistory, kHelp, kVersion };

enum class ArgumentProblem {
  kNone,
  kUnknownOption,    // subject: the option
  kMissingLanguage,  // --lang at the end
  kBadLanguage,      // subject: the value given to --lang
  kModeConflict,     // subject: the second of --batch / --list / --all
  kWrongCount,       // positionals do not fit the mode
};

struct CliArguments {
  CliMode mode = CliMode::kConvert;
  int language = 0;  // 0 English, 1 Japanese
  // --precise: 15 significant digits, an exact answer of up to 25 whole.
  bool precise = false;
  // VALUE FROM TO, VALUE FROM of --all, the dimension of --list, or the
  // file of --history.
  // Everything after "--", and
  // anything that starts with "-" and then a digit, "." or a non-ASCII
  // character ("-40", "-.5", "-５"), is positional.
  std::vector<std::string_view> positionals;
  ArgumentProblem problem = ArgumentProblem::kNone;  // the first one met
  std::string subject;
};

// Parses the arguments after the program name. Options may stand anywhere:
// --batch, --list [DIM], --all, --history [FILE], --precise, --lang en|ja (or --lang=...),
// --version
// (which wins over everything but help), --help (or -h, which wins over
// everything else). The language is taken even when another argument is
// wrong, so that the complaint comes in it.
CliArguments ParseArguments(std::span<const std::string_view> args);

}  // namespace taz

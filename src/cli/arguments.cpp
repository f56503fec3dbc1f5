/*
 * Sorts the words of a command line in one pass into options and positionals, then settles what
 * they mean together. A mistake does not stop the pass: the first problem is kept, while later
 * words can still set the language or ask for help. The number of positionals is judged last,
 * since it depends on the final mode.
 */
#include "cli/arguments.h"

namespace taz {
namespace {

// "-40", "-.5", "-５": no option begins with a digit, a point or a
// character beyond ASCII.
bool IsValueLike(std::string_view arg) {
  if (arg.size() < 2 || arg[0] != '-') return false;
  // Where char is signed, a UTF-8 lead byte such as 0xEF would be negative and miss the test
  // against 0x80 without this cast.
  const auto next = static_cast<unsigned char>(arg[1]);
  return (next >= '0' && next <= '9') || next == '.' || next >= 0x80;
}

}  // namespace

CliArguments ParseArguments(std::span<const std::string_view> args) {
  CliArguments result;
  bool help = false;
  bool version = false;
  bool modeSet = false;
  const auto problem = [&](ArgumentProblem p, std::string_view subject) {
    if (result.problem != ArgumentProblem::kNone) return;
    result.problem = p;
    result.subject = subject;
  };
  const auto setMode = [&](CliMode mode, std::string_view option) {
    // Repeating a mode is no conflict, but "--list --all" is one, with "--all" as its subject.
    if (modeSet && result.mode != mode) problem(ArgumentProblem::kModeConflict, option);
    result.mode = mode;
    modeSet = true;
  };
  const auto setLanguage = [&](std::string_view value) {
    if (value == "en") {
      result.language = 0;
    } else if (value == "ja") {
      result.language = 1;
    } else {
      problem(ArgumentProblem::kBadLanguage, value);
    }
  };

  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // A lone "-" is shorter than two characters, so it counts as a positional.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-' || IsValueLike(arg)) {
      result.positionals.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      help = true;
    } else if (arg == "--version") {
      version = true;
    } else if (arg == "--all") {
      setMode(CliMode::kAll, arg);
    } else if (arg == "--batch") {
      setMode(CliMode::kBatch, arg);
    } else if (arg == "--precise") {
      result.precise = true;
    } else if (arg == "--history") {
      setMode(CliMode::kHistory, arg);
    } else if (arg == "--list") {
      setMode(CliMode::kList, arg);
    } else if (arg == "--lang") {
      if (i + 1 < args.size()) {
        // The next word is taken whatever it is: "--lang --all" reports "--all" as a bad language
        // and leaves the mode alone.
        setLanguage(args[++i]);
      } else {
        problem(ArgumentProblem::kMissingLanguage, arg);
      }
    } else if (arg.starts_with("--lang=")) {
      setLanguage(arg.substr(7));
    } else {
      problem(ArgumentProblem::kUnknownOption, arg);
    }
  }

  if (help || version) {
    result.mode = help ? CliMode::kHelp : CliMode::kVersion;
    result.problem = ArgumentProblem::kNone;
    result.subject.clear();
    return result;
  }
  const std::size_t count = result.positionals.size();
  // The last branch serves --list and --history, whose single positional is optional.
  const bool countFits = result.mode == CliMode::kConvert ? count == 2 || count == 3
                         : result.mode == CliMode::kAll   ? count == 2
                         : result.mode == CliMode::kBatch ? count == 0
                                                          : count <= 1;
  if (!countFits) problem(ArgumentProblem::kWrongCount, {});
  return result;
}

}  // namespace taz

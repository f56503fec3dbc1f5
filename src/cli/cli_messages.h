// The command-line tool's own messages, in English (0) and Japanese (1).
// Each ends without a line break; the caller adds the program or line prefix.
#pragma once

#include <string>
#include <string_view>

#include "catalogue/unit_lookup.h"
#include "cli/arguments.h"

namespace taz {

inline constexpr std::string_view kProgramName = "tazmerin-convert";

// "unknown unit ...", "... is ambiguous", "... are units of two dimensions",
// each followed by one line per candidate: two spaces, code, tab, name,
// tab, dimension in parentheses.
std::string DescribePairProblem(const PairResolution& problem, std::string_view from,
                                std::string_view to, int language);
std::string DescribeUnknownDimension(std::string_view text, const DimensionResolution& found,
                                     int language);
std::string DescribeArgumentProblem(const CliArguments& args, int language);
std::string IgnoredPartWarning(std::string_view value, std::string_view ignored, int language);
// A VALUE in which no number was found.
std::string NoNumberText(std::string_view value, int language);
// The standard error report of `error` in `language`, as the window's box
// shows it, with line feeds for its line breaks.
std::string FailureReportText(int error, int language);
// The text as a message repeats it: in double quotes, with quotes,
// backslashes, control characters and bytes that are not UTF-8 escaped
// ("\x1b", "\u009b"), and so are the invisible characters that can reorder
// or hide the text a terminal shows (Unicode's format characters, U+2028,
// U+2029: "\u202e", "\U000e0041"); cut after 64 characters with "…".
std::string Quoted(std::string_view text);
std::string_view MalformedLineText(int language);
std::string_view WriteFailedText(int language);
std::string_view ReadFailedText(int language);
std::string_view LineTooLongText(int language);
// "line 12: " / "12 行目: "
std::string LinePrefix(long line, int language);

// The --help text (English).
std::string_view HelpText();
// The --version line, without its line break: "tazmerin-convert 1.02".
std::string VersionText();

}  // namespace taz

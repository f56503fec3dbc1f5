/*
 * Turns the results of argument parsing, unit lookup and conversion into the text the command-line
 * tool shows, in the language the caller passes. Wording comes from the shared text table through
 * Text, and the functions here fill in the variable parts: quoted user input, decimal numbers and
 * candidate lists. User input passes through Quoted before it enters a message, because it may
 * hold bytes that would act on a terminal. The functions keep no state and print nothing, so they
 * can be called in any order and the caller decides where the text goes.
 */
#include "cli/cli_messages.h"

#include <charconv>
#include <string>
#include <utility>

#include "app/language.h"
#include "app/message_box.h"
#include "app/report.h"
#include "app/shown_text.h"
#include "app/texts.h"
#include "catalogue/name_folding.h"
#include "catalogue/unit_table.h"
#include "version.h"

namespace taz {
namespace {

// Counts characters of the input, not bytes of the result: an escaped character counts once
// however long its escape is, so 64 characters that each become a ten-byte \U escape still give
// 640 bytes. The comment on Quoted in the header repeats this number.
constexpr std::size_t kQuotedCharacters = 64;

// `prefix` and the last `digits` hex digits of `value`: \x1b, \u009b,
// \u202e, \U000e0001.
void AppendEscape(std::string& out, std::string_view prefix, char32_t value, int digits = 2) {
  // Digits are taken from the highest down. For 0x202e with digits 4 the shifts are 12, 8, 4 and
  // 0, giving 2, 0, 2, e; for 0x1b with digits 2 they are 4 and 0, giving 1, b. Higher bits are
  // dropped silently, so the caller must ask for enough digits to hold the value.
  constexpr char kDigits[] = "0123456789abcdef";
  out += prefix;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
    out += kDigits[(value >> shift) & 0xFU];
  }
}

// The longest 64-bit long takes 20 characters with its sign, so 24 are enough and the error code
// of to_chars needs no check. to_chars writes no terminating NUL, which is why the string is built
// from the two ends. It also ignores the locale, so 1234 never gains a grouping mark.
std::string Decimal(long number) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  return std::string(digits, end);
}

// Some units have no English name, and their pointer is null; the Japanese name then stands in, so
// an English message can still name such a unit. The null test must come before the pointer is
// turned into a view.
std::string_view UnitName(const UnitRow& row, int language) {
  return language == kLanguageEnglish && row.english != nullptr ? row.english : row.japanese;
}

// The index is used unchecked, so it must lie between 0 and kDimensionCount - 1.
std::string_view DimensionName(int dimension, int language) {
  return language == kLanguageJapanese ? kDimensions[dimension].japanese
                                       : kDimensions[dimension].english;
}

// Finds the row by a linear walk through the table, which is fine for the few candidates of an
// error message. A code without a row adds nothing, not even an empty line. The line break comes
// first rather than last, so the finished message ends without one.
void AppendCandidate(std::string& out, std::int16_t code, int language) {
  for (const UnitRow& row : kUnits) {
    if (row.code != code) continue;
    out += "\n  ";
    out += Decimal(code);
    out += '\t';
    out += UnitName(row, language);
    out += "\t(";
    out += DimensionName(DimensionOfCode(code), language);
    out += ')';
    return;
  }
}

}  // namespace

// What a message repeats reaches a terminal: no escape sequence, no NUL, no
// broken character may pass, and a huge argument is cut.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  std::size_t characters = 0;
  // The loop header does not advance i: each path through the body must do so, by one for a broken
  // byte and by the character's length otherwise, or the loop would not end.
  for (std::size_t i = 0; i < text.size();) {
    // Tested only while input remains, so a text of exactly 64 characters is shown whole without
    // the ellipsis, and one of 65 shows the first 64 and then the ellipsis. The closing quote is
    // added in both cases.
    if (characters == kQuotedCharacters) {
      out += "…";
      break;
    }
    ++characters;
    std::size_t length = 0;
    const char32_t c = DecodeUtf8At(text, i, length);
    const auto byte = static_cast<unsigned char>(text[i]);
    // A length still 0 means that no valid UTF-8 character starts here. Only this one byte is
    // escaped and decoding resumes at the next, so a stray 0xff becomes \xff and a good character
    // right after it survives.
    if (length == 0) {
      AppendEscape(out, "\\x", byte);
      ++i;
      continue;
    }
    // Escaping the backslash itself keeps the output unambiguous: a user who typed the four
    // characters \x1b sees \\x1b, while a real escape byte is shown as \x1b.
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      // Tab, line feed and carriage return also lie below 0x20, so their short forms must be
      // tested before this branch. A character in this range is a single byte in UTF-8, so the
      // byte equals its code; NUL comes out as \x00.
      out += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      AppendEscape(out, "\\x", byte);
    } else if ((c >= 0x80 && c <= 0x9F) || IsInvisibleControl(c)) {
      // C1 controls (CSI among them), bidirectional and other invisible ones.
      const bool wide = c > 0xFFFF;
      AppendEscape(out, wide ? "\\U" : "\\u", c, wide ? 8 : 4);
    } else {
      // Copies the original bytes instead of encoding c again, so printable Japanese text passes
      // unchanged.
      out.append(text.substr(i, length));
    }
    i += length;
  }
  out += '"';
  return out;
}

// Builds the first sentence from the kind of problem, then appends one line per candidate. The
// side picks which of the two names is at fault, 0 being FROM; a clash of dimensions concerns
// both, so that case quotes both and ignores the side. Without a problem the result is empty.
std::string DescribePairProblem(const PairResolution& problem, std::string_view from,
                                std::string_view to, int language) {
  const std::string_view subject = problem.side == 0 ? from : to;
  std::string out;
  switch (problem.problem) {
    case PairProblem::kNone:
      return out;
    case PairProblem::kUnknown: {
      out = Text(TextKey::CliUnknownUnit, language, {Quoted(subject)});
      // A name made of digits alone was meant as a unit code, so it gets its own wording and
      // returns before any candidates. The test for empty is needed because find_first_not_of
      // finds nothing in an empty text either, which would make it look like a number.
      const bool digits =
          !subject.empty() && subject.find_first_not_of("0123456789") == std::string_view::npos;
      if (digits) {
        out += Text(TextKey::CliNoSuchCode, language);
        out += Text(TextKey::CliSeeList, language);
        return out;
      }
      // The question is asked only when the loop at the end has candidates to list under it;
      // otherwise the user is pointed to the list of units.
      out +=
          Text(problem.candidates.empty() ? TextKey::CliSeeList : TextKey::CliDidYouMean, language);
      break;
    }
    case PairProblem::kAmbiguous:
      out = Text(TextKey::CliAmbiguous, language, {Quoted(subject)});
      break;
    case PairProblem::kTwoDimensions:
      out = Text(TextKey::CliTwoDimensions, language, {Quoted(from), Quoted(to)});
      break;
  }
  // Shared by the cases that break out of the switch; with no candidates it adds nothing.
  for (const std::int16_t code : problem.candidates) AppendCandidate(out, code, language);
  return out;
}

std::string DescribeUnknownDimension(std::string_view text, const DimensionResolution& found,
                                     int language) {
  std::string out = Text(TextKey::CliUnknownDimension, language, {Quoted(text)});
  if (found.candidates.empty()) {
    const bool digits = text.find_first_not_of("0123456789") == std::string_view::npos;
    // Indices start at 0, so the highest valid one is the count less one. Text with values to fill
    // in yields a string and without them a view; the explicit conversion gives both branches the
    // same type.
    out += digits ? Text(TextKey::CliDimensionRange, language, {Decimal(kDimensionCount - 1)})
                  : std::string(Text(TextKey::CliDimensionList, language));
    return out;
  }
  out += Text(TextKey::CliDidYouMean, language);
  // The candidates are dimension indices, printed in the index, tab, name form that --list uses,
  // so the user can pass the number straight back to --list.
  for (const int d : found.candidates) {
    out += "\n  ";
    out += Decimal(d);
    out += '\t';
    out += DimensionName(d, language);
  }
  return out;
}

// The subject is quoted only for an unknown option and a bad language, where the offending word
// itself helps the user; the other messages stand without it. Every problem ends with the pointer
// to the help, while kNone returns early and stays empty.
std::string DescribeArgumentProblem(const CliArguments& args, int language) {
  std::string out;
  switch (args.problem) {
    case ArgumentProblem::kNone:
      return out;
    case ArgumentProblem::kUnknownOption:
      out = Text(TextKey::CliUnknownOption, language, {Quoted(args.subject)});
      break;
    case ArgumentProblem::kMissingLanguage:
      out = Text(TextKey::CliMissingLanguage, language);
      break;
    case ArgumentProblem::kBadLanguage:
      out = Text(TextKey::CliBadLanguage, language, {Quoted(args.subject)});
      break;
    case ArgumentProblem::kModeConflict:
      out = Text(TextKey::CliModeConflict, language);
      break;
    case ArgumentProblem::kWrongCount:
      // How many arguments are right depends on the mode, so each mode has its own wording. A mode
      // not tested for here falls through to the wording for a plain conversion.
      out = Text(args.mode == CliMode::kBatch  ? TextKey::CliBatchCount
                 : args.mode == CliMode::kList ? TextKey::CliListCount
                 : args.mode == CliMode::kAll  ? TextKey::CliAllCount
                                               : TextKey::CliConvertCount,
                 language);
      break;
  }
  out += Text(TextKey::CliTryHelp, language);
  return out;
}

// Both parts are quoted separately, so each is cut at its own 64 characters and a long value
// cannot push the ignored part out of the message.
std::string IgnoredPartWarning(std::string_view value, std::string_view ignored, int language) {
  return Text(TextKey::CliIgnoredPart, language, {Quoted(value), Quoted(ignored)});
}

std::string NoNumberText(std::string_view value, int language) {
  return Text(TextKey::CliNoNumber, language, {Quoted(value)});
}

// The report separates its lines with carriage returns; on a terminal these would send the cursor
// back to the line start and let each line overwrite the one before.
std::string FailureReportText(int error, int language) {
  return CarriageReturnsToNewlines(ErrorReportText(error, false, language));
}

// kProgramName is a view, which + does not join with another text, so strings are built first.
std::string VersionText() {
  return std::string(kProgramName) + " " + std::string(kProductVersion);
}

std::string_view MalformedLineText(int language) {
  return Text(TextKey::CliMalformedLine, language);
}

std::string_view WriteFailedText(int language) {
  return Text(TextKey::CliWriteFailed, language);
}

std::string_view ReadFailedText(int language) {
  return Text(TextKey::CliReadFailed, language);
}

std::string_view LineTooLongText(int language) {
  return Text(TextKey::CliLineTooLong, language);
}

// The number is printed as given, so the caller decides where counting starts.
std::string LinePrefix(long line, int language) {
  return Text(TextKey::CliLinePrefix, language, {Decimal(line)});
}

// A raw string whose delimiter lets the quotes in the examples stand unescaped. Unlike the other
// messages it ends with a line break of its own. The exit statuses are written out by hand rather
// than taken from the constants in cli.h, so a change to those must be repeated here, as must a
// change to the options or to the unit names and codes in the examples.
std::string_view HelpText() {
  return R"help(Usage:
  tazmerin-convert [--lang en|ja] [--precise] VALUE [FROM] TO
  tazmerin-convert [--lang en|ja] [--precise] --all VALUE FROM
  tazmerin-convert [--lang en|ja] [--precise] --batch < LINES
  tazmerin-convert [--lang en|ja] --list [DIMENSION]
  tazmerin-convert [--lang en|ja] --history [FILE]
  tazmerin-convert --help | --version

Converts VALUE from unit FROM to unit TO with the engine of the Tazmerin
window and prints the text its output box would show, then a line break:
  tazmerin-convert 5 miles km               prints 8.04672
  tazmerin-convert 5 107 100                prints 8046.72 (by unit codes)
  tazmerin-convert 100 °C °F                prints 212
  tazmerin-convert 1 yard cm                prints 91.44
  tazmerin-convert 1 tsubo m2               prints 3.305785
  tazmerin-convert 1 つぼ 平方メートル      the same, in Japanese

VALUE is read whole, as the value box reads it, or refused with a reason
on standard error that says what was not understood and where: numbers
("2.5e3", "1,234.5", "1 000"; the decimal point is "." whatever the
locale; full-width forms count as ASCII), fractions and mixed numbers
("1/3", "1 1/2"), + - * / × ÷ ^ with parentheses, and unit terms of TO's
dimension ("5 ft 10 in", "3 m + 20 cm", "5尺3寸"). A unit typed in VALUE
wins over FROM, which may then be left out:
  tazmerin-convert "5 ft 10 in" cm          prints 177.8
TO or FROM may be a compound of units, named as listed: "ft + in",
"lb + oz", "h + min + s", "d + h + min", "尺 + 寸", "間 + 尺", "貫 + 匁":
  tazmerin-convert 1.78 m "ft + in"         prints 5 ft 10.07874 in
"12abc", "1,5", "12 3", "1 tsubo" to cm and "-500 °F" to °C are refused;
a blank VALUE is an error. A VALUE such as -40 or -.5 is a value, not an
option; "--" ends the options.

FROM and TO are unit codes (107), unit names in English or Japanese as
--list shows them, or the names people type for them. They are looked up
in this order, and the first step that finds anything decides:
  1. a name exactly as listed ("miles", "ﾏｲﾙ", "kt" is the kiloton);
  2. an alias as written: symbols in their case ("cm", "km/h", "mph",
     "°C", "℃", "degF", "m2", "m^2", "m²", "L", "mL", "lb", "psi", "hPa",
     "kcal", "eV", "T" is the tesla, "t" the tonne), spellings in any case
     ("metre", "meters", "foot", "pound", "celsius", "hectare"), and the
     readings of the traditional units in romaji or kana ("ken", "sun",
     "shaku", "tsubo", "つぼ", "sho"/"shou"/"shō"/"syou", "go"/"gō",
     "monme"/"momme", "kan", "bu" for 歩 beside an area), and katakana
     spellings ("ケルビン", "キロワット", "キロジュール");
  3. names and aliases ignoring hiragana/katakana, full and half width,
     blanks in Japanese names, "²"/"^2", and case: "MILES" finds "miles",
     "ツボ" finds "tsubo", "キログラム" finds "ｷﾛ ｸﾞﾗﾑ", "ＢＴＵ" and "KW"
     find "BTU" and "kW". The case of a symbol's letter still counts where
     the other case means something else: the prefixes m (milli) and M
     (mega), p (pico) and P (peta), and t (tonne) / T (tesla), g (gram) /
     G (gauss, gravity). So "mW", "MV" and "Mg" are unknown (the catalogue
     has no milliwatt, megavolt or megagram), and "MT" is neither "Mt"
     nor "mT".
Names of either language are accepted whatever --lang says. A name of
several units is settled by the other unit: "C" is Celsius beside "F" and
the coulomb beside "mC", "G" is gravity beside "m/s2" and the gauss beside
"T", 町 and "cho" are a length beside "ken" and an area beside "tsubo",
"shaku" is ｶﾈ尺 beside "cm" and 勺 beside "mL". Names of several units of
one dimension ("gal", "pt", "qt", "au", "cwt", "koku", "tatami") are
never guessed: say "usgal", "impgal", or a unit code. An unknown or
ambiguous name, or two units of different dimensions, is an error that
lists the candidates with their codes. There is no "ton": the catalogue
has the tonne ("t") but no short or long ton.

Options:
  --all          Print VALUE in every unit of FROM's dimension, one line
                 code<TAB>name<TAB>result each, in the list of --lang (the
                 English lists are shorter: some units have Japanese names
                 only). A row that fails has an empty result and its reason
                 on standard error. FROM must name one unit:
                   tazmerin-convert --all 1 yard
                   tazmerin-convert --all 100 °C --lang ja
  --batch        Read lines VALUE<TAB>FROM<TAB>TO from standard input and write
                 exactly one line for each: the result, or an empty line when
                 that line could not be converted (the reason goes to standard
                 error with the line number).
  --list         List the dimensions: index<TAB>name.
  --list DIM     List the units of a dimension (its index or its name):
                 code<TAB>name.
  --history      Print the conversions made in the Tazmerin window, newest
                 first, one a line: time<TAB>dimension<TAB>value<TAB>unit
                 <TAB>result<TAB>unit<TAB>digits, as its history window
                 copies them. The file is found where that window keeps it
                 (beside the settings of a tazmerin program in this
                 program's folder, else $XDG_CONFIG_HOME/tazmerin/); a FILE
                 after it is read instead. Conversions of this program are
                 never recorded.
  --precise      Print 15 significant digits instead of 7, or the whole
                 answer when it has at most 25 (also with --all and --batch):
                   tazmerin-convert --precise 1 tsubo m2
                 prints 3.30578512396694, and "--precise 1 里 間" 2160.
                 Every unit has one exact definition in both modes:
                 1 ken is 20/11 m, 1 sho 2401/1331 L, the light-year
                 9460730472580800 m, u and the hartree CODATA 2022,
                 every calorie 4.184 J.
  --lang en|ja   Language of the names listed and of the messages
                 (default: en).
  --version      Print the version, as the window's version box shows it.
  -h, --help     Show this text.

VALUE is converted exactly, as the decimal it is, and only the answer is
rounded, once: to 7 significant digits, or with --precise to 15 (an exact
answer of up to 25 digits whole), so round answers come out round. When a
conversion fails (the value or the result is beyond 3.4028235E+38, in
either mode), the standard error report goes to standard error, as in the
window's message box, and no result is printed.

Exit status:
  0  converted (or listed)
  1  a conversion failed or VALUE has no number; with --batch, at least one
     line failed; with --all, at least one row failed
  2  wrong arguments, or a unit or dimension that cannot be found or is
     ambiguous
)help";
}

}  // namespace taz

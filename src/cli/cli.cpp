/*
 * Carries out one run of the command-line converter: the parsed arguments choose a mode, and its
 * function puts results in one buffer and complaints in another. The exit status tells usage
 * mistakes, such as a unit name that cannot be resolved, from conversions that failed. The mode
 * functions return their status instead of ending the program, because RunCli still has to flush
 * both buffers and count a failed write as a failure.
 */
#include "cli/cli.h"

#include <cerrno>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "app/texts.h"
#include "catalogue/compound_units.h"
#include "catalogue/name_tables.h"
#include "catalogue/unit_lookup.h"
#include "catalogue/unit_table.h"
#include "catalogue/value_text_conversion.h"
#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/cli_messages.h"
#include "cli/output.h"
#include "cli/text_conversion.h"
#include "settings/file_replacement.h"
#include "settings/history.h"
#include "settings/settings_store.h"

namespace taz {
namespace {

void WriteMessage(OutputBuffer& err, std::string_view message) {
  err.Write(kProgramName);
  err.Write(": ");
  err.Write(message);
  err.Write('\n');
}

void WriteNumber(OutputBuffer& out, int number) {
  // Twelve characters hold the longest 32-bit number, "-2147483648" with its 11. to_chars adds no
  // terminating zero, so the length comes from the end pointer.
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  out.Write(std::string_view(digits, end - digits));
}

// FROM of --all alone, or TO alone when FROM is left out: it must name one
// unit, with no other unit to settle a name shared by several.
PairResolution ResolveOne(const UnitLookup& lookup, std::string_view from);

// A refusal or a failure told on standard error; whether there is a result.
bool Tell(const Outcome<TextConversion>& result, std::string_view value, OutputBuffer& err,
          int language) {
  // The checks do not exclude one another: a warning about an ignored part can stand before a
  // refusal or a failure, or accompany a result.
  if (!result.value.ignored.empty())
    WriteMessage(err, IgnoredPartWarning(value, result.value.ignored, language));
  if (result.value.noNumber) WriteMessage(err, NoNumberText(value, language));
  if (!result.value.reason.empty()) WriteMessage(err, result.value.reason);
  if (!result.ok()) {
    err.Write(FailureReportText(result.error, language));
    err.Write('\n');
  }
  return Converted(result);
}

// VALUE [FROM] TO: FROM may be left out when the value carries its units.
int Convert(const UnitLookup& lookup, std::span<const std::string_view> positionals,
            OutputBuffer& out, OutputBuffer& err, int language, bool precise) {
  const std::string_view value = positionals[0];
  Outcome<TextConversion> result;
  // A plain number without FROM has no unit to be in.
  const std::string noSource =
      Text(TextKey::ReadNoUnitSelected, language, {Text(TextKey::ReadListFrom, language)});
  PairResolution problem;
  // The compound reading is tried first, and an empty answer sends the value on to the ordinary
  // paths below. With two positionals FROM is passed as empty text; back() is TO in both forms.
  if (auto line = ConvertWithCompound(lookup, value, positionals.size() == 3 ? positionals[1] : "",
                                      positionals.back(), precise, language, &problem)) {
    if (line->unresolved) {
      WriteMessage(err, DescribePairProblem(problem, line->problemFrom, line->problemTo, language));
      return kExitUsage;
    }
    result = line->result;
    // This refusal carries no error number and is known only by its wording, so `noSource` has to
    // be built from the same text keys and language as the reason it is compared with. If the two
    // differed, the user would get the bare reason and the status of a failed conversion instead
    // of the usage hint.
    if (result.ok() && result.value.reason == noSource) {
      WriteMessage(err, std::string(Text(TextKey::CliConvertCount, language)) +
                            std::string(Text(TextKey::CliTryHelp, language)));
      return kExitUsage;
    }
  } else if (positionals.size() == 2) {
    const std::string_view to = positionals[1];
    // ResolveOne puts the unit it finds in `source` even though the name is TO here, hence
    // `target.source` in the conversion below.
    PairResolution target = ResolveOne(lookup, to);
    if (target.problem != PairProblem::kNone) {
      // ResolveOne cannot know which end of the pair it was asked about, so the TO end is marked
      // before the message is built.
      target.side = 1;
      WriteMessage(err, DescribePairProblem(target, {}, to, language));
      return kExitUsage;
    }
    // The -1 stands for a missing FROM unit: the value must bring its own, and a plain number
    // comes back with the `noSource` reason.
    result = ConvertText(value, -1, target.source, precise, language);
    if (result.ok() && result.value.reason == noSource) {
      WriteMessage(err, std::string(Text(TextKey::CliConvertCount, language)) +
                            std::string(Text(TextKey::CliTryHelp, language)));
      return kExitUsage;
    }
  } else {
    const std::string_view from = positionals[1], to = positionals[2];
    const PairResolution pair = lookup.ResolvePair(from, to);
    if (pair.problem != PairProblem::kNone) {
      WriteMessage(err, DescribePairProblem(pair, from, to, language));
      return kExitUsage;
    }
    result = ConvertText(value, pair.source, pair.target, precise, language);
  }
  // Standard output gets either a whole result line or nothing, so a calling script never takes a
  // complaint for an answer.
  if (!Tell(result, value, err, language)) return kExitConversionFailed;
  out.Write(result.value.text);
  out.Write('\n');
  return kExitOk;
}

// FROM of --all alone: it must name one unit, with no other unit to settle
// a name shared by several.
PairResolution ResolveOne(const UnitLookup& lookup, std::string_view from) {
  PairResolution result;
  const UnitMatches matches = lookup.Find(from);
  if (matches.codes.empty()) {
    result.problem = PairProblem::kUnknown;
    result.candidates = lookup.Suggestions(from, 10);
  } else if (matches.codes.size() > 1) {
    result.problem = PairProblem::kAmbiguous;
    // Several matches are all handed back as candidates, so that the message can name the units
    // the text might mean.
    result.candidates.assign(matches.codes.begin(), matches.codes.end());
  } else {
    result.source = matches.codes[0];
  }
  return result;
}

// VALUE FROM in every unit of FROM's dimension, as listed in `language`.
int All(const UnitLookup& lookup, std::span<const std::string_view> positionals, OutputBuffer& out,
        OutputBuffer& err, int language, bool precise) {
  const std::string_view value = positionals[0], from = positionals[1];
  const PairResolution unit = ResolveOne(lookup, from);
  if (unit.problem != PairProblem::kNone) {
    WriteMessage(err, DescribePairProblem(unit, from, {}, language));
    return kExitUsage;
  }
  // The value read once, whole: a refusal is told before any row.
  {
    // Converting FROM to itself tests the value without depending on another unit. It also makes
    // the warning about an ignored part appear once: the loop below reads the same text for each
    // row but reports only error numbers.
    const Outcome<TextConversion> first =
        ConvertText(value, unit.source, unit.source, precise, language);
    if (!Tell(first, value, err, language)) return kExitConversionFailed;
  }
  int status = kExitOk;
  const int dimension = DimensionOfCode(unit.source);
  for (int i = 0; i < UnitCount(language, dimension); ++i) {
    // The order of units depends on the language, so a row's position is not its code; the code
    // has to be looked up, while the name shares the row's index.
    const auto target = static_cast<std::int16_t>(UnitCodeAt(language, dimension, i));
    const std::string_view name = UnitNames[language][dimension][i];
    const Outcome<TextConversion> result =
        ConvertText(value, unit.source, target, precise, language);
    WriteNumber(out, target);
    out.Write('\t');
    out.Write(name);
    out.Write('\t');
    // Written before the result is checked, so a unit that fails still has its row of three
    // columns.
    out.Write(result.value.text);
    out.Write('\n');
    if (result.ok()) continue;
    // One failed unit does not end the listing; the status remembers it while the remaining rows
    // are written.
    status = kExitConversionFailed;
    err.Write(kProgramName);
    err.Write(": ");
    WriteNumber(err, target);
    err.Write(' ');
    err.Write(name);
    err.Write(": ");
    err.Write(FailureReportText(result.error, language));
    err.Write('\n');
  }
  return status;
}

int List(const UnitLookup& lookup, std::span<const std::string_view> positionals, OutputBuffer& out,
         OutputBuffer& err, int language) {
  // Both listings have the form number, tab, name, but the number is a dimension's index here and
  // a unit's code in the listing below.
  if (positionals.empty()) {
    for (int d = 0; d < kDimensionCount; ++d) {
      WriteNumber(out, d);
      out.Write('\t');
      out.Write(DimensionNames[language][d]);
      out.Write('\n');
    }
    return kExitOk;
  }
  const DimensionResolution found = lookup.FindDimension(positionals[0]);
  // A negative index means that no dimension matched, and it must not reach the name tables.
  if (found.index < 0) {
    WriteMessage(err, DescribeUnknownDimension(positionals[0], found, language));
    return kExitUsage;
  }
  for (int i = 0; i < UnitCount(language, found.index); ++i) {
    WriteNumber(out, UnitCodeAt(language, found.index, i));
    out.Write('\t');
    out.Write(UnitNames[language][found.index][i]);
    out.Write('\n');
  }
  return kExitOk;
}

// The window's history, one entry a line, newest first. Never records
// anything itself.
int History(std::span<const std::string_view> positionals, OutputBuffer& out, OutputBuffer& err,
            int language) {
  SettingsFileSystem& files = SettingsFiles();
  std::string path;
  if (!positionals.empty()) {
    path = std::string(positionals[0]);
  } else {
    std::string self;
    // If the link to the running program cannot be read, the current directory stands in for the
    // program's own when the default path is worked out.
    const bool found = files.ReadLink("/proc/self/exe", self) == 0;
    path = CompanionHistoryPath(
        files, ProcessSettingsEnvironment(found ? DirectoryOf(self) : std::string(".")));
  }
  std::string bytes;
  // A missing file is forgiven only at the default path; a file named on the command line gets the
  // message below when it does not exist.
  const int error = files.ReadFileUpTo(path, kMaxHistoryBytes, bytes);
  // No file yet: no conversion was recorded.
  if (error == ENOENT && positionals.empty()) return kExitOk;
  // Stays empty after a read error as well as after text that does not parse, so both end in the
  // same message.
  std::optional<std::vector<HistoryEntry>> entries;
  if (error == 0) entries = ParseHistoryText(bytes);
  if (!entries) {
    WriteMessage(err, Text(TextKey::CliNoHistory, language, {path}));
    return kExitConversionFailed;
  }
  for (const HistoryEntry& entry : *entries) {
    out.Write(HistoryEntryColumns(entry, language));
    out.Write('\n');
  }
  return kExitOk;
}

}  // namespace

int RunCli(std::span<const std::string_view> args, std::FILE* in, std::FILE* out, std::FILE* err) {
  const CliArguments parsed = ParseArguments(args);
  const int language = parsed.language;

  OutputBuffer outBuffer(out);
  OutputBuffer errBuffer(err, 1 << 12);
  // Not named again below. Being declared after `errBuffer`, it is destroyed before the buffer it
  // was given.
  StreamMessageBox box(errBuffer, language);

  int status = kExitOk;
  if (parsed.problem != ArgumentProblem::kNone) {
    WriteMessage(errBuffer, DescribeArgumentProblem(parsed, language));
    status = kExitUsage;
  } else if (parsed.mode == CliMode::kHelp) {
    outBuffer.Write(HelpText());
  } else if (parsed.mode == CliMode::kVersion) {
    outBuffer.Write(VersionText());
    outBuffer.Write('\n');
  } else {
    // Built only for the modes that reach this branch; help, version and a wrong command line are
    // answered without it.
    const UnitLookup lookup;
    switch (parsed.mode) {
      case CliMode::kConvert:
        status =
            Convert(lookup, parsed.positionals, outBuffer, errBuffer, language, parsed.precise);
        break;
      case CliMode::kList:
        status = List(lookup, parsed.positionals, outBuffer, errBuffer, language);
        break;
      case CliMode::kAll:
        status = All(lookup, parsed.positionals, outBuffer, errBuffer, language, parsed.precise);
        break;
      case CliMode::kHistory:
        status = History(parsed.positionals, outBuffer, errBuffer, language);
        break;
      case CliMode::kBatch:
        status = RunBatch(lookup, in, outBuffer, errBuffer, language, parsed.precise)
                     ? kExitOk
                     : kExitConversionFailed;
        break;
      // Both were answered above and cannot arrive here; with them the switch names every mode, so
      // a compiler can point out a new one that lacks a case.
      case CliMode::kHelp:
      case CliMode::kVersion:
        break;
    }
  }

  // Flushed before `failed` is asked, because an error such as a full disk may show only when the
  // buffered bytes are written.
  outBuffer.Flush();
  if (outBuffer.failed()) {
    WriteMessage(errBuffer, WriteFailedText(language));
    // Only success is replaced, so a usage mistake keeps its own status.
    if (status == kExitOk) status = kExitConversionFailed;
  }
  // Flushed last, so that the message about a failed write gets out too.
  errBuffer.Flush();
  return status;
}

}  // namespace taz

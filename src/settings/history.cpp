/*
 * Turns history entries into lines of text and back, and keeps one run's list in step with a file
 * that other instances may write too. An entry's whole line also serves as its identity in the
 * store's sets. Add, Remove and Clear change entries_ in memory and then call Save, which reads
 * the file, combines both lists through Merged and replaces the file. known_ holds the lines last
 * seen in the file and tells an entry added elsewhere from one removed here. Without Load first,
 * everything in the file counts as added elsewhere.
 */
#include "settings/history.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>

#include "app/errors.h"
#include "app/language.h"
#include "app/texts.h"
#include "catalogue/name_tables.h"
#include "settings/file_replacement.h"

namespace taz {
namespace {

// Doubling the backslash keeps the escapes unambiguous: a typed backslash followed by "t" becomes
// two backslashes and "t", which Unescaped does not take for a TAB.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Strict on purpose of the format: a lone backslash at the end or an escape Escaped never writes
// gives none, which makes ParseHistoryLine reject the line.
std::optional<std::string> Unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\':
        out += '\\';
        break;
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        return std::nullopt;
    }
  }
  return out;
}

// The whole text must be the number: "12a" stops before its end and gives none, as do an empty
// text, a leading space or plus sign, and a value too large for int. A minus sign is accepted, so
// callers check the sign themselves.
std::optional<int> Whole(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return value;
}

// "2027-01-03T21:59:00.123Z" into seconds since 1970 and milliseconds.
bool ReadTime(std::string_view time, std::tm& tm, int& milliseconds) {
  // The length is tested first, so the fixed positions up to 23 exist. The outputs are written
  // only once every part has been read; turning tm into seconds is left to the caller.
  if (time.size() != 24 || time[4] != '-' || time[7] != '-' || time[10] != 'T' || time[13] != ':' ||
      time[16] != ':' || time[19] != '.' || time[23] != 'Z') {
    return false;
  }
  const auto part = [&](std::size_t at, std::size_t length) {
    return Whole(time.substr(at, length));
  };
  const auto year = part(0, 4), month = part(5, 2), day = part(8, 2), hour = part(11, 2),
             minute = part(14, 2), second = part(17, 2), milli = part(20, 3);
  if (!year || !month || !day || !hour || !minute || !second || !milli) return false;
  tm = {};
  // std::tm counts years from 1900 and months from 0, so 2027-01 is stored as 127 and 0.
  tm.tm_year = *year - 1900;
  tm.tm_mon = *month - 1;
  tm.tm_mday = *day;
  tm.tm_hour = *hour;
  tm.tm_min = *minute;
  tm.tm_sec = *second;
  milliseconds = *milli;
  return true;
}

// Looks the code up in the asked language first, then in Japanese. A code found in neither, or a
// text that is not one whole number, such as a compound unit's codes, is returned as it stands.
std::string UnitNameOfCode(int language, const std::string& code) {
  const std::optional<int> number = Whole(code);
  if (!number) return code;
  for (const int lang : {language, static_cast<int>(kLanguageJapanese)}) {
    const int position = ListPositionOf(lang, *number);
    if (position >= 0) {
      return std::string(UnitNames[static_cast<std::size_t>(lang)][static_cast<std::size_t>(
          DimensionOfCode(*number))][static_cast<std::size_t>(position)]);
    }
  }
  return code;
}

// Comparing the texts orders them by time because the fields have fixed widths and run from year
// down to millisecond.
bool Newer(const HistoryEntry& a, const HistoryEntry& b) {
  return a.time > b.time;
}

}  // namespace

// Only the text and the result are escaped, so time, from and to must hold no TAB or line break.
// Merged compares entries by this line, so any change to its form affects matching as well as the
// file.
std::string HistoryLine(const HistoryEntry& entry) {
  return entry.time + '\t' + std::to_string(entry.dimension) + '\t' + entry.from + '\t' + entry.to +
         '\t' + std::to_string(entry.mode) + '\t' + Escaped(entry.text) + '\t' +
         Escaped(entry.result);
}

std::optional<HistoryEntry> ParseHistoryLine(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    // The last field has no TAB after it, so npos as the length takes the rest of the line.
    fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  // Typed TABs are escaped, so each raw TAB is a separator: six of them give seven fields. An
  // empty line gives one field and is rejected.
  if (fields.size() != 7) return std::nullopt;
  std::tm tm{};
  int milliseconds = 0;
  HistoryEntry entry;
  entry.time = std::string(fields[0]);
  if (!ReadTime(entry.time, tm, milliseconds)) return std::nullopt;
  const auto dimension = Whole(fields[1]);
  const auto mode = Whole(fields[4]);
  auto text = Unescaped(fields[5]);
  auto result = Unescaped(fields[6]);
  // No upper limit is set on the dimension here; HistoryEntryColumns copes with an index beyond
  // the known ones.
  if (!dimension || *dimension < 0 || !mode || (*mode != 7 && *mode != 15) || !text || !result ||
      fields[2].empty() || fields[3].empty()) {
    return std::nullopt;
  }
  entry.dimension = *dimension;
  entry.from = std::string(fields[2]);
  entry.to = std::string(fields[3]);
  entry.mode = *mode;
  entry.text = std::move(*text);
  entry.result = std::move(*result);
  return entry;
}

// All or nothing: one bad line rejects the whole text, so that Save backs the file up instead of
// rewriting it without that line.
std::optional<std::vector<HistoryEntry>> ParseHistoryText(std::string_view text) {
  std::vector<HistoryEntry> entries;
  std::size_t start = 0;
  bool header = true;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) return std::nullopt;  // a last line cut short
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (header) {
      if (line != kHistoryHeader) return std::nullopt;
      header = false;
      continue;
    }
    std::optional<HistoryEntry> entry = ParseHistoryLine(line);
    if (!entry) return std::nullopt;
    entries.push_back(std::move(*entry));
  }
  // An empty text never passes the header. A text with the header alone is valid and gives an
  // empty list.
  if (header) return std::nullopt;
  return entries;
}

std::string HistoryText(const std::vector<HistoryEntry>& entries) {
  std::string text(kHistoryHeader);
  text += '\n';
  for (const HistoryEntry& entry : entries) {
    text += HistoryLine(entry);
    // The last entry gets its line end too, since ParseHistoryText takes a last line without one
    // as cut short.
    text += '\n';
  }
  return text;
}

std::string HistoryTimeNow() {
  const auto now = std::chrono::system_clock::now();
  const auto milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  // Seconds and milliseconds come from one clock reading, so they belong together: 1234567 ms
  // splits into 1234 s and 567 ms.
  const std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
  std::tm tm{};
  gmtime_r(&seconds, &tm);
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900,
                tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                static_cast<int>(milliseconds % 1000));
  return text;
}

std::string LocalHistoryTime(const std::string& time) {
  std::tm tm{};
  int milliseconds = 0;
  if (!ReadTime(time, tm, milliseconds)) return time;
  // timegm reads the fields as UTC, where mktime would take them as local time and shift the
  // result by the zone's offset.
  const std::time_t seconds = timegm(&tm);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

std::string HistoryPathBeside(const std::string& settingsPath) {
  const std::size_t slash = settingsPath.rfind('/');
  // The slash stays in the folder, so "/a/settings" leads to "/a/". A path without a slash gives
  // the bare file name, relative to the working directory.
  const std::string folder = slash == std::string::npos ? "" : settingsPath.substr(0, slash + 1);
  return folder + std::string(kHistoryFileName);
}

std::string HistoryEntryLine(const HistoryEntry& entry, int language) {
  return FormatText(AlikeText(TextKey::HistoryLine),
                    {entry.text, UnitNameOfCode(language, entry.from), entry.result,
                     UnitNameOfCode(language, entry.to)});
}

std::string HistoryEntryColumns(const HistoryEntry& entry, int language) {
  // An index past the name table is shown as its number, which keeps the table from being read out
  // of bounds.
  const std::string dimension =
      entry.dimension < kDimensionCount
          ? std::string(DimensionNames[static_cast<std::size_t>(LanguageIndex(language))]
                                      [static_cast<std::size_t>(entry.dimension)])
          : std::to_string(entry.dimension);
  const std::string_view mode =
      Text(entry.mode == 15 ? TextKey::ModeFifteenDigits : TextKey::ModeSevenDigits, language);
  // A TAB or line break typed stays out of the columns.
  const auto field = [](std::string text) {
    for (char& c : text) {
      if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    }
    return text;
  };
  return LocalHistoryTime(entry.time) + '\t' + dimension + '\t' + field(entry.text) + '\t' +
         UnitNameOfCode(language, entry.from) + '\t' + field(entry.result) + '\t' +
         UnitNameOfCode(language, entry.to) + '\t' + std::string(mode);
}

// Keeps a pointer to `files`, which must outlive the store. Nothing is read until Load or a save.
HistoryStore::HistoryStore(std::string path, SettingsFileSystem& files)
    : path_(std::move(path)), files_(&files) {}

void HistoryStore::Load() {
  std::string bytes;
  if (files_->ReadFileUpTo(path_, kMaxHistoryBytes, bytes) != 0) return;
  std::optional<std::vector<HistoryEntry>> entries = ParseHistoryText(bytes);
  if (!entries) return;
  entries_ = std::move(*entries);
  known_.clear();
  // Records what the file held, so that a later save can recognise entries removed since.
  for (const HistoryEntry& entry : entries_) known_.insert(HistoryLine(entry));
}

bool HistoryStore::Add(HistoryEntry entry) {
  entries_.insert(entries_.begin(), std::move(entry));
  // The dropped entry's line stays in known_ if it came from the file, so Merged does not bring it
  // back from there.
  if (entries_.size() > kMaxHistoryEntries) entries_.resize(kMaxHistoryEntries);
  return Save();
}

bool HistoryStore::Remove(const std::vector<int>& rows) {
  // Marking first keeps the row numbers valid while entries go; repeated rows do no harm and rows
  // out of range are ignored. known_ is left alone so that Merged sees the removed entries as
  // removed here.
  std::vector<bool> removed(entries_.size(), false);
  for (const int row : rows) {
    if (row >= 0 && static_cast<std::size_t>(row) < entries_.size()) {
      removed[static_cast<std::size_t>(row)] = true;
    }
  }
  std::vector<HistoryEntry> kept;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!removed[i]) kept.push_back(std::move(entries_[i]));
  }
  entries_ = std::move(kept);
  return Save();
}

bool HistoryStore::Clear() {
  // known_ keeps its lines, so the save drops the entries already seen in the file, while those
  // another instance has added since are still merged in.
  entries_.clear();
  return Save();
}

bool HistoryStore::DeleteFile() {
  entries_.clear();
  known_.clear();
  const int error = files_->Remove(path_);
  // A file that was not there already counts as deleted.
  return error == 0 || error == ENOENT;
}

// Three-way merge with known_ as the common base. Say known_ is A and B, this run removed B and
// added C, and the file now holds B and D. The first loop drops A, gone from the file, and keeps
// C; the second skips B, known but removed here, and takes D. `taken` lets identical lines through
// once.
std::vector<HistoryEntry> HistoryStore::Merged(const std::vector<HistoryEntry>& onDisk) const {
  std::set<std::string> there;
  for (const HistoryEntry& entry : onDisk) there.insert(HistoryLine(entry));
  std::vector<HistoryEntry> merged;
  std::set<std::string> taken;
  // This run's entries, less those another instance removed...
  for (const HistoryEntry& entry : entries_) {
    std::string line = HistoryLine(entry);
    if (known_.contains(line) && !there.contains(line)) continue;
    if (taken.insert(std::move(line)).second) merged.push_back(entry);
  }
  // ...and those another instance added, less those this run removed.
  for (const HistoryEntry& entry : onDisk) {
    std::string line = HistoryLine(entry);
    if (known_.contains(line)) continue;
    if (taken.insert(std::move(line)).second) merged.push_back(entry);
  }
  // Sorting comes before the cut, so the oldest entries are the ones lost. Entries with equal
  // times keep their order, this run's first.
  std::stable_sort(merged.begin(), merged.end(), Newer);
  if (merged.size() > kMaxHistoryEntries) merged.resize(kMaxHistoryEntries);
  return merged;
}

bool HistoryStore::BackUp() {
  const std::string backup = path_ + ".bak";
  for (int n = 0; n < 1000; ++n) {
    // Tries ".bak", then ".bak.1" up to ".bak.999". Only a name already in use leads to the next;
    // another error ends the search.
    const std::string name = n == 0 ? backup : backup + "." + std::to_string(n);
    const int error = files_->RenameNoReplace(path_, name);
    if (error == 0) return true;
    if (error != EEXIST) break;
  }
  failure_ = path_ + ": could not be kept as a backup";
  return false;
}

bool HistoryStore::Save() {
  failure_.clear();
  std::vector<HistoryEntry> onDisk;
  std::string bytes;
  const int read = files_->ReadFileUpTo(path_, kMaxHistoryBytes, bytes);
  if (read == 0) {
    std::optional<std::vector<HistoryEntry>> parsed = ParseHistoryText(bytes);
    if (parsed) {
      onDisk = std::move(*parsed);
    } else if (!BackUp()) {  // another program's file, or a damaged one: kept whole
      return false;
    }
  } else if (read == EFBIG) {
    if (!BackUp()) return false;
  } else if (read != ENOENT) {
    // What it holds is not known: writing over it could lose entries.
    failure_ = path_ + ": " + std::strerror(read);
    return false;
  }
  try {
    // A file written in the moment of this save comes back out of the
    // exchange whole: its new entries are merged in and the file written
    // again.
    for (int round = 0; round < 3; ++round) {
      std::vector<HistoryEntry> merged = Merged(onDisk);
      const std::string text = HistoryText(merged);
      const Replacement replacement = ReplaceFileContents(*files_, path_, text);
      // Reached only when the replacement did not throw, so a Failure from it leaves the entries
      // in memory for the next save.
      entries_ = std::move(merged);
      known_.clear();
      for (const HistoryEntry& entry : entries_) known_.insert(HistoryLine(entry));
      if (!replacement.previous) return true;
      std::string previous;
      const int error = files_->ReadFile(*replacement.previous, previous);
      static_cast<void>(files_->Remove(*replacement.previous));
      // The same bytes as read at the start mean nobody wrote in between.
      if (error != 0 || previous == bytes) return true;
      std::optional<std::vector<HistoryEntry>> parsed = ParseHistoryText(previous);
      if (!parsed) return true;
      bool news = false;
      for (const HistoryEntry& entry : *parsed) {
        // known_ now holds the lines just written, so a line missing from it is one the new file
        // lacks.
        if (!known_.contains(HistoryLine(entry))) news = true;
      }
      if (!news) return true;
      // Merge what it added, then write again.
      known_.clear();
      for (const HistoryEntry& entry : onDisk) known_.insert(HistoryLine(entry));
      bytes = previous;
      onDisk = std::move(*parsed);
    }
    return true;
  } catch (const Failure& failure) {
    failure_ = path_ + ": " + failure.what();
    return false;
  }
}

}  // namespace taz

// The history of the conversions the user made in the window: the entries,
// their file beside the settings file, and how it is read and written.
// Never includes Qt.
//
// The file, Tazmerin.history, is UTF-8 text with LF line ends. Its first
// line is "TAZMERIN HISTORY 1"; every other line is one entry, newest
// first, its seven fields separated by TABs:
//
//   time       UTC, ISO 8601 with milliseconds: 2027-01-03T21:59:00.123Z
//   dimension  the dimension index: 0
//   from       the code of the unit converted from: 107
//   to         the code(s) of the unit converted to: 101 (a compound unit
//              writes its codes in one field, never a TAB)
//   mode       7 or 15: the digits of the mode the result was made in
//   text       the text typed
//   result     the result as the window showed it
//
// In the text and the result a backslash is written "\\", a TAB "\t", a
// line feed "\n" and a carriage return "\r". The file is replaced whole,
// atomically, at each change; entries another instance wrote meanwhile are
// merged in, and a file that is not a history (another first line, a line
// that does not parse, larger than kMaxHistoryBytes) is kept as a backup
// (Tazmerin.history.bak, .bak.1, ...) before it is replaced.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings_file_system.h"

namespace taz {

inline constexpr std::string_view kHistoryFileName = "Tazmerin.history";
inline constexpr std::string_view kHistoryHeader = "TAZMERIN HISTORY 1";
inline constexpr std::size_t kMaxHistoryEntries = 1000;
// A file larger than this is no history the program wrote: never read.
inline constexpr std::uint64_t kMaxHistoryBytes = 4 * 1024 * 1024;

struct HistoryEntry {
  std::string time;  // UTC, as the file writes it
  int dimension = 0;
  std::string from;
  std::string to;
  int mode = 7;
  std::string text;
  std::string result;

  bool operator==(const HistoryEntry&) const = default;
};

// The entry as one line of the file, without its line end.
std::string HistoryLine(const HistoryEntry& entry);
// The entry of one line; none when the line is no entry.
std::optional<HistoryEntry> ParseHistoryLine(std::string_view line);

// The entries of a file's text, newest first; none when it is no history.
std::optional<std::vector<HistoryEntry>> ParseHistoryText(std::string_view text);
std::string HistoryText(const std::vector<HistoryEntry>& entries);

// The time now as an entry holds it.
std::string HistoryTimeNow();
// "2027-01-03 22:59:00": the entry's time in this machine's time zone.
std::string LocalHistoryTime(const std::string& time);

// The history file beside the settings file written at `settingsPath`.
std::string HistoryPathBeside(const std::string& settingsPath);

// What the history window and tazmerin-convert --history show of an entry,
// in `language` (a unit the English lists do not hold is named in
// Japanese):
// "5 miles = 8.04672 km(kilometer)", the line a screen reader reads;
std::string HistoryEntryLine(const HistoryEntry& entry, int language);
// its columns, separated by TABs: local time, dimension, text, unit, result,
// unit, mode ("2027-01-03 22:59:00<TAB>LENGTH<TAB>5<TAB>miles<TAB>...").
std::string HistoryEntryColumns(const HistoryEntry& entry, int language);

// The history of one run: what it holds, and the file it keeps it in.
class HistoryStore {
 public:
  explicit HistoryStore(std::string path, SettingsFileSystem& files = SettingsFiles());

  const std::string& Path() const { return path_; }
  // Newest first.
  const std::vector<HistoryEntry>& Entries() const { return entries_; }

  // Reads the file, if there is one. Never throws: a file that cannot be
  // read or is no history leaves the history empty (and is kept as a
  // backup by the next save).
  void Load();
  // Adds `entry` first, drops the oldest past kMaxHistoryEntries, saves.
  bool Add(HistoryEntry entry);
  // Removes the entries at `rows`, or all of them; saves.
  bool Remove(const std::vector<int>& rows);
  bool Clear();
  // Removes the file and forgets every entry (the history turned off).
  bool DeleteFile();

  // Writes the file: this run's entries with those another instance added
  // since this run last read or wrote it, without those either removed.
  // Returns false when the file could not be written, or could not be read
  // (writing over it could lose what it holds), or a foreign file there
  // could not be kept as a backup; the entries stay in memory for the next
  // save, and LastFailure() says why.
  bool Save();
  const std::string& LastFailure() const { return failure_; }

 private:
  std::vector<HistoryEntry> Merged(const std::vector<HistoryEntry>& onDisk) const;
  // Moves the file at the path to the first free backup name.
  bool BackUp();

  std::string path_;
  SettingsFileSystem* files_;
  std::vector<HistoryEntry> entries_;
  // The lines of the file as this run last read or wrote it.
  std::set<std::string> known_;
  std::string failure_;
};

}  // namespace taz

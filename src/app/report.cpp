/*
 * Turns an error number into a message box and a code that tells the caller how to go on.
 * ReportError finds the number's entry in EntryFor, builds the text from the path or its drive
 * line and the catalogue's message, and maps the pressed button to the code; a number without an
 * entry goes to ShowErrorReport. The drive comes from a drive letter or from the kernel's mount
 * table, which MountPointOf reads and MountPointInTable searches as plain text. No state is kept
 * between calls, and the language is asked of the message box for each report.
 */
#include "app/report.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/errors.h"
#include "app/message_box.h"
#include "app/messages.h"
#include "app/shown_text.h"
#include "app/texts.h"

namespace taz {
namespace {

constexpr std::string_view kBreak = "\r";

// "\040" and the other octal escapes of a mount table field.
std::string DecodedMountField(std::string_view field) {
  // An escape is never longer than what it stands for, reversed: decoding can shorten the field
  // but not lengthen it, so one reservation is enough.
  std::string out;
  out.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    // The bounds test comes first, so a backslash near the end of the field reads nothing past it.
    const auto octal = [&](std::size_t at) {
      return at < field.size() && field[at] >= '0' && field[at] <= '7';
    };
    // A backslash without three octal digits after it stays as written. "\040" gives (0 << 6) | (4
    // << 3) | 0 = 32, a blank.
    if (field[i] == '\\' && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
      out.push_back(static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) |
                                      (field[i + 3] - '0')));
      // The loop's own ++i steps over the backslash, so just the three digits are added here.
      i += 3;
    } else {
      out.push_back(field[i]);
    }
  }
  return out;
}

// The `index`th (0-based) blank-separated field of a table line.
std::optional<std::string_view> FieldOf(std::string_view line, int index) {
  std::size_t start = 0;
  // A run of blanks counts as one separator. For index 1 in "dev /mnt ext4" the first round ends
  // at 3, the second starts at 4 and returns "/mnt".
  for (int i = 0;; ++i) {
    start = line.find_first_not_of(' ', start);
    if (start == std::string_view::npos) return std::nullopt;
    // The minimum turns "no blank found" into the end of the line, so the last field needs no
    // blank after it.
    const std::size_t end = std::min(line.find(' ', start), line.size());
    if (i == index) return line.substr(start, end - start);
    start = end;
  }
}

bool Holds(std::string_view mountPoint, std::string_view path) {
  // The root needs its own case: the test below would look for a "/" right after it and refuse
  // "/home".
  if (mountPoint == "/") return !path.empty() && path.front() == '/';
  if (path.substr(0, mountPoint.size()) != mountPoint) return false;
  // The match must end at a whole name: "/mnt/a" holds "/mnt/a" and "/mnt/a/b", but not "/mnt/ab".
  return path.size() == mountPoint.size() || path[mountPoint.size()] == '/';
}

std::string ReadTable(const char* path) {
  // A file that cannot be opened gives an empty string, in which MountPointInTable finds nothing.
  // The text is read to its end, not by size, because files under /proc report a size of 0.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The mount point the file system of `path` is mounted on, from the kernel's
// mount table: comparing device numbers cannot tell a bind mount from the
// file system it shows.
std::optional<std::string> MountPointOf(std::string_view path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(std::string(path)), ec);
  if (ec) return std::nullopt;
  // Links in the part that exists are followed; a loop leaves the path as written.
  const fs::path canonical = fs::weakly_canonical(p, ec);
  p = ec ? p.lexically_normal() : canonical.lexically_normal();
  // Normalising can leave a trailing slash, which is cut here; the size test keeps "/" itself
  // whole.
  std::string text = p.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  // The second table is read when the first yields no mount point, which includes the case that it
  // could not be read.
  if (auto mount = MountPointInTable(ReadTable("/proc/self/mountinfo"),
                                     MountTableFormat::kMountInfo, text)) {
    return mount;
  }
  return MountPointInTable(ReadTable("/proc/mounts"), MountTableFormat::kMounts, text);
}

struct Entry {
  enum Line { kPathLine, kDriveLine } line;
  // A pointer to a member, not a text, so that one entry serves both languages: ReportError
  // applies it to the catalogue row of the language in force.
  std::string_view MessageTexts::*message;
  bool warningTitle;
  bool retry;
};

// An empty result is not a failure here: it sends ReportError to the standard report and to
// ActionContinue. An entry whose last value is true gets Retry and Cancel buttons, the others OK
// and ActionAbandon.
std::optional<Entry> EntryFor(int number) {
  switch (number) {
    case 53:
      return Entry{Entry::kPathLine, &MessageTexts::MsgFileNotFound, false, false};
    case 52:
    case 75:
      return Entry{Entry::kPathLine, &MessageTexts::MsgBadFileName, true, false};
    case 57:
    case 68:
      return Entry{Entry::kDriveLine, &MessageTexts::MsgDriveNotFound, true, true};
    case 61:
      return Entry{Entry::kDriveLine, &MessageTexts::MsgDiskFull, true, false};
    case 62:
      return Entry{Entry::kPathLine, &MessageTexts::MsgUnreadableFile, false, false};
    case 70:
      return Entry{Entry::kDriveLine, &MessageTexts::MsgWriteProtected, false, true};
    case 71:
      return Entry{Entry::kDriveLine, &MessageTexts::MsgInsertDisk, false, true};
    case 76:
      return Entry{Entry::kPathLine, &MessageTexts::MsgPathNotFound, false, false};
    default:
      return std::nullopt;
  }
}

}  // namespace

// The labels are alike in both languages, so `language` decides the description alone. It may be
// any number, since LanguageIndex is applied to it here.
std::string ErrorReportText(int number, bool blankLine, int language) {
  std::string text = FormatText(AlikeText(TextKey::ReportErrorNumber), {std::to_string(number)});
  text += kBreak;
  if (blankLine) text += kBreak;
  text += AlikeText(TextKey::ReportErrorMessage);
  text += ErrorDescription(number, LanguageIndex(language));
  return text;
}

void ShowErrorReport(int number, bool blankLine) {
  MessageBoxService& box = MessageBox();
  box.Show(ErrorReportText(number, blankLine, box.Language()), kProductTitle, MessageButtons::kOk);
}

std::optional<std::string> MountPointInTable(std::string_view table, MountTableFormat format,
                                             std::string_view path) {
  const int field = format == MountTableFormat::kMountInfo ? 4 : 1;
  std::optional<std::string> best;
  while (!table.empty()) {
    const std::size_t end = std::min(table.find('\n'), table.size());
    const std::string_view line = table.substr(0, end);
    // The last line may lack its line feed; the minimum then keeps the removal within the table
    // and leaves it empty, which ends the loop.
    table.remove_prefix(std::min(end + 1, table.size()));
    const auto written = FieldOf(line, field);
    if (!written) continue;
    const std::string mountPoint = DecodedMountField(*written);
    if (mountPoint.empty() || mountPoint.front() != '/') continue;
    // The order of the lines does not matter: for "/mnt/usb/a" the mount point "/mnt/usb" beats
    // "/mnt" and "/" wherever it stands. Two of equal length that both hold the path are the same
    // text, so a tie changes nothing.
    if (Holds(mountPoint, path) && (!best || mountPoint.size() >= best->size())) best = mountPoint;
  }
  return best;
}

std::string DriveLine(std::string_view path, int language) {
  if (path.size() > 1 && path[1] == ':') {
    // std::toupper is undefined for negative values, which a plain char can have, hence the cast
    // to unsigned char.
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
    return FormatText(AlikeText(TextKey::ReportDrive), {std::string_view(&letter, 1)});
  }
  if (!path.empty()) {
    if (auto mount = MountPointOf(path)) {
      // Decoding may have brought a line feed or another control character into the mount point,
      // so it is escaped like the file path.
      return FormatText(AlikeText(TextKey::ReportDrive), {ShownText(*mount)});
    }
  }
  // `language` indexes the catalogue directly, so the caller must pass a valid index, as
  // ReportError does through LanguageIndex.
  return std::string(MessageCatalogue[language].MsgCurrentDrive);
}

ActionCode ReportError(int number, std::optional<std::string_view> path) {
  try {
    const int language = LanguageIndex(MessageBox().Language());
    const MessageTexts& texts = MessageCatalogue[language];
    const std::string warningTitle =
        std::string(kProductTitle) + " - " + std::string(texts.MsgWarningTitle);
    // From here on a missing path and an empty one are treated alike.
    std::string_view file = path.value_or(std::string_view{});

    // Answered before the table is consulted: this report has a fixed text, shows no path and
    // offers no Retry.
    if (number == kErrOutOfMemory || number == kErrOutOfStack) {
      std::string text = std::string(texts.MsgErrorMessage) + " : " +
                         std::string(texts.MsgOutOfMemory) + "\r\r" +
                         std::string(texts.MsgSystemUnstable);
      MessageBox().Show(text, warningTitle, MessageButtons::kOk);
      return ActionAbandon;
    }
    std::optional<Entry> entry = EntryFor(number);
    if (!entry) {
      ShowErrorReport(number, false);
      return ActionContinue;
    }
    // A path is the system's bytes: whatever of it could reorder or break
    // the report's lines is shown as an escape.
    const std::string shownFile = ShownText(file);
    // For number 71 and "c:/a.txt" the text becomes the drive line for C, "c:/a.txt", an empty
    // line and the insert-disk message.
    std::string text = entry->line == Entry::kPathLine ? shownFile : DriveLine(file, language);
    // Below the drive, the file concerned, so the user knows which to mend.
    if (entry->line == Entry::kDriveLine && !file.empty()) text += "\r" + shownFile;
    text += "\r\r";
    text += texts.*(entry->message);
    std::string_view title = entry->warningTitle ? std::string_view(warningTitle) : kProductTitle;
    if (!entry->retry) {
      MessageBox().Show(text, title, MessageButtons::kOk);
      return ActionAbandon;
    }
    MessageResult pressed = MessageBox().Show(text, title, MessageButtons::kRetryCancel);
    // Any result other than Retry counts as Cancel.
    return pressed == MessageResult::kRetry ? ActionRetry : ActionCancel;
  } catch (...) {
    // A report that cannot even be built (out of memory) must not throw into
    // the trap that called it.
    return ActionAbandon;
  }
}

}  // namespace taz

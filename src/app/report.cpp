#include "app/report.h"

#include <sys/stat.h>

#include <cctype>
#include <filesystem>

#include "app/current_settings.h"
#include "app/errors.h"
#include "app/message_box.h"
#include "app/messages.h"

namespace taz {
namespace {

constexpr std::string_view kBreak = "\r";

// Walks up from the nearest existing ancestor of `path` while the parent lies
// on the same device; the last directory on it is the mount point.
std::optional<std::string> MountPointOf(std::string_view path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(std::string(path)), ec);
  if (ec) return std::nullopt;
  p = p.lexically_normal();
  struct stat st {};
  while (::stat(p.c_str(), &st) != 0) {
    if (!p.has_relative_path()) return std::nullopt;
    p = p.parent_path();
  }
  if (!S_ISDIR(st.st_mode)) p = p.parent_path();
  if (::stat(p.c_str(), &st) != 0) return std::nullopt;
  while (p.has_relative_path()) {
    fs::path parent = p.parent_path();
    struct stat up {};
    if (::stat(parent.c_str(), &up) != 0 || up.st_dev != st.st_dev) break;
    p = parent;
  }
  return p.string();
}

struct Entry {
  enum Line { kPathLine, kDriveLine } line;
  std::string_view MessageTexts::*message;
  bool warningTitle;
  bool retry;
};

std::optional<Entry> EntryFor(int number) {
  switch (number) {
    case 53: return Entry{Entry::kPathLine, &MessageTexts::MsgFileNotFound, false, false};
    case 52:
    case 75: return Entry{Entry::kPathLine, &MessageTexts::MsgBadFileName, true, false};
    case 57:
    case 68: return Entry{Entry::kDriveLine, &MessageTexts::MsgDriveNotFound, true, true};
    case 61: return Entry{Entry::kDriveLine, &MessageTexts::MsgDiskFull, true, false};
    case 62: return Entry{Entry::kPathLine, &MessageTexts::MsgUnreadableFile, false, false};
    case 70: return Entry{Entry::kDriveLine, &MessageTexts::MsgWriteProtected, false, true};
    case 71: return Entry{Entry::kDriveLine, &MessageTexts::MsgInsertDisk, false, true};
    case 76: return Entry{Entry::kPathLine, &MessageTexts::MsgPathNotFound, false, false};
    default: return std::nullopt;
  }
}

}  // namespace

std::string ErrorReportText(int number, bool blankLine) {
  std::string text = "Error No. " + std::to_string(number);
  text += kBreak;
  if (blankLine) text += kBreak;
  text += "Error Message : ";
  text += ErrorDescription(number, LanguageInForce());
  return text;
}

void ShowErrorReport(int number, bool blankLine) {
  MessageBox().Show(ErrorReportText(number, blankLine), kProductTitle, MessageButtons::kOk);
}

std::string DriveLine(std::string_view path, int language) {
  if (path.size() > 1 && path[1] == ':') {
    return "DRIVE : " +
           std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(path[0]))));
  }
  if (!path.empty()) {
    if (auto mount = MountPointOf(path)) return "DRIVE : " + *mount;
  }
  return std::string(MessageCatalogue[language].MsgCurrentDrive);
}

ActionCode ReportError(int number, std::optional<std::string_view> path) {
  try {
    const int language = LanguageInForce();
    const MessageTexts& texts = MessageCatalogue[language];
    const std::string warningTitle =
        std::string(kProductTitle) + " - " + std::string(texts.MsgWarningTitle);
    std::string_view file = path.value_or(std::string_view{});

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
    std::string text = entry->line == Entry::kPathLine ? std::string(file)
                                                       : DriveLine(file, language);
    text += "\r\r";
    text += texts.*(entry->message);
    std::string_view title = entry->warningTitle ? std::string_view(warningTitle) : kProductTitle;
    if (!entry->retry) {
      MessageBox().Show(text, title, MessageButtons::kOk);
      return ActionAbandon;
    }
    MessageResult pressed = MessageBox().Show(text, title, MessageButtons::kRetryCancel);
    return pressed == MessageResult::kRetry ? ActionRetry : ActionCancel;
  } catch (...) {
    // A report that cannot even be built (out of memory) must not throw into
    // the trap that called it.
    return ActionAbandon;
  }
}

}  // namespace taz

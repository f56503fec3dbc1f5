// The message catalogue the error reports and the captions read by field
// name: one record per user language, each field a view of the text of the
// same key in the program's catalogue (texts.h). Line breaks inside texts
// are carriage returns.
#pragma once

#include <array>
#include <string_view>

#include "app/language.h"
#include "app/texts.h"

namespace taz {

struct MessageTexts {
  std::string_view MsgWarningTitle;
  std::string_view CapDimension;
  std::string_view CapConvert;
  std::string_view CapVersionInfo;
  std::string_view MsgSystemUnstable;
  std::string_view MsgErrorMessage;
  std::string_view MsgCurrentDrive;
  std::string_view MsgOutOfMemory;
  std::string_view MsgFileNotFound;
  std::string_view MsgBadFileName;
  std::string_view MsgDriveNotFound;
  std::string_view MsgDiskFull;
  std::string_view MsgUnreadableFile;
  std::string_view MsgInsertDisk;
  std::string_view MsgWriteProtected;
  std::string_view MsgPathNotFound;
};

constexpr MessageTexts MessageRecord(int language) {
  const auto text = [language](TextKey key) { return Text(key, language); };
  return {
      .MsgWarningTitle = text(TextKey::MsgWarningTitle),
      .CapDimension = text(TextKey::CapDimension),
      .CapConvert = text(TextKey::CapConvert),
      .CapVersionInfo = text(TextKey::CapVersionInfo),
      .MsgSystemUnstable = text(TextKey::MsgSystemUnstable),
      .MsgErrorMessage = text(TextKey::MsgErrorMessage),
      .MsgCurrentDrive = text(TextKey::MsgCurrentDrive),
      .MsgOutOfMemory = text(TextKey::MsgOutOfMemory),
      .MsgFileNotFound = text(TextKey::MsgFileNotFound),
      .MsgBadFileName = text(TextKey::MsgBadFileName),
      .MsgDriveNotFound = text(TextKey::MsgDriveNotFound),
      .MsgDiskFull = text(TextKey::MsgDiskFull),
      .MsgUnreadableFile = text(TextKey::MsgUnreadableFile),
      .MsgInsertDisk = text(TextKey::MsgInsertDisk),
      .MsgWriteProtected = text(TextKey::MsgWriteProtected),
      .MsgPathNotFound = text(TextKey::MsgPathNotFound),
  };
}

// Indexed by language (English, Japanese); its size is the number of user
// languages. Built when the program is compiled.
inline constexpr std::array<MessageTexts, 2> MessageCatalogue{MessageRecord(kLanguageEnglish),
                                                              MessageRecord(kLanguageJapanese)};

}  // namespace taz

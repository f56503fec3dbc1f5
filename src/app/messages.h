// The bilingual message catalogue: message texts and a few captions, one
// record per user language. Line breaks inside texts are carriage returns.
#pragma once

#include <array>
#include <string_view>

#include "app/language.h"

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

// Indexed by language; its size is the number of user languages. Empty until
// BuildTextTables fills it at start-up.
extern std::array<MessageTexts, 2> MessageCatalogue;

// The texts each language's builder writes into the catalogue.
extern const MessageTexts kEnglishMessages;
extern const MessageTexts kJapaneseMessages;

}  // namespace taz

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

// Indexed by language (English, Japanese); its size is the number of user
// languages. Constant data: there is nothing to fill at start-up.
extern const std::array<MessageTexts, 2> MessageCatalogue;

}  // namespace taz

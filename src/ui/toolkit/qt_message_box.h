// The message box of the desktop program: a modal QMessageBox with the
// warning icon, OK or Retry and Cancel (the first button is the default),
// its text shown as plain text with each carriage return as a line break.
// The buttons are captioned in the language in force: OK, Retry, Cancel or
// OK, 再試行, キャンセル.
#pragma once

#include "app/message_box.h"

namespace taz {

class QtMessageBox : public MessageBoxService {
 public:
  MessageResult Show(std::string_view text, std::string_view title,
                     MessageButtons buttons) override;
};

}  // namespace taz

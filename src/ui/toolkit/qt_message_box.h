// The message box of the desktop program: a modal QMessageBox with the
// warning icon, OK or Retry and Cancel (the first button is the default),
// its text shown as plain text with each carriage return as a line break.
// The buttons, and the reports shown in it, are in the language of the
// settings in force it was given: OK, Retry, Cancel or OK, 再試行, キャンセル.
#pragma once

#include "app/message_box.h"
#include "app/settings_record.h"

namespace taz {

class QtMessageBox : public MessageBoxService {
 public:
  // `settings` must outlive the box.
  explicit QtMessageBox(const SettingsRecord& settings) : settings_(settings) {}
  MessageResult Show(std::string_view text, std::string_view title,
                     MessageButtons buttons) override;
  int Language() const override { return LanguageOf(settings_); }

 private:
  const SettingsRecord& settings_;
};

}  // namespace taz

// The modal message box every report goes through. The desktop program
// installs a Qt implementation at start-up, the command-line tool one that
// writes to stderr, tests a scripted fake. The box also says which language
// the reports shown through it are written in: the desktop program's follows
// the settings in force, the command-line tool's is its --lang.
#pragma once

#include <string>
#include <string_view>

#include "app/language.h"

namespace taz {

enum class MessageButtons { kOk, kRetryCancel };  // the first button is the default
enum class MessageResult { kOk, kRetry, kCancel };

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // Shows `text` (UTF-8; every carriage return starts a new line) with the
  // exclamation icon, modally, and returns the button that closed it. Closing
  // a Retry/Cancel box any other way than with Retry must give kCancel.
  virtual MessageResult Show(std::string_view text, std::string_view title,
                             MessageButtons buttons) = 0;
  // The language of the texts shown through this box now (kLanguageEnglish
  // or kLanguageJapanese): the reports are written in it.
  virtual int Language() const = 0;
};

// The service in force; without one installed, reports go to stderr and
// Retry/Cancel boxes answer Cancel.
MessageBoxService& MessageBox();
// Installs `service` (nullptr restores the stderr fallback). Not owned.
void SetMessageBoxService(MessageBoxService* service);

// The text with each carriage return (alone or before a line feed) turned
// into a line feed: how this platform shows a message's line breaks.
std::string CarriageReturnsToNewlines(std::string_view text);

// Writes title and text to stderr, one line per carriage return; Retry/Cancel
// answers Cancel. Used by the command-line tool and as the fallback.
class StderrMessageBox : public MessageBoxService {
 public:
  explicit StderrMessageBox(int language = kLanguageEnglish) : language_(language) {}
  MessageResult Show(std::string_view text, std::string_view title,
                     MessageButtons buttons) override;
  int Language() const override { return language_; }

 private:
  int language_;
};

}  // namespace taz

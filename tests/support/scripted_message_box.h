// A message box that records every box shown and answers from a script, so
// tests can drive Retry/Cancel paths without a window. Its reports are in
// English unless told otherwise, or in the language of the settings it
// follows.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/language.h"
#include "app/message_box.h"
#include "app/settings_record.h"

namespace taz::testing {

struct ShownMessage {
  std::string text;
  std::string title;
  MessageButtons buttons;
};

class ScriptedMessageBox : public MessageBoxService {
 public:
  // Installs itself for the lifetime of the object.
  ScriptedMessageBox() { SetMessageBoxService(this); }
  // Reports in the language of `settings`, as the program's box does.
  explicit ScriptedMessageBox(const SettingsRecord& settings) : settings_(&settings) {
    SetMessageBoxService(this);
  }
  ~ScriptedMessageBox() override { SetMessageBoxService(nullptr); }
  ScriptedMessageBox(const ScriptedMessageBox&) = delete;
  ScriptedMessageBox& operator=(const ScriptedMessageBox&) = delete;

  // Answers for the next Retry/Cancel boxes, in order; when the script runs
  // out, such boxes answer Cancel. OK boxes always answer OK.
  void Answer(std::initializer_list<MessageResult> answers) {
    answers_.insert(answers_.end(), answers.begin(), answers.end());
  }

  MessageResult Show(std::string_view text, std::string_view title,
                     MessageButtons buttons) override {
    shown_.push_back({std::string(text), std::string(title), buttons});
    if (buttons == MessageButtons::kOk) return MessageResult::kOk;
    if (answers_.empty()) return MessageResult::kCancel;
    MessageResult next = answers_.front();
    answers_.pop_front();
    return next;
  }

  int Language() const override { return settings_ ? LanguageOf(*settings_) : language_; }
  void SetLanguage(int language) { language_ = language; }

  const std::vector<ShownMessage>& shown() const { return shown_; }
  void Clear() { shown_.clear(); }

 private:
  std::deque<MessageResult> answers_;
  std::vector<ShownMessage> shown_;
  const SettingsRecord* settings_ = nullptr;
  int language_ = kLanguageEnglish;
};

}  // namespace taz::testing

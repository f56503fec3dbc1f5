/*
 * Holds the process-wide choice of message box, falling back to stderr while none is installed,
 * and the line-break conversion the stderr box applies to its text.
 */
#include "app/message_box.h"

#include <cstdio>

namespace taz {
namespace {
StderrMessageBox fallbackBox;
MessageBoxService* installedBox = nullptr;
}  // namespace

MessageBoxService& MessageBox() {
  return installedBox ? *installedBox : fallbackBox;
}

void SetMessageBoxService(MessageBoxService* service) {
  installedBox = service;
}

std::string CarriageReturnsToNewlines(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      // Skips the line feed of a pair: "a\r\nb" gets one break, "a\r\rb" two.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

MessageResult StderrMessageBox::Show(std::string_view text, std::string_view title,
                                     MessageButtons buttons) {
  std::string body = CarriageReturnsToNewlines(text);
  // The title is a view that need not end in a null byte, so its length is passed along.
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(title.size()), title.data(), body.c_str());
  return buttons == MessageButtons::kOk ? MessageResult::kOk : MessageResult::kCancel;
}

}  // namespace taz

// Buffered writing to a C stream, and the message box of the command-line
// tool, which writes every report to standard error.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "app/message_box.h"

namespace taz {

// Collects text and writes it with one fwrite per chunk. Numbers never pass
// through a formatting call here: the texts come ready from the core.
class OutputBuffer {
 public:
  explicit OutputBuffer(std::FILE* file, std::size_t chunk = 1 << 16);
  ~OutputBuffer();  // flushes
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  void Write(std::string_view text) {
    buffer_.append(text);
    if (buffer_.size() >= chunk_) Flush();
  }
  void Write(char c) {
    buffer_ += c;
    if (buffer_.size() >= chunk_) Flush();
  }
  void Flush();
  // True once a write has failed (disk full, closed pipe, ...).
  bool failed() const { return failed_; }

 private:
  std::FILE* file_;
  std::size_t chunk_;
  std::string buffer_;
  bool failed_ = false;
};

// Writes each report's text (carriage returns as line breaks) to `err`, the
// reports written in `language`, and installs itself for its lifetime.
// Retry/Cancel boxes answer Cancel: nobody is there to remove the cause.
class StreamMessageBox : public MessageBoxService {
 public:
  StreamMessageBox(OutputBuffer& err, int language);
  ~StreamMessageBox() override;
  StreamMessageBox(const StreamMessageBox&) = delete;
  StreamMessageBox& operator=(const StreamMessageBox&) = delete;

  MessageResult Show(std::string_view text, std::string_view title,
                     MessageButtons buttons) override;
  int Language() const override { return language_; }

 private:
  OutputBuffer& err_;
  int language_;
};

}  // namespace taz

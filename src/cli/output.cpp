/*
 * Gathers text in memory and hands it to the C stream when a chunk is full or on a flush. Message
 * reports go into the same kind of buffer, so they appear only once it is flushed.
 */
#include "cli/output.h"

#include "cli/cli_messages.h"

namespace taz {

OutputBuffer::OutputBuffer(std::FILE* file, std::size_t chunk) : file_(file), chunk_(chunk) {
  buffer_.reserve(chunk + 256);
}

OutputBuffer::~OutputBuffer() {
  Flush();
}

void OutputBuffer::Flush() {
  if (!buffer_.empty() && !failed_) {
    failed_ = std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size();
  }
  // Emptied even after a failure, so that later writes cannot pile up in memory.
  buffer_.clear();
  if (!failed_) failed_ = std::fflush(file_) != 0;
}

StreamMessageBox::StreamMessageBox(OutputBuffer& err, int language)
    : err_(err), language_(language) {
  SetMessageBoxService(this);
}

StreamMessageBox::~StreamMessageBox() {
  SetMessageBoxService(nullptr);
}

MessageResult StreamMessageBox::Show(std::string_view text, std::string_view /*title*/,
                                     MessageButtons buttons) {
  err_.Write(CarriageReturnsToNewlines(text));
  err_.Write('\n');
  return buttons == MessageButtons::kOk ? MessageResult::kOk : MessageResult::kCancel;
}

}  // namespace taz

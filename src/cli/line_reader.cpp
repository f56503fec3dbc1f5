#include "cli/line_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace taz {
namespace {

// Room for the longest line and a block read after it.
constexpr std::size_t kReadBlock = std::size_t{1} << 16;
constexpr std::size_t kBufferBytes = LineReader::kMaxLineBytes + 2 * kReadBlock;

}  // namespace

LineReader::LineReader(int fd, std::function<void()> beforeWaiting)
    : fd_(fd), beforeWaiting_(std::move(beforeWaiting)), buffer_(kBufferBytes) {}

bool LineReader::Fill() {
  if (ended_) return false;
  // The line being read moves to the front only when the room after it is
  // short: a copy, not a second look at its bytes.
  if (buffer_.size() - end_ < kReadBlock) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    scanned_ -= begin_;
    end_ -= begin_;
    begin_ = 0;
  }
  const std::size_t room = buffer_.size() - end_;
  if (idle_ && beforeWaiting_) beforeWaiting_();
  for (;;) {
    const ssize_t got = ::read(fd_, buffer_.data() + end_, static_cast<unsigned>(room));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      failed_ = got < 0;
      ended_ = true;
      return false;
    }
    end_ += static_cast<std::size_t>(got);
    idle_ = static_cast<std::size_t>(got) < room;
    return true;
  }
}

LineReader::Status LineReader::Next(std::string_view& line) {
  for (;;) {
    const void* found = std::memchr(buffer_.data() + scanned_, '\n', end_ - scanned_);
    if (found != nullptr) {
      const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - buffer_.data());
      const bool tooLong = skipping_ || at - begin_ > kMaxLineBytes;
      line = std::string_view(buffer_.data() + begin_, at - begin_);
      begin_ = scanned_ = at + 1;
      skipping_ = false;
      return tooLong ? Status::kTooLong : Status::kLine;
    }
    scanned_ = end_;
    // Past the limit nothing of the line is needed any more: its bytes go.
    if (skipping_ || end_ - begin_ > kMaxLineBytes) {
      skipping_ = true;
      begin_ = scanned_ = end_ = 0;
    }
    if (Fill()) continue;
    if (skipping_) {
      skipping_ = false;
      return Status::kTooLong;
    }
    if (begin_ == end_) return Status::kEnd;
    line = std::string_view(buffer_.data() + begin_, end_ - begin_);
    begin_ = scanned_ = end_;
    return Status::kLine;
  }
}

}  // namespace taz

// The lines of a file descriptor, read in large blocks, each byte looked at
// once, in memory that never grows past a fixed buffer: a line longer than
// kMaxLineBytes is skipped to its end and reported instead of kept.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace taz {

class LineReader {
 public:
  // The longest line handed out, line feed not counted.
  static constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;

  enum class Status {
    kLine,     // `line` holds the next line, without its line feed
    kTooLong,  // a line longer than kMaxLineBytes was skipped to its end
    kEnd,      // no more lines
  };

  // `beforeWaiting` is called before a read that may wait for the input
  // (the one before it returned less than it had room for), so that what
  // was answered so far can be flushed to a program waiting for it.
  explicit LineReader(int fd, std::function<void()> beforeWaiting = {});

  // The next line; `line` stays valid until the next call. A last line
  // without a line feed counts as a line.
  Status Next(std::string_view& line);

  // Whether reading failed (the lines before the failure were handed out).
  bool Failed() const { return failed_; }

 private:
  // Reads more after the bytes held; false at the end of the input.
  bool Fill();

  int fd_;
  std::function<void()> beforeWaiting_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;    // start of the line being read
  std::size_t scanned_ = 0;  // bytes from begin_ up to here hold no line feed
  std::size_t end_ = 0;      // end of the bytes read
  bool skipping_ = false;    // inside a line that is too long
  bool ended_ = false;
  bool failed_ = false;
  bool idle_ = false;
};

}  // namespace taz

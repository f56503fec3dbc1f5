#include "cli/batch.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_messages.h"
#include "cli/text_conversion.h"

namespace taz {
namespace {

class BatchConverter {
 public:
  BatchConverter(const UnitLookup& lookup, OutputBuffer& out, OutputBuffer& err,
                 StreamMessageBox& box, int language)
      : lookup_(lookup), out_(out), err_(err), box_(box), language_(language) {}

  void ConvertLine(std::string_view line) {
    ++lineNumber_;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    std::array<std::string_view, 3> fields;
    std::size_t count = 0;
    for (std::size_t start = 0;;) {
      const std::size_t tab = line.find('\t', start);
      const std::string_view field = line.substr(start, tab - start);
      if (count < fields.size()) fields[count] = field;
      ++count;
      if (tab == std::string_view::npos) break;
      start = tab + 1;
    }
    if (count != fields.size()) return Fail(MalformedLineText(language_));

    const auto [value, from, to] = fields;
    // Batches tend to repeat one pair of units line after line.
    if (!havePair_ || from != lastFrom_ || to != lastTo_) {
      const PairResolution pair = lookup_.ResolvePair(from, to);
      if (pair.problem != PairProblem::kNone) {
        havePair_ = false;
        return Fail(DescribePairProblem(pair, from, to, language_));
      }
      lastFrom_.assign(from);
      lastTo_.assign(to);
      source_ = pair.source;
      target_ = pair.target;
      havePair_ = true;
    }

    box_.SetLine(lineNumber_);
    const TextConversion result = ConvertText(value, source_, target_);
    box_.SetLine(0);
    if (!result.ignored.empty()) Warn(IgnoredPartWarning(value, result.ignored, language_));
    if (result.noNumber) return Fail(NoNumberText(value, language_));
    if (result.error != 0) return Fail(FailureReportText(result.error));
    out_.Write(result.text);
    out_.Write('\n');
  }

  bool allConverted() const { return allConverted_; }

 private:
  void Warn(std::string_view message) {
    err_.Write(kProgramName);
    err_.Write(": ");
    err_.Write(LinePrefix(lineNumber_, language_));
    err_.Write(message);
    err_.Write('\n');
  }
  void Fail(std::string_view message) {
    Warn(message);
    allConverted_ = false;
    out_.Write('\n');
  }

  const UnitLookup& lookup_;
  OutputBuffer& out_;
  OutputBuffer& err_;
  StreamMessageBox& box_;
  int language_;
  long lineNumber_ = 0;
  bool allConverted_ = true;
  bool havePair_ = false;
  std::string lastFrom_, lastTo_;
  std::int16_t source_ = 0, target_ = 0;
};

}  // namespace

bool RunBatch(const UnitLookup& lookup, std::FILE* in, OutputBuffer& out, OutputBuffer& err,
              StreamMessageBox& box, int language) {
  BatchConverter converter(lookup, out, err, box, language);
  // read(2) rather than fread: it returns what has arrived, so a program
  // that writes a line and waits for its answer gets it.
  const int fd = fileno(in);
  std::vector<char> buffer(1 << 20);
  std::size_t held = 0;  // bytes of an unfinished line at the front of the buffer
  bool readFailed = false;
  for (;;) {
    if (held == buffer.size()) buffer.resize(buffer.size() * 2);  // a very long line
    const std::size_t room = buffer.size() - held;
    const ssize_t got = ::read(fd, buffer.data() + held, room);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) readFailed = true;
    const std::size_t size = held + (got > 0 ? static_cast<std::size_t>(got) : 0);
    std::size_t start = 0;
    while (start < size) {
      const void* found = std::memchr(buffer.data() + start, '\n', size - start);
      if (found == nullptr) break;
      const std::size_t end = static_cast<const char*>(found) - buffer.data();
      converter.ConvertLine(std::string_view(buffer.data() + start, end - start));
      start = end + 1;
    }
    held = size - start;
    if (got <= 0) {
      if (held > 0) converter.ConvertLine(std::string_view(buffer.data() + start, held));
      break;
    }
    std::memmove(buffer.data(), buffer.data() + start, held);
    if (static_cast<std::size_t>(got) < room) {  // the input is not keeping us busy
      err.Flush();
      out.Flush();
    }
  }

  if (readFailed) {
    err.Write(kProgramName);
    err.Write(": ");
    err.Write(ReadFailedText(language));
    err.Write('\n');
  }
  return converter.allConverted() && !readFailed;
}

}  // namespace taz

#include "cli/batch.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/engine.h"
#include "cli/cli_messages.h"
#include "cli/line_reader.h"
#include "cli/text_conversion.h"
#include "format/display_text.h"
#include "format/number_reading.h"

namespace taz {
namespace {

// The resolver's answers for FROM/TO texts already seen, in a flat
// open-addressing table keyed by the two texts. The resolver depends on
// nothing but the texts, so an answer once given holds for the whole batch.
// Only resolved pairs are kept; there are at most kMaxEntries of them and
// longer texts are not kept at all, so memory stays bounded however many
// different texts a batch holds.
class PairCache {
 public:
  struct Pair {
    std::int16_t source = 0, target = 0;
  };

  const Pair* Find(std::string_view from, std::string_view to) {
    if (last_ < kSlots && Matches(slots_[last_], from, to)) return &slots_[last_].pair;
    const std::uint64_t hash = Hash(from, to);
    for (std::size_t i = hash & (kSlots - 1);; i = (i + 1) & (kSlots - 1)) {
      const Slot& slot = slots_[i];
      if (!slot.used) return nullptr;
      if (slot.hash == hash && Matches(slot, from, to)) {
        last_ = i;
        return &slot.pair;
      }
    }
  }

  void Add(std::string_view from, std::string_view to, Pair pair) {
    if (entries_ >= kMaxEntries || from.size() + to.size() > kMaxKey) return;
    const std::uint64_t hash = Hash(from, to);
    std::size_t i = hash & (kSlots - 1);
    while (slots_[i].used) i = (i + 1) & (kSlots - 1);
    Slot& slot = slots_[i];
    slot = {hash,
            static_cast<std::uint32_t>(keys_.size()),
            static_cast<std::uint16_t>(from.size()),
            static_cast<std::uint16_t>(to.size()),
            pair,
            true};
    keys_.append(from);
    keys_.append(to);
    ++entries_;
    last_ = i;
  }

 private:
  struct Slot {
    std::uint64_t hash = 0;
    std::uint32_t offset = 0;  // of FROM and then TO in keys_
    std::uint16_t fromSize = 0, toSize = 0;
    Pair pair;
    bool used = false;
  };
  static constexpr std::size_t kSlots = 2048;  // a power of two
  static constexpr std::size_t kMaxEntries = kSlots / 2;
  static constexpr std::size_t kMaxKey = 256;

  // Eight bytes at a time: the texts are short, and a byte-wise hash would
  // cost more than the rest of the line.
  static std::uint64_t Mix(std::uint64_t h, std::string_view text) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15;
    const auto step = [&](std::uint64_t word) {
      h = (h ^ word) * kMultiplier;
      h ^= h >> 32;
    };
    const char* p = text.data();
    std::size_t n = text.size();
    for (; n > 8; p += 8, n -= 8) step(Load<std::uint64_t>(p));
    // The last one to eight bytes through loads of fixed size (overlapping
    // where they must): a copy of a variable length would stall the load.
    std::uint64_t tail = 0;
    if (n >= 4) {
      tail = Load<std::uint32_t>(p) | static_cast<std::uint64_t>(Load<std::uint32_t>(p + n - 4))
                                          << 32;
    } else if (n > 0) {
      tail = static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[n / 2]) << 8 |
             static_cast<unsigned char>(p[n - 1]) << 16;
    }
    step(tail ^ static_cast<std::uint64_t>(text.size()) << 56);
    return h ^ (h >> 29);
  }
  template <typename Word>
  static Word Load(const char* p) {
    Word word;
    std::memcpy(&word, p, sizeof word);
    return word;
  }
  static std::uint64_t Hash(std::string_view from, std::string_view to) {
    return Mix(Mix(0, from), to);
  }
  bool Matches(const Slot& slot, std::string_view from, std::string_view to) const {
    return slot.fromSize == from.size() && slot.toSize == to.size() &&
           std::memcmp(keys_.data() + slot.offset, from.data(), from.size()) == 0 &&
           std::memcmp(keys_.data() + slot.offset + from.size(), to.data(), to.size()) == 0;
  }

  std::vector<Slot> slots_ = std::vector<Slot>(kSlots);
  std::string keys_;
  std::size_t entries_ = 0;
  std::size_t last_ = kSlots;  // slot of the latest pair found or added
};

class BatchConverter {
 public:
  BatchConverter(const UnitLookup& lookup, OutputBuffer& out, OutputBuffer& err, int language,
                 bool precise)
      : lookup_(lookup), out_(out), err_(err), language_(language), precise_(precise) {}

  void ConvertLine(std::string_view line) {
    ++lineNumber_;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    // Exactly two tabs: VALUE, FROM and TO. One pass over the short line
    // costs less than three searches.
    std::size_t tabs[2] = {0, 0};
    int tabCount = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] != '\t') continue;
      if (tabCount == 2) return Fail(MalformedLineText(language_));
      tabs[tabCount++] = i;
    }
    if (tabCount != 2) return Fail(MalformedLineText(language_));
    const std::size_t firstTab = tabs[0], secondTab = tabs[1];
    const std::string_view value = line.substr(0, firstTab);
    const std::string_view from = line.substr(firstTab + 1, secondTab - firstTab - 1);
    const std::string_view to = line.substr(secondTab + 1);
    const PairCache::Pair* pair = pairs_.Find(from, to);
    if (pair == nullptr) {
      const PairResolution resolution = lookup_.ResolvePair(from, to);
      if (resolution.problem != PairProblem::kNone) {
        return Fail(DescribePairProblem(resolution, from, to, language_));
      }
      pairs_.Add(from, to, {resolution.source, resolution.target});
      pair = &resolved_;
      resolved_ = {resolution.source, resolution.target};
    }
    const std::int16_t source = pair->source, target = pair->target;

    // A plain number that converts: read, converted and written without a
    // detour. Anything else (other forms of numbers, text after the number,
    // failures) takes the general path, which warns and says why.
    if (const auto reading = precise_ ? std::nullopt : ReadPlainNumber(value)) {
      const float input = static_cast<float>(reading->value);
      if (!std::isinf(input)) {
        if (const Outcome<float> converted = ConvertValue(input, source, target); converted.ok()) {
          char text[kDisplayTextCapacity + 1];
          char* end = WriteDisplayText(converted.value, text);
          *end++ = '\n';
          out_.Write(std::string_view(text, static_cast<std::size_t>(end - text)));
          return;
        }
      }
    }

    const Outcome<TextConversion> result = ConvertText(value, source, target, precise_);
    if (!result.value.ignored.empty()) {
      Warn(IgnoredPartWarning(value, result.value.ignored, language_));
    }
    if (result.value.noNumber) return Fail(NoNumberText(value, language_));
    if (!result.ok()) return Fail(FailureReportText(result.error, language_));
    out_.Write(result.value.text);
    out_.Write('\n');
  }

  // A line too long to be read is answered as a failed line.
  void RefuseLongLine() {
    ++lineNumber_;
    Fail(LineTooLongText(language_));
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
  int language_;
  bool precise_;
  long lineNumber_ = 0;
  bool allConverted_ = true;
  PairCache pairs_;
  PairCache::Pair resolved_;  // a pair the cache had no room for
};

}  // namespace

bool RunBatch(const UnitLookup& lookup, std::FILE* in, OutputBuffer& out, OutputBuffer& err,
              int language, bool precise) {
  BatchConverter converter(lookup, out, err, language, precise);
  // read(2) rather than fread: it returns what has arrived, so a program
  // that writes a line and waits for its answer gets it.
  LineReader reader(fileno(in), [&] {
    err.Flush();
    out.Flush();
  });
  std::string_view line;
  for (LineReader::Status status; (status = reader.Next(line)) != LineReader::Status::kEnd;) {
    if (status == LineReader::Status::kTooLong) {
      converter.RefuseLongLine();
    } else {
      converter.ConvertLine(line);
    }
  }
  const bool readFailed = reader.Failed();

  if (readFailed) {
    err.Write(kProgramName);
    err.Write(": ");
    err.Write(ReadFailedText(language));
    err.Write('\n');
  }
  return converter.allConverted() && !readFailed;
}

}  // namespace taz

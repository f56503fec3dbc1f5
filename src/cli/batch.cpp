#include "cli/batch.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "catalogue/engine.h"
#include "cli/cli_messages.h"
#include "cli/line_reader.h"
#include "cli/text_conversion.h"
#include "format/display_text.h"

namespace taz {
namespace {

// The resolver's answers for FROM/TO texts already seen, in a flat
// open-addressing table keyed by the two texts that grows as it fills. The
// resolver depends on nothing but the texts, so an answer once given holds
// for the whole batch: a resolved pair keeps its conversion (the pair's
// ratio worked out once, shared by every text that names the same two
// units), a failed one its problem. Texts longer than kMaxKey are not kept,
// and past kMaxEntries the table starts afresh, so memory stays bounded
// however many different texts a batch holds.
class PairCache {
 public:
  struct Pair {
    PairResolution resolution;
    const PairConversion* conversion = nullptr;  // set when resolved
    PairConversion::FastPlan fast;               // a copy of the conversion's, at hand
  };
  // Half a cache line per pair seen: the key, short texts in place, and
  // what the 7-digit fast path of a linear or reciprocal pair needs, so that
  // a line of a known pair reads little memory before its conversion.
  struct alignas(32) Slot {
    std::uint32_t hash = 0;
    std::uint32_t pair = 0;  // in pairs_, or kUncached
    double ratio = 1;
    char key[12] = {};  // FROM and then TO when they fit, else their offset in keys_
    std::uint8_t fromSize = 0, toSize = 0;
    PairConversion::FastPlan::Kind kind = PairConversion::FastPlan::Kind::kIdentity;
    bool resolved = false, used = false;

    std::uint32_t KeyOffset() const {
      std::uint32_t offset = 0;
      std::memcpy(&offset, key, sizeof offset);
      return offset;
    }
  };

  const Slot* Find(std::string_view from, std::string_view to) const {
    const Key key(from, to);
    if (last_ < slots_.size() && Matches(slots_[last_], key)) return &slots_[last_];
    const auto hash = static_cast<std::uint32_t>(Hash(from, to));
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (!slot.used) return nullptr;
      if (slot.hash == hash && Matches(slot, key)) {
        last_ = i;
        return &slot;
      }
    }
  }

  const Pair& PairOf(const Slot& slot) const {
    return slot.pair == kUncached ? uncached_ : pairs_[slot.pair];
  }

  // The 7-digit plan of a pair: from its slot, or with its offsets from its
  // entry.
  PairConversion::FastPlan SevenDigitPlan(const Slot& slot) const {
    if (slot.kind == PairConversion::FastPlan::Kind::kAffine) return PairOf(slot).fast;
    PairConversion::FastPlan plan;
    plan.kind = slot.kind;
    plan.ratio = slot.ratio;
    return plan;
  }

  // Keeps the resolver's answer and gives back its slot.
  const Slot& Add(std::string_view from, std::string_view to, PairResolution resolution) {
    const PairConversion* conversion = nullptr;
    if (resolution.problem == PairProblem::kNone) {
      conversion = ConversionOf(resolution.source, resolution.target);
    }
    const PairConversion::FastPlan fast =
        conversion != nullptr ? conversion->Fast() : PairConversion::FastPlan{};
    Slot slot;
    slot.hash = static_cast<std::uint32_t>(Hash(from, to));
    slot.ratio = fast.ratio;
    slot.fromSize = static_cast<std::uint8_t>(from.size() < 255 ? from.size() : 255);
    slot.toSize = static_cast<std::uint8_t>(to.size() < 255 ? to.size() : 255);
    slot.kind = fast.kind;
    slot.resolved = conversion != nullptr;
    slot.used = true;
    if (from.size() + to.size() > kMaxKey) {
      uncached_ = {std::move(resolution), conversion, fast};
      uncachedSlot_ = slot;
      uncachedSlot_.pair = kUncached;
      return uncachedSlot_;
    }
    if (pairs_.size() >= kMaxEntries) Clear();
    if ((pairs_.size() + 1) * 2 > slots_.size()) Grow();
    slot.pair = static_cast<std::uint32_t>(pairs_.size());
    if (from.size() + to.size() <= sizeof slot.key) {
      std::memcpy(slot.key, from.data(), from.size());
      std::memcpy(slot.key + from.size(), to.data(), to.size());
    } else {
      const auto offset = static_cast<std::uint32_t>(keys_.size());
      std::memcpy(slot.key, &offset, sizeof offset);
      keys_.append(from);
      keys_.append(to);
    }
    const std::size_t index = Place(slot.hash);
    slots_[index] = slot;
    pairs_.push_back({std::move(resolution), conversion, fast});
    last_ = index;
    return slots_[index];
  }

 private:
  static constexpr std::uint32_t kUncached = ~std::uint32_t{0};
  static constexpr std::size_t kFirstSlots = 1024;  // a power of two
  static constexpr std::size_t kMaxEntries = std::size_t{1} << 20;
  static constexpr std::size_t kMaxKey = 254;  // FROM and TO each below 255 bytes

  const PairConversion* ConversionOf(std::int16_t source, std::int16_t target) {
    const auto key = static_cast<std::uint32_t>(static_cast<std::uint16_t>(source)) << 16 |
                     static_cast<std::uint16_t>(target);
    auto found = conversions_.find(key);
    if (found == conversions_.end()) {
      found = conversions_.emplace(key, std::make_unique<PairConversion>(source, target)).first;
    }
    return found->second.get();
  }

  std::size_t Place(std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i].used) i = (i + 1) & mask;
    return i;
  }

  void Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_ = std::vector<Slot>(old.size() * 2);
    for (const Slot& slot : old) {
      if (slot.used) slots_[Place(slot.hash)] = slot;
    }
    last_ = slots_.size();
  }

  void Clear() {
    slots_ = std::vector<Slot>(kFirstSlots);
    keys_.clear();
    pairs_.clear();
    last_ = slots_.size();
  }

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
  // The two texts of a line as a slot holds them: short ones in 12 bytes,
  // zero after the texts, compared without a call.
  struct Key {
    Key(std::string_view f, std::string_view t) : from(f), to(t) {
      shortKey = from.size() + to.size() <= sizeof bytes;
      if (shortKey) {
        std::memcpy(bytes, from.data(), from.size());
        std::memcpy(bytes + from.size(), to.data(), to.size());
      }
    }
    std::string_view from, to;
    bool shortKey = false;
    char bytes[12] = {};
  };

  bool Matches(const Slot& slot, const Key& key) const {
    if (!slot.used || slot.fromSize != key.from.size() || slot.toSize != key.to.size()) {
      return false;
    }
    if (key.shortKey) {
      std::uint64_t a = 0, b = 0;
      std::uint32_t c = 0, d = 0;
      std::memcpy(&a, slot.key, 8);
      std::memcpy(&b, key.bytes, 8);
      std::memcpy(&c, slot.key + 8, 4);
      std::memcpy(&d, key.bytes + 8, 4);
      return a == b && c == d;
    }
    const char* stored = keys_.data() + slot.KeyOffset();
    return std::memcmp(stored, key.from.data(), key.from.size()) == 0 &&
           std::memcmp(stored + key.from.size(), key.to.data(), key.to.size()) == 0;
  }

  std::vector<Slot> slots_ = std::vector<Slot>(kFirstSlots);
  std::string keys_;
  std::deque<Pair> pairs_;                  // a deque: what PairOf gave out stays in place
  mutable std::size_t last_ = kFirstSlots;  // slot of the latest pair found or added
  Pair uncached_;                           // the answer for texts too long to keep
  Slot uncachedSlot_;
  std::unordered_map<std::uint32_t, std::unique_ptr<PairConversion>> conversions_;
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
    if (from.empty()) {
      PairResolution problem;
      if (auto compound =
              ConvertWithCompound(lookup_, value, from, to, precise_, language_, &problem)) {
        if (compound->unresolved) {
          return Fail(
              DescribePairProblem(problem, compound->problemFrom, compound->problemTo, language_));
        }
        const TextConversion& c = compound->result.value;
        if (compound->result.ok() && !c.noNumber && !c.carriesUnit) {
          return Fail(MalformedLineText(language_));  // a plain number needs FROM
        }
        return Answer(value, compound->result);
      }
      return ConvertWithoutSource(value, to);
    }
    const PairCache::Slot* slot = pairs_.Find(from, to);
    if (slot == nullptr) slot = &pairs_.Add(from, to, lookup_.ResolvePair(from, to));
    if (!slot->resolved) {
      // Mixed units on request ("ft + in"): no pair of units.
      PairResolution problem;
      if (auto compound =
              ConvertWithCompound(lookup_, value, from, to, precise_, language_, &problem)) {
        if (compound->unresolved) {
          return Fail(
              DescribePairProblem(problem, compound->problemFrom, compound->problemTo, language_));
        }
        return Answer(value, compound->result);
      }
      return Fail(DescribePairProblem(pairs_.PairOf(*slot).resolution, from, to, language_));
    }

    // A plain number whose answer the pair's fast path settles: read,
    // converted and written without a detour. Anything else (other forms of
    // numbers, text after the number, failures) takes the general path,
    // which gives the same answers, warns and says why.
    char text[kShownTextCapacity + 1];
    char* end =
        precise_ ? PairConversion::ConvertPlain(pairs_.PairOf(*slot).fast, value, true, text)
                 : PairConversion::ConvertPlain(pairs_.SevenDigitPlan(*slot), value, false, text);
    if (end != nullptr) {
      *end++ = '\n';
      out_.Write(std::string_view(text, static_cast<std::size_t>(end - text)));
      return;
    }
    const PairCache::Pair* pair = &pairs_.PairOf(*slot);

    // A plain number with the pair's kept conversion; any other text read
    // whole: numbers, arithmetic and unit terms.
    const std::int16_t source = pair->resolution.source;
    Answer(value, TakesTheEnginePath(value, source)
                      ? ConvertText(value, *pair->conversion, precise_)
                      : ConvertText(value, source, pair->resolution.target, precise_, language_));
  }

  // A value that carries its units ("5 ft 10 in") with FROM left empty.
  void ConvertWithoutSource(std::string_view value, std::string_view to) {
    const UnitMatches matches = lookup_.Find(to);
    if (matches.codes.size() != 1) {
      return Fail(DescribePairProblem(lookup_.ResolvePair(to, to), to, to, language_));
    }
    const Outcome<TextConversion> result =
        ConvertText(value, -1, matches.codes[0], precise_, language_);
    if (result.ok() && !result.value.noNumber && !result.value.carriesUnit) {
      return Fail(MalformedLineText(language_));
    }
    Answer(value, result);
  }

  void Answer(std::string_view value, const Outcome<TextConversion>& result) {
    if (!result.value.ignored.empty()) {
      Warn(IgnoredPartWarning(value, result.value.ignored, language_));
    }
    if (result.value.noNumber) return Fail(NoNumberText(value, language_));
    if (!result.value.reason.empty()) return Fail(result.value.reason);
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

/*
 * Resolves typed text to unit codes and dimension indexes, using indexes the constructor builds
 * from the catalogue tables. Find tries its stages from strictest to loosest and stops at the
 * first that matches; pair resolution and list search both start from its answer. A pair is
 * settled by comparing the dimensions of two sets of codes, and suggestions draw on the folded
 * index and on SearchUnits. The lookup methods are const, so the indexes stay as the constructor
 * left them.
 */
#include "catalogue/unit_lookup.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "catalogue/name_folding.h"
#include "catalogue/unit_aliases.h"
#include "catalogue/unit_search.h"
#include "catalogue/unit_table.h"

namespace taz {
namespace {

// Empty text is not a number, and neither is "-1" or "1.5": those go on to be looked up as names.
bool IsAsciiDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Keeps the order of insertion, which Suggestions relies on to rank closer matches first.
void AddOnce(std::vector<std::int16_t>& codes, std::int16_t code) {
  if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
}

// Changes the bytes A to Z alone, so multi-byte characters pass through intact and the result does
// not depend on the locale.
std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool HasUpperCase(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

}  // namespace

UnitCodes::UnitCodes(std::span<const std::int16_t> codes) {
  for (const std::int16_t code : codes) Add(code);
}

// Keeps the array ascending and free of duplicates whatever order codes arrive in. Once kCapacity
// codes are held, a further one is dropped without notice.
void UnitCodes::Add(std::int16_t code) {
  auto* at = std::lower_bound(codes_.begin(), codes_.begin() + size_, code);
  if ((at != codes_.begin() + size_ && *at == code) || size_ == kCapacity) return;
  // Opens a gap at the insertion point, copying from the back because the ranges overlap. Adding 5
  // to {3, 9} moves 9 to slot 2 and puts 5 in slot 1. The capacity check above guarantees the
  // extra slot.
  std::copy_backward(at, codes_.begin() + size_, codes_.begin() + size_ + 1);
  *at = code;
  ++size_;
}

void UnitLookup::StageIndex::Add(std::string key, std::int16_t code, bool keepCase) {
  AddOnce((keepCase ? kept : lowered)[keepCase ? std::move(key) : AsciiLower(key)], code);
}

// Sorts each list of codes in place; the two maps stay separate. Call it after the last Add, since
// Add appends without sorting.
void UnitLookup::StageIndex::Merge() {
  for (auto& [key, codes] : kept) std::sort(codes.begin(), codes.end());
  for (auto& [key, codes] : lowered) std::sort(codes.begin(), codes.end());
}

// The span returned views a vector inside the map, so it holds only while the index is alive and
// unchanged. It is empty when nothing matches.
std::span<const std::int16_t> UnitLookup::StageIndex::Find(std::string_view key) const {
  if (const auto it = kept.find(key); it != kept.end()) return it->second;
  // Keys of this map are already in lower case, so a text without capitals can be looked up
  // directly, sparing the copy.
  const auto it = HasUpperCase(key) ? lowered.find(AsciiLower(key)) : lowered.find(key);
  if (it != lowered.end()) return it->second;
  return {};
}

UnitLookup::UnitLookup() {
  const auto addFolded = [&](std::string_view name, NameKind kind, std::int16_t code) {
    // The entry keeps its case while its key loses it, so "mW" and "MW" share the key "mw" and are
    // told apart later by CaseAgrees. A unit whose names fold alike is filed more than once here;
    // readers drop the repeats.
    std::string kept = FoldNameKeepingCase(name);
    std::string significant = kind == NameKind::kSymbol ? CaseSignificantLetters(kept) : "";
    // The key is computed before `kept` is moved from, because C++17 evaluates the object of a
    // member call before its arguments.
    folded_[AsciiLower(kept)].push_back({std::move(kept), std::move(significant), code});
  };
  for (const UnitRow& row : kUnits) {
    // Nothing sorts this vector afterwards, so kUnits must list its codes in ascending order for
    // the binary search in FindCode to work.
    codes_.push_back(row.code);
    if (row.english != nullptr) {
      // The key is a view of the table's own text, which must outlive the lookup. A name shared by
      // several units collects all their codes.
      AddOnce(exact_[row.english], row.code);
      addFolded(row.english, row.englishKind, row.code);
    }
    AddOnce(exact_[row.japanese], row.code);
    addFolded(row.japanese, row.japaneseKind, row.code);
  }
  for (const UnitAlias& alias : kUnitAliases) {
    aliases_.Add(std::string(alias.text), alias.code, alias.kind == NameKind::kSymbol);
    addFolded(alias.text, alias.kind, alias.code);
  }
  aliases_.Merge();
  for (const DimensionRow& row : kDimensions) {
    foldedDimensions_[0].push_back(FoldName(row.english));
    foldedDimensions_[1].push_back(FoldName(row.japanese));
  }
}

// Leading zeros are accepted, so "007" finds code 7. A number too large for int fails to parse and
// matches nothing.
UnitMatches UnitLookup::FindCode(std::string_view digits) const {
  int code = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
  if (ec != std::errc{} || end != digits.data() + digits.size()) return {};
  // The search compares as int, so a value beyond the 16-bit range cannot wrap round to a real
  // code.
  const auto it = std::lower_bound(codes_.begin(), codes_.end(), code);
  if (it == codes_.end() || *it != code) return {};
  return {MatchKind::kCode, UnitCodes(std::span<const std::int16_t>(&*it, 1))};
}

UnitMatches UnitLookup::Find(std::string_view text) const {
  if (IsAsciiDigits(text)) return FindCode(text);
  if (const auto it = exact_.find(text); it != exact_.end()) {
    UnitMatches exact{MatchKind::kExact, UnitCodes(it->second), {}};
    // Aliases of the same text are set apart in `also` rather than mixed in, so that callers can
    // prefer the listed units. A unit already listed is not repeated there.
    for (const std::int16_t code : aliases_.Find(text)) {
      if (std::find(exact.codes.begin(), exact.codes.end(), code) == exact.codes.end()) {
        exact.also.Add(code);
      }
    }
    return exact;
  }
  if (const auto codes = aliases_.Find(text); !codes.empty()) {
    return {MatchKind::kAlias, UnitCodes(codes)};
  }
  return FindFolded(FoldNameKeepingCase(text));
}

// Expects text already folded with its case kept. The lower-case key only gathers possible
// entries; CaseAgrees then decides which of them the typed case allows.
UnitMatches UnitLookup::FindFolded(const std::string& kept) const {
  if (IsAsciiDigits(kept)) return FindCode(kept);  // full-width digits
  const auto it = folded_.find(AsciiLower(kept));
  if (it == folded_.end()) return {};
  UnitCodes agreeing, sameCase;
  for (const FoldedEntry& entry : it->second) {
    if (!CaseAgrees(kept, entry.kept, entry.significant, 0)) continue;
    agreeing.Add(entry.code);
    if (entry.kept == kept) sameCase.Add(entry.code);
  }
  if (agreeing.empty()) return {};
  // Entries that match in case too push out the looser ones. When there are none, as for "KW"
  // against "kW", every agreeing entry counts.
  return {MatchKind::kFolded, sameCase.empty() ? agreeing : sameCase};
}

void UnitLookup::AddEntriesOf(std::string_view lowered, bool symbolsOnly,
                              std::vector<std::int16_t>& codes) const {
  const auto it = folded_.find(lowered);
  if (it == folded_.end()) return;
  for (const FoldedEntry& entry : it->second) {
    // Words carry no significant letters, so an empty string here marks an entry to skip when only
    // symbols are wanted.
    if (!symbolsOnly || !entry.significant.empty()) AddOnce(codes, entry.code);
  }
}

namespace {

// The few units one text can match, without allocating.
class CodeSet {
 public:
  void Add(std::span<const std::int16_t> codes) {
    for (const std::int16_t code : codes) {
      // Codes keep their order of arrival, unlike in UnitCodes, and those past the sixteenth are
      // left out.
      if (size_ < codes_.size() && !Contains(code)) codes_[size_++] = code;
    }
  }
  bool Contains(std::int16_t code) const { return std::find(begin(), end(), code) != end(); }
  int CountIn(int dimension) const {
    return static_cast<int>(std::count_if(
        begin(), end(), [&](std::int16_t c) { return DimensionOfCode(c) == dimension; }));
  }
  bool empty() const { return size_ == 0; }
  const std::int16_t* begin() const { return codes_.data(); }
  const std::int16_t* end() const { return codes_.data() + size_; }

 private:
  std::array<std::int16_t, 16> codes_{};
  std::size_t size_ = 0;
};

// FROM and TO as sets of units: the pair resolves in the one dimension that
// holds exactly one unit of each.
PairResolution ResolveSets(const CodeSet& from, const CodeSet& to) {
  PairResolution result;
  // Each shared dimension is recorded once, however many units fall in it, so kDimensionCount
  // slots are enough.
  std::array<int, kDimensionCount> commonStore{};
  std::size_t commonCount = 0;
  for (const std::int16_t code : from) {
    const int d = DimensionOfCode(code);
    const auto known = std::span(commonStore).first(commonCount);
    if (to.CountIn(d) > 0 && std::find(known.begin(), known.end(), d) == known.end()) {
      commonStore[commonCount++] = d;
    }
  }
  const auto common = std::span(commonStore).first(commonCount);
  if (common.empty()) {
    result.problem = PairProblem::kTwoDimensions;
    for (const CodeSet* set : {&from, &to}) {
      for (const std::int16_t code : *set) AddOnce(result.candidates, code);
    }
    return result;
  }

  const CodeSet* sides[2] = {&from, &to};
  for (int side = 0; side < 2; ++side) {
    int found = 0;
    // Counts only units in shared dimensions; the rest cannot take part in the pair. More than one
    // means either two units in one dimension or one unit in each of several. FROM is checked
    // first, so it is the side reported when both are ambiguous.
    for (const int d : common) found += sides[side]->CountIn(d);
    if (found > 1) {
      result.problem = PairProblem::kAmbiguous;
      result.side = side;
      for (const std::int16_t code : *sides[side]) {
        if (std::find(common.begin(), common.end(), DimensionOfCode(code)) != common.end()) {
          result.candidates.push_back(code);
        }
      }
      return result;
    }
  }

  // Every shared dimension holds at least one unit of each side, and neither side has more than
  // one in total. So exactly one dimension is left, and each loop below assigns exactly once.
  const int d = common.front();
  for (const std::int16_t code : from) {
    if (DimensionOfCode(code) == d) result.source = code;
  }
  for (const std::int16_t code : to) {
    if (DimensionOfCode(code) == d) result.target = code;
  }
  return result;
}

}  // namespace

PairResolution UnitLookup::ResolvePair(std::string_view from, std::string_view to) const {
  const std::string_view texts[2] = {from, to};
  UnitMatches matches[2] = {Find(from), Find(to)};
  // The common case: one unit each, of one dimension.
  if (matches[0].codes.size() == 1 && matches[1].codes.size() == 1 &&
      DimensionOfCode(matches[0].codes[0]) == DimensionOfCode(matches[1].codes[0])) {
    // The `also` units are not consulted here, since the listed ones already fit together.
    PairResolution result;
    result.source = matches[0].codes[0];
    result.target = matches[1].codes[0];
    return result;
  }
  // A name found exactly stands for the units listed under it and no others:
  // "kt" is a kiloton even beside "T(Tesla)", never a kilotesla ("kT").
  CodeSet sets[2];
  for (int side = 0; side < 2; ++side) {
    sets[side].Add(matches[side].codes);
    if (sets[side].empty()) {
      PairResolution unknown;
      unknown.problem = PairProblem::kUnknown;
      unknown.side = side;
      // FROM is checked before TO, so when both are unknown only FROM gets suggestions.
      unknown.candidates = Suggestions(texts[side], 10);
      return unknown;
    }
  }
  PairResolution result = ResolveSets(sets[0], sets[1]);
  if (result.problem != PairProblem::kTwoDimensions ||
      (matches[0].also.empty() && matches[1].also.empty())) {
    return result;
  }
  // Units of two dimensions: an alias that shares a listed name's text may
  // bring them together ("Nm" beside "lbf·ft" is the torque's).
  for (int side = 0; side < 2; ++side) sets[side].Add(matches[side].also);
  // The sets still hold the listed units, so this can settle the pair or turn it into an ambiguous
  // one. If the dimensions still differ, the first result is returned, and its candidates leave
  // out the alias units.
  PairResolution widened = ResolveSets(sets[0], sets[1]);
  return widened.problem == PairProblem::kTwoDimensions ? result : widened;
}

ListSearchAnswer UnitLookup::FindInList(std::string_view text,
                                        std::span<const std::int16_t> list) const {
  ListSearchAnswer answer;
  const auto inList = [&](const UnitCodes& codes) {
    std::vector<std::int16_t> found;
    // Walking the list rather than the matches gives list order, and the second check drops a code
    // the list repeats.
    for (const std::int16_t code : list) {
      if (std::find(codes.begin(), codes.end(), code) != codes.end() &&
          std::find(found.begin(), found.end(), code) == found.end()) {
        found.push_back(code);
      }
    }
    return found;
  };
  const UnitMatches matches = Find(text);
  // Any match closes off the search by part below, even a folded one or one whose units are all
  // missing from the list. The answer then stays kNotFound.
  if (matches.kind != MatchKind::kNone) {
    answer.codes = inList(matches.codes);
    if (answer.codes.empty()) answer.codes = inList(matches.also);
    if (answer.codes.size() == 1) {
      answer.kind = ListFind::kFound;
    } else if (answer.codes.size() > 1) {
      answer.kind = ListFind::kAmbiguous;
    }
    return answer;
  }
  // The limit of 1 means this fallback yields one unit or none, never an ambiguous answer.
  answer.codes = SearchUnits(text, list, 1);
  if (!answer.codes.empty()) {
    answer.kind = ListFind::kFound;
    answer.byPart = true;
  }
  return answer;
}

const UnitLookup& SharedUnitLookup() {
  // Built on the first call, exactly once even if several threads make that call together, and
  // kept until the program ends.
  static const UnitLookup lookup;
  return lookup;
}

// Adds candidates from closest to loosest, so cutting at `limit` loses the weakest ones.
std::vector<std::int16_t> UnitLookup::Suggestions(std::string_view text, std::size_t limit) const {
  std::vector<std::int16_t> found;
  const std::string kept = FoldNameKeepingCase(text);
  const std::string folded = AsciiLower(kept);
  AddEntriesOf(folded, false, found);
  // A prefix read in the wrong case ("mW", "MT"): the symbol after it, and
  // the symbol with the prefixes the catalogue has.
  constexpr std::string_view kPrefixes = "kmgtnup";  // as the keys are, in lower case
  // At least one byte must follow the prefix letter, so a lone "m" is not split. For "mW" the
  // folded "mw" leaves "w", and the loop then tries "kw", "mw", "gw" and so on.
  if (folded.size() > 1 && kPrefixes.find(folded[0]) != std::string_view::npos) {
    const std::string_view symbol = std::string_view(folded).substr(1);
    AddEntriesOf(symbol, true, found);
    for (const char prefix : kPrefixes) {
      AddEntriesOf(std::string(1, prefix) + std::string(symbol), true, found);
    }
  }
  // The steps above add without regard to the limit, so the excess is cut here before the search
  // fills what room is left.
  if (found.size() > limit) found.resize(limit);
  for (const std::int16_t code : SearchUnits(text, codes_, limit)) {
    if (found.size() >= limit) break;
    AddOnce(found, code);
  }
  // No name of four bytes or more can occur in an empty text, so the scan is skipped.
  if (folded.empty()) return found;
  // Then names of four bytes or more that the text contains ("furlongz"; not
  // "sec" in "parsec").
  for (const SearchName& name : UnitSearchNames()) {
    if (found.size() >= limit) break;
    if (name.folded.size() >= 4 && folded.find(name.folded) != std::string::npos) {
      AddOnce(found, name.code);
    }
  }
  return found;
}

DimensionResolution UnitLookup::FindDimension(std::string_view text) const {
  DimensionResolution result;
  if (IsAsciiDigits(text)) {
    // from_chars leaves the value untouched on overflow, so a huge number stays at -1 and is
    // rejected like any index out of range, with no candidates.
    int index = -1;
    std::from_chars(text.data(), text.data() + text.size(), index);
    if (index >= 0 && index < kDimensionCount) result.index = index;
    return result;
  }
  for (int d = 0; d < kDimensionCount; ++d) {
    if (text == kDimensions[d].english || text == kDimensions[d].japanese) {
      result.index = d;
      return result;
    }
  }
  const std::string folded = FoldName(text);
  // Recurses once at most: the folded text is all ASCII digits, so the call returns from the first
  // branch.
  if (IsAsciiDigits(folded)) return FindDimension(folded);
  for (int d = 0; d < kDimensionCount; ++d) {
    if (folded == foldedDimensions_[0][d] || folded == foldedDimensions_[1][d]) {
      result.index = d;
      return result;
    }
  }
  for (const DimensionAlias& alias : kDimensionAliases) {
    if (text == alias.text || folded == FoldName(alias.text)) {
      result.index = alias.dimension;
      return result;
    }
  }
  // An empty string is found inside every name, so without this exit all dimensions would be
  // offered.
  if (folded.empty()) return result;
  for (int d = 0; d < kDimensionCount; ++d) {
    if (foldedDimensions_[0][d].find(folded) != std::string::npos ||
        foldedDimensions_[1][d].find(folded) != std::string::npos) {
      // A partial match is only suggested: even when there is just one, index stays -1 and the
      // caller must choose.
      result.candidates.push_back(d);
    }
  }
  return result;
}

}  // namespace taz

/*
 * Builds name tables from kUnits and kDimensions once, then answers lookups from them without
 * changing them. Find tries a text as a code, then as an exact name, then as a folded one;
 * ResolvePair runs it for both sides and keeps the dimensions they share, falling back on
 * Suggestions when a side matches nothing. FindDimension goes through the same stages for
 * dimensions. The spans in UnitMatches point into the tables, so the UnitLookup has to outlive
 * them.
 */
#include "cli/unit_lookup.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "catalogue/unit_table.h"
#include "cli/name_folding.h"

namespace taz {
namespace {

// Empty text is not a number here, and neither is a signed one: "-5" is looked up as a name.
bool IsAsciiDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Keeps the order of arrival, on which the ranking in Suggestions rests.
void AddOnce(std::vector<std::int16_t>& codes, std::int16_t code) {
  if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
}

bool InDimension(std::int16_t code, int dimension) { return DimensionOfCode(code) == dimension; }

int CountIn(std::span<const std::int16_t> codes, int dimension) {
  return static_cast<int>(
      std::count_if(codes.begin(), codes.end(), [&](auto c) { return InDimension(c, dimension); }));
}

}  // namespace

UnitLookup::UnitLookup() {
  for (const UnitRow& row : kUnits) {
    // The rows have to come in ascending order of code, because FindCode searches this list by
    // halving.
    codes_.push_back(row.code);
    for (const char* name : {row.english, row.japanese}) {
      if (name == nullptr) continue;
      // The key is a view of the table's own string, not a copy. A unit with the same name in both
      // languages is still entered once.
      AddOnce(exact_[name], row.code);
      std::string folded = FoldName(name);
      // The key is copied here before the next line moves the string away.
      AddOnce(folded_[folded], row.code);
      foldedNames_.emplace_back(std::move(folded), row.code);
    }
  }
  for (const DimensionRow& row : kDimensions) {
    foldedDimensions_[0].push_back(FoldName(row.english));
    foldedDimensions_[1].push_back(FoldName(row.japanese));
  }
}

UnitMatches UnitLookup::FindCode(std::string_view digits) const {
  int code = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
  // A number too large for int fails here and matches nothing. Leading zeros do no harm: "007"
  // finds code 7.
  if (ec != std::errc{} || end != digits.data() + digits.size()) return {};
  // Compared as int, so that a number beyond 16 bits is not cut down to some other unit's code.
  const auto it = std::lower_bound(codes_.begin(), codes_.end(), code);
  if (it == codes_.end() || *it != code) return {};
  return {MatchKind::kCode, std::span<const std::int16_t>(&*it, 1)};
}

UnitMatches UnitLookup::Find(std::string_view text) const {
  if (IsAsciiDigits(text)) return FindCode(text);
  if (const auto it = exact_.find(text); it != exact_.end()) {
    return {MatchKind::kExact, it->second};
  }
  const std::string folded = FoldName(text);
  if (IsAsciiDigits(folded)) return FindCode(folded);  // full-width digits
  if (const auto it = folded_.find(folded); it != folded_.end()) {
    return {MatchKind::kFolded, it->second};
  }
  return {};
}

PairResolution UnitLookup::ResolvePair(std::string_view from, std::string_view to) const {
  const std::string_view texts[2] = {from, to};
  const UnitMatches matches[2] = {Find(from), Find(to)};
  PairResolution result;
  for (int side = 0; side < 2; ++side) {
    // FROM is looked at first, so when both texts are unknown the problem names FROM.
    if (matches[side].codes.empty()) {
      result.problem = PairProblem::kUnknown;
      result.side = side;
      result.candidates = Suggestions(texts[side], 10);
      return result;
    }
  }

  // The dimensions holding both texts. The common case, one unit each in one
  // dimension, allocates nothing.
  std::array<int, kDimensionCount> commonStore{};
  std::size_t commonCount = 0;
  for (const std::int16_t code : matches[0].codes) {
    const int d = DimensionOfCode(code);
    const auto known = std::span(commonStore).first(commonCount);
    // Each dimension is entered once, so the store cannot run over.
    if (CountIn(matches[1].codes, d) > 0 && std::find(known.begin(), known.end(), d) == known.end()) {
      commonStore[commonCount++] = d;
    }
  }
  const auto common = std::span(commonStore).first(commonCount);
  if (common.empty()) {
    result.problem = PairProblem::kTwoDimensions;
    for (const auto& m : matches) {
      for (const std::int16_t code : m.codes) AddOnce(result.candidates, code);
    }
    return result;
  }

  for (int side = 0; side < 2; ++side) {
    int found = 0;
    // Two shared dimensions give at least 2 here, as do two units of one name in a single
    // dimension. Getting past this loop therefore means one dimension with one unit on each side.
    for (const int d : common) found += CountIn(matches[side].codes, d);
    if (found > 1) {
      result.problem = PairProblem::kAmbiguous;
      result.side = side;
      for (const std::int16_t code : matches[side].codes) {
        if (std::find(common.begin(), common.end(), DimensionOfCode(code)) != common.end()) {
          result.candidates.push_back(code);
        }
      }
      return result;
    }
  }

  // One dimension, one unit on each side.
  const int d = common.front();
  for (const std::int16_t code : matches[0].codes) {
    if (InDimension(code, d)) result.source = code;
  }
  for (const std::int16_t code : matches[1].codes) {
    if (InDimension(code, d)) result.target = code;
  }
  return result;
}

std::vector<std::int16_t> UnitLookup::Suggestions(std::string_view text, std::size_t limit) const {
  std::vector<std::int16_t> found;
  const std::string folded = FoldName(text);
  // An empty text would be found at the start of each name and suggest them all.
  if (folded.empty()) return found;
  // Names that begin with the text first, then those that contain it.
  for (const bool prefix : {true, false}) {
    for (const auto& [name, code] : foldedNames_) {
      if (found.size() >= limit) return found;
      const std::size_t at = name.find(folded);
      // The first pass takes matches at position 0, the second those further in. A unit whose one
      // name begins with the text and whose other contains it is listed once, in the earlier
      // place.
      if (at != std::string::npos && (at == 0) == prefix) AddOnce(found, code);
    }
  }
  return found;
}

DimensionResolution UnitLookup::FindDimension(std::string_view text) const {
  DimensionResolution result;
  if (IsAsciiDigits(text)) {
    int index = -1;
    std::from_chars(text.data(), text.data() + text.size(), index);
    // An index out of range, or too large for int (which leaves -1), is not found and brings no
    // suggestions.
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
  // Folded digits go back through the first branch, so this recursion is one level deep.
  if (IsAsciiDigits(folded)) return FindDimension(folded);
  for (int d = 0; d < kDimensionCount; ++d) {
    if (folded == foldedDimensions_[0][d] || folded == foldedDimensions_[1][d]) {
      result.index = d;
      return result;
    }
  }
  if (folded.empty()) return result;
  for (int d = 0; d < kDimensionCount; ++d) {
    if (foldedDimensions_[0][d].find(folded) != std::string::npos ||
        foldedDimensions_[1][d].find(folded) != std::string::npos) {
      // A partial match is only suggested: the index stays -1 even when there is a single
      // candidate.
      result.candidates.push_back(d);
    }
  }
  return result;
}

}  // namespace taz

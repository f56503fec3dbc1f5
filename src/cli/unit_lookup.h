// Finding units and dimensions by what a user types: a unit code, a name of
// either language exactly as listed, or a name matched ignoring case and
// character width (see FoldName). The tables are built once; lookups do not
// allocate unless they have to fold the text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace taz {

enum class MatchKind { kNone, kCode, kExact, kFolded };

struct UnitMatches {
  MatchKind kind = MatchKind::kNone;
  std::span<const std::int16_t> codes;  // ascending; several when the name is shared
};

enum class PairProblem {
  kNone,
  kUnknown,        // `side` matches no unit; candidates are suggestions
  kAmbiguous,      // `side` matches several units even with the other unit known
  kTwoDimensions,  // no dimension holds both; candidates are every match of both
};

struct PairResolution {
  PairProblem problem = PairProblem::kNone;
  std::int16_t source = 0;  // set when problem is kNone
  std::int16_t target = 0;
  int side = 0;  // 0 FROM, 1 TO: the text a kUnknown or kAmbiguous problem is about
  std::vector<std::int16_t> candidates;  // units to offer the user, by code
};

struct DimensionResolution {
  int index = -1;               // -1: not found or ambiguous
  std::vector<int> candidates;  // suggestions when not found
};

class UnitLookup {
 public:
  UnitLookup();
  UnitLookup(const UnitLookup&) = delete;
  UnitLookup& operator=(const UnitLookup&) = delete;

  // A text of ASCII digits is a code only (a code no unit has matches
  // nothing). Otherwise exact names win; folded names are tried only when
  // no name matches exactly.
  UnitMatches Find(std::string_view text) const;

  // Resolves FROM and TO together from the matches of Find: a name found in
  // several dimensions is settled by the dimension where the other unit is
  // found too. An exact name is never traded for a folded match, even when
  // that leaves the units in two dimensions.
  PairResolution ResolvePair(std::string_view from, std::string_view to) const;

  // Units whose folded name begins with the folded text, then those whose
  // name contains it, then those whose name (of three bytes or more) it
  // contains; at most `limit`.
  std::vector<std::int16_t> Suggestions(std::string_view text, std::size_t limit) const;

  // A dimension index ("0".."29"), a dimension name of either language, or a
  // unique folded match of one.
  DimensionResolution FindDimension(std::string_view text) const;

 private:
  UnitMatches FindCode(std::string_view digits) const;
  UnitMatches FindFolded(const std::string& folded) const;

  std::vector<std::int16_t> codes_;  // every unit code, ascending
  std::unordered_map<std::string_view, std::vector<std::int16_t>> exact_;
  std::unordered_map<std::string, std::vector<std::int16_t>> folded_;
  std::vector<std::pair<std::string, std::int16_t>> foldedNames_;  // for suggestions
  std::vector<std::string> foldedDimensions_[2];
};

}  // namespace taz

// Finding units and dimensions by what a user types: a unit code, a name of
// either language exactly as listed, an alias (see unit_aliases.h), or a
// name or alias matched ignoring kana, character width and the case of the
// letters whose case means nothing (see FoldName, CaseSignificantLetters).
// The tables are built once; lookups allocate at most for folded copies of
// the text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace taz {

enum class MatchKind { kNone, kCode, kExact, kAlias, kFolded };

// The few units one text matches, ascending, each once, held without
// allocating. No text of the catalogue names more than kCapacity units.
class UnitCodes {
 public:
  using value_type = std::int16_t;
  using const_iterator = const std::int16_t*;
  static constexpr std::size_t kCapacity = 16;
  UnitCodes() = default;
  explicit UnitCodes(std::span<const std::int16_t> codes);
  void Add(std::int16_t code);
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  std::int16_t operator[](std::size_t i) const { return codes_[i]; }
  const std::int16_t* begin() const { return codes_.data(); }
  const std::int16_t* end() const { return codes_.data() + size_; }

 private:
  std::array<std::int16_t, kCapacity> codes_{};
  std::size_t size_ = 0;
};

struct UnitMatches {
  MatchKind kind = MatchKind::kNone;
  UnitCodes codes;  // several when the name is shared
  // For a listed name (kExact): the units an alias of the same text names
  // besides (the torque's "Nm" beside the energy's listed "Nm"). They count
  // only where the listed units do not fit: in a pair whose other unit is of
  // another dimension, in a list that holds none of the listed units.
  UnitCodes also;
};

// What a text typed into a unit list finds among the list's units.
enum class ListFind {
  kFound,      // one unit: `codes` holds it
  kAmbiguous,  // the exact name of several units of the list: `codes` holds them
  kNotFound,
};

struct ListSearchAnswer {
  ListFind kind = ListFind::kNotFound;
  // Found by the beginning or a part of a name, as nothing is named exactly
  // by the text (the window's fallback; the companion has none).
  bool byPart = false;
  std::vector<std::int16_t> codes;  // in list order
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
  // nothing). Otherwise the first stage that matches anything gives the
  // units: the listed names exactly; the aliases as written (symbols in
  // their case, words in any case); the folded text against folded names
  // and aliases together, words in any case and symbols with the case of
  // their significant letters kept ("KW" is "kW", "mW" is not "MW"); where
  // some of those match in case as well, they alone ("Ｔ" is the tesla).
  UnitMatches Find(std::string_view text) const;

  // Resolves FROM and TO together from the matches of Find: a name found in
  // several dimensions is settled by the dimension where the other unit is
  // found too. An exact name is never traded for a folded match, even when
  // that leaves the units in two dimensions.
  PairResolution ResolvePair(std::string_view from, std::string_view to) const;

  // Units whose name or alias differs from the text only in case ("MW" for
  // "mW"); for a text of a prefix and a symbol, the units of that symbol
  // and of it with other prefixes ("W", "kW" for "mW"); then units with a
  // folded name or alias that begins with the folded text, those with one
  // that contains it, and those with one (of four bytes or more) that the
  // text contains; each once, at most `limit`.
  std::vector<std::int16_t> Suggestions(std::string_view text, std::size_t limit) const;

  // The unit of `list` (unit codes in list order) that the text names, as
  // Find and ResolvePair read names: a name of several units of the list is
  // ambiguous, and a name of units none of which the list holds finds
  // nothing ("T" is the tesla, never the tonne of the mass list). Only a
  // text that names no unit exactly falls back to the first unit with a name
  // that begins with it, else contains it (SearchUnits).
  ListSearchAnswer FindInList(std::string_view text, std::span<const std::int16_t> list) const;

  // A dimension index (0 to the last), a dimension name of either language, or a
  // unique folded match of one.
  DimensionResolution FindDimension(std::string_view text) const;

 private:
  UnitMatches FindCode(std::string_view digits) const;
  UnitMatches FindFolded(const std::string& kept) const;

  // Found by string_view without a copy of the text.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  using CodeMap =
      std::unordered_map<std::string, std::vector<std::int16_t>, TextHash, std::equal_to<>>;

  // Names of one stage: those whose case counts, by their text, and the
  // others by their text in lower case. A text found in `kept` means those
  // units only, in any width as well: "Ｔ" is the tesla, as "T" is, and
  // never also the tonne's "t".
  struct StageIndex {
    CodeMap kept;
    CodeMap lowered;
    void Add(std::string key, std::int16_t code, bool keepCase);
    void Merge();
    std::span<const std::int16_t> Find(std::string_view key) const;
  };

  // A name or alias folded keeping its case, with its significant letters
  // (empty for a word).
  struct FoldedEntry {
    std::string kept;
    std::string significant;
    std::int16_t code;
  };
  using FoldedMap =
      std::unordered_map<std::string, std::vector<FoldedEntry>, TextHash, std::equal_to<>>;

  // The codes of the entries filed under `lowered` (a folded text in lower
  // case), symbols only if `symbolsOnly`, into `codes`.
  void AddEntriesOf(std::string_view lowered, bool symbolsOnly,
                    std::vector<std::int16_t>& codes) const;

  std::vector<std::int16_t> codes_;  // every unit code, ascending
  std::unordered_map<std::string_view, std::vector<std::int16_t>> exact_;
  StageIndex aliases_;  // as written
  FoldedMap folded_;    // names and aliases, by their folded text in lower case
  std::vector<std::string> foldedDimensions_[2];
};

// One lookup for the whole program, built on first use (the window's unit
// lists share it).
const UnitLookup& SharedUnitLookup();

}  // namespace taz

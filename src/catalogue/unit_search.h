// Finding units by part of a name: the listed names of both languages and
// the aliases (see unit_aliases.h), all folded (see FoldName), so that
// "つぼ", "tsu" and "ﾂﾎﾞ" all find 坪. For suggestions and the unit lists'
// search.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace taz {

// One searchable name of a unit, folded: in lower case, keeping its case,
// and its significant letters (see CaseSignificantLetters; empty for a word).
struct SearchName {
  std::string folded;
  std::string kept;
  std::string significant;
  std::int16_t code;
};

// Every unit's English name, Japanese name and aliases, folded, unit by unit
// in catalogue order. Built on first use.
const std::vector<SearchName>& UnitSearchNames();

// The units among `candidates` (in their order) that have a name beginning
// with the folded text, then those that have one containing it; each once,
// at most `limit`. Where the text stands over a symbol's significant letter
// it must have that letter's case ("Mg" does not find "mg"). A text that
// folds to nothing matches nothing.
std::vector<std::int16_t> SearchUnits(std::string_view text,
                                      std::span<const std::int16_t> candidates,
                                      std::size_t limit = std::numeric_limits<std::size_t>::max());

}  // namespace taz

/*
 * Matches typed text against a flat list of folded names built once from the unit and alias
 * tables. A search folds the text the same way, grades every unit by its best matching name in a
 * table indexed by code, then reads the caller's candidates against those grades. The name list is
 * the only state kept between searches.
 */
#include "catalogue/unit_search.h"

#include <algorithm>
#include <array>

#include "catalogue/name_folding.h"
#include "catalogue/unit_aliases.h"
#include "catalogue/unit_table.h"

namespace taz {
namespace {

SearchName MakeSearchName(std::string_view name, NameKind kind, std::int16_t code) {
  std::string kept = FoldNameKeepingCase(name);
  // Must be computed before kept is moved from in the return below.
  std::string significant = kind == NameKind::kSymbol ? CaseSignificantLetters(kept) : "";
  return {FoldName(name), std::move(kept), std::move(significant), code};
}

std::vector<SearchName> BuildSearchNames() {
  std::vector<SearchName> names;
  // An upper bound, since rows without an English name add one entry fewer.
  names.reserve(2 * kUnits.size() + kUnitAliases.size());
  for (const UnitRow& row : kUnits) {
    if (row.english != nullptr)
      names.push_back(MakeSearchName(row.english, row.englishKind, row.code));
    names.push_back(MakeSearchName(row.japanese, row.japaneseKind, row.code));
    for (const UnitAlias& alias : kUnitAliases) {
      if (alias.code == row.code) names.push_back(MakeSearchName(alias.text, alias.kind, row.code));
    }
  }
  return names;
}

// Where `name` holds the folded text with its significant letters in the
// case typed: the first such place, or npos.
std::size_t AgreeingPlace(const SearchName& name, const std::string& folded,
                          const std::string& kept) {
  // Stepping by one also tries overlapping places, so a case mismatch at the start can still give
  // way to a later match, which then ranks as contained.
  for (std::size_t at = name.folded.find(folded); at != std::string::npos;
       at = name.folded.find(folded, at + 1)) {
    if (CaseAgrees(kept, name.kept, name.significant, at)) return at;
  }
  return std::string::npos;
}

}  // namespace

const std::vector<SearchName>& UnitSearchNames() {
  static const std::vector<SearchName> names = BuildSearchNames();
  return names;
}

std::vector<std::int16_t> SearchUnits(std::string_view text,
                                      std::span<const std::int16_t> candidates, std::size_t limit) {
  std::vector<std::int16_t> found;
  const std::string kept = FoldNameKeepingCase(text);
  const std::string folded = FoldName(text);
  // An empty string would be found at position 0 of every name.
  if (folded.empty() || limit == 0) return found;
  // For each candidate, the best place where one of its names holds the text.
  constexpr int kNone = 0, kContains = 1, kPrefix = 2;
  // With 39 dimensions this gives 4000 slots, enough for the highest code, 3904.
  std::array<int, CodeOf(kDimensionCount, 0)> quality{};  // by code, below the next dimension's
  for (const SearchName& name : UnitSearchNames()) {
    const std::size_t at = AgreeingPlace(name, folded, kept);
    if (at == std::string::npos) continue;
    int& q = quality[static_cast<std::size_t>(name.code)];
    // The maximum keeps a prefix match from being lowered by a later name or alias of the same
    // unit.
    q = std::max(q, at == 0 ? kPrefix : kContains);
  }
  for (const int wanted : {kPrefix, kContains}) {
    for (const std::int16_t code : candidates) {
      // Codes from the caller may lie outside the table, unlike those taken from kUnits above.
      if (code < 0 || static_cast<std::size_t>(code) >= quality.size()) continue;
      int& q = quality[static_cast<std::size_t>(code)];
      if (q != wanted) continue;
      q = kNone;  // each once, even when listed twice
      found.push_back(code);
      if (found.size() >= limit) return found;
    }
  }
  return found;
}

}  // namespace taz

#include "catalogue/unit_search.h"

#include <algorithm>
#include <array>

#include "catalogue/name_folding.h"
#include "catalogue/unit_aliases.h"
#include "catalogue/unit_table.h"

namespace taz {
namespace {

std::vector<SearchName> BuildSearchNames() {
  std::vector<SearchName> names;
  names.reserve(2 * kUnits.size() + kUnitAliases.size());
  for (const UnitRow& row : kUnits) {
    for (const char* name : {row.english, row.japanese}) {
      if (name != nullptr) names.push_back({FoldName(name), row.code});
    }
    for (const UnitAlias& alias : kUnitAliases) {
      if (alias.code == row.code) names.push_back({FoldName(alias.text), row.code});
    }
  }
  return names;
}

}  // namespace

const std::vector<SearchName>& UnitSearchNames() {
  static const std::vector<SearchName> names = BuildSearchNames();
  return names;
}

std::vector<std::int16_t> SearchUnits(std::string_view text,
                                      std::span<const std::int16_t> candidates, std::size_t limit) {
  std::vector<std::int16_t> found;
  const std::string folded = FoldName(text);
  if (folded.empty() || limit == 0) return found;
  // For each candidate, the best place where one of its names holds the text.
  constexpr int kNone = 0, kContains = 1, kPrefix = 2;
  std::array<int, 3100> quality{};  // by code; codes end at 3004
  for (const SearchName& name : UnitSearchNames()) {
    const std::size_t at = name.folded.find(folded);
    if (at == std::string::npos) continue;
    int& q = quality[static_cast<std::size_t>(name.code)];
    q = std::max(q, at == 0 ? kPrefix : kContains);
  }
  for (const int wanted : {kPrefix, kContains}) {
    for (const std::int16_t code : candidates) {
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

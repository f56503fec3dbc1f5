#include "catalogue/name_tables.h"

namespace taz {
namespace {

constexpr bool CodesAreContiguous() {
  for (int d = 0; d < kDimensionCount; ++d) {
    const auto units = UnitsOf(d);
    if (units.empty() || units.size() > kUnitSlots) return false;
    for (std::size_t i = 0; i < units.size(); ++i) {
      if (units[i].code != CodeOf(d, static_cast<int>(i))) return false;
    }
  }
  return true;
}

// The English list of every dimension is a prefix of the Japanese one.
constexpr bool EnglishIsPrefix() {
  for (int d = 0; d < kDimensionCount; ++d) {
    bool ended = false;
    for (const UnitRow& row : UnitsOf(d)) {
      if (row.english == nullptr)
        ended = true;
      else if (ended)
        return false;
    }
  }
  return true;
}

constexpr bool EveryUnitHasAJapaneseName() {
  for (const UnitRow& row : kUnits) {
    if (row.japanese == nullptr) return false;
  }
  return true;
}

constexpr int TotalUnits(int language) {
  int total = 0;
  for (int d = 0; d < kDimensionCount; ++d) total += UnitCount(language, d);
  return total;
}

static_assert(CodesAreContiguous(), "unit codes must run from the base code without gaps");
static_assert(EnglishIsPrefix(), "an English name may not follow a Japanese-only unit");
static_assert(EveryUnitHasAJapaneseName(), "the Japanese list holds every unit");
static_assert(TotalUnits(kLanguageEnglish) == 349 && TotalUnits(kLanguageJapanese) == 396);
static_assert(kUnits.back().code == 3904);
static_assert(UnitNames[kLanguageJapanese][28][3] == std::string_view("年間被曝許容量"));
static_assert(UnitNames[kLanguageEnglish][28][3].empty());

}  // namespace
}  // namespace taz

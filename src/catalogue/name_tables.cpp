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

// Each list position of either language leads to a unit of its dimension
// and back to the same position; the Japanese positions are unit indexes,
// and the English list keeps code order.
constexpr bool PositionsAndCodesAgree() {
  for (int language : {kLanguageEnglish, kLanguageJapanese}) {
    for (int d = 0; d < kDimensionCount; ++d) {
      int previous = -1;
      for (int p = 0; p < UnitCount(language, d); ++p) {
        const int code = UnitCodeAt(language, d, p);
        if (DimensionOfCode(code) != d || code <= previous) return false;
        if (ListPositionOf(language, code) != p) return false;
        if (language == kLanguageJapanese && code != CodeOf(d, p)) return false;
        previous = code;
      }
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

static_assert(CodesAreContiguous(), "unit codes must run from the base code without gaps");
static_assert(PositionsAndCodesAgree(), "a list position and its unit code must agree");
static_assert(EveryUnitHasAJapaneseName(), "the Japanese list holds every unit");
static_assert(UnitNames[kLanguageJapanese][28][3] == std::string_view("年間被曝許容量"));
static_assert(UnitNames[kLanguageEnglish][28][3] == std::string_view("mSv"));
static_assert(ListPositionOf(kLanguageEnglish, 2903) == -1);

}  // namespace
}  // namespace taz

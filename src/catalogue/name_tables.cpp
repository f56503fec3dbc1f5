#include "catalogue/name_tables.h"

#include "app/messages.h"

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

constexpr int TotalUnits(bool english) {
  int total = 0;
  for (int d = 0; d < kDimensionCount; ++d) total += english ? EnglishCount(d) : JapaneseCount(d);
  return total;
}

static_assert(CodesAreContiguous(), "unit codes must run from the base code without gaps");
static_assert(EnglishIsPrefix(), "an English name may not follow a Japanese-only unit");
static_assert(TotalUnits(true) == 349 && TotalUnits(false) == 396);
static_assert(kUnits.back().code == 3904);

void ClearLanguage(int language) {
  DimensionNames[language].fill({});
  for (auto& slots : UnitNames[language]) slots.fill({});
}

// Writes one language's catalogue record and names; units without a name in
// that language are left out, so its list stays a prefix of the full one.
void BuildTexts(int language, const MessageTexts& messages,
                std::string_view DimensionRow::*dimensionName, const char* UnitRow::*unitName) {
  MessageCatalogue[language] = messages;
  ClearLanguage(language);
  for (int d = 0; d < kDimensionCount; ++d) {
    DimensionNames[language][d] = kDimensions[d].*dimensionName;
    int slot = 0;
    for (const UnitRow& row : UnitsOf(d)) {
      if (row.*unitName != nullptr) UnitNames[language][d][slot++] = row.*unitName;
    }
  }
}

}  // namespace

std::array<std::array<std::string_view, kDimensionCount>, 2> DimensionNames{};
std::array<std::array<std::array<std::string_view, kUnitSlots>, kDimensionCount>, 2> UnitNames{};

void BuildTextTables() {
  BuildEnglishTexts(kLanguageEnglish);
  BuildJapaneseTexts(kLanguageJapanese);
}

void BuildEnglishTexts(int language) {
  BuildTexts(language, kEnglishMessages, &DimensionRow::english, &UnitRow::english);
}

void BuildJapaneseTexts(int language) {
  BuildTexts(language, kJapaneseMessages, &DimensionRow::japanese, &UnitRow::japanese);
}

int UnitCount(int language, int dimension) {
  int count = 0;
  while (count < kUnitSlots && !UnitNames[language][dimension][count].empty()) ++count;
  return count;
}

}  // namespace taz

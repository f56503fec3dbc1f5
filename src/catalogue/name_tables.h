// The name tables the windows read: dimension and unit names for both
// languages, filled once at start-up. An empty text ends a list.
#pragma once

#include <array>
#include <string_view>

#include "catalogue/unit_table.h"

namespace taz {

extern std::array<std::array<std::string_view, kDimensionCount>, 2> DimensionNames;
extern std::array<std::array<std::array<std::string_view, kUnitSlots>, kDimensionCount>, 2>
    UnitNames;

// Fills both languages: BuildEnglishTexts(0), then BuildJapaneseTexts(1).
void BuildTextTables();
// Each writes its language's message catalogue record, dimension names and
// unit names into slot `language`; unit slots past the list stay empty.
void BuildEnglishTexts(int language);
void BuildJapaneseTexts(int language);

// Number of leading non-empty names of UnitNames[language][dimension].
int UnitCount(int language, int dimension);

}  // namespace taz

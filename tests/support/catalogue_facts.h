// What the tests know of the catalogue and the build, taken from the unit
// table and the version header: a new unit, a new dimension or a new
// version changes none of these by hand, and no test that uses them breaks.
#pragma once

#include <string>
#include <string_view>

#include "catalogue/unit_table.h"
#include "version.h"

namespace taz::testing {

// The last dimension, and the first number past it (no dimension has it).
inline constexpr int kLastDimension = kDimensionCount - 1;
inline constexpr int kPastLastDimension = kDimensionCount;

// The first code of `dimension` that no unit has: the one after its last
// row, where the next unit of the dimension would go.
constexpr int FirstFreeCode(int dimension) {
  return CodeOf(dimension, JapaneseCount(dimension));
}

// A code no unit has: the first of the dimension past the last.
inline constexpr int kCodePastTheLastDimension = CodeOf(kPastLastDimension, 0);

// A dimension whose list does not grow, for the facts about a list's last
// unit: temperature's units convert by formulas of their own
// (`engine.cpp`), so it takes no new row by the recipe for a unit.
inline constexpr int kTemperature = 4;
static_assert(kDimensions[kTemperature].english == "TEMPERATURE");

// The version the program shows ("1.02" for 1.2), as the build has it.
inline constexpr std::string_view kDisplayedVersion = kProductVersion;

// A number as the tests type it: "135", "39".
inline std::string NumberText(int number) {
  return std::to_string(number);
}

}  // namespace taz::testing

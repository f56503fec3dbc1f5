// Mixed units on request: a value shown as whole numbers of larger units and
// the rest in the last one ("5 ft 10.07874 in", "2 h 46 min 40 s",
// "5尺2.8寸"). Every part but the last is a whole number; the last is
// rounded as any answer is, and a rounding that reaches the next unit
// carries. Never includes Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/outcome.h"

namespace taz {

struct CompoundUnit {
  int dimension;
  std::int16_t parts[3];   // unit codes, largest first; 0 past the last
  const char* name;        // as listed and as the companion takes it: "ft + in"
  bool japanese;           // its parts are written without blanks ("5尺2.8寸")
  const char* symbols[3];  // what each part is written with
};

// How many parts it has: 2 or 3.
inline std::size_t PartCount(const CompoundUnit& compound) {
  return compound.parts[2] != 0 ? 3 : 2;
}

// The compounds the program offers.
std::span<const CompoundUnit> CompoundUnits();

// The compound named exactly `name` ("ft + in", "尺 + 寸"), if any.
const CompoundUnit* FindCompound(std::string_view name);

// `text` read as the value box reads it (a plain number in `source`) and
// shown in `compound`: "5 ft 10.07874 in"; a refusal's reason in
// `language`, or error 6, as ConvertQuantity gives them. A negative value
// is negative in every part. Never throws.
struct CompoundConversion {
  bool blank = false;
  std::string text;
  std::string reason;
  bool carriesUnit = false;
};
Outcome<CompoundConversion> ConvertToCompound(std::string_view text, std::int16_t source,
                                              const CompoundUnit& compound, bool precise,
                                              int language);

}  // namespace taz

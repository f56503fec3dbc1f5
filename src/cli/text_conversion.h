// One value text converted to the text the main window would show in its
// output box, with the failure told and not reported: the companion writes
// its own messages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/outcome.h"

namespace taz {

class PairConversion;

struct TextConversion {
  std::string text;  // the result text; empty when there is none
  // The value holds no number: "", "abc", "-". The window converts such a
  // text as 0; for a script it is a missing field (and no error number).
  bool noNumber = false;
  // What number reading did not use of the value ("abc" of "12abc"), blanks
  // trimmed; empty when the whole text was read or nothing was. A view into
  // the value.
  std::string_view ignored;
  // Why the value was refused (ConvertQuantity): not understood, a unit of
  // another dimension, below absolute zero, ...; empty otherwise.
  std::string reason;
  // The value named its own unit ("5 ft 10 in").
  bool carriesUnit = false;
};

// Reads `value` whole as the value box is read (ConvertQuantity: numbers,
// arithmetic and unit terms of the target's dimension, a plain number in
// `source`, which may be -1 when the value carries its units), converts it
// and renders it as the output box shows it (7 significant digits, or with
// `precise` 15). A refusal gives its reason in `language`; the error is
// that of a value or an answer beyond 3.4028235E+38; after either, as for a
// blank value, there is no result. A plain ASCII number takes the engine's
// direct path. Reports nothing; never throws.
Outcome<TextConversion> ConvertText(std::string_view value, std::int16_t source,
                                    std::int16_t target, bool precise = false, int language = 0);

// Whether ConvertText reads `value` the engine's way: a plain ASCII number
// ("12.5", "-3e+07") not below absolute zero. Such a value converts with a
// kept pair (the overload below) to the same answer.
bool TakesTheEnginePath(std::string_view value, std::int16_t source);

// The same for a pair whose conversion is kept: for a value that takes the
// engine's path only.
Outcome<TextConversion> ConvertText(std::string_view value, const PairConversion& pair,
                                    bool precise);

struct CompoundUnit;
// The same into a compound of units ("ft + in": "5 ft 10.07874 in"), a
// plain number being in `source`.
Outcome<TextConversion> ConvertTextToCompound(std::string_view value, std::int16_t source,
                                              const CompoundUnit& compound, bool precise,
                                              int language);

class UnitLookup;
struct PairResolution;
// VALUE [FROM] TO where FROM or TO names a compound as listed ("ft + in"):
// a compound stands for its last part ("70" from "ft + in" is 70 in), the
// other side is settled beside it. nullopt when neither side is a compound.
// A pair that cannot be settled gives its problem in `*problem` (with the
// texts it is about in `*problemFrom`, `*problemTo`) and no conversion.
struct CompoundLine {
  Outcome<TextConversion> result;
  bool unresolved = false;
  std::string problemFrom, problemTo;
};
std::optional<CompoundLine> ConvertWithCompound(const UnitLookup& lookup, std::string_view value,
                                                std::string_view from, std::string_view to,
                                                bool precise, int language,
                                                PairResolution* problem);

// Whether there is a result: no error, and a number to convert.
inline bool Converted(const Outcome<TextConversion>& conversion) {
  return conversion.ok() && !conversion.value.noNumber && conversion.value.reason.empty();
}

}  // namespace taz

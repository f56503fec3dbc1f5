// One value text converted to the text the main window would show in its
// output box, with the failure told and not reported: the companion writes
// its own messages.
#pragma once

#include <cstdint>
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
};

// Reads `value` as the value box is read (the leading number, exactly),
// converts it and renders it as the output box shows it
// (ConvertValueText: 7 significant digits, or with `precise` 15). The
// error is that of a value or an answer beyond 3.4028235E+38; after it, as
// for a value without a number, there is no result.
// Reports nothing; never throws.
Outcome<TextConversion> ConvertText(std::string_view value, std::int16_t source,
                                    std::int16_t target, bool precise = false);

// The same for a pair whose conversion is kept.
Outcome<TextConversion> ConvertText(std::string_view value, const PairConversion& pair,
                                    bool precise);

// Whether there is a result: no error, and a number to convert.
inline bool Converted(const Outcome<TextConversion>& conversion) {
  return conversion.ok() && !conversion.value.noNumber;
}

}  // namespace taz

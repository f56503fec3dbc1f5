// A value text converted to the text the output box would show: for the
// window's conversion command, the companion and the views that convert as
// the user types. One engine for both modes: the text read as an exact
// decimal, converted exactly and rounded once, to 7 significant digits or
// (precise) to 15 with an exact answer of up to 25 digits shown whole.
// Reports nothing; a failure comes back as its error number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/outcome.h"
#include "format/number_reading.h"

namespace taz {

class PairConversion;

// The text read as the value box is read. `reading.end` is 0 when no digit
// was found (the value is 0 then, as the window takes it); `reading.value`
// is the nearest double, for callers that want one.
struct ValueRead {
  DecimalNumber value;
  NumberReading reading;
};
// Error 6 when the number's magnitude is beyond 3.4028235E+38 (`reading`
// tells what was read); the value is 0 then.
Outcome<ValueRead> ReadValueText(std::string_view text);

// The value converted and written as the output box shows it: the result
// text, or "" and the error number.
Outcome<std::string> ConvertToText(const DecimalNumber& value, std::int16_t source,
                                   std::int16_t target, bool precise);

// Both: the value text read, converted and rendered.
struct ValueText {
  std::string text;  // empty after a failure
  NumberReading reading;
};
Outcome<ValueText> ConvertValueText(std::string_view text, std::int16_t source, std::int16_t target,
                                    bool precise);
// The same for a pair whose conversion is kept.
Outcome<ValueText> ConvertValueText(std::string_view text, const PairConversion& pair,
                                    bool precise);

}  // namespace taz

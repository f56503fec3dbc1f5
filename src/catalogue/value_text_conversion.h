// A value text converted to the text the output box would show: for the
// companion and for views that convert as the user types. Reports nothing;
// a failure comes back as its error number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/outcome.h"
#include "format/number_reading.h"

namespace taz {

// The text read as the value box is read: number reading, then rounded to
// single precision. `reading.end` is 0 when no digit was found (the value is
// 0 then, as the window takes it).
struct ValueRead {
  float value = 0;
  NumberReading reading;
};
// Error 6 when the number is beyond the double range (`reading` is empty
// then) or the single range (`reading` tells what was read); the value is 0.
Outcome<ValueRead> ReadValueText(std::string_view text);

// ConvertValue, then DisplayText: the result text, or "" and the error
// number.
Outcome<std::string> ConvertToText(float value, std::int16_t source, std::int16_t target);

// Both: the value text read, converted and rendered.
struct ValueText {
  std::string text;  // empty after a failure
  NumberReading reading;
};
Outcome<ValueText> ConvertValueText(std::string_view text, std::int16_t source,
                                    std::int16_t target);

// The precise mode's counterparts. The text read as the value box is read,
// without rounding to single precision: error 6 only for a number beyond
// the double range (`reading` is empty then).
Outcome<NumberReading> ReadPreciseValueText(std::string_view text);
// ConvertValuePrecise, then PreciseDisplayText.
Outcome<std::string> ConvertToTextPrecise(double value, std::int16_t source, std::int16_t target);
// Both, as ConvertValueText.
Outcome<ValueText> ConvertValueTextPrecise(std::string_view text, std::int16_t source,
                                           std::int16_t target);
// One or the other, as `precise` chooses.
Outcome<ValueText> ConvertValueText(std::string_view text, std::int16_t source, std::int16_t target,
                                    bool precise);

}  // namespace taz

// A value text converted to the text the output box would show, without any
// report: for the companion and for views that convert as the user types.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "format/number_reading.h"

namespace taz {

// The text read as the value box is read: number reading, then rounded to
// single precision. `error` is 6 when the number is beyond the double or
// the single range; `reading.end` is 0 when no digit was found (the value is
// 0 then, as the window takes it).
struct ValueReadOutcome {
  float value = 0;
  int error = 0;
  NumberReading reading;
};
ValueReadOutcome TryReadValueText(std::string_view text);

// TryConvertValue, then TryDisplayText: the result text, or "" and the
// error number.
struct ResultTextOutcome {
  std::string text;
  int error = 0;
};
ResultTextOutcome TryConvertToText(float value, std::int16_t source, std::int16_t target);

// Both: the value text read, converted and rendered.
struct ValueTextOutcome {
  std::string text;  // empty when error is not 0
  int error = 0;
  NumberReading reading;
};
ValueTextOutcome TryConvertValueText(std::string_view text, std::int16_t source,
                                     std::int16_t target);

}  // namespace taz

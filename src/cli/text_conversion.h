// One value text converted to the text the main window would show in its
// output box, with the failure told and not reported: the companion writes
// its own messages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace taz {

struct TextConversion {
  // False on a failure: a value beyond the single or double range, an
  // overflow in the engine or the formatter (`error` tells which), or a
  // value with no digit at all (`noNumber`). There is no result then, not
  // even the engine's fallback.
  bool converted = false;
  std::string text;  // the result text when converted
  int error = 0;     // the error number of a failure; 0 for none or noNumber
  // The value holds no number: "", "abc", "-". The window converts such a
  // text as 0; for a script it is a missing field.
  bool noNumber = false;
  // What number reading did not use of the value ("abc" of "12abc"), blanks
  // trimmed; empty when the whole text was read or nothing was. A view into
  // the value.
  std::string_view ignored;
};

// Reads `value` as the value box is read (leading number, then rounded to
// single precision), converts it with TryConvertValue and renders it as
// DisplayText does. Reports nothing; never throws.
TextConversion ConvertText(std::string_view value, std::int16_t source, std::int16_t target);

}  // namespace taz

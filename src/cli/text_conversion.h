// One value text converted to the text the main window would show in its
// output box, with every failure reported and no result in that case.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace taz {

struct TextConversion {
  // False when a failure was reported through MessageBox() (a value beyond
  // the single or double range, an overflow in the engine or the
  // formatter): there is no result then, not even the engine's fallback.
  bool converted = false;
  std::string text;  // the result text when converted
  // What number reading did not use of the value ("abc" of "12abc"), blanks
  // trimmed; empty when the whole text was read. A view into the value.
  std::string_view ignored;
};

// Reads `value` as the value box is read (leading number, then rounded to
// single precision), converts it with ConvertValue and renders it with
// DisplayText. Never throws.
TextConversion ConvertText(std::string_view value, std::int16_t source, std::int16_t target);

}  // namespace taz

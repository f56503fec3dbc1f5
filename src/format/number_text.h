// Number texts: the general number text of a single value and its rewrite
// into the plain positional form the user sees.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace taz {

// General number text: at most 7 significant digits, "." as the decimal
// point, no grouping, "-" for negatives (negative zero is "0"), exponent form
// ("1.234568E+07", "1.5E-07") from 1E+07 upwards and below 1E-04.
std::string RenderResultValue(float value);

// Rewrites a rendered number into positional form: exponent expanded into
// zeros, "0" before a leading point, no dangling point. Gives "" for text it
// does not recognise. A failure inside (a point position beyond 16 bits) shows
// the standard error report with a blank line and gives "".
std::string NormalizeNumberText(std::string_view text);

// Class of the character at 1-based `position`: 0 space or outside the text,
// 2 digit, 3 ".", 4 "+", 5 "-", 8 anything else.
std::int16_t CharClass(std::string_view text, std::int16_t position);

// What the user sees for a value: the text of
// NormalizeNumberText(RenderResultValue(v)), written directly by
// WriteDisplayText (format/display_text.h). For a single value the two never
// fail, so nothing is ever reported here.
std::string DisplayText(float value);

// DisplayText without the report: the same text, or "" and the error number
// of the failure that NormalizeNumberText would have reported.
struct NumberTextOutcome {
  std::string text;
  int error = 0;
};
NumberTextOutcome TryDisplayText(float value);

}  // namespace taz

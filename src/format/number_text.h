// Number texts: the general number text of a single value and its rewrite
// into the plain positional form the user sees.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/outcome.h"

namespace taz {

// General number text: at most 7 significant digits, "." as the decimal
// point, no grouping, "-" for negatives (negative zero is "0"), exponent form
// ("1.234568E+07", "1.5E-07") from 1E+07 upwards and below 1E-04.
std::string RenderResultValue(float value);

// Rewrites a rendered number into positional form: exponent expanded into
// zeros, "0" before a leading point, no dangling point. Gives "" for text it
// does not recognise. A failure inside (6: a point position beyond 16 bits)
// gives its error number and "": the caller shows it as the standard error
// report with a blank line. Never throws.
Outcome<std::string> NormalizeNumberText(std::string_view text);

// Class of the character at 1-based `position`: 0 space or outside the text,
// 2 digit, 3 ".", 4 "+", 5 "-", 8 anything else.
std::int16_t CharClass(std::string_view text, std::int16_t position);

// What the user sees for a value: the text of
// NormalizeNumberText(RenderResultValue(v)), written directly by
// WriteDisplayText (format/display_text.h). For a single value the two never
// fail (tools/display_text_check tries every bit pattern), so there is no
// error to give.
std::string DisplayText(float value);

// The precise counterpart of DisplayText: the double rounded to 15
// significant digits (half to even, from its exact binary value), in the
// same positional form, trailing zeros dropped ("3.30578512396694",
// "9460730472580800", "0.000001"); "0" for zero of either sign. For finite
// values.
std::string PreciseDisplayText(double value);

}  // namespace taz

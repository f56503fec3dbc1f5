// The conversion engine: one single-precision value from one unit code to
// another, through the dimension's base unit (temperature through kelvin).
#pragma once

#include <cstdint>
#include <optional>

namespace taz {

// The dimension whose code range holds `code`, if any.
std::optional<int> DimensionOfUnitCode(int code);

// The factor of a linear unit (size in its dimension's base unit); nullopt
// for codes outside every range and for the temperature units.
std::optional<double> FactorOf(int code);

// Converts `value` from `source` to `target`. The dimension is chosen by the
// source code alone: a source outside every range gives the value back, a
// target outside the source's dimension leaves the result in the base unit.
// Every step is computed in double and rounded to single once. An overflow
// shows the standard error report and gives the input back. Never throws.
float ConvertValue(float value, std::int16_t source, std::int16_t target);

}  // namespace taz

// The conversion engine: one single-precision value from one unit code to
// another, through the dimension's base unit (temperature through kelvin).
#pragma once

#include <cstdint>
#include <optional>

#include "app/outcome.h"
#include "catalogue/exact_ratio.h"

namespace taz {

// The dimension whose code range holds `code`, if any.
std::optional<int> DimensionOfUnitCode(int code);

// The factor of a linear unit (size in its dimension's base unit); nullopt
// for codes outside every range, the temperature units and L/100 km.
std::optional<double> FactorOf(int code);

// Converts `value` from `source` to `target`. The dimension is chosen by
// the source code alone: a source outside every range gives the value back,
// a target outside the source's dimension leaves the result in the base
// unit. A linear conversion is value × factor(source) ÷ factor(target) in
// double, rounded to single once; the temperature path rounds each of its
// formulas; fuel economy goes through km/L,
// litres per 100 km as its reciprocal (0 on either side of it overflows). A
// failure (6: the result is beyond the single range) gives its
// error number, with the input value as the value. Reports nothing; never
// throws.
Outcome<float> ConvertValue(float value, std::int16_t source, std::int16_t target);

// The exact size of a linear unit in its dimension's base unit: the row's
// precise definition, or its factor's shortest decimal text. nullopt where
// FactorOf has none.
std::optional<Ratio> PreciseFactorOf(int code);

// The precise counterpart of ConvertValue, in double throughout and with
// the same choice of dimension. A linear conversion is value ×
// factor(source) ÷ factor(target) from the exact factors, rounded once.
// Temperatures are value × a + b with a and b exact (5/9 for the rankine)
// and the value taken at its shortest decimal text, so that the offsets
// cancel as typed (491.67 °R is 0 °C), rounded once; they are held at 0 K
// as in ConvertValue. Fuel
// economy takes 100 ÷ factor exactly for the litres per 100 km. A result
// beyond the double range, or 0 on either side of the reciprocal, fails
// with 6 and the input value. Reports nothing; never throws.
Outcome<double> ConvertValuePrecise(double value, std::int16_t source, std::int16_t target);

}  // namespace taz

// Exact positive ratios for the precise conversions: a unit's size in its
// dimension's base unit as a fraction of 128-bit integers, read from the
// definition's text ("0.0254", "20/11", "0.45359237*9.80665/16"), and a
// double scaled by a ratio of two such fractions with one rounding.
#pragma once

#include <optional>
#include <string_view>

#include "format/wide_integer.h"

namespace taz {

using ExactInteger = Unsigned128;

// numerator / denominator in lowest terms, both above 0.
struct Ratio {
  ExactInteger numerator = 1;
  ExactInteger denominator = 1;

  friend bool operator==(const Ratio&, const Ratio&) = default;
};

// Products and quotients of terms: "A", "A*B/C", ... where each term is a
// decimal number ("0.0254", "1.602176634e-19", "4046.8564224") or "pi" (the
// double nearest to π, taken at its exact binary value: the units defined
// through π have no finite ratio). nullopt for any other text, a zero term,
// or a result beyond the 128-bit integers.
std::optional<Ratio> ParseRatio(std::string_view text);

// The shortest decimal text that reads back as `value` (std::to_chars),
// taken as exact: for a factor written as a short decimal literal, that
// literal. nullopt for values that are not finite and above 0, or beyond
// the 128-bit integers.
std::optional<Ratio> RatioOfShortestDecimal(double value);

// The ratio rounded once to the nearest double.
double ToDouble(const Ratio& ratio);

// value × multiplier ÷ divisor, rounded once to the nearest double (half to
// even). Exact as long as the cross-reduced numerator and denominator fit in
// 64 bits each; wider ones are cut to their top 64 bits first, an error
// far below the double's last bit. A result in the subnormal range is
// rounded twice; one beyond the double range is infinite.
double ScaleByRatio(double value, const Ratio& multiplier, const Ratio& divisor);

}  // namespace taz

// Compiled with -ffp-contract=off: every step below is evaluated in double
// and rounded to single where it is stored, and no multiply-add may be fused.
#include "catalogue/engine.h"

#include <array>
#include <cmath>

#include "app/errors.h"
#include "catalogue/unit_table.h"
#include "format/display_text.h"
#include "format/number_reading.h"

namespace taz {
namespace {

constexpr int kTemperature = 4;
constexpr int kKelvin = 500, kCelsius = 501, kRankine = 502, kFahrenheit = 503;
constexpr int kFuelEconomy = 35;
constexpr int kLitresPer100Km = 3601;

struct DimensionRange {
  std::int16_t firstRow;
  std::int16_t count;
};

constexpr std::array<DimensionRange, kDimensionCount> kRanges = [] {
  std::array<DimensionRange, kDimensionCount> ranges{};
  std::size_t row = 0;
  for (int d = 0; d < kDimensionCount; ++d) {
    const std::size_t count = UnitsOf(d).size();
    ranges[d] = {static_cast<std::int16_t>(row), static_cast<std::int16_t>(count)};
    row += count;
  }
  return ranges;
}();

const UnitRow* RowOf(int code) {
  const auto dimension = DimensionOfUnitCode(code);
  if (!dimension) return nullptr;
  return &kUnits[kRanges[*dimension].firstRow + UnitIndexOfCode(code)];
}

// Decimals of the input as its general number text shows them, counted
// without writing the text.
int DecimalCount(float value) {
  return GeneralTextDecimals(value);
}

// 10^k for the exponents the rounding step uses: the input's decimals are
// at most 10 (7 digits after "0.000", or 6 digits and "E-05"), so n runs
// from 1 to 12 and 1 - n from -11 to 0. Computed once with the same pow the
// rounding always used (through a volatile base, so that it is not folded
// at compile time with another rounding).
constexpr int kLowestPower = -11, kHighestPower = 12;

double PowerOfTen(int k) {
  static const auto table = [] {
    std::array<double, kHighestPower - kLowestPower + 1> powers{};
    volatile double ten = 10.0;
    for (int i = kLowestPower; i <= kHighestPower; ++i) {
      powers[static_cast<std::size_t>(i - kLowestPower)] = std::pow(ten, i);
    }
    return powers;
  }();
  if (k < kLowestPower || k > kHighestPower) return std::pow(10.0, k);
  return table[static_cast<std::size_t>(k - kLowestPower)];
}

float IntoKelvin(float v, int code) {
  const double x = v;
  switch (code) {
    case kCelsius:
      return NarrowToSingle(x + 273.15);
    case kRankine:
      return NarrowToSingle(x * 0.55556);
    case kFahrenheit:
      return NarrowToSingle((5.0 / 9.0) * (x - 32.0) + 273.15);
    default:
      return v;
  }
}

float OutOfKelvin(float k, int code) {
  const double x = k;
  switch (code) {
    case kCelsius:
      return NarrowToSingle(x - 273.15);
    case kRankine:
      return NarrowToSingle(x / 0.55556);
    case kFahrenheit:
      return NarrowToSingle((9.0 / 5.0) * (x - 273.15) + 32.0);
    default:
      return k;  // kelvin, or a target outside the temperature range
  }
}

float ConvertTemperature(float value, int source, int target) {
  const int decimals = DecimalCount(value);
  float k = IntoKelvin(value, source);
  if (k < 0) k = 0;  // below absolute zero is held at 0 K
  float r = OutOfKelvin(k, target);
  const int n = std::fabs(static_cast<double>(r)) < 0.05 ? decimals + 1 : decimals + 2;
  // The digit at position n decides; digits beyond it are cut off first.
  const double scaled = std::trunc(static_cast<double>(r) * PowerOfTen(n));
  return NarrowToSingle(std::floor((scaled + 5) / 10) * PowerOfTen(1 - n));
}

// One rounding: the value in the base unit stays in double, so a unit
// converted to itself gives the value back and round answers stay round.
// Only the narrowed result can overflow; the double never does (the largest
// single times the largest factor is far inside the double range).
float ConvertLinear(float value, int dimension, const UnitRow& source, int target) {
  double t = static_cast<double>(value) * source.factor;
  const auto targetDimension = DimensionOfUnitCode(target);
  if (targetDimension && *targetDimension == dimension) t = t / RowOf(target)->factor;
  return NarrowToSingle(t);
}

// Fuel economy goes through km/L: litres per 100 km is 100 over it, the
// others are proportional to it. 0 on either side of the reciprocal has no
// finite counterpart and overflows. One rounding, as for linear units.
float ConvertFuelEconomy(float value, int source, int target) {
  const auto reciprocal = [](double x) {
    if (x == 0) ThrowOverflow();
    return 100.0 / x;
  };
  const bool targetInDimension = DimensionOfUnitCode(target) == kFuelEconomy;
  if (source == kLitresPer100Km && target == kLitresPer100Km) return value;
  const double kmPerLitre = source == kLitresPer100Km
                                ? reciprocal(static_cast<double>(value))
                                : static_cast<double>(value) * RowOf(source)->factor;
  if (!targetInDimension) return NarrowToSingle(kmPerLitre);
  if (target == kLitresPer100Km) return NarrowToSingle(reciprocal(kmPerLitre));
  return NarrowToSingle(kmPerLitre / RowOf(target)->factor);
}

}  // namespace

std::optional<int> DimensionOfUnitCode(int code) {
  if (code < 100) return std::nullopt;
  const int dimension = DimensionOfCode(code);
  if (dimension >= kDimensionCount) return std::nullopt;
  if (UnitIndexOfCode(code) >= kRanges[dimension].count) return std::nullopt;
  return dimension;
}

std::optional<double> FactorOf(int code) {
  const UnitRow* row = RowOf(code);
  if (row == nullptr || std::isnan(row->factor)) return std::nullopt;
  return row->factor;
}

Outcome<float> ConvertValue(float value, std::int16_t source, std::int16_t target) {
  const auto dimension = DimensionOfUnitCode(source);
  if (!dimension) return {value, 0};
  try {
    if (*dimension == kTemperature) return {ConvertTemperature(value, source, target), 0};
    if (*dimension == kFuelEconomy) return {ConvertFuelEconomy(value, source, target), 0};
    return {ConvertLinear(value, *dimension, *RowOf(source), target), 0};
  } catch (...) {
    return {value, ErrorNumberOfCurrentException()};
  }
}

}  // namespace taz

// Compiled with -ffp-contract=off: every step below is evaluated in double
// and rounded to single where it is stored, and no multiply-add may be fused.
#include "catalogue/engine.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "app/errors.h"
#include "catalogue/unit_table.h"
#include "format/display_text.h"
#include "format/number_reading.h"

namespace taz {
namespace {

constexpr int kTemperature = 4;
constexpr int kKelvin = 500, kCelsius = 501, kRankine = 502, kFahrenheit = 503;
constexpr int kFuelEconomy = 35;
constexpr int kKmPerLitre = 3600, kLitresPer100Km = 3601;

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

// The precise factors, read from the table once.
const std::optional<Ratio>& PreciseFactorOfRow(std::size_t row) {
  static const auto factors = [] {
    std::array<std::optional<Ratio>, kUnits.size()> all{};
    for (std::size_t i = 0; i < kUnits.size(); ++i) {
      const UnitRow& unit = kUnits[i];
      if (std::isnan(unit.factor)) continue;
      all[i] =
          unit.precise != nullptr ? ParseRatio(unit.precise) : RatioOfShortestDecimal(unit.factor);
    }
    return all;
  }();
  return factors[row];
}

double CheckedPrecise(double result) {
  if (!std::isfinite(result)) ThrowOverflow();
  return result;
}

// Kelvin from a temperature unit: K = (x + offset) × scale.
struct TemperatureScale {
  Ratio offset;  // in the unit; 0 when numerator is 0
  Ratio scale;
};

TemperatureScale TemperatureScaleOf(int code) {
  constexpr Ratio kNone{0, 1}, kOne{1, 1}, kFiveNinths{5, 9};
  switch (code) {
    case kCelsius:
      return {{27315, 100}, kOne};
    case kRankine:
      return {kNone, kFiveNinths};
    case kFahrenheit:
      return {{45967, 100}, kFiveNinths};
    default:
      return {kNone, kOne};  // kelvin, or a target outside the range
  }
}

// A signed exact integer as sign and magnitude, held to the range of a
// signed 128-bit integer: a magnitude up to 2^127 - 1, or 2^127 when
// negative.
struct SignedExact {
  bool negative = false;
  ExactInteger magnitude = 0;
};

SignedExact SignedOf(std::int64_t v) {
  const auto magnitude = static_cast<std::uint64_t>(v < 0 ? -v : v);
  return {v < 0, static_cast<ExactInteger>(magnitude)};
}

bool InSignedRange(const SignedExact& v) {
  const ExactInteger highest = (static_cast<ExactInteger>(1) << 127) - 1;
  return v.magnitude <= highest || (v.negative && v.magnitude == highest + 1);
}

// *product = a × b; false beyond the range.
bool Times(const SignedExact& a, const SignedExact& b, SignedExact* product) {
  product->negative = a.negative != b.negative;
  if (MultiplyOverflows(a.magnitude, b.magnitude, &product->magnitude)) return false;
  if (product->magnitude == 0) product->negative = false;
  return InSignedRange(*product);
}

// *sum = a + b; false beyond the range.
bool Plus(const SignedExact& a, const SignedExact& b, SignedExact* sum) {
  if (a.negative == b.negative) {
    *sum = {a.negative, a.magnitude + b.magnitude};
    return sum->magnitude >= a.magnitude && InSignedRange(*sum);
  }
  if (a.magnitude >= b.magnitude) {
    *sum = {a.negative && a.magnitude != b.magnitude, a.magnitude - b.magnitude};
  } else {
    *sum = {b.negative, b.magnitude - a.magnitude};
  }
  return true;
}

// A signed exact value p/q (q > 0) as the nearest double.
double SignedToDouble(const SignedExact& p, ExactInteger q) {
  if (p.magnitude == 0) return 0;
  const double d = ToDouble(Ratio{p.magnitude, q});
  return p.negative ? -d : d;
}

// x × an/ad + bn/bd with x taken at its shortest decimal text (what was
// typed, so that 491.67 °R is 0 °C and not the double's 1E-14), rounded
// once; nullopt when the exact sum would leave the range.
std::optional<double> ExactAffine(double x, std::int64_t an, std::int64_t ad, std::int64_t bn,
                                  std::int64_t bd) {
  const auto bdExact = static_cast<ExactInteger>(static_cast<std::uint64_t>(bd));
  if (x == 0) return SignedToDouble(SignedOf(bn), bdExact);
  const auto decimal = RatioOfShortestDecimal(std::fabs(x));
  if (!decimal || (decimal->numerator >> 126) != 0 || (decimal->denominator >> 126) != 0) {
    return std::nullopt;
  }
  const SignedExact xn{x < 0, decimal->numerator}, xd{false, decimal->denominator};
  // (xn × an × bd + bn × xd × ad) / (xd × ad × bd)
  SignedExact scaled, offset, numerator, denominator;
  if (!Times(xn, SignedOf(an), &scaled) || !Times(scaled, SignedOf(bd), &scaled) ||
      !Times(SignedOf(bn), xd, &offset) || !Times(offset, SignedOf(ad), &offset) ||
      !Plus(scaled, offset, &numerator) || !Times(xd, SignedOf(ad), &denominator) ||
      !Times(denominator, SignedOf(bd), &denominator)) {
    return std::nullopt;
  }
  return SignedToDouble(numerator, denominator.magnitude);
}

// target = (x + offset_s) × scale_s ÷ scale_t − offset_t, as x × a + b with
// a = scale_s ÷ scale_t and b = offset_s × a − offset_t, both exact (the
// offsets and scales are small fractions, all of 64 bits), and the sum
// rounded once.
double ConvertTemperaturePrecise(double value, int source, int target) {
  const TemperatureScale s = TemperatureScaleOf(source);
  const TemperatureScale t = DimensionOfUnitCode(target) == kTemperature
                                 ? TemperatureScaleOf(target)
                                 : TemperatureScaleOf(kKelvin);
  const auto small = [](ExactInteger v) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(v));
  };
  const std::int64_t sn = small(s.offset.numerator), sd = small(s.offset.denominator);
  const std::int64_t tn = small(t.offset.numerator), td = small(t.offset.denominator);
  // Below absolute zero (x < −offset_s) is held at 0 K: −offset_t.
  if (value < -SignedToDouble(SignedOf(sn), s.offset.denominator))
    return -SignedToDouble(SignedOf(tn), t.offset.denominator);
  // a = (ss.n × ts.d) / (ss.d × ts.n), all at most 9.
  const std::int64_t an = small(s.scale.numerator * t.scale.denominator);
  const std::int64_t ad = small(s.scale.denominator * t.scale.numerator);
  // b = sn/sd × an/ad − tn/td.
  const std::int64_t bn = sn * an * td - tn * sd * ad;
  const std::int64_t bd = sd * ad * td;
  if (const auto exact = ExactAffine(value, an, ad, bn, bd)) return CheckedPrecise(*exact);
  // Values too large or too small for the exact sum: each step rounded once.
  const auto exactOf = [](std::int64_t v) {
    return static_cast<ExactInteger>(static_cast<std::uint64_t>(v));
  };
  const double scaled = ScaleByRatio(value, Ratio{exactOf(an), 1}, Ratio{exactOf(ad), 1});
  return CheckedPrecise(scaled + SignedToDouble(SignedOf(bn), exactOf(bd)));
}

double ConvertLinearPrecise(double value, int dimension, int source, int target) {
  const Ratio from = *PreciseFactorOf(source);
  const auto targetDimension = DimensionOfUnitCode(target);
  const Ratio to =
      targetDimension && *targetDimension == dimension ? *PreciseFactorOf(target) : Ratio{};
  return CheckedPrecise(ScaleByRatio(value, from, to));
}

// Through km/L as in ConvertFuelEconomy: litres per 100 km on one side is
// (100 ÷ factor of the other side) ÷ value, the constant exact and rounded
// once.
double ConvertFuelEconomyPrecise(double value, int source, int target) {
  const bool targetInDimension = DimensionOfUnitCode(target) == kFuelEconomy;
  if (source == kLitresPer100Km && target == kLitresPer100Km) return value;
  const bool sourceReciprocal = source == kLitresPer100Km;
  const bool targetReciprocal = targetInDimension && target == kLitresPer100Km;
  if (!sourceReciprocal && !targetReciprocal) {
    return ConvertLinearPrecise(value, kFuelEconomy, source, target);
  }
  if (value == 0) ThrowOverflow();
  // The linear side: the target's factor, or km/L for a target outside the
  // dimension.
  const int linear = sourceReciprocal ? (targetInDimension ? target : kKmPerLitre) : source;
  const double constant = ScaleByRatio(100.0, Ratio{}, *PreciseFactorOf(linear));
  return CheckedPrecise(constant / value);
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
  if (!dimension) return {value, kErrNone};
  try {
    if (*dimension == kTemperature) return {ConvertTemperature(value, source, target), kErrNone};
    if (*dimension == kFuelEconomy) return {ConvertFuelEconomy(value, source, target), kErrNone};
    return {ConvertLinear(value, *dimension, *RowOf(source), target), kErrNone};
  } catch (...) {
    return {value, ErrorNumberOfCurrentException()};
  }
}

std::optional<Ratio> PreciseFactorOf(int code) {
  const auto dimension = DimensionOfUnitCode(code);
  if (!dimension) return std::nullopt;
  return PreciseFactorOfRow(
      static_cast<std::size_t>(kRanges[*dimension].firstRow + UnitIndexOfCode(code)));
}

Outcome<double> ConvertValuePrecise(double value, std::int16_t source, std::int16_t target) {
  const auto dimension = DimensionOfUnitCode(source);
  if (!dimension) return {value, kErrNone};
  try {
    if (*dimension == kTemperature)
      return {ConvertTemperaturePrecise(value, source, target), kErrNone};
    if (*dimension == kFuelEconomy)
      return {ConvertFuelEconomyPrecise(value, source, target), kErrNone};
    return {ConvertLinearPrecise(value, *dimension, source, target), kErrNone};
  } catch (...) {
    return {value, ErrorNumberOfCurrentException()};
  }
}

}  // namespace taz

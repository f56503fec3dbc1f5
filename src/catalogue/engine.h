// The conversion engine: a typed decimal from one unit code to another,
// exactly, by the units' definitions (catalogue/unit_table.h), rounded once
// for display: to 7 significant digits, or in the precise mode to 15 with
// an exact answer of up to 25 digits shown whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/outcome.h"
#include "catalogue/exact_ratio.h"
#include "catalogue/unit_table.h"
#include "format/display_text.h"
#include "format/number_reading.h"

namespace taz {

// The dimension whose code range holds `code`, if any.
std::optional<int> DimensionOfUnitCode(int code);

// The row of a unit code; nullptr outside every range.
const UnitRow* RowOfUnitCode(int code);

// The largest magnitude a typed value or an answer may have: beyond it is
// the overflow failure (6), in both modes.
inline constexpr std::string_view kLargestMagnitude = "3.4028235E+38";

// Whether a typed value is beyond kLargestMagnitude.
bool ExceedsRange(const DecimalNumber& value);

// Digits shown: 7 significant ones, or in the precise mode 15 and an exact
// answer of up to 25 whole.
inline constexpr int kSevenDigits = 7;
inline constexpr int kPreciseDigits = 15;
inline constexpr int kPreciseWholeDigits = 25;

// One pair of units, its ratio worked out once. The dimension is chosen by
// the source code alone: a source outside every range gives the value back
// as typed; a target outside the source's dimension gives the value in the
// dimension's base unit. Linear units convert by value × ratio; absolute
// scales (the temperatures) through their base with the offsets, held at
// the base's zero from below; a reciprocal unit (L/100 km) by ratio ÷
// value, 0 on either side of it being the overflow failure.
class PairConversion {
 public:
  PairConversion(std::int16_t source, std::int16_t target);

  // The answer for `value`, rounded as `precise` says; error 6 (with zero)
  // for a value or an answer beyond kLargestMagnitude. Never throws.
  Outcome<ShownNumber> Convert(const DecimalNumber& value, bool precise) const;

  // What the fast paths need of a pair, small enough to keep beside each
  // pair a batch has seen.
  struct FastPlan {
    enum class Kind : std::uint8_t { kIdentity, kLinear, kAffine, kReciprocal };
    Kind kind = Kind::kIdentity;
    bool clamp = false;
    // Every term below fits in 64 bits: the 128-bit path may be taken.
    bool small = true;
    // Linear: y = x × ratio. Reciprocal: y = ratio ÷ x. Affine: y = (x +
    // offsetIn) × ratio − offsetOut, x + offsetIn held at 0 from below when
    // `clamp`. As the nearest doubles, and as 64-bit fractions.
    double ratio = 1, offsetIn = 0, offsetOut = 0;
    std::uint64_t ratioNumerator = 1, ratioDenominator = 1;
    std::uint64_t inNumerator = 0, inDenominator = 1, outNumerator = 0, outDenominator = 1;
  };
  const FastPlan& Fast() const { return fast_; }

  // The answer for a plain ASCII number text ("12.5", "-3e+07") written at
  // `out` (kShownTextCapacity bytes): the end of the text, or nullptr when
  // the text is not plain or its answer needs the general path (Convert),
  // which gives the same answer.
  static char* ConvertPlain(const FastPlan& plan, std::string_view text, bool precise, char* out);
  char* ConvertPlain(std::string_view text, bool precise, char* out) const {
    return ConvertPlain(fast_, text, precise, out);
  }

 private:
  using Plan = FastPlan::Kind;

  Outcome<ShownNumber> Linear(const DecimalNumber& value, bool precise) const;
  Outcome<ShownNumber> Affine(const DecimalNumber& value, bool precise) const;
  Outcome<ShownNumber> Reciprocal(const DecimalNumber& value, bool precise) const;

  Plan plan_ = Plan::kIdentity;
  // As in FastPlan, exactly.
  BigRatio ratio_;
  BigRatio offsetIn_{0, 1}, offsetOut_{0, 1};
  bool clamp_ = false;
  FastPlan fast_;
};

// A unit's exact definition as numbers: its kind, its ratio to the
// dimension's base unit and (affine kinds) its offset, 0/1 where there is
// none. nullopt for a code no unit has.
struct ExactUnitDefinition {
  ConversionKind kind = ConversionKind::kLinear;
  BigRatio ratio;
  BigRatio offset{0, 1};
};
std::optional<ExactUnitDefinition> ExactDefinitionOfCode(int code);

// numerator ÷ denominator (above 0) with its sign, rounded for display as
// every answer is; error 6 beyond kLargestMagnitude.
Outcome<ShownNumber> ShownRatio(const BigUnsigned& numerator, const BigUnsigned& denominator,
                                bool negative, bool precise);

// PairConversion(source, target).Convert(value, precise).
Outcome<ShownNumber> ConvertDecimal(const DecimalNumber& value, std::int16_t source,
                                    std::int16_t target, bool precise);

}  // namespace taz

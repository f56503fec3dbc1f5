/*
 * Shows a quantity as whole numbers of larger units and a rest in the smallest. ConvertToCompound
 * has the text read as an exact ratio in the last unit, divides out each larger part, rounds the
 * rest alone, carries if that rounding fills a unit, and then writes the parts. The arithmetic
 * before the rounding is exact, on big integers.
 */
#include "catalogue/compound_units.h"

#include <array>
#include <vector>

#include "app/errors.h"
#include "catalogue/engine.h"
#include "catalogue/exact_ratio.h"
#include "catalogue/quantity_reading.h"
#include "catalogue/unit_table.h"
#include "format/display_text.h"

namespace taz {
namespace {

// clang-format off
constexpr std::array<CompoundUnit, 7> kCompounds{{
    {0, {109, 108, 0}, "ft + in", false, {"ft", "in", nullptr}},
    {3, {409, 410, 0}, "lb + oz", false, {"lb", "oz", nullptr}},
    {30, {3105, 3104, 3100}, "h + min + s", false, {"h", "min", "s"}},
    {30, {3106, 3105, 3104}, "d + h + min", false, {"d", "h", "min"}},
    {0, {128, 129, 0}, "尺 + 寸", true, {"尺", "寸", nullptr}},
    {0, {127, 128, 0}, "間 + 尺", true, {"間", "尺", nullptr}},
    {3, {419, 421, 0}, "貫 + 匁", true, {"貫", "匁", nullptr}},
}};
// clang-format on

std::string Digits(const BigUnsigned& v) {
  if (v.IsZero()) return "0";
  char digits[512];
  return std::string(digits, DecimalDigits(v, digits, sizeof digits));
}

// How many of the last part one of part `i` holds: a whole number for
// every compound (12 in a foot, 60 s a minute).
BigUnsigned InLastParts(const CompoundUnit& c, std::size_t i) {
  // Dividing the two ratios is done by cross-multiplying, so no fraction arises; the remainder is
  // dropped. Each code in kCompounds must have an exact definition, since the result is used at
  // once.
  const std::size_t last = PartCount(c) - 1;
  const BigRatio big = ExactDefinitionOfCode(c.parts[i])->ratio;
  const BigRatio small = ExactDefinitionOfCode(c.parts[last])->ratio;
  BigUnsigned q, r;
  BigUnsigned::DivMod(big.numerator * small.denominator, big.denominator * small.numerator, &q, &r);
  return q;
}

}  // namespace

std::span<const CompoundUnit> CompoundUnits() {
  return kCompounds;
}

// The match is exact, blanks included. The pointer leads into the constant table, so it stays
// valid and nobody has to free it.
const CompoundUnit* FindCompound(std::string_view name) {
  for (const CompoundUnit& c : kCompounds) {
    if (name == c.name) return &c;
  }
  return nullptr;
}

Outcome<CompoundConversion> ConvertToCompound(std::string_view text, std::int16_t source,
                                              const CompoundUnit& compound, bool precise,
                                              int language) {
  const std::size_t count = PartCount(compound);
  const std::int16_t lastCode = compound.parts[count - 1];
  const Outcome<ExactQuantity> exact =
      ReadQuantityIn(text, compound.dimension, source, lastCode, language);
  Outcome<CompoundConversion> outcome;
  CompoundConversion& result = outcome.value;
  result.blank = exact.value.blank;
  result.reason = exact.value.reason;
  result.carriesUnit = exact.value.carriesUnit;
  outcome.error = exact.error;
  // The reading's outcome is already copied, so a blank, refused or failed input returns with its
  // reason or error and no text.
  if (!exact.ok() || result.blank || !result.reason.empty()) return outcome;
  const ExactNumber& x = exact.value.value;
  // The whole value in the last unit must be within the range.
  if (const Outcome<ShownNumber> whole = ShownRatio(x.numerator, x.denominator, false, precise);
      !whole.ok()) {
    outcome.error = whole.error;
    return outcome;
  }
  // Whole numbers of each larger part, from the largest; the rest in the
  // last part.
  std::vector<BigUnsigned> wholes(count - 1);
  BigUnsigned rest = x.numerator;  // over x.denominator
  for (std::size_t i = 0; i + 1 < count; ++i) {
    // The part's size is scaled by the denominator so that it can divide the bare numerator. For
    // 10000 s, 3600 goes 2 times and leaves 2800, then 60 goes 46 times and leaves 40: 2 h 46 min
    // 40 s.
    const BigUnsigned size = InLastParts(compound, i) * x.denominator;
    BigUnsigned q, r;
    BigUnsigned::DivMod(rest, size, &q, &r);
    wholes[i] = q;
    rest = r;
  }
  std::string last = ShownNumberText(ShownRatio(rest, x.denominator, false, precise).value);
  // A rounding that reaches the next unit carries: 5 ft 12 in is 6 ft 0 in.
  const BigUnsigned modulus = InLastParts(compound, count - 2);
  // The exact rest is smaller than the modulus, so the two can be equal only after rounding. That
  // is why the shown text is compared and not the number.
  if (last == Digits(modulus)) {
    last = "0";
    wholes[count - 2] = wholes[count - 2] + BigUnsigned(1);
    // The carry moves up while a part is full. In h + min + s, 3600 / 60 = 60, so 60 min becomes 0
    // and the hours gain one. The largest part has no limit.
    for (std::size_t i = count - 2; i > 0; --i) {
      BigUnsigned q, r;
      BigUnsigned::DivMod(InLastParts(compound, i - 1), InLastParts(compound, i), &q, &r);
      if (!(wholes[i] == q)) break;
      wholes[i] = 0;
      wholes[i - 1] = wholes[i - 1] + BigUnsigned(1);
    }
  }
  const std::string sign = x.negative ? "-" : "";
  const std::string_view between = compound.japanese ? "" : " ";
  std::string shown;
  bool leading = true;
  for (std::size_t i = 0; i < count; ++i) {
    const bool isLast = i + 1 == count;
    // The last part is shown even when it is 0, so a zero value still gives a text. A zero between
    // shown parts stays, as in 1 h 0 min 5 s.
    if (!isLast && leading && wholes[i].IsZero()) continue;  // leading zero parts are dropped
    leading = false;
    const std::string number = isLast ? last : Digits(wholes[i]);
    if (!shown.empty()) shown += between;
    // Each part carries the sign itself, but a zero gets none, so "-0" does not appear.
    if (number != "0") shown += sign;
    shown += number;
    shown += between;
    shown += compound.symbols[i];
  }
  result.text = std::move(shown);
  return outcome;
}

}  // namespace taz

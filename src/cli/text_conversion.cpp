/*
 * Converts a value text by one of two paths and brings both outcomes to the same TextConversion.
 * ConvertText asks TakesTheEnginePath first: a plain number goes to ConvertValueText, other texts
 * to ConvertQuantity, which works within one dimension. ConvertWithCompound stands in front: it
 * settles both sides as unit codes through UnitLookup, then hands over to ConvertTextToCompound or
 * ConvertText.
 */
#include "cli/text_conversion.h"

#include <utility>

#include "catalogue/compound_units.h"
#include "catalogue/engine.h"
#include "catalogue/quantity_reading.h"
#include "catalogue/unit_lookup.h"
#include "catalogue/unit_table.h"
#include "catalogue/value_text_conversion.h"
#include "format/number_reading.h"

namespace taz {

namespace {

// `value` has to be the text `converted` was made from, since the ignored part is worked out from
// its reading. That part is given on an error too; the text is not.
Outcome<TextConversion> TextConversionOf(std::string_view value, Outcome<ValueText> converted) {
  Outcome<TextConversion> result;
  result.error = converted.error;
  // reading.end is 0 when no digit was found, or when the number was beyond
  // the double range (then error is set).
  if (converted.value.reading.end == 0) {
    // With an error set, a number was there but too large, so it does not count as missing.
    result.value.noNumber = converted.ok();
    return result;
  }
  result.value.ignored = IgnoredPart(value, converted.value.reading);
  if (converted.ok()) result.value.text = std::move(converted.value.text);
  return result;
}

// What the companion tells of a reading of the whole text: a plain
// quantity's or a compound's, which carry the same fields.
template <typename Conversion>
Outcome<TextConversion> TextConversionOfQuantity(const Outcome<Conversion>& converted) {
  Outcome<TextConversion> result;
  result.error = converted.error;
  result.value.noNumber = converted.value.blank;
  result.value.reason = converted.value.reason;
  result.value.carriesUnit = converted.value.carriesUnit;
  result.value.text = converted.value.text;
  return result;
}

}  // namespace

bool TakesTheEnginePath(std::string_view value, std::int16_t source) {
  // A plain number, but for a negative value of an absolute scale, which may
  // lie below absolute zero.
  const UnitRow* from = RowOfUnitCode(source);
  if (from == nullptr) return false;
  // The search finds a minus sign anywhere, so "1e-5" in such a unit leaves the engine's path too,
  // although it is positive.
  if (from->definition.kind == ConversionKind::kAffine &&
      value.find('-') != std::string_view::npos) {
    return false;
  }
  return ReadPlainNumber(value).has_value();
}

Outcome<TextConversion> ConvertText(std::string_view value, std::int16_t source,
                                    std::int16_t target, bool precise, int language) {
  if (TakesTheEnginePath(value, source)) {
    return TextConversionOf(value, ConvertValueText(value, source, target, precise));
  }
  // The target decides the dimension; the source does so only when the target is negative.
  const auto dimension = DimensionOfUnitCode(target >= 0 ? target : source);
  Outcome<TextConversion> result;
  if (!dimension) {
    result.value.noNumber = true;
    return result;
  }
  return TextConversionOfQuantity(
      ConvertQuantity(value, *dimension, source, target, precise, language));
}

Outcome<TextConversion> ConvertText(std::string_view value, const PairConversion& pair,
                                    bool precise) {
  return TextConversionOf(value, ConvertValueText(value, pair, precise));
}

Outcome<TextConversion> ConvertTextToCompound(std::string_view value, std::int16_t source,
                                              const CompoundUnit& compound, bool precise,
                                              int language) {
  return TextConversionOfQuantity(ConvertToCompound(value, source, compound, precise, language));
}

std::optional<CompoundLine> ConvertWithCompound(const UnitLookup& lookup, std::string_view value,
                                                std::string_view from, std::string_view to,
                                                bool precise, int language,
                                                PairResolution* problem) {
  const CompoundUnit* toCompound = FindCompound(to);
  const CompoundUnit* fromCompound = from.empty() ? nullptr : FindCompound(from);
  if (toCompound == nullptr && fromCompound == nullptr) return std::nullopt;
  const auto lastOf = [](const CompoundUnit& c) { return c.parts[PartCount(c) - 1]; };
  std::int16_t source = fromCompound != nullptr ? lastOf(*fromCompound) : -1;
  std::int16_t target = toCompound != nullptr ? lastOf(*toCompound) : -1;
  CompoundLine line;
  // Resolves both texts but stores just the side asked for, as the other is a compound's part and
  // already known. On failure the two texts are kept for the message.
  const auto settle = [&](const std::string& a, const std::string& b, bool fromSide) {
    *problem = lookup.ResolvePair(a, b);
    if (problem->problem != PairProblem::kNone) {
      line.unresolved = true;
      line.problemFrom = a;
      line.problemTo = b;
      return false;
    }
    (fromSide ? source : target) = fromSide ? problem->source : problem->target;
    return true;
  };
  // ResolvePair takes texts, and Find reads digits as a code, so a compound's part goes in as its
  // number. An unsettled side gives "-1" here, but each text is used below only where its side is
  // a compound.
  const std::string sourceCode = std::to_string(source), targetCode = std::to_string(target);
  if (!from.empty() && fromCompound == nullptr && !settle(std::string(from), targetCode, true)) {
    return line;
  }
  if (toCompound == nullptr && !settle(sourceCode, std::string(to), false)) return line;
  // With two compounds neither call above has run, so their dimensions are still uncompared. This
  // call is made for the problem it records; its answer is not needed.
  if (fromCompound != nullptr && toCompound != nullptr &&
      fromCompound->dimension != toCompound->dimension) {
    settle(sourceCode, targetCode, true);  // the two dimensions
    return line;
  }
  line.result = toCompound != nullptr
                    ? ConvertTextToCompound(value, source, *toCompound, precise, language)
                    : ConvertText(value, source, target, precise, language);
  return line;
}

}  // namespace taz

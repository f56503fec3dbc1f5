/*
 * Turns typed text into a converted text in two steps: the number at its start is read as an exact
 * decimal, then that decimal is converted and the shown text made from the answer. The first step
 * that fails ends the work and hands back its error number. Only the exact decimal feeds the
 * conversion; the double goes back to the caller in `reading`.
 */
#include "catalogue/value_text_conversion.h"

#include <utility>

#include "app/errors.h"
#include "catalogue/engine.h"
#include "format/display_text.h"

namespace taz {

Outcome<ValueRead> ReadValueText(std::string_view text) {
  const DecimalReading decimal = ReadDecimalPrefix(text);
  NumberReading reading{0, decimal.end};
  // Checked on the exact decimal before any double is made, so an overflow still tells in
  // `reading.end` where the number ended.
  if (ExceedsRange(decimal.value)) return {{DecimalNumber{}, reading}, kErrOverflow};
  if (const auto plain = ReadPlainNumber(text)) {
    reading.value = plain->value;
  } else {
    try {
      reading.value = ReadNumberPrefixGeneral(text).value;
    } catch (...) {
      reading.value = 0;  // beyond the double, not beyond the range
    }
  }
  return {{decimal.value, reading}, kErrNone};
}

Outcome<std::string> ConvertToText(const DecimalNumber& value, std::int16_t source,
                                   std::int16_t target, bool precise) {
  const Outcome<ShownNumber> converted = ConvertDecimal(value, source, target, precise);
  if (!converted.ok()) return {{}, converted.error};
  return {ShownNumberText(converted.value), kErrNone};
}

Outcome<ValueText> ConvertValueText(std::string_view text, const PairConversion& pair,
                                    bool precise) {
  const Outcome<ValueRead> read = ReadValueText(text);
  Outcome<ValueText> outcome;
  // Copied before the error check, so that a caller gets the reading even when the number is out
  // of range.
  outcome.value.reading = read.value.reading;
  outcome.error = read.error;
  if (!outcome.ok()) return outcome;
  const Outcome<ShownNumber> converted = pair.Convert(read.value.value, precise);
  outcome.error = converted.error;
  if (converted.ok()) outcome.value.text = ShownNumberText(converted.value);
  return outcome;
}

Outcome<ValueText> ConvertValueText(std::string_view text, std::int16_t source, std::int16_t target,
                                    bool precise) {
  return ConvertValueText(text, PairConversion(source, target), precise);
}

}  // namespace taz

#include "catalogue/value_text_conversion.h"

#include <utility>

#include "app/errors.h"
#include "catalogue/engine.h"
#include "format/number_text.h"

namespace taz {

Outcome<ValueRead> ReadValueText(std::string_view text) {
  // Each outcome is built whole where it is returned, so that no path out
  // of a failure can leave a member unset.
  NumberReading reading;
  try {
    reading = ReadNumberPrefix(text);
  } catch (...) {
    return {{0, NumberReading{}}, ErrorNumberOfCurrentException()};
  }
  try {
    return {{NarrowToSingle(reading.value), reading}, kErrNone};
  } catch (...) {
    return {{0, reading}, ErrorNumberOfCurrentException()};
  }
}

Outcome<std::string> ConvertToText(float value, std::int16_t source, std::int16_t target) {
  const Outcome<float> converted = ConvertValue(value, source, target);
  if (!converted.ok()) return {{}, converted.error};
  return {DisplayText(converted.value), kErrNone};
}

Outcome<ValueText> ConvertValueText(std::string_view text, std::int16_t source,
                                    std::int16_t target) {
  const Outcome<ValueRead> read = ReadValueText(text);
  Outcome<ValueText> outcome;
  outcome.value.reading = read.value.reading;
  outcome.error = read.error;
  if (!outcome.ok()) return outcome;
  Outcome<std::string> result = ConvertToText(read.value.value, source, target);
  outcome.value.text = std::move(result.value);
  outcome.error = result.error;
  return outcome;
}

Outcome<NumberReading> ReadPreciseValueText(std::string_view text) {
  try {
    return {ReadNumberPrefix(text), kErrNone};
  } catch (...) {
    return {NumberReading{}, ErrorNumberOfCurrentException()};
  }
}

Outcome<std::string> ConvertToTextPrecise(double value, std::int16_t source, std::int16_t target) {
  const Outcome<double> converted = ConvertValuePrecise(value, source, target);
  if (!converted.ok()) return {{}, converted.error};
  return {PreciseDisplayText(converted.value), kErrNone};
}

Outcome<ValueText> ConvertValueTextPrecise(std::string_view text, std::int16_t source,
                                           std::int16_t target) {
  const Outcome<NumberReading> read = ReadPreciseValueText(text);
  Outcome<ValueText> outcome;
  outcome.value.reading = read.value;
  outcome.error = read.error;
  if (!outcome.ok()) return outcome;
  Outcome<std::string> result = ConvertToTextPrecise(read.value.value, source, target);
  outcome.value.text = std::move(result.value);
  outcome.error = result.error;
  return outcome;
}

Outcome<ValueText> ConvertValueText(std::string_view text, std::int16_t source, std::int16_t target,
                                    bool precise) {
  return precise ? ConvertValueTextPrecise(text, source, target)
                 : ConvertValueText(text, source, target);
}

}  // namespace taz

#include "catalogue/value_text_conversion.h"

#include "app/errors.h"
#include "catalogue/engine.h"
#include "format/number_text.h"

namespace taz {

ValueReadOutcome TryReadValueText(std::string_view text) {
  // Each outcome is built whole where it is returned, so that no path out
  // of a failure can leave a member unset.
  NumberReading reading;
  try {
    reading = ReadNumberPrefix(text);
  } catch (...) {
    return {0, ErrorNumberOfCurrentException(), NumberReading{}};
  }
  try {
    return {NarrowToSingle(reading.value), 0, reading};
  } catch (...) {
    return {0, ErrorNumberOfCurrentException(), reading};
  }
}

ResultTextOutcome TryConvertToText(float value, std::int16_t source, std::int16_t target) {
  const ConversionOutcome converted = TryConvertValue(value, source, target);
  if (converted.error != 0) return {{}, converted.error};
  NumberTextOutcome text = TryDisplayText(converted.value);
  return {std::move(text.text), text.error};
}

ValueTextOutcome TryConvertValueText(std::string_view text, std::int16_t source,
                                     std::int16_t target) {
  const ValueReadOutcome read = TryReadValueText(text);
  ValueTextOutcome outcome;
  outcome.reading = read.reading;
  outcome.error = read.error;
  if (outcome.error != 0) return outcome;
  ResultTextOutcome result = TryConvertToText(read.value, source, target);
  outcome.text = std::move(result.text);
  outcome.error = result.error;
  return outcome;
}

}  // namespace taz

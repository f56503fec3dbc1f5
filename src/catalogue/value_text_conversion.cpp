#include "catalogue/value_text_conversion.h"

#include "app/errors.h"
#include "catalogue/engine.h"
#include "format/number_text.h"

namespace taz {

ValueReadOutcome TryReadValueText(std::string_view text) {
  ValueReadOutcome outcome;
  try {
    outcome.reading = ReadNumberPrefix(text);
    outcome.value = NarrowToSingle(outcome.reading.value);
  } catch (...) {
    outcome.error = ErrorNumberOfCurrentException();
    outcome.value = 0;
  }
  return outcome;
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

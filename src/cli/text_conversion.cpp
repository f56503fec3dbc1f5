#include "cli/text_conversion.h"

#include "catalogue/value_text_conversion.h"

namespace taz {

TextConversion ConvertText(std::string_view value, std::int16_t source, std::int16_t target) {
  ValueTextOutcome outcome = TryConvertValueText(value, source, target);
  TextConversion result;
  result.error = outcome.error;
  // reading.end is 0 when no digit was found, or when the number was beyond
  // the double range (then error is set).
  if (outcome.reading.end == 0) {
    result.noNumber = outcome.error == 0;
    return result;
  }
  result.ignored = IgnoredPart(value, outcome.reading);
  result.converted = outcome.error == 0;
  if (result.converted) result.text = std::move(outcome.text);
  return result;
}

}  // namespace taz

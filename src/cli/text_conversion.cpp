#include "cli/text_conversion.h"

#include <utility>

#include "catalogue/value_text_conversion.h"

namespace taz {

Outcome<TextConversion> ConvertText(std::string_view value, std::int16_t source,
                                    std::int16_t target, bool precise) {
  Outcome<ValueText> converted = precise ? ConvertValueTextPrecise(value, source, target)
                                         : ConvertValueText(value, source, target);
  Outcome<TextConversion> result;
  result.error = converted.error;
  // reading.end is 0 when no digit was found, or when the number was beyond
  // the double range (then error is set).
  if (converted.value.reading.end == 0) {
    result.value.noNumber = converted.ok();
    return result;
  }
  result.value.ignored = IgnoredPart(value, converted.value.reading);
  if (converted.ok()) result.value.text = std::move(converted.value.text);
  return result;
}

}  // namespace taz

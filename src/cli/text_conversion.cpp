#include "cli/text_conversion.h"

#include <utility>

#include "catalogue/engine.h"
#include "catalogue/value_text_conversion.h"

namespace taz {

namespace {

Outcome<TextConversion> TextConversionOf(std::string_view value, Outcome<ValueText> converted) {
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

}  // namespace

Outcome<TextConversion> ConvertText(std::string_view value, std::int16_t source,
                                    std::int16_t target, bool precise) {
  return TextConversionOf(value, ConvertValueText(value, source, target, precise));
}

Outcome<TextConversion> ConvertText(std::string_view value, const PairConversion& pair,
                                    bool precise) {
  return TextConversionOf(value, ConvertValueText(value, pair, precise));
}

}  // namespace taz

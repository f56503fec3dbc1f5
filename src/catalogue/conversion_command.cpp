#include "catalogue/conversion_command.h"

#include <cstdint>
#include <utility>

#include "app/errors.h"
#include "catalogue/name_tables.h"
#include "catalogue/value_text_conversion.h"

namespace taz {

bool IsBlankValueText(std::string_view text) {
  constexpr std::string_view kFullWidthSpace = "\xE3\x80\x80";
  while (!text.empty()) {
    if (text.front() == ' ') {
      text.remove_prefix(1);
    } else if (text.substr(0, kFullWidthSpace.size()) == kFullWidthSpace) {
      text.remove_prefix(kFullWidthSpace.size());
    } else {
      return false;
    }
  }
  return true;
}

Outcome<ConversionResult> RunConversionCommand(const ConversionRequest& request) {
  Outcome<ConversionResult> outcome;
  ConversionResult& result = outcome.value;
  result.reverseDirection = request.reverseDirection || IsBlankValueText(request.texts[0]);
  result.inputBox = result.reverseDirection ? 1 : 0;
  result.outputBox = 1 - result.inputBox;

  // A box without a selected unit has no code (-1): its value comes back as
  // typed when it is the source, in the base unit when it is the target.
  const auto codeOf = [&request](int box) {
    return static_cast<std::int16_t>(
        UnitCodeAt(request.language, request.dimensionPosition,
                   request.unitPositions[static_cast<std::size_t>(box)]));
  };
  const std::int16_t source = codeOf(result.inputBox);
  const std::int16_t target = codeOf(result.outputBox);

  try {
    // A value that cannot be read is not converted, and a conversion that
    // fails gives no result either: the box shows 0 for both, never the
    // value the engine hands back (the input, not a result).
    const Outcome<ValueRead> read = ReadValueText(request.texts[result.inputBox]);
    Outcome<std::string> converted{"0", kErrNone};
    if (!read.ok()) {
      outcome.error = read.error;
    } else if (converted = ConvertToText(read.value.value, source, target, request.precise);
               !converted.ok()) {
      outcome.error = converted.error;
      converted.value = "0";
    }
    result.outputText = std::move(converted.value);
  } catch (...) {
    outcome.error = ErrorNumberOfCurrentException();
    result.outputText.clear();
  }
  return outcome;
}

}  // namespace taz

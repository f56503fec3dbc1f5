/*
 * Picks which value box is converted into the other, turns both unit positions into codes and
 * leaves reading, arithmetic and rounding to ConvertQuantity.
 */
#include "catalogue/conversion_command.h"

#include <cstdint>
#include <utility>

#include "app/errors.h"
#include "catalogue/name_tables.h"
#include "catalogue/quantity_reading.h"

namespace taz {

bool IsBlankValueText(std::string_view text) {
  // One full-width space is three UTF-8 bytes, so it is matched and removed whole; substr stops at
  // the end of a shorter text, which then compares unequal.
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
  // With texts "" and "5" box 1 is read even without the flag, and two blank texts also give box
  // 1. ConversionPresenter::InputBox applies the same rule, so change both together.
  result.reverseDirection = request.reverseDirection || IsBlankValueText(request.texts[0]);
  result.inputBox = result.reverseDirection ? 1 : 0;
  result.outputBox = 1 - result.inputBox;

  // A box without a selected unit has no code (-1): a value without units
  // is refused then.
  const auto codeOf = [&request](int box) {
    return static_cast<std::int16_t>(
        UnitCodeAt(request.language, request.dimensionPosition,
                   request.unitPositions[static_cast<std::size_t>(box)]));
  };
  const std::int16_t source = codeOf(result.inputBox);
  const std::int16_t target = codeOf(result.outputBox);

  const Outcome<QuantityConversion> converted = ConvertQuantity(
      request.texts[static_cast<std::size_t>(result.inputBox)], request.dimensionPosition, source,
      target, request.precise, request.textLanguage);
  outcome.error = converted.error;
  result.reason = converted.value.reason;
  // A refusal carries kErrNone, so ok() alone does not prove there is a result.
  if (converted.ok() && result.reason.empty()) result.outputText = converted.value.text;
  return outcome;
}

}  // namespace taz

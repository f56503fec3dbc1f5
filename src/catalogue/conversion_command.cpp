#include "catalogue/conversion_command.h"

#include <cstdint>

#include "app/report.h"
#include "app/trap.h"
#include "catalogue/engine.h"
#include "format/number_reading.h"
#include "format/number_text.h"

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

namespace {

// A conversion that fails is reported as the engine reports it and gives 0,
// as an input that cannot be read does: the value the engine hands back is
// the input, not a result.
float ConvertForTheBox(float value, std::int16_t source, std::int16_t target) {
  const ConversionOutcome converted = TryConvertValue(value, source, target);
  if (converted.error == 0) return converted.value;
  ShowErrorReport(converted.error, false);
  return 0;
}

}  // namespace

ConversionCommandOutcome RunConversionCommand(const ConversionRequest& request) {
  ConversionCommandOutcome outcome;
  outcome.reverseDirection = request.reverseDirection || IsBlankValueText(request.texts[0]);
  outcome.inputBox = outcome.reverseDirection ? 1 : 0;
  outcome.outputBox = 1 - outcome.inputBox;

  const int base = (request.dimensionPosition + 1) * 100;
  const auto source = static_cast<std::int16_t>(base + request.unitPositions[outcome.inputBox]);
  const auto target = static_cast<std::int16_t>(base + request.unitPositions[outcome.outputBox]);
  const std::string& input = request.texts[outcome.inputBox];

  float result = 0;
  const auto stop = RunTrapped(
      {
          // Reading and converting are one step: a value that cannot be read
          // is not converted, and the result keeps its initial 0.
          [&] { result = ConvertForTheBox(NarrowToSingle(ReadNumber(input)), source, target); },
          [&] { outcome.outputText = DisplayText(result); },
      },
      ReportTo());
  outcome.written = !stop.has_value();
  if (!outcome.written) outcome.outputText.clear();
  return outcome;
}

}  // namespace taz

// The conversion command without its window: from the list positions, the
// two value texts and the direction, what goes into which box.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace taz {

struct ConversionRequest {
  int dimensionPosition = -1;                // -1: no selection
  std::array<int, 2> unitPositions{-1, -1};  // of UnitCombo(0) and UnitCombo(1)
  std::array<std::string, 2> texts;          // of ValText(0) and ValText(1)
  bool reverseDirection = false;
};

struct ConversionCommandOutcome {
  bool reverseDirection = false;  // the direction after the run (a blank first box turns it)
  int inputBox = 0;               // the box converted from: select its text, focus it
  int outputBox = 1;
  bool written = false;  // false when the user cancelled a failure: nothing changes
  std::string outputText;
};

// Empty, or only half-width and full-width spaces.
bool IsBlankValueText(std::string_view text);

// Runs the command: reads the input box's text, converts it and renders it
// for the output box. A failure of its own steps (an input beyond the single
// or double range) goes through ReportError: Retry repeats the step,
// Continue goes on with a result of 0, Cancel and Abandon end the run with
// nothing written. A conversion that fails (a result beyond the single
// range) shows the standard error report, as ConvertValue does, and the
// result is 0 too: the output box never shows the unconverted input.
ConversionCommandOutcome RunConversionCommand(const ConversionRequest& request);

}  // namespace taz

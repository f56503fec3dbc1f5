// The conversion command without its window: from the list positions, the
// two value texts and the direction, what goes into which box.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/language.h"
#include "app/outcome.h"

namespace taz {

struct ConversionRequest {
  int dimensionPosition = -1;                // -1: no selection
  std::array<int, 2> unitPositions{-1, -1};  // of UnitCombo(0) and UnitCombo(1)
  // The language of the unit lists: what unit a position means (the
  // Japanese positions are the unit indexes).
  int language = kLanguageJapanese;
  std::array<std::string, 2> texts;  // of ValText(0) and ValText(1)
  bool reverseDirection = false;
  // Rendered as the precise mode does: 15 digits, an exact answer of up to
  // 25 whole.
  bool precise = false;
};

// What the command gives the window: which box was read, which is written
// and with what.
struct ConversionResult {
  bool reverseDirection = false;  // the direction after the run (a blank first box turns it)
  int inputBox = 0;               // the box converted from: select its text, focus it
  int outputBox = 1;
  std::string outputText;
};

// Empty, or only half-width and full-width spaces.
bool IsBlankValueText(std::string_view text);

// Runs the command: reads the input box's text, converts it and renders it
// for the output box (ConvertValueText: 7 significant digits, or with
// `precise` 15). Reports nothing: a failure (6: an input or a result
// beyond 3.4028235E+38, in either mode) gives its error number, with "0" as the output text, which
// is what the box shows once the user goes on after the report: the output box never shows the
// unconverted input. The window reports the error as its trap reports a
// failing step (RunReportedStep): Retry runs the command again, Continue
// writes the output, Cancel and Abandon write nothing. The direction and
// the boxes are set whatever happened. Never throws.
Outcome<ConversionResult> RunConversionCommand(const ConversionRequest& request);

}  // namespace taz

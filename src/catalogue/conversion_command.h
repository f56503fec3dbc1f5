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
  // The language of a refusal's reason: the interface's.
  int textLanguage = kLanguageEnglish;
};

// What the command gives the window: which box was read, which is written
// and with what.
struct ConversionResult {
  bool reverseDirection = false;  // the direction after the run (a blank first box turns it)
  int inputBox = 0;               // the box converted from: select its text, focus it
  int outputBox = 1;
  std::string outputText;
  // Why the input was refused (ConvertQuantity): the output text is empty
  // then and the error kErrNone.
  std::string reason;
};

// Empty, or only half-width and full-width spaces.
bool IsBlankValueText(std::string_view text);

// Runs the command: reads the input box's whole text (ConvertQuantity:
// numbers, arithmetic and unit terms of the dimension), converts it and
// renders it for the output box (7 significant digits, or with `precise`
// 15). Reports nothing: a refusal gives its reason, a failure (6: a value
// or a result beyond 3.4028235E+38, in either mode) its error number; after
// either the output text is empty, never "0" or the unconverted input. The
// window reports the error as its trap reports a failing step
// (RunReportedStep). The direction and the boxes are set whatever
// happened. Never throws.
Outcome<ConversionResult> RunConversionCommand(const ConversionRequest& request);

}  // namespace taz

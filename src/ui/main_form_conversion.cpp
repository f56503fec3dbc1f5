// Converting: the convert button and Enter, the dimension list's choice,
// which box is the input, and live conversion as the user edits a box or
// picks a unit.
#include <string>

#include "app/errors.h"
#include "app/report.h"
#include "app/trap.h"
#include "catalogue/conversion_command.h"
#include "catalogue/unit_table.h"
#include "catalogue/value_text_conversion.h"
#include "ui/main_form.h"
#include "ui/toolkit/key_press.h"
#include "ui/toolkit/mouse_pointer.h"
#include "ui/toolkit/utf8_text.h"

namespace taz {

void MainForm::ClearValueBoxes() {
  valText_[0]->SetText("");
  valText_[1]->SetText("");
}

void MainForm::DimCombo_Click() {
  const BusyPointer busy(*this);
  dimensionChanged_ = true;
  ApplyLanguage(false);
  dimensionChanged_ = false;
  valText_[0]->SetText("");
  valText_[1]->SetText("");
  AfterDimensionChange();
}

void MainForm::ValText_GotFocus(int index) {
  TextBox& box = ValText(index);
  box.SetSelection(0, static_cast<int>(box.text().size()));
}

void MainForm::ValText_KeyPress(int index, int& keyAscii) {
  // Enter converts from this box. Any other key makes it the input only by
  // changing its text (ValText_Edited): selecting, copying or moving the
  // cursor in the result must not turn the conversion around.
  if (keyAscii == kKeyEnter) {
    reverseDirection_ = index == 1;
    Conversion_Click();
    keyAscii = 0;
  }
}

void MainForm::UnitCombo_KeyPress(int, int& keyAscii) {
  if (keyAscii == kKeyEnter) Conversion_Click();
}

void MainForm::Conversion_Click() {
  const BusyPointer busy(*this);
  ConversionRequest request;
  request.dimensionPosition = dimCombo_->ListIndex();
  request.language = unitListLanguage_;
  for (std::size_t i = 0; i < 2; ++i) {
    request.unitPositions[i] = unitCombo_[i]->ListIndex();
    request.texts[i] = valText_[i]->Text();
  }
  request.reverseDirection = reverseDirection_;
  request.precise = settings_.Precise;
  // A failure is reported as a failing step: Retry runs the command again,
  // Continue writes its result (0), Cancel and Abandon write nothing.
  Outcome<ConversionResult> outcome;
  const auto stop = RunReportedStep(
      [&] {
        outcome = RunConversionCommand(request);
        return outcome.error;
      },
      ReportTo());
  const ConversionResult& result = outcome.value;
  reverseDirection_ = result.reverseDirection;
  if (stop) return;
  ValText(result.outputBox).SetText(result.outputText);
  TextBox& input = ValText(result.inputBox);
  input.SetSelection(0, static_cast<int>(input.text().size()));
  input.setFocus(Qt::OtherFocusReason);
  AfterConversion(result.inputBox);
  SpeakResult(result.outputBox);
}

int MainForm::InputBox() const {
  return reverseDirection_ || IsBlankValueText(valText_[0]->Text()) ? 1 : 0;
}

// --- Live conversion ------------------------------------------------------

bool MainForm::LiveConversion() const {
  return settings_.LiveConversion;
}

void MainForm::SetLiveConversion(bool on) {
  liveConversionAction_->setChecked(on);
  settings_.LiveConversion = on;
}

void MainForm::ValText_Edited(int index) {
  // The box edited last is the next input.
  if (!settings_.LiveConversion) {
    reverseDirection_ = index == 1;
    return;
  }
  // A blank box changes nothing but the output, the direction included.
  if (!IsBlankValueText(ValText(index).Text())) reverseDirection_ = index == 1;
  LiveConvert(index);
}

void MainForm::UnitCombo_UserPick(int) {
  if (settings_.LiveConversion) LiveConvert(InputBox());
}

void MainForm::LiveConvert(int inputBox) {
  const int outputBox = 1 - inputBox;
  TextBox& output = ValText(outputBox);
  SetToolTips(ShownLanguage());
  const std::string input = ValText(inputBox).Text();
  const int dimension = dimCombo_->ListIndex();
  const int from = UnitCombo(inputBox).ListIndex();
  const int to = UnitCombo(outputBox).ListIndex();
  if (IsBlankValueText(input) || dimension < 0 || from < 0 || to < 0) {
    output.SetText("");
  } else {
    const Outcome<ValueText> result =
        ConvertValueText(input, static_cast<std::int16_t>(UnitCodeAtPosition(from)),
                         static_cast<std::int16_t>(UnitCodeAtPosition(to)), settings_.Precise);
    output.SetText(result.value.text);
    if (result.error != 0) {
      output.setToolTip(FromUtf8(ErrorDescription(result.error, ShownLanguage())));
    }
  }
  RecordAllUnitsInput(inputBox);
  ScheduleLiveSpeech();
}

// --- The precise mode -----------------------------------------------------

bool MainForm::Precise() const {
  return settings_.Precise;
}

void MainForm::SetPrecise(bool on) {
  preciseAction_->setChecked(on);
  PreciseToggled(on);
}

void MainForm::PreciseToggled(bool on) {
  if (settings_.Precise == on) return;
  settings_.Precise = on;
  // What follows the input converts again in the new mode; the result of
  // Convert stays until the next conversion.
  const int inputBox = InputBox();
  if (settings_.LiveConversion && !IsBlankValueText(ValText(inputBox).Text())) {
    LiveConvert(inputBox);
  } else {
    RefreshAllUnits();
  }
}

}  // namespace taz

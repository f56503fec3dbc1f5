// Converting: the events of the value boxes, the unit lists, the convert
// button and the dimension list handed to the conversion presenter with what
// the controls hold, and what it decides shown on them.
#include <QTimer>
#include <string>

#include "catalogue/name_tables.h"
#include "ui/all_units_form.h"
#include "ui/main_form.h"
#include "ui/toolkit/announcer.h"
#include "ui/toolkit/key_press.h"
#include "ui/toolkit/mouse_pointer.h"
#include "ui/toolkit/utf8_text.h"

namespace taz {

// Takes a fresh snapshot of the controls at each call, so a handler that changes a list or a box
// must call it again afterwards. The list language goes along because a position names a unit only
// in the language the lists were filled in.
ConversionFields MainForm::Fields() const {
  ConversionFields fields;
  fields.dimension = dimCombo_->ListIndex();
  fields.listLanguage = unitListLanguage_;
  for (std::size_t i = 0; i < 2; ++i) {
    fields.units[i] = unitCombo_[i]->ListIndex();
    fields.texts[i] = valText_[i]->Text();
  }
  return fields;
}

void MainForm::Show(const ConversionDisplay& display) {
  for (int i = 0; i < 2; ++i) {
    const auto& position = display.units[static_cast<std::size_t>(i)];
    // Tests whether a position was given, not its value: position 0 is still selected, and an
    // unset one leaves the list as it is. The texts below work alike, so a given empty text clears
    // its box.
    if (position) UnitCombo(i).SetListIndex(*position);
  }
  for (int i = 0; i < 2; ++i) {
    const auto& text = display.texts[static_cast<std::size_t>(i)];
    if (text) ValText(i).SetText(*text);
  }
  if (display.focusBox >= 0) {
    TextBox& input = ValText(display.focusBox);
    input.SelectWhole();
    input.setFocus(Qt::OtherFocusReason);
  }
  // The reset comes before the reason; run after it, it could put the ordinary tooltip back over
  // the reason.
  if (display.resetTips) SetToolTips(ShownLanguage());
  if (display.reasonBox >= 0) ValText(display.reasonBox).SetTip(FromUtf8(display.reason));
  // Reads the controls again through Fields(), so the units and texts above must already be in
  // place.
  if (display.allUnitsChanged) RefreshAllUnits();
  switch (display.speechPause) {
    case SpeechPause::kLeave:
      break;
    case SpeechPause::kRestart:
      liveSpeechTimer_->start();
      break;
    case SpeechPause::kStop:
      liveSpeechTimer_->stop();
      break;
  }
  if (!display.announcement.empty()) announcer_->Announce(FromUtf8(display.announcement));
}

void MainForm::ClearValueBoxes() {
  valText_[0]->SetText("");
  valText_[1]->SetText("");
}

void MainForm::DimCombo_Click() {
  const BusyPointer busy(*this);
  // The flag is up only while the unit lists are refilled. The presenter is asked after that, so
  // that Fields() holds positions in the new lists.
  dimensionChanged_ = true;
  ApplyLanguage(false);
  dimensionChanged_ = false;
  Show(presenter_.DimensionChanged(Fields()));
}

void MainForm::ValText_GotFocus(int index) {
  ValText(index).SelectWhole();
}

void MainForm::ValText_KeyPress(int index, int& keyAscii) {
  // Enter converts from this box. Any other key makes it the input only by
  // changing its text (ValText_Edited).
  if (keyAscii == kKeyEnter) {
    const BusyPointer busy(*this);
    Show(presenter_.EnterPressed(index, Fields()));
    RecordHistory();
    keyAscii = 0;
  }
}

void MainForm::UnitCombo_KeyPress(int, int& keyAscii) {
  if (keyAscii == kKeyEnter) Conversion_Click();
}

void MainForm::Conversion_Click() {
  const BusyPointer busy(*this);
  Show(presenter_.Convert(Fields()));
  RecordHistory();
}

void MainForm::ValText_Edited(int index) {
  // Runs at every edit, so nothing is recorded here; Enter and the convert button record at once.
  Show(presenter_.TextEdited(index, Fields()));
}

void MainForm::UnitCombo_UserPick(int index) {
  // Remembers the pair as the user left it, before Show can move either list.
  presenter_.RememberUnitPair(Fields());
  Show(presenter_.UnitPicked(index, Fields()));
}

// --- Live conversion and the precise mode ---------------------------------

bool MainForm::LiveConversion() const {
  return settings_.LiveConversion;
}

void MainForm::SetLiveConversion(bool on) {
  liveConversionAction_->setChecked(on);
  settings_.LiveConversion = on;
}

bool MainForm::Precise() const {
  return settings_.Precise;
}

void MainForm::SetPrecise(bool on) {
  preciseAction_->setChecked(on);
  PreciseToggled(on);
}

void MainForm::PreciseToggled(bool on) {
  // The presenter learns of the change first, since ShowMode displays the mode in force.
  const ConversionDisplay display = presenter_.PreciseChanged(on, Fields());
  ShowMode();
  Show(display);
}

// --- All units ------------------------------------------------------------

void MainForm::RefreshAllUnits() {
  if (!allUnitsForm_) return;
  AllUnitsRows rows = presenter_.AllUnitsList(Fields());
  // No row function means there is nothing to list, and the window is emptied.
  if (!rows.row) {
    allUnitsForm_->SetRows(0, nullptr);
    return;
  }
  // The callback owns the row function, so it stays usable after this method returns.
  allUnitsForm_->SetRows(rows.count, [row = std::move(rows.row)](int u) {
    const AllUnitsRow made = row(u);
    return AllUnitsForm::Row{FromUtf8(made.value), FromUtf8(made.unit), FromUtf8(made.reason)};
  });
}

void MainForm::ChooseAllUnitsRow(int row) {
  const std::optional<UnitChoice> choice = presenter_.AllUnitsRowChosen(row, Fields());
  if (!choice) return;
  // A choice of box 1, position 3 selects entry 3 in the second unit list; Conversion_Click then
  // reads the lists anew, converts with that unit and records the result.
  UnitCombo(choice->box).SetListIndex(choice->position);
  presenter_.RememberUnitPair(Fields());
  Conversion_Click();
}

}  // namespace taz

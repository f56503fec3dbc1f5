// The window's texts put on its controls in a language: the accessible
// names, the tooltips, and the captions of the buttons and menu items, all
// from the program's text catalogue.
#include <QAction>
#include <QPushButton>
#include <array>

#include "app/messages.h"
#include "app/texts.h"
#include "ui/all_units_form.h"
#include "ui/main_form.h"
#include "ui/toolkit/utf8_text.h"

namespace taz {
namespace {

// The names of the two value boxes' unit lists, and the value boxes'
// tooltips, by box. A value box is named by its tooltip, which a reader
// would otherwise read after the name as its description.
constexpr std::array<TextKey, 2> kUnitNames = {TextKey::AccessibleUnit1, TextKey::AccessibleUnit2};
constexpr std::array<TextKey, 2> kValueToolTips = {TextKey::ToolTipValue1, TextKey::ToolTipValue2};

}  // namespace

void MainForm::SetAccessibleNames(int language) {
  dimCombo_->setAccessibleName(UiText(TextKey::AccessibleDimension, language));
  for (std::size_t i = 0; i < 2; ++i) {
    valText_[i]->setAccessibleName(UiText(kValueToolTips[i], language));
    hideLabel_[i]->setAccessibleName(UiText(kValueToolTips[i], language));
    unitCombo_[i]->setAccessibleName(UiText(kUnitNames[i], language));
    unitLabel_[i]->setText(UiText(kUnitNames[i], language));
  }
  conversion_->setAccessibleName(UiText(TextKey::ToolTipConvert, language));
  lagPanel_->setAccessibleName(UiText(TextKey::AccessibleLanguage, language));
  lagPanel_->setAccessibleDescription(UiText(TextKey::AccessibleLanguageHint, language));
  verInfo_->setAccessibleName(UiText(TextKey::AccessibleVersion, language));
  helpAlias_->setAccessibleName(UiText(TextKey::AccessibleHelp, language));
}

void MainForm::SetToolTips(int language) {
  for (QWidget* control : {static_cast<QWidget*>(expLabel_), static_cast<QWidget*>(dimCombo_)}) {
    control->setToolTip(UiText(TextKey::ToolTipDimension, language));
  }
  for (std::size_t i = 0; i < 2; ++i) {
    valText_[i]->SetTip(UiText(kValueToolTips[i], language));
    UpdateUnitToolTip(static_cast<int>(i));
  }
  conversion_->setToolTip(UiText(TextKey::ToolTipConvert, language));
  lagPanel_->setToolTip(UiText(TextKey::ToolTipLanguage, language));
  verInfo_->setToolTip(UiText(TextKey::ToolTipVersion, language));
  helpAlias_->setToolTip(UiText(TextKey::ToolTipHelp, language));
}

void MainForm::UpdateUnitToolTip(int index) {
  DropDownList& list = UnitCombo(index);
  // The closed list clips long names; without a unit it says what it is for.
  const int position = list.ListIndex();
  if (position >= 0) {
    list.setToolTip(list.itemText(position));
    return;
  }
  list.setToolTip(UiText(kUnitNames[static_cast<std::size_t>(index)], ShownLanguage()));
}

void MainForm::ApplyLanguageToFeatures(int language) {
  swap_->setToolTip(UiText(TextKey::ToolTipSwap, language));
  swap_->setAccessibleName(UiText(TextKey::AccessibleSwap, language));
  allUnits_->setToolTip(UiText(TextKey::ToolTipAllUnits, language));
  allUnits_->setAccessibleName(UiText(TextKey::AccessibleAllUnits, language));
  swapAction_->setText(UiText(TextKey::MenuSwap, language));
  allUnitsAction_->setText(UiText(TextKey::MenuAllUnits, language));
  copyWithUnitAction_->setText(UiText(TextKey::MenuCopyWithUnit, language));
  liveConversionAction_->setText(UiText(TextKey::MenuLiveConversion, language));
  // The settings are read after the window was made.
  liveConversionAction_->setChecked(settings_.LiveConversion);
  historyAction_->setText(UiText(TextKey::MenuHistory, language));
  keepHistoryAction_->setText(UiText(TextKey::MenuKeepHistory, language));
  keepHistoryAction_->setChecked(settings_.History);
  preciseAction_->setText(UiText(TextKey::MenuPrecise, language));
  preciseAction_->setChecked(settings_.Precise);
  modeLabel_->setToolTip(UiText(TextKey::ToolTipMode, language));
  ShowMode();
  if (allUnitsForm_) allUnitsForm_->SetLanguage(language);
  RefreshAllUnits();
  RefreshHistory();
}

void MainForm::ShowMode() {
  modeLabel_->setText(FromUtf8(presenter_.ModeText()));
}

void MainForm::ApplyLanguageToSpeech(int language) {
  languageAction_->setText(UiText(TextKey::MenuOtherLanguage, language));
  versionAction_->setText(UiText(TextKey::MenuVersion, language));
}

}  // namespace taz

// The window's texts put on its controls in a language: the accessible
// names, the tooltips, and the captions of the buttons and menu items, all
// from the program's text catalogue.
#include <QAction>
#include <QPushButton>
#include <array>

#include "app/current_settings.h"
#include "app/texts.h"
#include "ui/all_units_form.h"
#include "ui/main_form.h"
#include "ui/toolkit/utf8_text.h"

namespace taz {
namespace {

// The names of the two value boxes and of their unit lists, and the value
// boxes' tooltips, by box.
constexpr std::array<TextKey, 2> kValueNames = {TextKey::AccessibleValue1,
                                                TextKey::AccessibleValue2};
constexpr std::array<TextKey, 2> kUnitNames = {TextKey::AccessibleUnit1, TextKey::AccessibleUnit2};
constexpr std::array<TextKey, 2> kValueToolTips = {TextKey::ToolTipValue1, TextKey::ToolTipValue2};

}  // namespace

void MainForm::SetAccessibleNames(int language) {
  const auto text = [language](TextKey key) { return FromUtf8(Text(key, language)); };
  dimCombo_->setAccessibleName(text(TextKey::AccessibleDimension));
  for (std::size_t i = 0; i < 2; ++i) {
    valText_[i]->setAccessibleName(text(kValueNames[i]));
    hideLabel_[i]->setAccessibleName(text(kValueNames[i]));
    unitCombo_[i]->setAccessibleName(text(kUnitNames[i]));
    unitLabel_[i]->setText(text(kUnitNames[i]));
  }
  conversion_->setAccessibleName(text(TextKey::AccessibleConvert));
  lagPanel_->setAccessibleName(text(TextKey::AccessibleLanguage));
  lagPanel_->setAccessibleDescription(text(TextKey::AccessibleLanguageHint));
  verInfo_->setAccessibleName(text(TextKey::AccessibleVersion));
  helpAlias_->setAccessibleName(text(TextKey::AccessibleHelp));
}

void MainForm::SetToolTips(int language) {
  const auto text = [language](TextKey key) { return FromUtf8(Text(key, language)); };
  for (QWidget* control : {static_cast<QWidget*>(expLabel_), static_cast<QWidget*>(dimCombo_)}) {
    control->setToolTip(text(TextKey::ToolTipDimension));
  }
  for (std::size_t i = 0; i < 2; ++i) {
    valText_[i]->setToolTip(text(kValueToolTips[i]));
    UpdateUnitToolTip(static_cast<int>(i));
  }
  conversion_->setToolTip(text(TextKey::ToolTipConvert));
  lagPanel_->setToolTip(text(TextKey::ToolTipLanguage));
  verInfo_->setToolTip(text(TextKey::ToolTipVersion));
  helpAlias_->setToolTip(text(TextKey::ToolTipHelp));
}

void MainForm::UpdateUnitToolTip(int index) {
  DropDownList& list = UnitCombo(index);
  // The closed list clips long names; without a unit it says what it is for.
  const int position = list.ListIndex();
  if (position >= 0) {
    list.setToolTip(list.itemText(position));
    return;
  }
  list.setToolTip(FromUtf8(Text(kUnitNames[static_cast<std::size_t>(index)], LanguageInForce())));
}

void MainForm::ApplyLanguageToFeatures(int language) {
  const auto text = [language](TextKey key) { return FromUtf8(Text(key, language)); };
  swap_->setToolTip(text(TextKey::ToolTipSwap));
  swap_->setAccessibleName(text(TextKey::AccessibleSwap));
  allUnits_->setToolTip(text(TextKey::ToolTipAllUnits));
  allUnits_->setAccessibleName(text(TextKey::AccessibleAllUnits));
  swapAction_->setText(text(TextKey::MenuSwap));
  allUnitsAction_->setText(text(TextKey::MenuAllUnits));
  copyWithUnitAction_->setText(text(TextKey::MenuCopyWithUnit));
  liveConversionAction_->setText(text(TextKey::MenuLiveConversion));
  // The settings are read after the window was made.
  liveConversionAction_->setChecked(CurrentSettings.LiveConversion);
  if (allUnitsForm_) allUnitsForm_->SetLanguage(language);
  RefreshAllUnits();
}

void MainForm::ApplyLanguageToSpeech(int language) {
  languageAction_->setText(FromUtf8(Text(TextKey::MenuOtherLanguage, language)));
  versionAction_->setText(FromUtf8(Text(TextKey::MenuVersion, language)));
}

}  // namespace taz

// The window's texts put on its controls in a language: the accessible
// names, the tooltips, and the captions of the buttons and menu items.
#include "ui/main_form_texts.h"

#include <QAction>
#include <QPushButton>

#include "app/current_settings.h"
#include "app/messages.h"
#include "ui/all_units_form.h"
#include "ui/main_form.h"
#include "ui/toolkit/utf8_text.h"

namespace taz {
namespace {

using namespace main_form_texts;

QString Q(const char* utf8) {
  return QString::fromUtf8(utf8);
}

}  // namespace

void MainForm::SetAccessibleNames(int language) {
  const AccessibleTexts& texts = kAccessibleTexts[LanguageIndex(language)];
  dimCombo_->setAccessibleName(QString::fromUtf8(texts.dimension));
  for (std::size_t i = 0; i < 2; ++i) {
    valText_[i]->setAccessibleName(QString::fromUtf8(texts.values[i]));
    hideLabel_[i]->setAccessibleName(QString::fromUtf8(texts.values[i]));
    unitCombo_[i]->setAccessibleName(QString::fromUtf8(texts.units[i]));
    unitLabel_[i]->setText(QString::fromUtf8(texts.units[i]));
  }
  conversion_->setAccessibleName(QString::fromUtf8(texts.convert));
  lagPanel_->setAccessibleName(QString::fromUtf8(texts.language));
  lagPanel_->setAccessibleDescription(QString::fromUtf8(texts.languageHint));
  verInfo_->setAccessibleName(QString::fromUtf8(texts.version));
  helpAlias_->setAccessibleName(QString::fromUtf8(texts.help));
}

void MainForm::SetToolTips(int language) {
  const ToolTipTexts& texts = kToolTipTexts[LanguageIndex(language)];
  for (QWidget* control : {static_cast<QWidget*>(expLabel_), static_cast<QWidget*>(dimCombo_)}) {
    control->setToolTip(QString::fromUtf8(texts.dimension));
  }
  for (std::size_t i = 0; i < 2; ++i) {
    valText_[i]->setToolTip(QString::fromUtf8(texts.values[i]));
    UpdateUnitToolTip(static_cast<int>(i));
  }
  conversion_->setToolTip(QString::fromUtf8(texts.convert));
  lagPanel_->setToolTip(QString::fromUtf8(texts.language));
  verInfo_->setToolTip(QString::fromUtf8(texts.version));
  helpAlias_->setToolTip(QString::fromUtf8(texts.help));
}

void MainForm::UpdateUnitToolTip(int index) {
  DropDownList& list = UnitCombo(index);
  // The closed list clips long names; without a unit it says what it is for.
  const int position = list.ListIndex();
  if (position >= 0) {
    list.setToolTip(list.itemText(position));
    return;
  }
  const AccessibleTexts& texts = kAccessibleTexts[LanguageInForce()];
  list.setToolTip(QString::fromUtf8(texts.units[static_cast<std::size_t>(index)]));
}

void MainForm::ApplyLanguageToFeatures(int language) {
  const FeatureTexts& texts = kFeatureTexts[LanguageIndex(language)];
  swap_->setToolTip(Q(texts.swapToolTip));
  swap_->setAccessibleName(Q(texts.swapName));
  allUnits_->setToolTip(Q(texts.allUnitsToolTip));
  allUnits_->setAccessibleName(Q(texts.allUnitsName));
  swapAction_->setText(Q(texts.swapItem));
  allUnitsAction_->setText(Q(texts.allUnitsItem));
  copyWithUnitAction_->setText(Q(texts.copyWithUnitItem));
  liveConversionAction_->setText(Q(texts.liveConversionItem));
  // The settings are read after the window was made.
  liveConversionAction_->setChecked(CurrentSettings.LiveConversion);
  preciseAction_->setText(Q(texts.preciseItem));
  preciseAction_->setChecked(CurrentSettings.Precise);
  if (allUnitsForm_) allUnitsForm_->SetLanguage(language);
  RefreshAllUnits();
}

void MainForm::ApplyLanguageToSpeech(int language) {
  const SpeechTexts& texts = kSpeechTexts[LanguageIndex(language)];
  languageAction_->setText(QString::fromUtf8(texts.languageItem));
  versionAction_->setText(QString::fromUtf8(texts.versionItem));
}

}  // namespace taz

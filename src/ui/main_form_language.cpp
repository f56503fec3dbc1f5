// Switching the language: the captions, the dimension and unit lists and
// every text of the window in the language in force, from the language
// panel's double-click or Alt+L.
#include <QPushButton>
#include <algorithm>
#include <optional>
#include <string_view>

#include "app/messages.h"
#include "app/texts.h"
#include "catalogue/name_tables.h"
#include "ui/main_form.h"
#include "ui/main_form_steps.h"
#include "ui/toolkit/accessibility.h"
#include "ui/toolkit/mouse_pointer.h"
#include "ui/toolkit/qt_translation.h"
#include "ui/toolkit/utf8_text.h"

namespace taz {

void MainForm::ApplyLanguage(bool full) {
  int language = 0;
  int old = -1;
  int count = 0;
  int dim = -1;
  // The units selected before the lists are refilled, by code: a position
  // of the other language's list may mean another unit.
  int s0 = -1;
  int s1 = -1;
  // A screen reader hears of the refilled lists once each, not entry by
  // entry: what is announced after the switch would be drowned out.
  std::optional<HeldAccessibleUpdates> held;
  // Each text is put on once: a reader is told of every one put on.
  const bool nested = !full && switchingLanguage_;
  if (full) switchingLanguage_ = true;
  RunEachStep({
      [&] {
        if (settings_.Language == kLanguageJapanese) {
          lagPanel_->SetCaption(Text(TextKey::LanguagePanel, kLanguageJapanese));
        } else {
          lagPanel_->SetCaption(Text(TextKey::LanguagePanel, kLanguageEnglish));
          settings_.Language = 0;
        }
        language = settings_.Language;
      },
      [&] {
        if (!full) return;
        expLabel_->SetCaption(MessageCatalogue[language].CapDimension);
        // The caption's width follows its text, and the dimension list it.
        if (isVisible()) LayOutMainWindow();
      },
      [&] {
        held.emplace(std::vector<QWidget*>{dimCombo_, unitCombo_[0], unitCombo_[1]});
      },
      [&] {
        if (!full) return;
        old = dimCombo_->ListIndex();
        dimCombo_->Clear();
      },
      [&] {
        if (!full) return;
        for (std::string_view dimension : DimensionNames[language]) {
          if (dimension.empty()) break;
          dimCombo_->AddItem(dimension);
        }
      },
      [&] {
        if (!full) return;
        count = dimCombo_->ListCount();
        if (settings_.Dimension > count - 1) {
          settings_.Dimension = static_cast<std::int16_t>(count - 1);
        }
      },
      [&] {
        // Runs DimCombo_Click, which refills the unit lists with their first
        // units selected and empties the value boxes.
        if (full && count > 0) dimCombo_->SetListIndex(old >= 0 ? old : settings_.Dimension);
      },
      [&] { dim = dimCombo_->ListIndex(); },
      [&] {
        if (dim < 0) return;
        s0 = UnitCodeAtPosition(std::max(unitCombo_[0]->ListIndex(), 0));
        s1 = UnitCodeAtPosition(std::max(unitCombo_[1]->ListIndex(), 0));
      },
      [&] {
        if (dim >= 0 && dimensionChanged_) s0 = s1 = UnitCodeAt(language, dim, 0);
      },
      [&] {
        if (dim < 0) return;
        unitCombo_[0]->Clear();
        unitCombo_[1]->Clear();
      },
      [&] {
        if (dim < 0) return;
        unitListLanguage_ = language;
        for (std::string_view unit : UnitNames[language][static_cast<std::size_t>(dim)]) {
          if (unit.empty()) break;
          unitCombo_[0]->AddItem(unit);
          unitCombo_[1]->AddItem(unit);
        }
      },
      // A unit the new list does not hold (a Japanese-only unit in English)
      // leaves the list without a selection.
      [&] {
        const int p0 = ListPositionOf(language, s0);
        if (dim >= 0 && p0 >= 0 && unitCombo_[0]->ListCount() - 1 >= p0) {
          unitCombo_[0]->SetListIndex(p0);
        }
      },
      [&] {
        const int p1 = ListPositionOf(language, s1);
        if (dim >= 0 && p1 >= 0 && unitCombo_[1]->ListCount() - 1 >= p1) {
          unitCombo_[1]->SetListIndex(p1);
        }
      },
      [&] { held.reset(); },
      [&] {
        if (nested) return;
        conversion_->setText(FromUtf8(MessageCatalogue[language].CapConvert));
      },
      [&] {
        if (!nested) SetAccessibleNames(language);
      },
      [&] {
        if (!nested) SetToolTips(language);
      },
      [&] {
        if (!nested) UseQtTranslation(language);
      },
      [&] {
        if (!nested) ApplyLanguageToFeatures(language);
      },
      [&] {
        if (!nested) ApplyLanguageToSpeech(language);
      },
  });
  if (full) switchingLanguage_ = false;
}

int MainForm::UnitCodeAtPosition(int position) const {
  return UnitCodeAt(unitListLanguage_, dimCombo_->ListIndex(), position);
}

void MainForm::LagPanel_DblClick() {
  const BusyPointer busy(*this);
  settings_.Language = static_cast<std::int16_t>(settings_.Language + 1);
  ApplyLanguage(true);
  SpeakLanguage();
}

void MainForm::SwitchLanguage() {
  LagPanel_DblClick();
}
}  // namespace taz

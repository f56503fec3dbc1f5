// What a screen reader hears beyond the controls' names: the result of each
// conversion, the entry each list stands on, the language switch, and the
// context menu's items for the language and the version window.
#include <QAction>
#include <QMenu>
#include <QTimer>
#include <array>

#include "app/errors.h"
#include "app/texts.h"
#include "catalogue/conversion_command.h"
#include "catalogue/unit_table.h"
#include "catalogue/value_text_conversion.h"
#include "ui/main_form.h"
#include "ui/toolkit/accessibility.h"
#include "ui/toolkit/announcer.h"
#include "ui/toolkit/utf8_text.h"

namespace taz {
void MainForm::CreateSpeechControls() {
  announcer_ = new Announcer(*this);

  liveSpeechTimer_ = new QTimer(this);
  liveSpeechTimer_->setSingleShot(true);
  liveSpeechTimer_->setInterval(kLiveSpeechDelayMs);
  connect(liveSpeechTimer_, &QTimer::timeout, this, [this] { SpeakLiveResult(); });

  languageAction_ = new QAction(this);
  languageAction_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_L));
  languageAction_->setShortcutContext(Qt::WindowShortcut);
  addAction(languageAction_);
  connect(languageAction_, &QAction::triggered, this, [this] { SwitchLanguage(); });
  versionAction_ = new QAction(this);
  connect(versionAction_, &QAction::triggered, this, [this] { VerInfo_Click(); });

  // A list's description is the entry it stands on, which a reader speaks
  // when the list gets the focus. Qt 6.4 sends a changed description to
  // AT-SPI without its text, so a reader cannot speak the change: the
  // user's pick is announced instead.
  for (DropDownList* list : {dimCombo_, unitCombo_[0], unitCombo_[1]}) {
    connect(list, &QComboBox::currentIndexChanged, this,
            [this, list] { DescribeListSelection(*list); });
    connect(list, &QComboBox::activated, this, [this, list] {
      if (list->hasFocus()) announcer_->Announce(list->currentText());
    });
    DescribeListSelection(*list);
  }
  ApplyLanguageToSpeech(ShownLanguage());
}

void MainForm::AddSpeechMenuItems(QMenu& menu) {
  menu.addSeparator();
  menu.addAction(languageAction_);
  menu.addAction(versionAction_);
  ForgetMenuItemsWithMenu(menu);
}

void MainForm::DescribeListSelection(DropDownList& list) {
  list.setAccessibleDescription(list.currentText());
}

void MainForm::SpeakResult(int outputBox) {
  liveSpeechTimer_->stop();
  announcer_->Announce(FromUtf8(TextWithUnit(outputBox)));
}

void MainForm::SpeakLanguage() {
  announcer_->Announce(UiText(TextKey::AccessibleLanguage, ShownLanguage()) + QLatin1Char(' ') +
                       lagPanel_->text());
}

void MainForm::ScheduleLiveSpeech() {
  // Restarted by every key, so only a pause in typing is spoken.
  liveSpeechTimer_->start();
}

void MainForm::SpeakLiveResult() {
  if (!settings_.LiveConversion) return;
  const int inputBox = InputBox();
  const std::string input = ValText(inputBox).Text();
  const int dimension = dimCombo_->ListIndex();
  const int from = UnitCombo(inputBox).ListIndex();
  const int to = UnitCombo(1 - inputBox).ListIndex();
  if (IsBlankValueText(input) || dimension < 0 || from < 0 || to < 0) return;
  const Outcome<ValueText> result =
      ConvertValueText(input, static_cast<std::int16_t>(UnitCodeAtPosition(from)),
                       static_cast<std::int16_t>(UnitCodeAtPosition(to)), settings_.Precise);
  if (result.error != 0) {
    announcer_->Announce(FromUtf8(ErrorDescription(result.error, ShownLanguage())));
    return;
  }
  announcer_->Announce(FromUtf8(TextWithUnit(1 - inputBox)));
}

}  // namespace taz

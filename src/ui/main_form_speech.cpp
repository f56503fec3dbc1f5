// What a screen reader hears beyond the controls' names: the entry each list
// stands on, the live speech's pause (what is said, and when, the presenter
// decides), the language switch, and the context menu's items for the
// language and the version window.
#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>

#include "app/texts.h"
#include "ui/main_form.h"
#include "ui/toolkit/accessibility.h"
#include "ui/toolkit/announcer.h"
#include "ui/toolkit/utf8_text.h"
#include "ui/unit_list_search.h"

namespace taz {
void MainForm::CreateSpeechControls() {
  announcer_ = new Announcer(*this);

  liveSpeechTimer_ = new QTimer(this);
  liveSpeechTimer_->setSingleShot(true);
  liveSpeechTimer_->setInterval(ConversionPresenter::kLiveSpeechPauseMs);
  connect(liveSpeechTimer_, &QTimer::timeout, this, [this] {
    Show(presenter_.LiveSpeechPauseEnded(Fields()));
    if (settings_.LiveConversion) RecordHistory();
  });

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
      // A unit the search picks is said with the text typed, by the search.
      for (const UnitListSearch* search : unitSearch_) {
        if (search != nullptr && search->Picking() && &search->List() == list) return;
      }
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

void MainForm::SpeakOptionState(const QAction& option) {
  // The item's text without its access key: "&Live conversion",
  // "入力中に換算(&L)".
  QString name = option.text();
  name.remove(QRegularExpression(QStringLiteral("\\(&.\\)$")));
  name.remove(QLatin1Char('&'));
  const TextKey state = option.isChecked() ? TextKey::SpokenOptionOn : TextKey::SpokenOptionOff;
  announcer_->Announce(FromUtf8(Text(state, ShownLanguage(), {name.toStdString()})));
}

void MainForm::SpeakLanguage() {
  announcer_->Announce(FromUtf8(presenter_.LanguageAnnouncement()));
}

}  // namespace taz

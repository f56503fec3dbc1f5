// The history of conversions: what each conversion the user makes records,
// the history window, an entry put back, and the history turned off.
#include <QAction>
#include <QListWidget>
#include <QMessageBox>
#include <iostream>

#include "app/texts.h"
#include "catalogue/conversion_command.h"
#include "catalogue/name_tables.h"
#include "settings/history.h"
#include "ui/history_form.h"
#include "ui/main_form.h"
#include "ui/toolkit/announcer.h"
#include "ui/toolkit/mouse_pointer.h"
#include "ui/toolkit/utf8_text.h"
#include "ui/toolkit/window_placement.h"
#include "version.h"

namespace taz {
namespace {

// Any mode other than 15 takes the seven-digit name, so an unexpected number still gives a
// readable row.
std::string ModeName(int mode, int language) {
  return std::string(
      Text(mode == 15 ? TextKey::ModeFifteenDigits : TextKey::ModeSevenDigits, language));
}

}  // namespace

// Until this has run, history_ is null, which is why the methods below test it before use.
void MainForm::UseHistory(std::string path) {
  history_ = std::make_unique<HistoryStore>(std::move(path));
  history_->Load();
}

bool MainForm::KeepHistory() const {
  return settings_.History;
}

void MainForm::SetKeepHistory(bool on) {
  if (keepHistoryAction_->isChecked() != on) {
    keepHistoryAction_->setChecked(on);  // comes back here through toggled
    return;
  }
  // A call that finds the setting already equal ends here, so bringing the check mark in line with
  // the setting never asks about deletion.
  if (settings_.History == on) return;
  settings_.History = on;
  if (on || !history_) return;
  const bool ask = !history_->Entries().empty();
  if (!ask) return;
  // askDeleteHistory_, when set, answers instead of the message box. Answering no leaves the store
  // as it is: only recording stops.
  const bool remove = askDeleteHistory_
                          ? askDeleteHistory_()
                          : QMessageBox::question(this, FromUtf8(kProductTitle),
                                                  UiText(TextKey::HistoryAskDelete,
                                                         ShownLanguage())) == QMessageBox::Yes;
  if (remove) history_->DeleteFile();
  RefreshHistory();
}

// With live conversion on, this runs when liveSpeechTimer_ times out, after the spoken result.
void MainForm::RecordHistory() {
  if (!settings_.History || !history_) return;
  const ConversionFields fields = Fields();
  const int input = presenter_.InputBox(fields);
  const int output = 1 - input;
  const auto in = static_cast<std::size_t>(input);
  const auto out = static_cast<std::size_t>(output);
  // A list without a selection gives -1, as a unit list can after a language switch; there is then
  // no unit code to store.
  if (fields.dimension < 0 || fields.units[in] < 0 || fields.units[out] < 0) return;
  if (IsBlankValueText(fields.texts[in]) || fields.texts[out].empty()) return;
  HistoryEntry entry;
  entry.dimension = fields.dimension;
  // Codes are stored, not list positions, because the same position can mean another unit in the
  // other language's list.
  entry.from = std::to_string(UnitCodeAtPosition(fields.units[in]));
  entry.to = std::to_string(UnitCodeAtPosition(fields.units[out]));
  entry.mode = settings_.Precise ? 15 : 7;
  entry.text = fields.texts[in];
  entry.result = fields.texts[out];
  // The same conversion again (Enter after live conversion spoke it) is
  // one entry.
  if (!history_->Entries().empty()) {
    // entry.time is still unset here, so with the copy's time cleared the time cannot make the two
    // differ. Only the front entry is compared; an equal one further back does not stop the new
    // one here.
    HistoryEntry last = history_->Entries().front();
    last.time.clear();
    if (last == entry) return;
  }
  entry.time = HistoryTimeNow();
  // A file that cannot be written is said once on standard error; the
  // entries stay in memory and the next conversion tries again.
  const bool written = history_->Add(std::move(entry));
  // Printed only when the write before it succeeded: success, failure, failure, success, failure
  // prints at the first and third failures.
  if (!written && historyWritten_) std::cerr << "tazmerin: " << history_->LastFailure() << '\n';
  historyWritten_ = written;
  RefreshHistory();
}

HistoryForm* MainForm::HistoryWindow() const {
  return historyForm_;
}

void MainForm::History_Click() {
  const BusyPointer busy(*this);
  if (!historyForm_) {
    historyForm_ = new HistoryForm(this);
    historyForm_->OnRowChosen([this](int row) { RestoreHistoryEntry(row); });
    // Row numbers are indexes into Entries(), so the list is rebuilt after each removal to keep
    // the two lined up.
    historyForm_->OnRowsDeleted([this](const std::vector<int>& rows) {
      if (history_) history_->Remove(rows);
      RefreshHistory();
    });
    historyForm_->OnCleared([this] {
      if (history_) history_->Clear();
      RefreshHistory();
    });
    if (!uiFont_.name.empty()) historyForm_->setFont(dimCombo_->font());
  }
  // Its rows are there before it shows, so the entry the list stands on is
  // read with it.
  RefreshHistory();
  // Placed only when hidden, so a window the user has moved stays put when asked for again.
  if (!historyForm_->isVisible()) PlaceBeside(*historyForm_, *this);
  // Clears the minimised bit alone, which keeps a maximised window maximised.
  historyForm_->setWindowState(historyForm_->windowState() & ~Qt::WindowMinimized);
  historyForm_->show();
  historyForm_->raise();
  historyForm_->activateWindow();
  historyForm_->List().setFocus(Qt::ActiveWindowFocusReason);
}

// Does nothing until History_Click has created the window, so callers need not check. Rows follow
// the order of Entries(), which RestoreHistoryEntry relies on.
void MainForm::RefreshHistory() {
  if (!historyForm_) return;
  const int language = ShownLanguage();
  std::vector<HistoryForm::Row> rows;
  if (history_) {
    for (const HistoryEntry& e : history_->Entries()) {
      rows.push_back({
          FromUtf8(HistoryEntryLine(e, language)),
          FromUtf8(LocalHistoryTime(e.time) + "  " + ModeName(e.mode, language)),
          FromUtf8(HistoryEntryColumns(e, language)),
      });
    }
  }
  historyForm_->SetLanguage(language);
  historyForm_->SetRows(rows);
}

void MainForm::RestoreHistoryEntry(int row) {
  if (!history_ || row < 0 || static_cast<std::size_t>(row) >= history_->Entries().size()) return;
  // A copy, since entry.mode is still read after the conversion below has run.
  const HistoryEntry entry = history_->Entries()[static_cast<std::size_t>(row)];
  if (entry.dimension >= kDimensionCount) return;
  const BusyPointer busy(*this);
  // The dimension comes first: selecting it refills the unit lists and empties the value boxes.
  if (dimCombo_->ListIndex() != entry.dimension) dimCombo_->SetListIndex(entry.dimension);
  const int language = unitListLanguage_;
  const std::array<std::string, 2> codes{entry.from, entry.to};
  for (int i = 0; i < 2; ++i) {
    int code = -1;
    try {
      code = std::stoi(codes[static_cast<std::size_t>(i)]);
    } catch (...) {
      return;
    }
    const int position = ListPositionOf(language, code);
    // The position is negative for a unit the current list lacks, such as a Japanese-only unit in
    // English. A code of another dimension would select an unrelated unit.
    if (position < 0 || DimensionOfCode(code) != entry.dimension) return;
    UnitCombo(i).SetListIndex(position);
  }
  presenter_.RememberUnitPair(Fields());
  // The entry's input always returns to box 0, with the direction set forward, even if it was
  // recorded from box 1.
  ValText(1).SetText("");
  ValText(0).SetText(entry.text);
  presenter_.SetReverseDirection(false);
  Conversion_Click();
  // The conversion ran in the mode now in force, not the entry's. An entry of mode 15 restored
  // with Precise off is converted in mode 7, and the difference is announced.
  const int mode = settings_.Precise ? 15 : 7;
  if (mode != entry.mode) {
    announcer_->Announce(
        FromUtf8(Text(TextKey::HistoryOtherMode, ShownLanguage(),
                      {ModeName(mode, ShownLanguage()), ModeName(entry.mode, ShownLanguage())})));
  }
}

}  // namespace taz

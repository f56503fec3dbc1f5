// What the window offers beside converting: swapping the two sides, the
// all-units window, copying a value with its unit, and the context menu.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <algorithm>

#include "app/errors.h"
#include "catalogue/conversion_command.h"
#include "catalogue/name_tables.h"
#include "catalogue/unit_table.h"
#include "catalogue/value_text_conversion.h"
#include "ui/all_units_form.h"
#include "ui/main_form.h"
#include "ui/toolkit/mouse_pointer.h"
#include "ui/toolkit/utf8_text.h"
#include "ui/toolkit/window_placement.h"

namespace taz {

// --- Swap -----------------------------------------------------------------

void MainForm::Swap_Click() {
  // Both positions are read before either list changes; otherwise the second list would be given
  // back its own old position. Positions 3 and 7 become 7 and 3.
  const int units[2] = {unitCombo_[0]->ListIndex(), unitCombo_[1]->ListIndex()};
  for (int i = 0; i < 2; ++i) {
    // A list with nothing selected (-1) hands nothing over, so positions 3 and -1 leave both lists
    // at 3.
    if (units[1 - i] >= 0) UnitCombo(i).SetListIndex(units[1 - i]);
  }
  const std::string texts[2] = {valText_[0]->Text(), valText_[1]->Text()};
  if (texts[0].empty() && texts[1].empty()) return;
  // Asked before the texts move, because InputBox looks at whether box 0 is blank. If only box 1
  // holds a text, input is 1; after the exchange the text is in box 0 and the direction becomes
  // forward.
  const int input = InputBox();
  valText_[0]->SetText(texts[1]);
  valText_[1]->SetText(texts[0]);
  // The input's text is now in the other box, and the input with it.
  reverseDirection_ = input == 0;
  SetToolTips(ShownLanguage());
  RecordAllUnitsInput(1 - input);
  SpeakResult(OutputBox());
}

// --- Copy with the unit ---------------------------------------------------

std::string MainForm::TextWithUnit(int box) const {
  const std::string text = valText_.at(static_cast<std::size_t>(box))->Text();
  if (text.empty()) return {};
  const DropDownList& list = *unitCombo_.at(static_cast<std::size_t>(box));
  // With no unit selected the text goes out alone, without a trailing space.
  if (list.ListIndex() < 0) return text;
  return text + " " + list.currentText().toStdString();
}

void MainForm::CopyWithUnit(int box) {
  const std::string text = TextWithUnit(box);
  // An empty box leaves the clipboard as it was.
  if (!text.empty()) QGuiApplication::clipboard()->setText(FromUtf8(text));
}

// --- All units ------------------------------------------------------------

AllUnitsForm* MainForm::AllUnitsWindow() const {
  return allUnitsForm_;
}

void MainForm::AllUnits_Click() {
  const BusyPointer busy(*this);
  // Built at the first opening and reused afterwards, so the callbacks are connected once.
  if (!allUnitsForm_) {
    allUnitsForm_ = new AllUnitsForm(this);
    allUnitsForm_->OnRowChosen([this](int row) { ChooseAllUnitsRow(row); });
    allUnitsForm_->OnHelpRequested([this] {
      if (helpRequested_) helpRequested_(kHelpTopicAllUnits);
    });
    allUnitsForm_->SetLanguage(ShownLanguage());
    if (!uiFont_.name.empty()) allUnitsForm_->setFont(dimCombo_->font());
  }
  // Each opening puts it beside this window; an open one stays where it is.
  if (!allUnitsForm_->isVisible()) PlaceBeside(*allUnitsForm_, *this);
  // Brought to the front, also from the task bar where it was minimised.
  allUnitsForm_->setWindowState(allUnitsForm_->windowState() & ~Qt::WindowMinimized);
  allUnitsForm_->show();
  allUnitsForm_->raise();
  allUnitsForm_->activateWindow();
  // RefreshAllUnits does nothing while there is no window, so an input recorded before the first
  // opening reaches the rows only here.
  RefreshAllUnits();
}

void MainForm::CloseAllUnitsWindow() {
  if (allUnitsForm_) allUnitsForm_->close();
}

void MainForm::AfterConversion(int inputBox) {
  SetToolTips(ShownLanguage());
  RecordAllUnitsInput(inputBox);
}

void MainForm::AfterDimensionChange() {
  // The recorded unit is a position in the previous dimension's list and means nothing in the new
  // one, so the text and the position are dropped together.
  allUnitsText_.clear();
  allUnitsUnit_ = 0;
  RefreshAllUnits();
}

void MainForm::RecordAllUnitsInput(int inputBox) {
  // A copy, not a look at the box: with live conversion off, later typing leaves the rows on the
  // last recorded input.
  allUnitsText_ = ValText(inputBox).Text();
  allUnitsUnit_ = UnitCombo(inputBox).ListIndex();
  RefreshAllUnits();
}

void MainForm::RefreshAllUnits() {
  if (!allUnitsForm_) return;
  const int language = ShownLanguage();
  const int dimension = dimCombo_->ListIndex();
  if (dimension < 0) {
    allUnitsForm_->SetRows(0, nullptr);
    return;
  }
  const bool blank = IsBlankValueText(allUnitsText_) || allUnitsUnit_ < 0;
  // Position -1 is raised to 0 only to keep the lookup in range; blank is then true, so no row
  // uses the resulting code.
  const auto source = static_cast<std::int16_t>(UnitCodeAtPosition(std::max(allUnitsUnit_, 0)));
  // The row function holds copies of all it needs, since it may run after this method returns. A
  // change of mode, language or input therefore shows only after another call of RefreshAllUnits.
  const bool precise = settings_.Precise;
  // The window converts a row only when it shows it.
  allUnitsForm_->SetRows(UnitCount(language, dimension), [language, dimension, blank, source,
                                                          precise, text = allUnitsText_](int u) {
    AllUnitsForm::Row row;
    row.unit = FromUtf8(
        UnitNames[language][static_cast<std::size_t>(dimension)][static_cast<std::size_t>(u)]);
    if (!blank) {
      const Outcome<ValueText> result = ConvertValueText(
          text, source, static_cast<std::int16_t>(UnitCodeAt(language, dimension, u)), precise);
      row.value = FromUtf8(result.value.text);
      // A failure concerns its own row alone; the other rows still convert.
      if (result.error != 0) row.reason = FromUtf8(ErrorDescription(result.error, language));
    }
    return row;
  });
}

void MainForm::ChooseAllUnitsRow(int row) {
  DropDownList& output = UnitCombo(OutputBox());
  // The row counts in the shown language, the list in the language it was filled in, so the unit
  // code links them. With one Japanese-only unit ahead of it, English row 4 is Japanese position
  // 5.
  const int code = UnitCodeAt(ShownLanguage(), dimCombo_->ListIndex(), row);
  const int position = ListPositionOf(unitListLanguage_, code);
  // A unit the list does not hold changes no selection and starts no conversion.
  if (position < 0 || position >= output.ListCount()) return;
  output.SetListIndex(position);
  Conversion_Click();
}

// --- Context menu ---------------------------------------------------------

QMenu* MainForm::ShowContextMenu(int box, const QPoint& globalPosition) {
  QMenu* menu = nullptr;
  if (box == 0 || box == 1) {
    TextBox& valueBox = ValText(box);
    menu = valueBox.createStandardContextMenu();
    menu->addSeparator();
  } else {
    menu = new QMenu(this);
  }
  menu->setObjectName(QStringLiteral("ContextMenu"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The window's own actions are shared by every menu and outlive it; an action the menu creates
  // from a text, such as the copy item below, is deleted with it.
  menu->addAction(swapAction_);
  menu->addAction(allUnitsAction_);
  if (box == 0 || box == 1) {
    // This box, whichever is the output.
    QAction* copy = menu->addAction(copyWithUnitAction_->text());
    connect(copy, &QAction::triggered, this, [this, box] { CopyWithUnit(box); });
    // Decided once, as the menu opens, from the text the box holds then.
    copy->setEnabled(!TextWithUnit(box).empty());
  } else {
    menu->addAction(copyWithUnitAction_);
  }
  menu->addAction(liveConversionAction_);
  menu->addAction(preciseAction_);
  AddSpeechMenuItems(*menu);
  // popup returns without waiting for a choice, so the caller gets an open menu and must not keep
  // the pointer past its closing.
  menu->popup(globalPosition);
  return menu;
}

void MainForm::ShowContextMenuForFocus() {
  QWidget* focus = focusWidget();
  for (int i = 0; i < 2; ++i) {
    TextBox& box = ValText(i);
    // For a focused value box the menu opens just under the text cursor, whose rectangle is in the
    // box's own coordinates.
    if (focus != &box) continue;
    ShowContextMenu(
        i, box.mapToGlobal(box.inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft()));
    return;
  }
  // Without a focused control the menu opens at the centre of the window itself.
  QWidget* at = focus ? focus : this;
  ShowContextMenu(-1, at->mapToGlobal(at->rect().center()));
}

void MainForm::contextMenuEvent(QContextMenuEvent* event) {
  ShowContextMenu(-1, event->globalPos());
  event->accept();
}

}  // namespace taz

// What the window offers beside converting: swapping the two sides, the
// all-units window, copying a value with its unit, and the context menu.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>
#include <QWindow>

#include "ui/all_units_form.h"
#include "ui/main_form.h"
#include "ui/toolkit/mouse_pointer.h"
#include "ui/toolkit/utf8_text.h"
#include "ui/toolkit/window_placement.h"

namespace taz {
namespace {

// Makes a menu's first item the active one, unless one is.
void ActivateFirstItem(QMenu& menu) {
  if (menu.activeAction()) return;
  for (QAction* item : menu.actions()) {
    if (item->isSeparator() || !item->isEnabled() || !item->isVisible()) continue;
    menu.setActiveAction(item);
    return;
  }
}

}  // namespace

// --- Swap -----------------------------------------------------------------

void MainForm::Swap_Click() {
  Show(presenter_.Swap(Fields()));
  presenter_.RememberUnitPair(Fields());
  RecordHistory();
}

// --- Copy with the unit ---------------------------------------------------

std::string MainForm::TextWithUnit(int box) const {
  return ConversionPresenter::TextWithUnit(box, Fields());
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
  RefreshAllUnits();
  // Brought to the front, also from the task bar where it was minimised.
  allUnitsForm_->setWindowState(allUnitsForm_->windowState() & ~Qt::WindowMinimized);
  allUnitsForm_->show();
  // Each time on the output's unit, saying what it lists.
  const AllUnitsOpening opening = presenter_.AllUnitsOpened(Fields());
  allUnitsForm_->StartAt(opening.row, FromUtf8(opening.announcement));
  allUnitsForm_->raise();
  allUnitsForm_->activateWindow();
}

void MainForm::CloseAllUnitsWindow() {
  if (allUnitsForm_) allUnitsForm_->close();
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
  menu->setAccessibleName(UiText(TextKey::AccessibleContextMenu, ShownLanguage()));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addAction(swapAction_);
  menu->addAction(allUnitsAction_);
  if (box == 0 || box == 1) {
    // This box, whichever is the output.
    QAction* copy = menu->addAction(copyWithUnitAction_->text());
    connect(copy, &QAction::triggered, this, [this, box] { CopyWithUnit(box); });
    copy->setEnabled(!TextWithUnit(box).empty());
  } else {
    menu->addAction(copyWithUnitAction_);
  }
  menu->addAction(historyAction_);
  menu->addAction(keepHistoryAction_);
  menu->addAction(liveConversionAction_);
  menu->addAction(preciseAction_);
  AddSpeechMenuItems(*menu);
  menu->popup(globalPosition);
  // The menu opens on its first item, which a screen reader speaks with
  // it, once the menu has the focus: Qt tells a reader the window a menu
  // belongs to as the focus arrives, and an item spoken before that would
  // be followed by the window's name.
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, menu, [menu](QWindow* window) {
    if (window && window == menu->windowHandle()) {
      QTimer::singleShot(0, menu, [menu] { ActivateFirstItem(*menu); });
    }
  });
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

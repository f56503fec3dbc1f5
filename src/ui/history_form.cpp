/*
 * Shows a list of prepared rows and turns keys, activations and button clicks on it into calls to
 * handlers the owner registers. The window changes no history itself: it passes on row numbers,
 * and what it displays changes only when SetRows is called. List items and rows_ are filled
 * together in the same order, so a list row number also indexes rows_. The constructor leaves the
 * title and button texts blank, so SetLanguage has to run before they can be read.
 */
#include "ui/history_form.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/texts.h"
#include "ui/toolkit/accessibility.h"
#include "ui/toolkit/utf8_text.h"
#include "version.h"

namespace taz {

// A dialog-type window kept with the main window, as the all-units window.
HistoryForm::HistoryForm(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("HistoryForm"));
  ExposeAsWindow(*this);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("HistoryList"));
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  delete_ = new QPushButton(this);
  delete_->setObjectName(QStringLiteral("HistoryDelete"));
  clear_ = new QPushButton(this);
  clear_->setObjectName(QStringLiteral("HistoryClear"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(delete_);
  buttons->addWidget(clear_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(buttons);
  resize(420, 300);

  // The list's own keys, as it sees them (a window shortcut would need the
  // window active): Enter puts back, Ctrl+C copies, Delete removes.
  list_->installEventFilter(this);
  // A plain QWidget, even with the dialog flag, lacks QDialog's closing on Escape, so an action
  // supplies it while focus is in this window or its children.
  auto* escape = new QAction(this);
  escape->setShortcut(QKeySequence(Qt::Key_Escape));
  escape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(escape);
  connect(escape, &QAction::triggered, this, [this] { close(); });
  auto choose = [this] {
    const int row = list_->currentRow();
    if (row >= 0 && rowChosen_) rowChosen_(row);
  };
  connect(list_, &QListWidget::itemActivated, this, choose);
  connect(delete_, &QPushButton::clicked, this, [this] { DeleteSelectedRows(); });
  connect(clear_, &QPushButton::clicked, this, [this] {
    if (cleared_) cleared_();
  });
}

bool HistoryForm::eventFilter(QObject* watched, QEvent* event) {
  const bool press = event->type() == QEvent::KeyPress;
  if (watched != list_ || (!press && event->type() != QEvent::ShortcutOverride)) {
    return QWidget::eventFilter(watched, event);
  }
  // The cast holds because both event types let through above, KeyPress and ShortcutOverride, are
  // delivered as QKeyEvent.
  auto* key = static_cast<QKeyEvent*>(event);
  const bool ours = key->matches(QKeySequence::Copy) ||
                    ((key->key() == Qt::Key_Delete || key->key() == Qt::Key_Return ||
                      key->key() == Qt::Key_Enter) &&
                     (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier);
  // No shortcut of another window takes these keys from the list.
  if (!press) {
    // Accepting the override makes Qt deliver the key as an ordinary KeyPress, which then comes
    // through this filter again and is acted on below.
    if (ours) event->accept();
    return ours;
  }
  if (key->matches(QKeySequence::Copy)) {
    CopySelectedRows();
    return true;
  }
  if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
    DeleteSelectedRows();
    return true;
  }
  if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
      (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    const int row = list_->currentRow();
    if (row >= 0 && rowChosen_) rowChosen_(row);
    // Consumed even when no row is current; passed on, Enter could also make the list emit
    // itemActivated and choose the row a second time.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void HistoryForm::SetLanguage(int language) {
  const QString title =
      FromUtf8(kProductTitle) + QStringLiteral(" - ") + UiText(TextKey::HistoryTitle, language);
  setWindowTitle(title);
  setAccessibleName(title);
  list_->setAccessibleName(UiText(TextKey::HistoryTitle, language));
  delete_->setText(UiText(TextKey::HistoryDelete, language));
  clear_->setText(UiText(TextKey::HistoryClear, language));
}

void HistoryForm::SetRows(const std::vector<Row>& rows) {
  // Read before clear(), which resets the current row to -1.
  const int current = list_->currentRow();
  rows_ = rows;
  list_->clear();
  for (const Row& row : rows_) {
    auto* item = new QListWidgetItem(row.line, list_);
    item->setToolTip(row.tip);
  }
  if (!rows_.empty()) {
    // Keeps the cursor near its old place: with row 4 current and three rows left, clamp gives 2,
    // and -1 becomes 0. An empty list is skipped, as its upper bound of -1 would lie below the
    // lower one.
    list_->setCurrentRow(std::clamp(current, 0, static_cast<int>(rows_.size()) - 1));
  }
}

std::vector<int> HistoryForm::SelectedRows() const {
  std::vector<int> rows;
  for (int row = 0; row < list_->count(); ++row) {
    if (list_->item(row)->isSelected()) rows.push_back(row);
  }
  return rows;
}

void HistoryForm::CopySelectedRows() {
  QString text;
  for (const int row : SelectedRows()) text += rows_[static_cast<std::size_t>(row)].copy + '\n';
  // Every copied row ends in a line break, so the text is empty only when nothing is selected, and
  // the clipboard then keeps its content.
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void HistoryForm::DeleteSelectedRows() {
  const std::vector<int> rows = SelectedRows();
  if (!rows.empty() && rowsDeleted_) rowsDeleted_(rows);
}

}  // namespace taz

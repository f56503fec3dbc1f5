#include "ui/history_form.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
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

  auto key = [this](const QKeySequence& keys, auto handler) {
    auto* action = new QAction(this);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, handler);
  };
  key(QKeySequence::Copy, [this] { CopySelectedRows(); });
  key(QKeySequence(Qt::Key_Delete), [this] { DeleteSelectedRows(); });
  key(QKeySequence(Qt::Key_Escape), [this] { close(); });
  auto choose = [this] {
    const int row = list_->currentRow();
    if (row >= 0 && rowChosen_) rowChosen_(row);
  };
  key(QKeySequence(Qt::Key_Return), choose);
  key(QKeySequence(Qt::Key_Enter), choose);
  connect(list_, &QListWidget::itemActivated, this, choose);
  connect(delete_, &QPushButton::clicked, this, [this] { DeleteSelectedRows(); });
  connect(clear_, &QPushButton::clicked, this, [this] {
    if (cleared_) cleared_();
  });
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
  const int current = list_->currentRow();
  rows_ = rows;
  list_->clear();
  for (const Row& row : rows_) {
    auto* item = new QListWidgetItem(row.line, list_);
    item->setToolTip(row.tip);
  }
  if (!rows_.empty()) {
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
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void HistoryForm::DeleteSelectedRows() {
  const std::vector<int> rows = SelectedRows();
  if (!rows.empty() && rowsDeleted_) rowsDeleted_(rows);
}

}  // namespace taz

#include "ui/all_units_form.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "app/language.h"
#include "ui/toolkit/accessibility.h"
#include "ui/toolkit/utf8_text.h"
#include "version.h"

namespace taz {
namespace {

struct AllUnitsTexts {
  const char* title;  // after the product name and " - "
  const char* value;
  const char* unit;
  const char* table;
  const char* tableHint;
};

constexpr std::array<AllUnitsTexts, 2> kTexts{{
    {"All units", "Value", "Unit", "all units",
     "Enter: use this unit for the output; Ctrl+C: copy the selected rows"},
    {"全単位", "値", "単位", "全単位",
     "Enter: この単位に換算します。Ctrl+C: 選んだ行をコピーします"},
}};

QTableWidgetItem* ReadOnlyItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

}  // namespace

AllUnitsForm::AllUnitsForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("AllUnitsForm"));
  ExposeAsWindow(*this);
  table_ = new QTableWidget(0, 2, this);
  table_->setObjectName(QStringLiteral("AllUnitsTable"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->setTabKeyNavigation(false);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setStretchLastSection(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(table_);
  resize(360, 420);

  connect(table_, &QTableWidget::cellDoubleClicked, this, [this] { ChooseCurrentRow(); });
  auto shortcut = [this](const QKeySequence& keys, QWidget* where, Qt::ShortcutContext context,
                         auto handler) {
    auto* key = new QShortcut(keys, where);
    key->setContext(context);
    connect(key, &QShortcut::activated, this, handler);
  };
  // The table would take Enter to start editing and Ctrl+C to copy one cell.
  for (const auto enter : {Qt::Key_Return, Qt::Key_Enter}) {
    shortcut(QKeySequence(enter), table_, Qt::WidgetShortcut, [this] { ChooseCurrentRow(); });
  }
  shortcut(QKeySequence::Copy, table_, Qt::WidgetShortcut, [this] { CopySelectedRows(); });
  shortcut(QKeySequence(Qt::Key_Escape), this, Qt::WindowShortcut, [this] { close(); });
  shortcut(QKeySequence(Qt::Key_F1), this, Qt::WindowShortcut, [this] {
    if (helpRequested_) helpRequested_();
  });
  SetLanguage(0);
}

void AllUnitsForm::SetLanguage(int language) {
  const AllUnitsTexts& texts = kTexts[LanguageIndex(language)];
  const QString title = FromUtf8(kProductTitle) + QStringLiteral(" - ") + FromUtf8(texts.title);
  setWindowTitle(title);
  setAccessibleName(title);
  table_->setHorizontalHeaderLabels(
      {QString::fromUtf8(texts.value), QString::fromUtf8(texts.unit)});
  table_->setAccessibleName(QString::fromUtf8(texts.table));
  table_->setAccessibleDescription(QString::fromUtf8(texts.tableHint));
  table_->setToolTip(QString::fromUtf8(texts.tableHint));
}

void AllUnitsForm::SetRows(const std::vector<Row>& rows) {
  const int current = table_->currentRow();
  // One line of text a row, for the font in use.
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const Row& row = rows[static_cast<std::size_t>(r)];
    QTableWidgetItem* value = ReadOnlyItem(row.value);
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setToolTip(row.reason);
    QTableWidgetItem* unit = ReadOnlyItem(row.unit);
    unit->setToolTip(row.reason.isEmpty() ? row.unit : row.reason);
    table_->setItem(r, 0, value);
    table_->setItem(r, 1, unit);
  }
  if (current >= 0 && current < table_->rowCount()) {
    table_->setCurrentCell(current, 0, QItemSelectionModel::NoUpdate);
  }
}

QString AllUnitsForm::SelectedRowsText() const {
  std::vector<int> rows;
  for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
    rows.push_back(index.row());
  }
  std::sort(rows.begin(), rows.end());
  QString text;
  for (int row : rows) {
    text += table_->item(row, 0)->text() + QLatin1Char('\t') + table_->item(row, 1)->text() +
            QLatin1Char('\n');
  }
  return text;
}

void AllUnitsForm::ChooseCurrentRow() {
  const int row = table_->currentRow();
  if (row >= 0 && rowChosen_) rowChosen_(row);
}

void AllUnitsForm::CopySelectedRows() {
  const QString text = SelectedRowsText();
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

}  // namespace taz

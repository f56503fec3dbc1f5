#include "ui/all_units_form.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "app/language.h"
#include "app/texts.h"
#include "ui/toolkit/accessibility.h"
#include "ui/toolkit/announcer.h"
#include "ui/toolkit/utf8_text.h"
#include "version.h"

namespace taz {
namespace {

// What the value column is sized for: a sign, sixteen digits and a point, as
// long as the longest plain number a conversion shows (the precise mode's 15
// digits after a leading "0."); digits take one width in the faces the window
// uses. Longer texts, such as exponent forms, are elided by the table.
constexpr auto kValueColumnSample = "-0.000000000000000";

}  // namespace

// A dialog-type window: the window system keeps it with the window it was
// opened from (X11 marks it transient for that window only so), above it;
// it keeps the buttons of a window of its own.
AllUnitsForm::AllUnitsForm(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("AllUnitsForm"));
  ExposeAsWindow(*this);
  model_ = new AllUnitsModel(this);
  table_ = new QTableView(this);
  table_->setModel(model_);
  table_->setObjectName(QStringLiteral("AllUnitsTable"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->setTabKeyNavigation(false);
  // One line a row: a text too long for its cell shows its start and an
  // ellipsis instead of breaking into lines the row has no room for.
  table_->setWordWrap(false);
  table_->setTextElideMode(Qt::ElideRight);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
  table_->horizontalHeader()->setStretchLastSection(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(table_);
  announcer_ = new Announcer(*this);
  resize(360, 420);
  // A few rows and both columns stay readable however small it is made.
  setMinimumSize(240, 160);

  connect(table_, &QAbstractItemView::doubleClicked, this, [this] { ChooseCurrentRow(); });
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
  const QString title =
      FromUtf8(kProductTitle) + QStringLiteral(" - ") + UiText(TextKey::AllUnitsTitle, language);
  setWindowTitle(title);
  setAccessibleName(title);
  model_->SetCaptions(UiText(TextKey::AllUnitsValue, language),
                      UiText(TextKey::AllUnitsUnit, language));
  table_->setAccessibleName(UiText(TextKey::AllUnitsTable, language));
  table_->setAccessibleDescription(UiText(TextKey::AllUnitsTableHint, language));
  table_->setToolTip(UiText(TextKey::AllUnitsTableHint, language));
  FitValueColumn();
}

void AllUnitsForm::FitValueColumn() {
  // Sized as Qt's table sizes a column to a cell holding the sample (the
  // style's item size and the grid line), and never narrower than its caption.
  QStyleOptionViewItem cell;
  cell.initFrom(table_);
  cell.font = table_->font();
  cell.fontMetrics = table_->fontMetrics();
  cell.features = QStyleOptionViewItem::HasDisplay;
  cell.text = QString::fromLatin1(kValueColumnSample);
  cell.displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
  const int sample =
      table_->style()->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), table_).width() +
      (table_->showGrid() ? 1 : 0);
  QHeaderView& header = *table_->horizontalHeader();
  header.resizeSection(0, std::max(sample, header.sectionSizeHint(0)));
}

void AllUnitsForm::SetRows(int count, RowSource source) {
  // A call made while rows are pending overwrites them; the earlier source is dropped without
  // being asked for a row.
  pendingCount_ = count;
  pendingSource_ = std::move(source);
  rowsPending_ = true;
  if (isVisible() && !isMinimized()) ApplyPendingRows();
}

void AllUnitsForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!isMinimized()) ApplyPendingRows();
}

void AllUnitsForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    FitValueColumn();
  }
  if (event->type() == QEvent::WindowStateChange && isVisible() && !isMinimized()) {
    ApplyPendingRows();
  }
}

void AllUnitsForm::ApplyPendingRows() {
  if (!rowsPending_) return;
  rowsPending_ = false;
  // Taken before Replace, which may remove the current row. With row 12 current, 15 new rows keep
  // it at 12; with 8 the test below fails and the view's own choice stands.
  const int current = table_->currentIndex().row();
  // One line of text a row, for the font in use.
  const int rowHeight = table_->fontMetrics().height() + 6;
  if (table_->verticalHeader()->defaultSectionSize() != rowHeight) {
    table_->verticalHeader()->setDefaultSectionSize(rowHeight);
  }
  model_->Replace(pendingCount_, std::move(pendingSource_));
  // A moved-from function is in an unspecified state; emptying it makes sure that what it captured
  // is released.
  pendingSource_ = nullptr;
  if (current >= 0 && current < model_->rowCount()) {
    // NoUpdate moves the current cell without touching the selection.
    table_->selectionModel()->setCurrentIndex(model_->index(current, 0),
                                              QItemSelectionModel::NoUpdate);
  }
}

void AllUnitsForm::StartAt(int row, const QString& announcement) {
  ApplyPendingRows();
  if (row >= 0 && row < model_->rowCount()) {
    const QModelIndex index = model_->index(row, 0);
    table_->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table_->scrollTo(index);
  }
  pendingAnnouncement_ = announcement;
}

QString AllUnitsForm::LastAnnouncement() const {
  return announcer_->LastAnnouncement();
}

bool AllUnitsForm::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // Said after the reader was told of the window and its focus.
  if (event->type() == QEvent::WindowActivate && !pendingAnnouncement_.isEmpty()) {
    QTimer::singleShot(0, this, [this] {
      if (pendingAnnouncement_.isEmpty()) return;
      announcer_->Announce(pendingAnnouncement_);
      pendingAnnouncement_.clear();
    });
  }
  return handled;
}

QString AllUnitsForm::SelectedRowsText() const {
  std::vector<int> rows;
  for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
    rows.push_back(index.row());
  }
  // The selection model need not list rows from top to bottom: 4 and 1 must come out as 1, 4.
  std::sort(rows.begin(), rows.end());
  QString text;
  for (int row : rows) {
    // Makes rows not shown so far, so copying after Ctrl+A asks the source for each of those.
    const Row& shown = model_->RowAt(row);
    text += shown.value + QLatin1Char('\t') + shown.unit + QLatin1Char('\n');
  }
  return text;
}

void AllUnitsForm::ChooseCurrentRow() {
  const int row = table_->currentIndex().row();
  if (row >= 0 && rowChosen_) rowChosen_(row);
}

void AllUnitsForm::CopySelectedRows() {
  const QString text = SelectedRowsText();
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

}  // namespace taz

// The all-units window: one value shown in every unit of its dimension, a
// row per unit in list order, the value in the first column and the unit's
// name in the second. It shows what it is given and converts nothing
// itself; a row without a value may carry the reason as its tooltip. The
// value column's width follows the font, not the values, so the unit names
// stay in view: a value too long for it shows its start and "…", and is
// whole in its tooltip, in what a screen reader reads and in a copy.
//
// Keys: Enter (or a double-click) chooses the current row, Ctrl+C copies the
// selected rows as "value<TAB>unit name" lines, Ctrl+A selects every row,
// Escape closes the window and F1 asks for its help topic.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "ui/all_units_model.h"

class QTableView;

namespace taz {

class Announcer;

class AllUnitsForm : public QWidget {
  Q_OBJECT

 public:
  using Row = AllUnitsModel::Row;
  using RowSource = AllUnitsModel::RowSource;

  explicit AllUnitsForm(QWidget* parent = nullptr);

  // Title, column captions and accessible names in `language` (1 Japanese).
  void SetLanguage(int language);
  // Replaces the rows by `count` rows, each made by `source` when the table
  // first needs it (to show it, size its column, copy it). The current row
  // stays where it was when it still exists. While the window is hidden or
  // minimised nothing is made: the rows are replaced when it is shown again.
  void SetRows(int count, RowSource source);

  // Starts on `row` (none when -1) and says `announcement` once the window
  // is active: what it lists and the row, each time it is opened.
  void StartAt(int row, const QString& announcement);
  // What the window said last, for tests.
  QString LastAnnouncement() const;

  QTableView& Table() { return *table_; }
  const AllUnitsModel& Rows() const { return *model_; }
  // The selected rows as they are copied: a "value<TAB>unit name" line each,
  // top to bottom.
  QString SelectedRowsText() const;

  void OnRowChosen(std::function<void(int row)> handler) { rowChosen_ = std::move(handler); }
  void OnHelpRequested(std::function<void()> handler) { helpRequested_ = std::move(handler); }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void ApplyPendingRows();
  // Sizes the value column for the font and style in use, whatever values
  // it holds, so that it keeps its width while the values change.
  void FitValueColumn();
  void ChooseCurrentRow();
  void CopySelectedRows();

  AllUnitsModel* model_ = nullptr;
  QTableView* table_ = nullptr;
  // Rows given while the window could not show them.
  bool rowsPending_ = false;
  int pendingCount_ = 0;
  RowSource pendingSource_;
  Announcer* announcer_ = nullptr;
  QString pendingAnnouncement_;
  std::function<void(int)> rowChosen_;
  std::function<void()> helpRequested_;
};

}  // namespace taz

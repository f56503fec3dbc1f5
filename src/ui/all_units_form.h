// The all-units window: one value shown in every unit of its dimension, a
// row per unit in list order, the value in the first column and the unit's
// name in the second. It shows what it is given and converts nothing
// itself; a row without a value may carry the reason as its tooltip.
//
// Keys: Enter (or a double-click) chooses the current row, Ctrl+C copies the
// selected rows as "value<TAB>unit name" lines, Ctrl+A selects every row,
// Escape closes the window and F1 asks for its help topic.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QTableWidget;

namespace taz {

class AllUnitsForm : public QWidget {
  Q_OBJECT

 public:
  struct Row {
    QString value;   // empty when there is none
    QString unit;    // the unit's name in the language in force
    QString reason;  // why a value is missing, or empty
  };

  explicit AllUnitsForm(QWidget* parent = nullptr);

  // Title, column captions and accessible names in `language` (1 Japanese).
  void SetLanguage(int language);
  // Replaces the rows; the current row stays where it was when it still
  // exists.
  void SetRows(const std::vector<Row>& rows);

  QTableWidget& Table() { return *table_; }
  // The selected rows as they are copied: a "value<TAB>unit name" line each,
  // top to bottom.
  QString SelectedRowsText() const;

  void OnRowChosen(std::function<void(int row)> handler) { rowChosen_ = std::move(handler); }
  void OnHelpRequested(std::function<void()> handler) { helpRequested_ = std::move(handler); }

 private:
  void ChooseCurrentRow();
  void CopySelectedRows();

  QTableWidget* table_ = nullptr;
  std::function<void(int)> rowChosen_;
  std::function<void()> helpRequested_;
};

}  // namespace taz

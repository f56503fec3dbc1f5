// The all-units window's table. A refresh reports every row changed; Qt's
// table then repaints all of itself whatever range is reported. This table
// repaints only the cells on screen whose text is not the one drawn there
// before, so a new value redraws the value column and leaves the unit names
// as they are. Everything else (selection, keys, what a screen reader is
// told) is the plain table's.
#pragma once

#include <QTableView>

namespace taz {

class AllUnitsModel;

class AllUnitsTable : public QTableView {
  Q_OBJECT

 public:
  explicit AllUnitsTable(QWidget* parent = nullptr);

  void SetRowsModel(AllUnitsModel* model);

 protected:
  void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                   const QList<int>& roles = QList<int>()) override;

 private:
  AllUnitsModel* rows_ = nullptr;
};

}  // namespace taz

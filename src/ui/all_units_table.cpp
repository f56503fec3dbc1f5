#include "ui/all_units_table.h"

#include <QAccessible>
#include <QRegion>
#include <algorithm>

#include "ui/all_units_model.h"

namespace taz {

AllUnitsTable::AllUnitsTable(QWidget* parent) : QTableView(parent) {}

void AllUnitsTable::SetRowsModel(AllUnitsModel* model) {
  rows_ = model;
  setModel(model);
}

void AllUnitsTable::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                const QList<int>& roles) {
  if (rows_ == nullptr || model() != rows_ || !topLeft.isValid() || !bottomRight.isValid() ||
      topLeft == bottomRight) {
    QTableView::dataChanged(topLeft, bottomRight, roles);
    return;
  }
  // The table has no editors to bring up to date and adjusts no size to its
  // contents, so repainting is all the plain table would do here beside
  // telling a screen reader.
  if (isVisible()) {
    const int top = rowAt(0);
    const int bottom = rowAt(viewport()->height() - 1);
    const int first = std::max(topLeft.row(), top < 0 ? 0 : top);
    const int last = std::min(bottomRight.row(), bottom < 0 ? rows_->rowCount() - 1 : bottom);
    QRegion dirty;
    for (int row = first; row <= last; ++row) {
      for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
        if (rows_->TextChanged(row, column)) dirty += visualRect(rows_->index(row, column));
      }
    }
    if (!dirty.isEmpty()) viewport()->update(dirty);
  }
#if QT_CONFIG(accessibility)
  if (QAccessible::isActive()) {
    QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::DataChanged);
    event.setFirstRow(topLeft.row());
    event.setFirstColumn(topLeft.column());
    event.setLastRow(bottomRight.row());
    event.setLastColumn(bottomRight.column());
    QAccessible::updateAccessibility(&event);
  }
#endif
}

}  // namespace taz

/*
 * Serves table rows lazily from a cache of optional slots that runs parallel to the row numbers.
 * Replace empties the slots and swaps the source, data checks an index and then goes through
 * RowAt, and RowAt fills an empty slot on first use. The cache's size is the row count, so it
 * changes only between the begin and end calls that tell views.
 */
#include "ui/all_units_model.h"

#include <algorithm>

namespace taz {

AllUnitsModel::AllUnitsModel(QObject* parent) : QAbstractTableModel(parent) {}

void AllUnitsModel::Replace(int count, RowSource source) {
  const int old = rowCount();
  if (count < old) {
    // Shrinking comes before the source is swapped, so a view asking during the removal still gets
    // old rows. From 5 rows to 3, rows 3 to 4 go.
    beginRemoveRows({}, count, old - 1);
    rows_.resize(static_cast<std::size_t>(count));
    endRemoveRows();
  }
  source_ = std::move(source);
  const int kept = std::min(old, count);
  rows_.assign(static_cast<std::size_t>(kept), std::nullopt);
  // Skipped when no row is kept, as index(-1, 1) would be invalid.
  if (kept > 0) emit dataChanged(index(0, 0), index(kept - 1, 1));
  if (count > old) {
    beginInsertRows({}, old, count - 1);
    rows_.resize(static_cast<std::size_t>(count));
    endInsertRows();
  }
}

void AllUnitsModel::SetCaptions(const QString& value, const QString& unit) {
  captions_ = {value, unit};
  emit headerDataChanged(Qt::Horizontal, 0, 1);
}

int AllUnitsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int AllUnitsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 2;
}

const AllUnitsModel::Row& AllUnitsModel::RowAt(int row) const {
  // Unchecked access: the caller keeps `row` in range. The returned reference lasts only until the
  // next Replace.
  std::optional<Row>& slot = rows_[static_cast<std::size_t>(row)];
  if (!slot) slot = source_ ? source_(row) : Row{};
  return *slot;
}

QVariant AllUnitsModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const bool valueColumn = index.column() == 0;
  switch (role) {
    case Qt::DisplayRole: {
      const Row& row = RowAt(index.row());
      return valueColumn ? row.value : row.unit;
    }
    case Qt::ToolTipRole: {
      // The whole text, which the cell may show shortened; a missing value's
      // reason.
      const Row& row = RowAt(index.row());
      // A reason takes precedence in both columns.
      if (!row.reason.isEmpty()) return row.reason;
      return valueColumn ? row.value : row.unit;
    }
    case Qt::TextAlignmentRole:
      if (valueColumn) return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
      return {};
    default:
      return {};
  }
}

QVariant AllUnitsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 2) {
    return captions_[static_cast<std::size_t>(section)];
  }
  return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags AllUnitsModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

}  // namespace taz

// The rows of the all-units window as a table model: two columns (the value,
// right-aligned, and the unit's name), each row made by the row source the
// first time a view asks for it, and kept until the rows are replaced. A
// cell's tooltip is its whole text (or why its row has no value), as is what
// a screen reader reads of it.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace taz {

class AllUnitsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  struct Row {
    QString value;   // empty when there is none
    QString unit;    // the unit's name in the language in force
    QString reason;  // why a value is missing, or empty
  };
  using RowSource = std::function<Row(int row)>;

  explicit AllUnitsModel(QObject* parent = nullptr);

  // Replaces the rows by `count` rows made by `source`. Rows that stay are
  // reported changed (the current row and the selection stay with them);
  // rows beyond the old count are inserted, rows beyond the new one removed.
  // Nothing is made here.
  void Replace(int count, RowSource source);
  void SetCaptions(const QString& value, const QString& unit);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Row `row` (0 <= row < rowCount()), made now if it was not yet.
  const Row& RowAt(int row) const;

 private:
  RowSource source_;
  mutable std::vector<std::optional<Row>> rows_;
  std::array<QString, 2> captions_;
};

}  // namespace taz

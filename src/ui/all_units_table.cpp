#include "ui/all_units_table.h"

#include <QAccessible>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>

#include "ui/all_units_model.h"

namespace taz {

void PlainCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  const QWidget* widget = cell.widget;
  QStyle* style = widget != nullptr ? widget->style() : nullptr;
  constexpr auto kOtherFeatures =
      QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
  constexpr auto kOtherStates = QStyle::State_Selected | QStyle::State_HasFocus |
                                QStyle::State_MouseOver | QStyle::State_Editing;
  if (style == nullptr || style->name() != QLatin1String("fusion") ||
      (cell.features & kOtherFeatures) || (cell.state & kOtherStates) ||
      cell.backgroundBrush.style() != Qt::NoBrush || cell.text.contains(QChar::LineSeparator) ||
      cell.text.contains(QLatin1Char('\n'))) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  if (cell.text.isEmpty()) return;  // nothing but the view's background

  // The text's place as the style finds it: the cell less the focus frame's
  // margin on either side, one line aligned in it.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const QRect textRect = cell.rect.adjusted(margin, 0, -margin, 0);
  QTextOption textOption;
  const bool wrap = cell.features & QStyleOptionViewItem::WrapText;
  textOption.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
  textOption.setTextDirection(cell.direction);
  textOption.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
  QTextLayout layout(cell.text, cell.font);
  layout.setTextOption(textOption);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(textRect.width());
  line.setPosition(QPointF(0, 0));
  const qreal height = line.height();
  const bool oneLine =
      line.naturalTextWidth() <= textRect.width() && !layout.createLine().isValid();
  layout.endLayout();
  if (!oneLine) {  // wrapped or elided by the style
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const QRect layoutRect =
      QStyle::alignedRect(cell.direction, cell.displayAlignment,
                          QSize(textRect.width(), static_cast<int>(height)), textRect);

  QPalette::ColorGroup group =
      (cell.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  if (group == QPalette::Normal && !(cell.state & QStyle::State_Active)) group = QPalette::Inactive;
  painter->save();
  painter->setClipRegion(painter->hasClipping() ? (painter->clipRegion() & cell.rect)
                                                : QRegion(cell.rect));
  painter->setPen(cell.palette.color(group, QPalette::Text));
  layout.draw(painter, layoutRect.topLeft());
  painter->restore();
}

AllUnitsTable::AllUnitsTable(QWidget* parent) : QTableView(parent) {
  setItemDelegate(new PlainCellDelegate(this));
}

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

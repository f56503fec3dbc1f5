#include "ui/all_units_table.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QHeaderView>
#include <QHideEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QTextLayout>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <memory>

#include "ui/all_units_model.h"

namespace taz {

namespace {

// What initStyleOption gives a cell of the all-units model, read from its
// row at once instead of asking the model role by role: the model gives a
// cell its text and the value column its alignment, nothing else (no font,
// colours, decoration or check). A text with a line break is left to
// initStyleOption, which turns the breaks into line separators.
bool FillFromRows(QStyleOptionViewItem* cell, const QModelIndex& index) {
  const auto* rows = qobject_cast<const AllUnitsModel*>(index.model());
  if (rows == nullptr || !index.isValid()) return false;
  const AllUnitsModel::Row& row = rows->RowAt(index.row());
  const bool valueColumn = index.column() == 0;
  const QString& text = valueColumn ? row.value : row.unit;
  if (text.contains(QLatin1Char('\n'))) return false;
  cell->index = index;
  if (valueColumn) cell->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
  cell->features |= QStyleOptionViewItem::HasDisplay;
  cell->text = text;
  cell->backgroundBrush = QBrush();
  return true;
}

}  // namespace

void PlainCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  if (!FillFromRows(&cell, index)) initStyleOption(&cell, index);
  const QWidget* widget = cell.widget;
  QStyle* style = widget != nullptr ? widget->style() : nullptr;
  constexpr auto kOtherFeatures =
      QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
  constexpr auto kOtherStates =
      QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver;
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
  const bool wrap = cell.features & QStyleOptionViewItem::WrapText;
  const QTextOption::WrapMode wrapMode = wrap ? QTextOption::WordWrap : QTextOption::ManualWrap;
  const Qt::Alignment alignment = QStyle::visualAlignment(cell.direction, cell.displayAlignment);
  // The text, font, width and these options are all the layout depends on.
  const std::pair<QString, int> key(cell.text, textRect.width());
  auto found = laidOut_.find(key);
  if (found == laidOut_.end() || found->font != cell.font || found->wrap != wrapMode ||
      found->direction != cell.direction || found->alignment != alignment) {
    constexpr qsizetype kMostKept = 256;  // with their pixels, a few MB at most
    if (found == laidOut_.end() && laidOut_.size() >= kMostKept) laidOut_.clear();
    QTextOption textOption;
    textOption.setWrapMode(wrapMode);
    textOption.setTextDirection(cell.direction);
    textOption.setAlignment(alignment);
    auto layout = std::make_unique<QTextLayout>(cell.text, cell.font);
    layout->setTextOption(textOption);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(textRect.width());
    line.setPosition(QPointF(0, 0));
    const qreal lineHeight = line.height();
    const bool fits =
        line.naturalTextWidth() <= textRect.width() && !layout->createLine().isValid();
    layout->endLayout();
    found = laidOut_.insert(key, LaidOut{cell.font, wrapMode, cell.direction, alignment,
                                         layout->glyphRuns(), lineHeight, fits});
  }
  const qreal height = found->height;
  if (!found->oneLine) {  // wrapped or elided by the style
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const QRect layoutRect =
      QStyle::alignedRect(cell.direction, cell.displayAlignment,
                          QSize(textRect.width(), static_cast<int>(height)), textRect);

  QPalette::ColorGroup group =
      (cell.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  if (group == QPalette::Normal && !(cell.state & QStyle::State_Active)) group = QPalette::Inactive;
  const QColor textColor = cell.palette.color(group, QPalette::Text);

  // Where the cell lies on an image of one pixel a unit, over the view's
  // plain background, the cell is kept as it is drawn there: the glyphs are
  // drawn once on that background, in the image's format and at the same
  // place within a pixel, and copied on the next paint.
  const QImage* target = nullptr;
  QColor background;
  if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
    const QWidget* viewport = view->viewport();
    const QBrush& brush = viewport->palette().brush(viewport->backgroundRole());
    const QPaintDevice* device =
        painter->paintEngine() != nullptr ? painter->paintEngine()->paintDevice() : nullptr;
    const QTransform& transform = painter->worldTransform();
    if (viewport->autoFillBackground() && brush.style() == Qt::SolidPattern &&
        brush.color().alpha() == 255 && device != nullptr &&
        device->devType() == QInternal::Image && device->devicePixelRatioF() == 1.0 &&
        painter->opacity() == 1.0 &&
        painter->compositionMode() == QPainter::CompositionMode_SourceOver &&
        transform.type() <= QTransform::TxTranslate &&
        transform.dx() == std::floor(transform.dx()) &&
        transform.dy() == std::floor(transform.dy())) {
      target = static_cast<const QImage*>(device);
      background = brush.color();
    }
  }
  if (target == nullptr) {
    painter->save();
    painter->setClipRect(cell.rect, Qt::IntersectClip);
    painter->setPen(textColor);
    for (const QGlyphRun& run : found->glyphs) painter->drawGlyphRun(layoutRect.topLeft(), run);
    painter->restore();
    return;
  }
  const QRgb backgroundRgb = background.rgba();
  const QRgb textRgb = textColor.rgba();
  if (found->image.size() != cell.rect.size() || found->image.format() != target->format() ||
      found->imageBackground != backgroundRgb || found->imageText != textRgb ||
      found->imageAt != layoutRect.topLeft() - cell.rect.topLeft() ||
      found->imageHints != painter->renderHints()) {
    found->image = QImage(cell.rect.size(), target->format());
    found->image.fill(background);
    found->imageBackground = backgroundRgb;
    found->imageText = textRgb;
    found->imageAt = layoutRect.topLeft() - cell.rect.topLeft();
    found->imageHints = painter->renderHints();
    QPainter onImage(&found->image);
    onImage.setRenderHints(painter->renderHints());
    onImage.setPen(textColor);
    for (const QGlyphRun& run : found->glyphs) onImage.drawGlyphRun(found->imageAt, run);
  }
  painter->drawImage(cell.rect.topLeft(), found->image);
}

AllUnitsTable::AllUnitsTable(QWidget* parent) : QTableView(parent) {
  setItemDelegate(new PlainCellDelegate(this));
  setGridStyle(Qt::NoPen);
}

// The lines Qt's table draws: in each part of the region, under each row
// and right of each column on it, as far as the rows and columns go.
void AllUnitsTable::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  if (!showGrid() || gridStyle() != Qt::NoPen || model() == nullptr) return;
  QHeaderView& rows = *verticalHeader();
  QHeaderView& columns = *horizontalHeader();
  if (rows.count() == 0 || columns.count() == 0) return;
  const bool rightToLeft = isRightToLeft();
  const int lastY = rows.length() - rows.offset() - 1;
  const int lastX = columns.length() - columns.offset() - (rightToLeft ? 0 : 1);
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QColor color = QColor::fromRgba(
      static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
  // Filled together: one call for all the lines of the region.
  QVarLengthArray<QRect, 64> lines;
  for (QRect area : event->region()) {
    area.setBottom(std::min(area.bottom(), lastY));
    if (rightToLeft) {
      area.setLeft(std::max(area.left(), viewport()->width() - lastX));
    } else {
      area.setRight(std::min(area.right(), lastX));
    }
    if (!area.isValid()) continue;
    int left = columns.visualIndexAt(area.left());
    int right = columns.visualIndexAt(area.right());
    if (rightToLeft) std::swap(left, right);
    if (left == -1) left = 0;
    if (right == -1) right = columns.count() - 1;
    int bottom = rows.visualIndexAt(area.bottom());
    if (bottom == -1) bottom = rows.count() - 1;
    const int top = rows.visualIndexAt(area.top());
    if (top == -1 || top > bottom) continue;
    while (bottom > top && rows.isSectionHidden(rows.logicalIndex(bottom))) --bottom;
    for (int visual = top; visual <= bottom; ++visual) {
      const int row = rows.logicalIndex(visual);
      if (rows.isSectionHidden(row)) continue;
      const int y = rowViewportPosition(row) + rowHeight(row) - 1;
      lines.append(QRect(area.left(), y, area.width(), 1));
    }
    for (int visual = left; visual <= right; ++visual) {
      const int column = columns.logicalIndex(visual);
      if (columns.isSectionHidden(column)) continue;
      int x = columnViewportPosition(column);
      if (!rightToLeft) x += columnWidth(column) - 1;
      lines.append(QRect(x, area.top(), 1, area.height()));
    }
  }
  if (lines.isEmpty()) return;
  QPainter painter(viewport());
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  painter.drawRects(lines.constData(), static_cast<int>(lines.size()));
}

int AllUnitsTable::sizeHintForColumn(int column) const {
  const int count = rows_ != nullptr ? rows_->rowCount() : 0;
  const int precision = horizontalHeader()->resizeContentsPrecision();
  if (model() != rows_ || rows_ == nullptr || column != 0 || count == 0 ||
      (precision != -1 && count > precision) || itemDelegateForColumn(column) != nullptr) {
    return QTableView::sizeHintForColumn(column);
  }
  ensurePolished();
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  if (option.font != valueWidthsFont_ || style() != valueWidthsStyle_) {
    valueWidths_.clear();
    valueColumnWidth_ = 0;
    valueWidthsFont_ = option.font;
    valueWidthsStyle_ = style();
  }
  constexpr qsizetype kMostKept = 1000;
  if (valueWidths_.size() > kMostKept) valueWidths_.clear();
  // A value cell's size depends on its text alone: the model gives the
  // column one alignment and no font, decoration or check of its own.
  const QHeaderView& rows = *verticalHeader();
  int hint = 0;
  for (int row = 0; row < count; ++row) {
    if (rows.isSectionHidden(row)) continue;
    const QString& text = rows_->RowAt(row).value;
    auto width = valueWidths_.constFind(text);
    if (width == valueWidths_.constEnd()) {
      const QModelIndex index = rows_->index(row, column);
      width =
          valueWidths_.insert(text, itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    hint = std::max(hint, *width);
  }
  valueColumnWidth_ = std::max(valueColumnWidth_, showGrid() ? hint + 1 : hint);
  return valueColumnWidth_;
}

void AllUnitsTable::rowsInserted(const QModelIndex& parent, int start, int end) {
  valueColumnWidth_ = 0;
  QTableView::rowsInserted(parent, start, end);
  // The header sizes a column to its contents on a change of the rows it
  // had, not on rows added after it (a dimension of more units).
  if (isVisible()) FitValueColumn();
}

void AllUnitsTable::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
  valueColumnWidth_ = 0;
  QTableView::rowsAboutToBeRemoved(parent, start, end);
}

// Shown again, or in another font, the table is sized for the rows it had
// before it is given the rows of now: those start afresh too.
void AllUnitsTable::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    valueColumnWidth_ = 0;
    freshWidthOnNextRows_ = true;
  }
  QTableView::changeEvent(event);
}

void AllUnitsTable::hideEvent(QHideEvent* event) {
  valueColumnWidth_ = 0;
  freshWidthOnNextRows_ = true;
  QTableView::hideEvent(event);
}

void AllUnitsTable::SetRowsModel(AllUnitsModel* model) {
  rows_ = model;
  setModel(model);
  // The header shows no cell's data: on a change of it, it only sizes its
  // sections to their contents again and repaints itself, whether any width
  // changed or not. The table tells it when the value column's width does
  // (dataChanged below).
  if (model != nullptr) {
    QObject::disconnect(model, &QAbstractItemModel::dataChanged, horizontalHeader(), nullptr);
  }
  fittedHint_ = -1;
}

// Sizes the header's sections to their contents again when the value
// column's width is not the one they were last sized for.
void AllUnitsTable::FitValueColumn() {
  QHeaderView& header = *horizontalHeader();
  if (header.count() == 0 || header.sectionResizeMode(0) != QHeaderView::ResizeToContents) return;
  const int hint = sizeHintForColumn(0);
  if (hint == fittedHint_ && header.sectionSize(0) == fittedSection_) return;
  QMetaObject::invokeMethod(&header, "resizeSections");
  fittedHint_ = hint;
  fittedSection_ = header.sectionSize(0);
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
  if (freshWidthOnNextRows_) {
    freshWidthOnNextRows_ = false;
    valueColumnWidth_ = 0;
  } else if (bottomRight.column() >= 1) {
    for (int row = topLeft.row(); row <= bottomRight.row() && valueColumnWidth_ != 0; ++row) {
      if (rows_->TextChanged(row, 1)) valueColumnWidth_ = 0;
    }
  }
  FitValueColumn();
  if (isVisible()) {
    const int top = rowAt(0);
    const int bottom = rowAt(viewport()->height() - 1);
    const int first = std::max(topLeft.row(), top < 0 ? 0 : top);
    const int last = std::min(bottomRight.row(), bottom < 0 ? rows_->rowCount() - 1 : bottom);
    // Each run of changed cells down a column is one rectangle, the grid's
    // lines between them included, so the table paints the run in one pass.
    QRegion dirty;
    for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
      for (int row = first; row <= last; ++row) {
        if (!rows_->TextChanged(row, column)) continue;
        int end = row;
        while (end < last && rows_->TextChanged(end + 1, column)) ++end;
        dirty += visualRect(rows_->index(row, column)) | visualRect(rows_->index(end, column));
        row = end;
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

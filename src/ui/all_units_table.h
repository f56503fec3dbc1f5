// The all-units window's table. A refresh reports every row changed; Qt's
// table then repaints all of itself whatever range is reported. This table
// repaints only the cells on screen whose text is not the one drawn there
// before, so a new value redraws the value column and leaves the unit names
// as they are. Its cells are drawn by PlainCellDelegate, and its grid as
// filled one-pixel rectangles where Qt strokes each line as a path (the
// table's own grid is switched off with a NoPen grid style, which keeps the
// cells' places; set a grid style of a pen and the table draws its own grid
// again). The header is not told of data changes (it would size its
// sections and repaint itself each time): the table has it size them when
// the value column's width changes. Everything else (selection, keys, what a
// screen reader is told) is the plain table's.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextOption>

namespace taz {

class AllUnitsModel;

// Draws a cell that is nothing but one line of text that fits, neither
// selected, current nor under the mouse, the way the Fusion style draws it,
// without the style's general item layout (which lays the text out three
// times and elides it); every other cell, and every cell in another style,
// is drawn by the style as usual. The pixels are the same. The glyphs of
// the texts laid out are kept for the next paint (a value typed and taken
// back shows the same numbers again), a few hundred texts at most, and so
// are a cell's pixels where it is drawn on the window over the view's plain
// background.
class PlainCellDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  struct LaidOut {
    QFont font;
    QTextOption::WrapMode wrap;
    Qt::LayoutDirection direction;
    Qt::Alignment alignment;
    QList<QGlyphRun> glyphs;
    qreal height;
    bool oneLine;
    // The cell as drawn: its background, the text's colour, where the
    // glyphs lie in it and the painter's hints it was drawn with.
    QImage image;
    QRgb imageBackground = 0;
    QRgb imageText = 0;
    QPoint imageAt;
    QPainter::RenderHints imageHints;
  };
  // Keyed by the text and the width it was laid out in.
  mutable QHash<std::pair<QString, int>, LaidOut> laidOut_;
};

class AllUnitsTable : public QTableView {
  Q_OBJECT

 public:
  explicit AllUnitsTable(QWidget* parent = nullptr);

  void SetRowsModel(AllUnitsModel* model);

  // What Qt's table gives, every row asked (as the header's size-to-contents
  // does up to its precision), with the value column's widths kept per text
  // for the font and style in use: a refresh lays out only the values not
  // seen before. The value column does not narrow while the table shows the
  // same units and stays on screen, so a new value leaves the unit names
  // where they are; it takes the width of its values again when the unit
  // names change (another dimension or language), rows come or go, the font
  // or style changes, or the window is shown again.
  int sizeHintForColumn(int column) const override;

 protected:
  void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                   const QList<int>& roles = QList<int>()) override;
  void paintEvent(QPaintEvent* event) override;
  void rowsInserted(const QModelIndex& parent, int start, int end) override;
  void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
  void changeEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void FitValueColumn();

  AllUnitsModel* rows_ = nullptr;
  mutable QHash<QString, int> valueWidths_;
  mutable QFont valueWidthsFont_;
  mutable const QStyle* valueWidthsStyle_ = nullptr;
  // The widest the value column was made since the units shown last changed.
  mutable int valueColumnWidth_ = 0;
  bool freshWidthOnNextRows_ = false;
  // The value column's width, and the header's section, when the table last
  // had the header size its sections (-1: never).
  int fittedHint_ = -1;
  int fittedSection_ = -1;
};

}  // namespace taz

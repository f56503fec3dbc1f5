/*
 * Paints a widget's outline as four filled bars, one along each edge, and lets mouse events
 * through to what lies beneath.
 */
#include "ui/windows/frame_shape.h"

#include <QPainter>

namespace taz::windows {

FrameShape::FrameShape(QColor colour, int borderWidth, QWidget* parent)
    : QWidget(parent), colour_(colour), borderWidth_(borderWidth) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
}

void FrameShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect r = rect();
  const int w = borderWidth_;
  painter.fillRect(QRect(r.left(), r.top(), r.width(), w), colour_);
  // bottom() is the last row inside the rectangle: with height 10 and width 2, 9 - 2 + 1 starts
  // the bar at row 8.
  painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), colour_);
  painter.fillRect(QRect(r.left(), r.top(), w, r.height()), colour_);
  painter.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), colour_);
}

}  // namespace taz::windows

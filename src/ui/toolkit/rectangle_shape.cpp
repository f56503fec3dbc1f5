/*
 * Paints just the outline along the widget's own edge, looking the colour up at each paint.
 */
#include "ui/toolkit/rectangle_shape.h"

#include <QPainter>

namespace taz {

RectangleShape::RectangleShape(QPalette::ColorRole border, QWidget* parent)
    : QWidget(parent), border_(border) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void RectangleShape::paintEvent(QPaintEvent*) {
  if (width() < 1 || height() < 1) return;
  QPainter painter(this);
  painter.setPen(QPen(BorderColor(), 1));
  painter.setBrush(Qt::NoBrush);
  // A one-pixel pen covers one pixel more than the size given: width 10 passes 9.
  painter.drawRect(0, 0, width() - 1, height() - 1);
}

}  // namespace taz

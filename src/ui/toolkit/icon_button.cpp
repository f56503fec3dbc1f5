/*
 * Draws the button in layers: the style's bevel, then the picture, then the focus frame.
 */
#include "ui/toolkit/icon_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace taz {

IconButton::IconButton(QWidget* parent) : QPushButton(parent) {}

void IconButton::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void IconButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Caption and icon are emptied so the style draws and measures nothing but the bevel.
  option.text.clear();
  option.icon = QIcon();
  painter.drawControl(QStyle::CE_PushButtonBevel, option);
  if (picture_.isNull()) return;

  const qreal ratio = picture_.devicePixelRatio();
  // Pixmap sizes count device pixels: 64 x 64 at ratio 2 covers 32 x 32 here.
  const QSize size = (QSizeF(picture_.size()) / ratio).toSize();
  // Goes negative for a larger picture: 32 wide on a 24 wide button starts at -4, losing 4 on each
  // side.
  QPoint topLeft((width() - size.width()) / 2, (height() - size.height()) / 2);
  if (isDown() || isChecked()) {
    topLeft += QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                      style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
  }
  painter.setClipRect(rect().adjusted(2, 2, -2, -2));
  painter.drawPixmap(topLeft, picture_);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(3, 3, -3, -3);
    painter.setClipping(false);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

}  // namespace taz

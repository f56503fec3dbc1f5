#include "ui/windows/image_control.h"

#include <QMouseEvent>

namespace taz::windows {

ImageControl::ImageControl(const QString& resource, QWidget* parent, bool stretch)
    : QLabel(parent) {
  const QPixmap picture(resource);
  setPixmap(picture);
  setScaledContents(stretch);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setContentsMargins(0, 0, 0, 0);
  resize(picture.size());
}

void ImageControl::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    emit doubleClicked();
    event->accept();
    return;
  }
  QLabel::mouseDoubleClickEvent(event);
}

}  // namespace taz::windows

/*
 * Holds the picture's path until the first show event loads it, and turns left double-clicks into
 * a signal.
 */
#include "ui/windows/image_control.h"

#include <QMouseEvent>

#include "ui/windows/artwork.h"

namespace taz::windows {

ImageControl::ImageControl(const QString& resource, QRect geometry, QWidget* parent, bool stretch)
    : QLabel(parent), resource_(resource) {
  setScaledContents(stretch);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setContentsMargins(0, 0, 0, 0);
  setGeometry(geometry);
}

void ImageControl::showEvent(QShowEvent* event) {
  if (!resource_.isEmpty()) {
    setPixmap(art::Picture(resource_));
    // The empty path marks the picture as loaded, so later show events do not read it again.
    resource_.clear();
  }
  QLabel::showEvent(event);
}

void ImageControl::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    emit doubleClicked();
    event->accept();
    return;
  }
  // Double-clicks of other buttons keep QLabel's own handling.
  QLabel::mouseDoubleClickEvent(event);
}

}  // namespace taz::windows

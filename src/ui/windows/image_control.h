// The image control of the splash and version windows: a picture at a given
// place, drawn at its own size or stretched to the control's size, that
// reports double-clicks.
#pragma once

#include <QLabel>
#include <QPixmap>

namespace taz::windows {

class ImageControl : public QLabel {
  Q_OBJECT
 public:
  ImageControl(const QString& resource, QWidget* parent, bool stretch = false);

 signals:
  void doubleClicked();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace taz::windows

// The image control of the splash and version windows: a picture at a given
// place, drawn at its own size or stretched to the control's size, that
// reports double-clicks. The picture is read when the control is first
// shown, so hidden pictures cost nothing while a window comes up.
#pragma once

#include <QLabel>
#include <QPixmap>

namespace taz::windows {

class ImageControl : public QLabel {
  Q_OBJECT
 public:
  // Starts at `geometry` (pixels, in the parent).
  ImageControl(const QString& resource, QRect geometry, QWidget* parent, bool stretch = false);

 signals:
  void doubleClicked();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QString resource_;
};

}  // namespace taz::windows

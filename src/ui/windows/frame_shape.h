// A rectangle outline control: a border of a given colour and width drawn
// inside the control's rectangle, no fill.
#pragma once

#include <QColor>
#include <QWidget>

namespace taz::windows {

class FrameShape : public QWidget {
  Q_OBJECT
 public:
  FrameShape(QColor colour, int borderWidth, QWidget* parent);
  QColor colour() const { return colour_; }
  int borderWidth() const { return borderWidth_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
  int borderWidth_;
};

}  // namespace taz::windows

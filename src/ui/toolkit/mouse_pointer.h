// The mouse pointer of one window: default or hourglass, over the window and
// all its controls (a text box's own I-beam included). It is the window's
// own pointer, not the application-wide override cursor, so message boxes
// and other windows keep their usual pointer meanwhile.
#pragma once

#include <QWidget>

namespace taz {

enum class MousePointer { kDefault = 0, kHourglass = 11 };

void SetMousePointer(QWidget& window, MousePointer pointer);
MousePointer MousePointerOf(const QWidget& window);

// Shows the hourglass on `window` for its lifetime and restores the pointer
// it found when it ends, also when a failure unwinds through it; inside an
// outer BusyPointer the hourglass stays until the outer one ends.
class BusyPointer {
 public:
  explicit BusyPointer(QWidget& window);
  ~BusyPointer();
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  QWidget& window_;
  MousePointer previous_;
};

}  // namespace taz

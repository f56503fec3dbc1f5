/*
 * Shows the hourglass over a window and its child controls, then puts each control's own pointer
 * back. The state lives in dynamic properties on the widgets, so no table of them is kept.
 */
#include "ui/toolkit/mouse_pointer.h"

#include <QCursor>
#include <QVariant>

namespace taz {
namespace {

constexpr const char* kBusyProperty = "tazBusy";
// A control's own pointer (a text box's I-beam), kept while it shows the
// hourglass. Controls without one show the window's pointer anyway.
constexpr const char* kOwnCursorProperty = "tazOwnCursor";

}  // namespace

void SetMousePointer(QWidget& window, MousePointer pointer) {
  // Also protects the saved pointers: a second hourglass pass would store the wait cursor as a
  // control's own.
  if (pointer == MousePointerOf(window)) return;
  const bool busy = pointer == MousePointer::kHourglass;
  window.setProperty(kBusyProperty, busy);
  const QList<QWidget*> controls = window.findChildren<QWidget*>();
  for (QWidget* control : controls) {
    if (control->isWindow()) continue;
    if (busy) {
      if (!control->testAttribute(Qt::WA_SetCursor)) continue;
      control->setProperty(kOwnCursorProperty, QVariant::fromValue(control->cursor()));
      control->setCursor(Qt::WaitCursor);
    } else {
      const QVariant own = control->property(kOwnCursorProperty);
      if (!own.isValid()) continue;
      control->setCursor(own.value<QCursor>());
      // An invalid QVariant removes the property, so a later pass skips this control unless it is
      // saved anew.
      control->setProperty(kOwnCursorProperty, QVariant());
    }
  }
  if (busy) {
    window.setCursor(Qt::WaitCursor);
  } else {
    window.unsetCursor();
  }
}

MousePointer MousePointerOf(const QWidget& window) {
  return window.property(kBusyProperty).toBool() ? MousePointer::kHourglass
                                                 : MousePointer::kDefault;
}

// The earlier pointer is read before the change, so these nest: an inner one restores the
// hourglass, the outermost the default.
BusyPointer::BusyPointer(QWidget& window) : window_(window), previous_(MousePointerOf(window)) {
  SetMousePointer(window_, MousePointer::kHourglass);
}

BusyPointer::~BusyPointer() {
  SetMousePointer(window_, previous_);
}

}  // namespace taz

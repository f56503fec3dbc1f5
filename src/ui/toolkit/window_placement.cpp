#include "ui/toolkit/window_placement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace taz {
namespace {

QMargins FrameOf(const QWidget& window) {
  const QRect outer = window.frameGeometry();
  const QRect client = window.geometry();
  return QMargins(client.left() - outer.left(), client.top() - outer.top(),
                  outer.right() - client.right(), outer.bottom() - client.bottom());
}

// The outer size `window` will have once shown: its own frame when the
// window system has framed it, else the frame of the window it opens from.
QSize OuterSize(const QWidget& window, const QWidget& owner) {
  QMargins frame = FrameOf(window);
  if (frame.isNull()) frame = FrameOf(owner);
  return window.size().grownBy(frame);
}

int KeptInside(int start, int length, int areaStart, int areaLength) {
  if (length >= areaLength) return areaStart;
  return std::clamp(start, areaStart, areaStart + areaLength - length);
}

QScreen* ScreenOf(const QWidget& window) {
  QScreen* screen = window.screen();
  return screen ? screen : QGuiApplication::primaryScreen();
}

// Moves `window` to the outer rectangle `place` on `screen`.
void MoveTo(QWidget& window, const QRect& place, QScreen* screen) {
  if (screen && window.screen() != screen) window.setScreen(screen);
  window.move(place.topLeft());  // a window's position is its frame's
}

// `preferred` moved into `area` as far as needed; where it is wider or
// taller than `area`, its left or top edge is `area`'s.
QRect KeptInside(const QRect& preferred, const QRect& area) {
  return QRect(KeptInside(preferred.left(), preferred.width(), area.left(), area.width()),
               KeptInside(preferred.top(), preferred.height(), area.top(), area.height()),
               preferred.width(), preferred.height());
}

// Beside `owner`, an outer rectangle: to its right, else to its left, else
// centred over it; kept inside `area`.
QRect BesidePlace(const QSize& size, const QRect& owner, const QRect& area) {
  QRect place(QPoint(owner.right() + 1, owner.top()), size);
  if (place.right() > area.right()) {
    place.moveLeft(owner.left() - size.width());
    if (place.left() < area.left()) place.moveCenter(owner.center());
  }
  return KeptInside(place, area);
}

}  // namespace

void PlaceBeside(QWidget& window, const QWidget& owner) {
  const QWidget& main = *owner.window();
  QScreen* screen = ScreenOf(main);
  if (!screen) return;
  MoveTo(window,
         BesidePlace(OuterSize(window, main), main.frameGeometry(), screen->availableGeometry()),
         screen);
}

void CentreOver(QWidget& window, const QWidget& owner) {
  const QWidget& main = *owner.window();
  QScreen* screen = ScreenOf(main);
  if (!screen) return;
  QRect place(QPoint(), OuterSize(window, main));
  place.moveCenter(main.frameGeometry().center());
  MoveTo(window, KeptInside(place, screen->availableGeometry()), screen);
}

}  // namespace taz

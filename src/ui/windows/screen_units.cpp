/*
 * Turns twip rectangles into pixels and centres a window on the full area of its screen, falling
 * back to the primary screen.
 */
#include "ui/windows/screen_units.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace taz::windows {
namespace {

QScreen* PrimaryScreen() {
  return QGuiApplication::primaryScreen();
}

}  // namespace

QRect PixelRect(float left, float top, float width, float height) {
  return QRect(PixelsX(left), PixelsY(top), PixelsX(width), PixelsY(height));
}

void CentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : PrimaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const float tx = TwipsPerPixelX();
  const float ty = TwipsPerPixelY();
  // The outer size, frame included where the window system has told it.
  const QSize outer = window.frameGeometry().size();
  const float left =
      (static_cast<float>(area.width()) * tx - static_cast<float>(outer.width()) * tx) / 2;
  const float top =
      (static_cast<float>(area.height()) * ty - static_cast<float>(outer.height()) * ty) / 2;
  // A 337 pixel window on a 1920 pixel screen at 15 twips gives (28800 - 5055) / 2 = 11872.5
  // twips, or 791.5 pixels, rounded to 792. The area's corner is added because a screen need not
  // start at 0.
  window.move(area.left() + static_cast<int>(std::lround(left / tx)),
              area.top() + static_cast<int>(std::lround(top / ty)));
}

}  // namespace taz::windows

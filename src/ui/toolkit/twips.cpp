/*
 * Converts by the primary screen's logical resolution, looked up anew on each call, so no factor
 * goes stale. Without a screen the factors are 15 and the screen sizes 0.
 */
#include "ui/toolkit/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace taz {
namespace {

float TwipsPerPixel(qreal dotsPerInch) {
  // 120 dots per inch give 12; a resolution of 0 must not be divided by.
  return dotsPerInch > 0 ? kTwipsPerInch / static_cast<float>(dotsPerInch) : 15.0f;
}

const QScreen* Screen() {
  return QGuiApplication::primaryScreen();
}

}  // namespace

float TwipsPerPixelX() {
  const QScreen* screen = Screen();
  return screen ? TwipsPerPixel(screen->logicalDotsPerInchX()) : 15.0f;
}

float TwipsPerPixelY() {
  const QScreen* screen = Screen();
  return screen ? TwipsPerPixel(screen->logicalDotsPerInchY()) : 15.0f;
}

float ScreenWidthTwips() {
  const QScreen* screen = Screen();
  return screen ? static_cast<float>(screen->geometry().width()) * TwipsPerPixelX() : 0;
}

float ScreenHeightTwips() {
  const QScreen* screen = Screen();
  return screen ? static_cast<float>(screen->geometry().height()) * TwipsPerPixelY() : 0;
}

int PixelsX(float twips) {
  // Halves round away from zero: at 15 twips per pixel, 22.5 gives 2.
  return static_cast<int>(std::lround(twips / TwipsPerPixelX()));
}
int PixelsY(float twips) {
  return static_cast<int>(std::lround(twips / TwipsPerPixelY()));
}

}  // namespace taz

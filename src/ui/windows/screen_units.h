// Twips (1/1440 inch) and pixels for the splash and version windows: a
// window's own size and position are stated in twips, everything inside it in
// pixels, converted with the screen's twips per pixel (15 at 96 dots per inch).
#pragma once

#include <QRect>

class QWidget;

#include "ui/toolkit/twips.h"

namespace taz::windows {

// The toolkit's twips per pixel and its twips to whole pixels (rounded to
// the nearest).
using taz::PixelsX;
using taz::PixelsY;
using taz::TwipsPerPixelX;
using taz::TwipsPerPixelY;
// A design rectangle (left, top, width, height in twips) in pixels.
QRect PixelRect(float left, float top, float width, float height);

// Places the top-level `window` in the middle of its screen, as
// ((screen size - window size) / 2) computed in twips.
void CentreOnScreen(QWidget& window);

}  // namespace taz::windows

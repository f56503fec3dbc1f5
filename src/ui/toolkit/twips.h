// The screen in twips (1440 per inch). Twips per pixel come from the
// screen's logical resolution: 15 at 96 dots per inch.
#pragma once

namespace taz {

inline constexpr float kTwipsPerInch = 1440;

float TwipsPerPixelX();
float TwipsPerPixelY();
float ScreenWidthTwips();
float ScreenHeightTwips();

// Whole pixels for a length or position in twips, rounded to the nearest.
int PixelsX(float twips);
int PixelsY(float twips);

}  // namespace taz

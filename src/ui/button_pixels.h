// The main window's button pictures, decoded at build time.
#pragma once

#include <array>

#include "ui/picture_pixels.h"

namespace taz {

extern const std::array<PicturePixels, 2> kButtonPictures;  // button_swap, button_all_units

}  // namespace taz

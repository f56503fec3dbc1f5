// The splash window's pictures, decoded at build time.
#pragma once

#include <array>

#include "ui/picture_pixels.h"

namespace taz::art {

extern const std::array<PicturePixels, 7> kArtPictures;

}  // namespace taz::art

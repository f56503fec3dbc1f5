// Pictures decoded when the program is built (icon_pixels writes their
// tables from the PNGs that stay the resources' pictures): reading a PNG at
// start-up would make Qt's image reader load every image-format plug-in
// before the first picture.
#pragma once

#include <QPixmap>
#include <cstdint>
#include <string_view>

namespace taz {

struct PicturePixels {
  std::string_view name;  // the PNG's file name without ".png"
  int width;
  int height;
  bool alpha;                   // ARGB32 pixels, else RGB32
  const std::uint32_t* pixels;  // width * height values, row by row
};

QPixmap PixmapOf(const PicturePixels& picture);

}  // namespace taz

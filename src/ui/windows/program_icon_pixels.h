// The program icon's pictures, decoded at build time (icon_pixels writes
// the definition from the PNGs): ARGB32 pixels, row by row, in the order the
// icon takes them.
#pragma once

#include <array>
#include <cstdint>

namespace taz::art {

struct IconPicture {
  int size;                     // width and height, pixels
  const std::uint32_t* pixels;  // size * size values
};

extern const std::array<IconPicture, 6> kProgramIconPictures;

}  // namespace taz::art

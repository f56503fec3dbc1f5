/*
 * Turns a built-in table of 32-bit pixels into a pixmap without decoding.
 */
#include "ui/picture_pixels.h"

#include <QImage>

namespace taz {

QPixmap PixmapOf(const PicturePixels& picture) {
  // Rows carry no padding: 16 pixels make 64 bytes.
  return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.width,
                                   picture.height, picture.width * 4,
                                   picture.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32));
}

}  // namespace taz

#include "ui/icons.h"

#include "ui/button_pixels.h"
#include "ui/drawing/button_faces.h"

namespace taz {

QPixmap VersionIcon() {
  return QPixmap::fromImage(drawing::ButtonFaceImage(drawing::ButtonFace::kVersion));
}

QPixmap HelpIcon() {
  return QPixmap::fromImage(drawing::ButtonFaceImage(drawing::ButtonFace::kHelp));
}

// The committed pictures, decoded when the program was built.
QPixmap SwapIcon() {
  return PixmapOf(kButtonPictures[0]);
}

QPixmap AllUnitsIcon() {
  return PixmapOf(kButtonPictures[1]);
}

}  // namespace taz

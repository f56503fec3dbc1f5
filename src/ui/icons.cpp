#include "ui/icons.h"

#include "ui/drawing/button_faces.h"

// Outside any namespace, as the resource initialiser must be.
static void LoadButtonPictures() {
  Q_INIT_RESOURCE(buttons);
}

namespace taz {

QPixmap VersionIcon() {
  return QPixmap::fromImage(drawing::ButtonFaceImage(drawing::ButtonFace::kVersion));
}

QPixmap HelpIcon() {
  return QPixmap::fromImage(drawing::ButtonFaceImage(drawing::ButtonFace::kHelp));
}

QPixmap SwapIcon() {
  LoadButtonPictures();
  return QPixmap(QStringLiteral(":/taz/buttons/swap.png"));
}

QPixmap AllUnitsIcon() {
  LoadButtonPictures();
  return QPixmap(QStringLiteral(":/taz/buttons/all_units.png"));
}

}  // namespace taz

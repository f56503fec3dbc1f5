// The pictures of the main window's icon buttons: 32 x 32, drawn in the 16
// standard colours on a transparent ground. The symbol sits in the middle
// 20 x 20 pixels, so it shows whole on a button smaller than the picture.
#pragma once

#include <QPixmap>

namespace taz {

QPixmap VersionIcon();  // a white "i" on a blue disc
QPixmap HelpIcon();     // a navy "?" on a yellow disc
// Drawn by tools/make_art with the same faces (ui/drawing/button_faces.h),
// decoded from the committed pictures when the program is built.
QPixmap SwapIcon();      // two opposite arrows on a green disc
QPixmap AllUnitsIcon();  // a list on a teal disc

}  // namespace taz

// The faces of the main window's round icon buttons: a symbol on a disc,
// 32 x 32 pixels in the 16 standard colours on a transparent ground, with
// the symbol in the middle 20 x 20 pixels so it shows whole on a button
// smaller than the picture. The program paints the version and help faces
// when it starts; tools/make_art paints the swap and all-units faces into
// the committed artwork, and its other pictures use the same colours.
#pragma once

#include <QColor>
#include <QImage>
#include <array>

class QPainter;

namespace taz::drawing {

// The 16 colours, in their usual order.
inline constexpr std::array<QRgb, 16> kPalette{
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};
enum Colour {
  kBlack,
  kMaroon,
  kGreen,
  kOlive,
  kNavy,
  kPurple,
  kTeal,
  kSilver,
  kGrey,
  kRed,
  kLime,
  kYellow,
  kBlue,
  kFuchsia,
  kAqua,
  kWhite,
};
inline QColor ColourOf(Colour colour) {
  return QColor::fromRgb(kPalette[colour]);
}

enum class ButtonFace {
  kVersion,   // a white "i" on a blue disc
  kHelp,      // a navy "?" on a yellow disc
  kSwap,      // two opposite arrows on a green disc
  kAllUnits,  // a list on a teal disc
};
inline constexpr int kButtonFaceSize = 32;

// Paints `face` with its top-left at the painter's origin, without
// smoothing, as a 16-colour icon is drawn.
void PaintButtonFace(QPainter& painter, ButtonFace face);

// `face` on a transparent 32 x 32 picture.
QImage ButtonFaceImage(ButtonFace face);

}  // namespace taz::drawing

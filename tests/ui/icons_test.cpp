// The swap and all-units buttons show pictures that tools/make_art drew and
// that were committed; the version and help buttons are painted at start-up
// from the same faces. A face changed without drawing the artwork again
// would give the four buttons two looks.
#include "ui/icons.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <algorithm>

#include "ui/drawing/button_faces.h"

namespace taz {
namespace {

TEST(ButtonPictures, CommittedArtworkIsTheFaceDrawnToday) {
  using drawing::ButtonFace;
  const struct {
    const char* name;
    QPixmap picture;
    ButtonFace face;
  } cases[] = {
      {"swap", SwapIcon(), ButtonFace::kSwap},
      {"all units", AllUnitsIcon(), ButtonFace::kAllUnits},
  };
  for (const auto& c : cases) {
    ASSERT_FALSE(c.picture.isNull()) << c.name;
    const QImage committed = c.picture.toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(committed == drawing::ButtonFaceImage(c.face))
        << c.name << ": draw the artwork again with tools/make_art";
  }
}

TEST(ButtonPictures, EveryFaceIsASymbolOnADiscInTheMiddle) {
  using drawing::ButtonFace;
  for (const ButtonFace face :
       {ButtonFace::kVersion, ButtonFace::kHelp, ButtonFace::kSwap, ButtonFace::kAllUnits}) {
    const QImage image = drawing::ButtonFaceImage(face);
    ASSERT_EQ(image.size(), QSize(32, 32));
    // Nothing outside the disc and its shadow (6..25), the corners clear,
    // every painted pixel one of the 16 colours, fully opaque.
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const QRgb pixel = image.pixel(x, y);
        const bool inside = x >= 6 && x <= 25 && y >= 6 && y <= 25;
        if (!inside) {
          EXPECT_EQ(qAlpha(pixel), 0) << static_cast<int>(face) << " at " << x << "," << y;
          continue;
        }
        if (qAlpha(pixel) == 0) continue;
        EXPECT_EQ(qAlpha(pixel), 255) << static_cast<int>(face) << " at " << x << "," << y;
        EXPECT_NE(std::find(drawing::kPalette.begin(), drawing::kPalette.end(), pixel),
                  drawing::kPalette.end())
            << static_cast<int>(face) << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace taz

// The program icon's and the splash window's pictures are decoded when the
// program is built; they must be the resources' PNGs pixel for pixel.
#include "ui/windows/artwork.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <iterator>
#include <string>
#include <utility>

#include "ui/windows/art_pixels.h"
#include "ui/windows/program_icon_pixels.h"

namespace taz {
namespace {

TEST(ProgramIcon, AnswersAsTheResourcePicturesDo) {
  const char* const built[] = {"program_32", "program_16_mono", "program_48",
                               "program_64", "program_128",     "program_256"};
  ASSERT_EQ(std::size(built), art::kProgramIconPictures.size());
  for (std::size_t i = 0; i < std::size(built); ++i) {
    const art::IconPicture& picture = art::kProgramIconPictures[i];
    const QImage pixels(reinterpret_cast<const uchar*>(picture.pixels), picture.size, picture.size,
                        picture.size * 4, QImage::Format_ARGB32);
    const QImage read = QImage(art::Path(built[i])).convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(pixels == read) << built[i];
  }

  // Every size asked for gets what the icon read from all the picture files
  // gave, the colour 16-pixel one among them.
  QIcon fromFiles;
  for (const auto& [name, size] : {std::pair{"program_32", 32},
                                   {"program_16", 16},
                                   {"program_16_mono", 16},
                                   {"program_48", 48},
                                   {"program_64", 64},
                                   {"program_128", 128},
                                   {"program_256", 256}}) {
    fromFiles.addFile(art::Path(name), QSize(size, size));
  }
  const QIcon icon = art::ProgramIcon();
  for (const int size : {16, 24, 32, 48, 64, 100, 128, 256, 512}) {
    const QImage expected = fromFiles.pixmap(size).toImage();
    const QImage actual = icon.pixmap(size).toImage();
    EXPECT_EQ(actual.format(), expected.format()) << size;
    EXPECT_TRUE(actual == expected) << size;
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)) ==
                fromFiles.availableSizes().contains(QSize(size, size)))
        << size;
  }
}

TEST(ArtPicture, IsTheResourcePictureAsAPixmap) {
  for (const PicturePixels& picture : art::kArtPictures) {
    const std::string name(picture.name);
    const QString path = art::Path(name.c_str());
    const QPixmap built = art::Picture(path);
    const QPixmap read(path);
    ASSERT_FALSE(read.isNull()) << name;
    EXPECT_EQ(built.hasAlphaChannel(), read.hasAlphaChannel()) << name;
    EXPECT_TRUE(built.toImage() == read.toImage()) << name;
  }
  // Any other picture is read from its file.
  const QString other = art::Path("symbol");
  EXPECT_TRUE(art::Picture(other).toImage() == QPixmap(other).toImage());
}

}  // namespace
}  // namespace taz

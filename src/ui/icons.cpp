#include "ui/icons.h"

#include <QImage>
#include <QPainter>
#include <initializer_list>
#include <string_view>

// Outside any namespace, as the resource initialiser must be.
static void LoadButtonPictures() {
  Q_INIT_RESOURCE(buttons);
}

namespace taz {
namespace {

constexpr int kSize = 32;
constexpr QRgb kNavy = qRgb(0, 0, 128);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kOlive = qRgb(128, 128, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kGray = qRgb(128, 128, 128);

// A disc in the middle 19 x 19 pixels with a darker rim and a light spot at
// the upper left, drawn without smoothing as a 16-colour icon is.
QImage Disc(QRgb fill, QRgb rim, QRgb shine) {
  QImage image(kSize, kSize, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // Shadow one pixel down and right.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(kGray));
  painter.drawEllipse(QRect(7, 7, 18, 18));
  painter.setPen(QColor(rim));
  painter.setBrush(QColor(fill));
  painter.drawEllipse(QRect(6, 6, 18, 18));
  painter.setPen(QColor(shine));
  painter.drawArc(QRect(8, 8, 14, 14), 115 * 16, 40 * 16);
  return image;
}

// Sets the pixels marked 'X' in `rows`, whose top-left lands at (left, top).
void Glyph(QImage& image, int left, int top, QRgb colour,
           std::initializer_list<std::string_view> rows) {
  int y = top;
  for (std::string_view row : rows) {
    for (int x = 0; x < static_cast<int>(row.size()); ++x) {
      if (row[static_cast<std::size_t>(x)] == 'X') image.setPixel(left + x, y, colour);
    }
    ++y;
  }
}

}  // namespace

QPixmap VersionIcon() {
  QImage image = Disc(kBlue, kNavy, kWhite);
  Glyph(image, 13, 10, kWhite,
        {
            "..XX.",
            "..XX.",
            ".....",
            ".XXX.",
            "..XX.",
            "..XX.",
            "..XX.",
            "..XX.",
            "..XX.",
            ".XXXX",
        });
  return QPixmap::fromImage(image);
}

QPixmap HelpIcon() {
  QImage image = Disc(kYellow, kOlive, kWhite);
  Glyph(image, 12, 10, kNavy,
        {
            ".XXXX..",
            "XX..XX.",
            "XX..XX.",
            "....XX.",
            "...XX..",
            "..XX...",
            "..XX...",
            ".......",
            "..XX...",
            "..XX...",
        });
  return QPixmap::fromImage(image);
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

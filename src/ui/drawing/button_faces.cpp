/*
 * Draws each face in two layers, first a shaded disc and then a symbol set pixel by pixel from
 * rows of text. PaintButtonFace picks the colours, rows and position for a face and works on any
 * painter, while ButtonFaceImage gives it a transparent picture to paint on. Later drawing covers
 * earlier drawing, so the disc has to come before its symbol.
 */
#include "ui/drawing/button_faces.h"

#include <QPainter>
#include <QRect>
#include <initializer_list>
#include <string_view>

namespace taz::drawing {
namespace {

// A disc in the middle 19 x 19 pixels with a darker rim, a grey shadow one
// pixel down and right and a light spot at the upper left.
void Disc(QPainter& p, Colour fill, Colour rim) {
  // The shadow goes first, so the disc hides all of it but the lower right edge.
  p.setPen(Qt::NoPen);
  p.setBrush(ColourOf(kGrey));
  p.drawEllipse(QRect(7, 7, 18, 18));
  p.setPen(ColourOf(rim));
  p.setBrush(ColourOf(fill));
  // The one-pixel pen adds a pixel to the rectangle's size: 18 from column 6 reaches column 24,
  // which makes 19.
  p.drawEllipse(QRect(6, 6, 18, 18));
  p.setPen(ColourOf(kWhite));
  // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock, so this arc runs
  // from 115 to 155 degrees.
  p.drawArc(QRect(8, 8, 14, 14), 115 * 16, 40 * 16);
}

// Sets the pixels marked 'X' in `rows`, whose top-left lands at (left, top).
void Glyph(QPainter& p, int left, int top, Colour colour,
           std::initializer_list<std::string_view> rows) {
  // Characters other than 'X' leave the disc showing through.
  p.setPen(ColourOf(colour));
  int y = top;
  for (std::string_view row : rows) {
    for (std::size_t x = 0; x < row.size(); ++x) {
      if (row[x] == 'X') p.drawPoint(left + static_cast<int>(x), y);
    }
    ++y;
  }
}

}  // namespace

void PaintButtonFace(QPainter& p, ButtonFace face) {
  p.save();
  // Smoothing would blend the edges into colours outside the palette. The save and restore around
  // the drawing give the caller's painter its pen, brush and hints back.
  p.setRenderHint(QPainter::Antialiasing, false);
  switch (face) {
    case ButtonFace::kVersion:
      Disc(p, kBlue, kNavy);
      Glyph(p, 13, 10, kWhite,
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
      break;
    case ButtonFace::kHelp:
      Disc(p, kYellow, kOlive);
      Glyph(p, 12, 10, kNavy,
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
      break;
    case ButtonFace::kSwap:
      Disc(p, kGreen, kBlack);
      // The largest symbol: 13 columns and 15 rows from (9, 9) end at column 21 and row 23, inside
      // the middle 20 x 20 pixels (6 to 25).
      Glyph(p, 9, 9, kWhite,
            {
                ".........X...",
                ".........XX..",
                "XXXXXXXXXXXX.",
                "XXXXXXXXXXXXX",
                "XXXXXXXXXXXX.",
                ".........XX..",
                ".........X...",
                ".............",
                "...X.........",
                "..XX.........",
                ".XXXXXXXXXXXX",
                "XXXXXXXXXXXXX",
                ".XXXXXXXXXXXX",
                "..XX.........",
                "...X.........",
            });
      break;
    case ButtonFace::kAllUnits:
      Disc(p, kTeal, kNavy);
      Glyph(p, 10, 10, kWhite,
            {
                "XX.XXXXXXX",
                "XX.XXXXXXX",
                "..........",
                "XX.XXXXX..",
                "XX.XXXXX..",
                "..........",
                "XX.XXXXXXX",
                "XX.XXXXXXX",
                "..........",
                "XX.XXXX...",
                "XX.XXXX...",
            });
      break;
  }
  p.restore();
}

QImage ButtonFaceImage(ButtonFace face) {
  QImage image(kButtonFaceSize, kButtonFaceSize, QImage::Format_ARGB32);
  // A new QImage's pixels are uninitialised, and the face does not cover the corners.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  PaintButtonFace(painter, face);
  // Ends the painting before the image is handed out, as a painter must not stay active on it.
  painter.end();
  return image;
}

}  // namespace taz::drawing

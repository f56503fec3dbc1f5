// Draws every picture of the splash and version windows (and the drawn
// buttons of the main window) and writes them as
// 16-colour PNGs into the folder given as the first argument. The windows
// were laid out for 16-colour icons and bitmaps, so every picture is reduced
// to the classic 16-colour palette (plus full transparency for icons).
//
// Given a second folder, it also writes the program's icon for the desktop
// there as an icon theme tree: hicolor/NxN/apps/<id>.png for 16 to 256
// pixels and hicolor/scalable/apps/<id>.svg. The 16 and 32 pixel icons are
// the window's own; the larger ones are drawn smoothly from the same shapes
// as the SVG.
//
// Texts use DejaVu Sans and IPAGothic (Debian: fonts-dejavu-core,
// fonts-ipafont-gothic); other fonts give slightly different pixels.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/texts.h"
#include "catalogue/unit_table.h"
#include "ui/drawing/button_faces.h"

namespace {

using namespace taz::drawing;

QColor C(Colour c) {
  return ColourOf(c);
}

// Folder that Draw writes into, without a trailing slash. main sets it before the first picture,
// and DesktopIcons points it at each icon size in turn and then puts the old value back. Draw does
// not create the folder, so whoever changes this must make it first.
QString gOutDir;

// Nearest palette colour for every pixel; alpha below one half becomes
// transparent.
QImage ToSixteenColours(const QImage& source) {
  QImage rgba = source.convertToFormat(QImage::Format_ARGB32);
  // Seventeen entries are needed, sixteen colours and one transparent, which is more than four
  // bits can index, so the image uses eight bits per pixel.
  QImage out(rgba.size(), QImage::Format_Indexed8);
  // The transparent entry must land at index 16, the value written for see-through pixels below.
  // That holds only while kPalette has exactly sixteen entries.
  QList<QRgb> table(std::begin(kPalette), std::end(kPalette));
  table.append(qRgba(0, 0, 0, 0));
  out.setColorTable(table);
  for (int y = 0; y < rgba.height(); ++y) {
    for (int x = 0; x < rgba.width(); ++x) {
      const QRgb p = rgba.pixel(x, y);
      // Alpha 127 becomes fully transparent and alpha 128 fully opaque. From here on alpha is
      // ignored, and only red, green and blue decide the match.
      if (qAlpha(p) < 128) {
        out.setPixel(x, y, 16);
        continue;
      }
      int best = 0;
      // The largest possible distance is 3 * 255 * 255 = 195075, far below 1 << 30, so the first
      // palette entry is always accepted as a starting point.
      int bestDistance = 1 << 30;
      for (int i = 0; i < 16; ++i) {
        const int dr = qRed(p) - qRed(kPalette[i]);
        const int dg = qGreen(p) - qGreen(kPalette[i]);
        const int db = qBlue(p) - qBlue(kPalette[i]);
        const int d = dr * dr + dg * dg + db * db;
        // The strict comparison gives a tie to the lower palette index, which keeps the output the
        // same from run to run.
        if (d < bestDistance) {
          bestDistance = d;
          best = i;
        }
      }
      out.setPixel(x, y, best);
    }
  }
  return out;
}

// Runs `paint` on a fresh w by h canvas, reduces the result to the palette and saves it as
// `name`.png under gOutDir. Pixels that `paint` leaves alone keep the background: transparent for
// icons, while the notices and product pictures pass silver. A failed save ends the whole program
// with status 1, so callers need no check.
void Draw(const QString& name, int w, int h, const std::function<void(QPainter&)>& paint,
          QColor background = Qt::transparent) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(background);
  {
    // The inner block ends the painter before the image is read and saved below.
    QPainter p(&image);
    // Smoothed edges would produce in-between colours, which the palette step would then snap to
    // unrelated entries and leave as fringes. A paint callback may switch text smoothing back on
    // for itself, as the notices do.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    paint(p);
  }
  const QString path = gOutDir + "/" + name + ".png";
  if (!ToSixteenColours(image).save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::exit(1);
  }
}

// The size is in pixels, not points, so the result does not depend on a screen's resolution.
// Characters missing from the first family, such as Japanese ones, come from the second. Full
// hinting pulls strokes onto whole pixels, which matters where text is drawn without smoothing.
QFont TextFont(int pixelSize, bool bold = false) {
  QFont font;
  font.setFamilies({"DejaVu Sans", "IPAGothic"});
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// The largest font up to `pixelSize` in which `text` fits `width`.
QFont FittingFont(const QString& text, int width, int pixelSize, bool bold = false) {
  QFont font = TextFont(pixelSize, bold);
  // Shrinks one pixel at a time and stops at 6, even if the text is still too wide. A very long
  // text can therefore come back in a font that does not fit.
  while (pixelSize > 6 && QFontMetrics(font).horizontalAdvance(text) > width) {
    font = TextFont(--pixelSize, bold);
  }
  return font;
}

// The polygon is closed by Qt, so callers list each corner once and do not repeat the first.
void FillPolygon(QPainter& p, const QList<QPoint>& points, Colour fill, Colour outline) {
  p.setPen(C(outline));
  p.setBrush(C(fill));
  p.drawPolygon(QPolygon(points));
}

// Two arrows, right above and left below: the converter's sign.
void ConversionArrows(QPainter& p, int left, int top, int size, Colour upper, Colour lower) {
  // All measures use whole-number division. For the 32 pixel icon, left and top are 2 and size is
  // 28: shaft 2, head 7, y1 = 2 + 8 = 10, y2 = 2 + 19 = 21, x0 = 5 and x1 = 26. These are exactly
  // the corners written out in IconArrows, so a change here must be repeated there to keep small
  // and large icons alike.
  const int s = size;
  // The minimum of 1 keeps the shaft visible when size is below 10.
  const int shaft = std::max(1, s / 10);
  const int head = s / 4;
  const int y1 = top + s * 3 / 10;
  const int y2 = top + s * 7 / 10;
  const int x0 = left + s / 8;
  const int x1 = left + s - 1 - s / 8;
  FillPolygon(p,
              {{x0, y1 - shaft},
               {x1 - head, y1 - shaft},
               {x1 - head, y1 - head},
               {x1, y1},
               {x1 - head, y1 + head},
               {x1 - head, y1 + shaft},
               {x0, y1 + shaft}},
              upper, kBlack);
  FillPolygon(p,
              {{x1, y2 - shaft},
               {x0 + head, y2 - shaft},
               {x0 + head, y2 - head},
               {x0, y2},
               {x0 + head, y2 + head},
               {x0 + head, y2 + shaft},
               {x1, y2 + shaft}},
              lower, kBlack);
}

// A pen outline reaches one pixel past the rectangle's width and height. The outer tile therefore
// covers pixels 1 to size - 2, leaving an empty pixel on every side, and the blue line sits
// directly inside the black one. At 32 pixels the corner radius is 5, at 16 it is 2.
void ProgramIcon(QPainter& p, int size) {
  p.setPen(C(kBlack));
  p.setBrush(C(kNavy));
  const int r = size / 6;
  p.drawRoundedRect(QRect(1, 1, size - 3, size - 3), r, r);
  p.setPen(C(kBlue));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRect(2, 2, size - 5, size - 5), r, r);
  ConversionArrows(p, 2, 2, size - 4, kWhite, kYellow);
}

// Drawn by hand for 16 pixels only. The tile matches ProgramIcon at that size, and the arrows lie
// on the same rows, 5 and 10, that ConversionArrows works out there.
void MonochromeProgramIcon(QPainter& p) {
  p.setPen(C(kBlack));
  p.setBrush(C(kWhite));
  p.drawRoundedRect(QRect(1, 1, 13, 13), 2, 2);
  p.setPen(C(kBlack));
  p.setBrush(C(kBlack));
  // With a height of zero only the pen's outline remains, which gives a shaft one pixel thick.
  p.drawRect(QRect(3, 5, 8, 0));
  p.drawPolygon(QPolygon({{10, 3}, {12, 5}, {10, 7}}));
  p.drawRect(QRect(5, 10, 8, 0));
  p.drawPolygon(QPolygon({{5, 8}, {3, 10}, {5, 12}}));
}

// A round signal lamp, lit in `lit` or dark when lit is kGrey.
void Lamp(QPainter& p, Colour lit) {
  // kGrey doubles as the "off" value, so a lamp cannot be lit in grey. Off also turns the
  // highlight from white to silver.
  const bool dark = lit == kGrey;
  p.setPen(C(kGrey));
  p.setBrush(C(kSilver));
  p.drawEllipse(QRect(3, 3, 25, 25));
  p.setPen(C(kBlack));
  p.setBrush(dark ? C(kGrey) : C(lit));
  p.drawEllipse(QRect(6, 6, 19, 19));
  p.setPen(Qt::NoPen);
  p.setBrush(dark ? C(kSilver) : C(kWhite));
  p.drawEllipse(QRect(10, 9, 5, 4));
}

void Ruler(QPainter& p) {
  QPolygon body({{2, 22}, {22, 2}, {29, 9}, {9, 29}});
  p.setPen(C(kBlack));
  p.setBrush(C(kYellow));
  p.drawPolygon(body);
  for (int i = 0; i < 9; ++i) {
    // Each mark starts on the ruler's upper left edge, where x + y = 24, and runs at a right angle
    // into the body. The first goes from (5, 19) to (9, 23), the second, a short one, from (7, 17)
    // to (9, 19).
    const int x = 5 + 2 * i;
    const int y = 19 - 2 * i;
    const int len = i % 2 == 0 ? 4 : 2;
    p.drawLine(x, y, x + len, y + len);
  }
}

void Thermometer(QPainter& p) {
  p.setPen(C(kBlack));
  p.setBrush(C(kWhite));
  p.drawRoundedRect(QRect(13, 2, 6, 21), 3, 3);
  p.setBrush(C(kRed));
  p.drawEllipse(QRect(10, 20, 11, 10));
  p.setPen(Qt::NoPen);
  // Drawn after the bulb and without a pen, so the red column runs down through the bulb's black
  // outline and the two join.
  p.drawRect(QRect(15, 10, 2, 12));
  p.setPen(C(kBlack));
  for (int y = 5; y <= 17; y += 3) p.drawLine(20, y, 22, y);
  p.setPen(C(kWhite));
  p.drawPoint(13, 23);
  p.drawPoint(13, 24);
}

void ListIcon(QPainter& p) {
  p.setPen(C(kBlack));
  p.setBrush(C(kWhite));
  p.drawRect(QRect(4, 2, 23, 27));
  const Colour marks[] = {kRed, kGreen, kBlue, kOlive, kTeal};
  for (int i = 0; i < 5; ++i) {
    const int y = 6 + 5 * i;
    p.setPen(C(kBlack));
    p.setBrush(C(marks[i]));
    p.drawRect(QRect(7, y - 1, 2, 2));
    p.setPen(C(kGrey));
    // Odd rows end four pixels earlier, which makes the grey lines look like text of uneven
    // length.
    p.drawLine(12, y, 23 - (i % 2) * 4, y);
  }
}

void Bubble(QPainter& p, QRect box, Colour fill, const QString& glyph, QFont font, bool tailLeft) {
  p.setPen(C(kBlack));
  p.setBrush(C(fill));
  p.drawRoundedRect(box, 3, 3);
  // The tail hangs from the box's bottom edge, with its tip three pixels further out and four
  // pixels down, to the left or right as `tailLeft` says.
  const int tx = tailLeft ? box.left() + 3 : box.right() - 3;
  const int dx = tailLeft ? -3 : 3;
  p.drawPolygon(
      QPolygon({{tx, box.bottom()}, {tx + dx, box.bottom() + 4}, {tx + dx * 2, box.bottom()}}));
  p.setPen(fill);
  p.drawLine(std::min(tx, tx + dx * 2) + 1, box.bottom(), std::max(tx, tx + dx * 2) - 1,
             box.bottom());
  p.setPen(C(fill == kWhite ? kBlack : kWhite));
  p.setFont(font);
  p.drawText(box, Qt::AlignCenter, glyph);
}

void LanguagesIcon(QPainter& p) {
  // The order matters, because the white bubble overlaps the lower right corner of the blue one
  // and must be painted second.
  Bubble(p, QRect(1, 1, 17, 15), kBlue, "A", TextFont(12, true), true);
  Bubble(p, QRect(13, 12, 17, 14), kWhite, QString::fromUtf8("あ"), TextFont(12, true), false);
}

void Cog(QPainter& p) {
  QPainterPath teeth;
  const QPointF centre(15.5, 15.5);
  QPolygonF outline;
  // Sixteen steps of 22.5 degrees alternate between tooth tips at radius 14.5 and gaps at 10.5,
  // giving eight teeth. Each step adds two points, 0.18 radians to either side, so tips and gaps
  // have width instead of being spikes.
  for (int i = 0; i < 16; ++i) {
    const double a = i * 3.14159265358979 / 8;
    const double r = (i % 2 == 0) ? 14.5 : 10.5;
    const double a0 = a - 0.18;
    const double a1 = a + 0.18;
    outline << centre + QPointF(r * std::cos(a0), r * std::sin(a0))
            << centre + QPointF(r * std::cos(a1), r * std::sin(a1));
  }
  p.setPen(C(kBlack));
  p.setBrush(C(kGrey));
  p.drawPolygon(outline);
  p.setBrush(C(kSilver));
  p.drawEllipse(QRectF(7.5, 7.5, 16, 16));
  p.setBrush(C(kWhite));
  p.drawEllipse(QRectF(12, 12, 7, 7));
}

// The developers' emblem: an oval with "Tz" and a measuring scale.
void Emblem(QPainter& p, QRectF oval, int letterPixels) {
  p.setPen(C(kBlack));
  p.setBrush(C(kNavy));
  p.drawEllipse(oval);
  // Line width and inset grow with the oval. At 84 wide the ring is 2.1 thick and 4.7 inside the
  // edge; at 29 wide the minimum of 1 applies.
  p.setPen(QPen(C(kYellow), std::max(1.0, oval.width() / 40)));
  p.setBrush(Qt::NoBrush);
  const double inset = oval.width() / 18;
  p.drawEllipse(oval.adjusted(inset, inset, -inset, -inset));
  QFont font;
  font.setFamilies({"DejaVu Serif"});
  font.setPixelSize(letterPixels);
  font.setBold(true);
  p.setFont(font);
  p.setPen(C(kWhite));
  QRectF letters = oval;
  // The letters stand on a line at 72 percent of the height, just above the scale at 78 percent.
  letters.setBottom(oval.top() + oval.height() * 0.72);
  p.drawText(letters, Qt::AlignHCenter | Qt::AlignBottom, "Tz");
  // Small emblems stop here, as the marks would run together. The 84 wide one gets the scale, the
  // 29 wide one does not.
  if (oval.width() < 60) return;
  // A scale under the letters.
  const double y = oval.top() + oval.height() * 0.78;
  const double x0 = oval.left() + oval.width() * 0.26;
  const double x1 = oval.right() - oval.width() * 0.26;
  p.setPen(C(kWhite));
  p.drawLine(QPointF(x0, y), QPointF(x1, y));
  for (int i = 0; i <= 8; ++i) {
    const double x = x0 + (x1 - x0) * i / 8;
    // Marks 0, 4 and 8 are long, the ones between short.
    p.drawLine(QPointF(x, y), QPointF(x, y - (i % 4 == 0 ? 5 : 2)));
  }
}

// 3 x 5 pixel digits for the small mark.
void PixelText(QPainter& p, int left, int top, const char* text, Colour colour) {
  static const char* kDigits[10][5] = {
      {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"},
      {"###", "..#", "###", "#..", "###"}, {"###", "..#", ".##", "..#", "###"},
      {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
      {"###", "#..", "###", "#.#", "###"}, {"###", "..#", "..#", "..#", "..#"},
      {"###", "#.#", "###", "#.#", "###"}, {"###", "#.#", "###", "..#", "###"},
  };
  // `text` may hold only digits and dots, since any other character would be used as an index into
  // the ten glyphs. A digit moves on by 4 and a dot by 2: from left 1, "1.2.3" puts its digits at
  // 1, 7 and 13 and ends in column 15, the last one of the 16 pixel mark.
  p.setPen(C(colour));
  int x = left;
  for (const char* c = text; *c; ++c) {
    if (*c == '.') {
      p.drawPoint(x, top + 4);
      x += 2;
      continue;
    }
    const auto& glyph = kDigits[*c - '0'];
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 3; ++col)
        if (glyph[row][col] == '#') p.drawPoint(x + col, top + row);
    x += 4;
  }
}

// A one-line notice on the dialog's grey, in the words of the program's
// text catalogue.
void NoticeLine(const QString& name, int width, std::string_view words) {
  // A string_view need not end in a zero byte, so its length is passed along.
  const QString text = QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
  Draw(
      name, width, 15,
      [&](QPainter& p) {
        // Smoothing is on for these small letters. Their edge shades are later snapped to the
        // nearest palette colours.
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(FittingFont(text, width - 2, 11));
        p.setPen(C(kBlack));
        p.drawText(QRect(0, 0, width, 15), Qt::AlignCenter, text);
      },
      C(kSilver));
}

// A product description picture: a heading and two lines.
void ProductPicture(const QString& name, const QStringList& lines) {
  // `lines` needs at least the heading. Body lines start at y = 19 and 38 and are 18 high. A third
  // would start at 57, the last row of the 58 pixel picture, so two is the limit.
  Draw(
      name, 99, 58,
      [&](QPainter& p) {
        p.setPen(C(kGrey));
        p.setBrush(C(kWhite));
        p.drawRect(QRect(0, 0, 98, 57));
        p.setPen(C(kNavy));
        p.setBrush(C(kNavy));
        p.drawRect(QRect(1, 1, 96, 16));
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setPen(C(kWhite));
        p.setFont(FittingFont(lines[0], 92, 12, true));
        p.drawText(QRect(1, 1, 97, 17), Qt::AlignCenter, lines[0]);
        p.setPen(C(kBlack));
        for (int i = 1; i < lines.size(); ++i) {
          p.setFont(FittingFont(lines[i], 92, 11));
          p.drawText(QRect(1, 19 + (i - 1) * 19, 97, 18), Qt::AlignCenter, lines[i]);
        }
      },
      C(kSilver));
}

// The desktop icon's shapes on a 32-unit square: the rounded navy tile with
// its black edge and blue inner line, and the two arrows of ProgramIcon.
const char* const kDesktopId = "io.github.tazmerin.Tazmerin";
struct IconArrow {
  QList<QPointF> points;
  Colour fill;
};
// Both SmoothProgramIcon and ProgramIconSvg read these corners, which keeps the PNG and SVG icons
// the same shape. The list is built once, on first use.
const QList<IconArrow>& IconArrows() {
  static const QList<IconArrow> arrows = {
      {{{5, 8}, {19, 8}, {19, 3}, {26, 10}, {19, 17}, {19, 12}, {5, 12}}, kWhite},
      {{{26, 19}, {12, 19}, {12, 14}, {5, 21}, {12, 28}, {12, 23}, {26, 23}}, kYellow},
  };
  return arrows;
}
// Equal to ProgramIcon's corner radius at 32 pixels, 32 / 6 = 5.
constexpr double kTileRadius = 5;
constexpr double kInnerRadius = 4.5;
constexpr double kLine = 1;

void SmoothProgramIcon(QPainter& p, int size) {
  p.setRenderHint(QPainter::Antialiasing, true);
  // From here on one unit is 1/32 of the icon, and pen widths scale too: at 256 pixels a line of
  // width 1 is 8 pixels thick.
  p.scale(size / 32.0, size / 32.0);
  p.setPen(QPen(C(kBlack), kLine));
  p.setBrush(C(kNavy));
  // The half units centre the stroke, so a line at 1.5 exactly fills the band from 1 to 2.
  p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), kTileRadius, kTileRadius);
  p.setPen(QPen(C(kBlue), kLine));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(2.5, 2.5, 27, 27), kInnerRadius, kInnerRadius);
  for (const IconArrow& arrow : IconArrows()) {
    p.setPen(QPen(C(kBlack), kLine, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(C(arrow.fill));
    p.drawPolygon(QPolygonF(arrow.points));
  }
}

QString SvgColour(Colour c) {
  return C(c).name();
}

// Writes the same tile and arrows as SmoothProgramIcon, in the same order, since later shapes
// cover earlier ones. The rectangle positions are repeated in the text here, so a change to them
// must be made in both functions.
QString ProgramIconSvg() {
  QString svg;
  svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg +=
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
      "viewBox=\"0 0 32 32\">\n";
  // Each arg call fills the lowest numbered markers still open, so the order of the calls must
  // follow the numbers: the radius takes %1, the two colours %2 and %3, the line width %4.
  svg += QString(
             "  <rect x=\"1.5\" y=\"1.5\" width=\"29\" height=\"29\" rx=\"%1\" fill=\"%2\" "
             "stroke=\"%3\" stroke-width=\"%4\"/>\n")
             .arg(kTileRadius)
             .arg(SvgColour(kNavy), SvgColour(kBlack))
             .arg(kLine);
  svg += QString(
             "  <rect x=\"2.5\" y=\"2.5\" width=\"27\" height=\"27\" rx=\"%1\" fill=\"none\" "
             "stroke=\"%2\" stroke-width=\"%3\"/>\n")
             .arg(kInnerRadius)
             .arg(SvgColour(kBlue))
             .arg(kLine);
  for (const IconArrow& arrow : IconArrows()) {
    QStringList points;
    for (const QPointF& point : arrow.points)
      points << QString("%1,%2").arg(point.x()).arg(point.y());
    svg += QString(
               "  <polygon points=\"%1\" fill=\"%2\" stroke=\"%3\" stroke-width=\"%4\" "
               "stroke-linejoin=\"miter\"/>\n")
               .arg(points.join(' '), SvgColour(arrow.fill), SvgColour(kBlack))
               .arg(kLine);
  }
  svg += "</svg>\n";
  return svg;
}

// Does not return, so callers may carry on as if the write had worked.
void Fail(const QString& path) {
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  std::exit(1);
}

void DesktopIcons(const QString& themeDir) {
  const QString saved = gOutDir;
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    // One arg call replaces both %2 markers, so size 48 gives "48x48".
    gOutDir = QString("%1/hicolor/%2x%2/apps").arg(themeDir).arg(size);
    QDir().mkpath(gOutDir);
    // The two small sizes go through Draw and so get sixteen colours. The larger ones are saved
    // directly, because the palette step would destroy their smooth edges and partial
    // transparency.
    if (size <= 32) {
      Draw(kDesktopId, size, size, [size](QPainter& p) { ProgramIcon(p, size); });
      continue;
    }
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
      QPainter p(&image);
      SmoothProgramIcon(p, size);
    }
    const QString path = gOutDir + "/" + kDesktopId + ".png";
    if (!image.save(path)) Fail(path);
  }
  // Later calls to Draw must land in the main output folder again.
  gOutDir = saved;
  const QString scalable = themeDir + "/hicolor/scalable/apps";
  QDir().mkpath(scalable);
  QFile svg(scalable + "/" + kDesktopId + ".svg");
  if (!svg.open(QIODevice::WriteOnly) || svg.write(ProgramIconSvg().toUtf8()) < 0) {
    Fail(svg.fileName());
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Qt reads this variable when the application object is created, so it must be set first. The
  // offscreen platform lets the tool run without a display, and a value the user has already set
  // is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Fonts need the application object, so it comes before any drawing. It also removes Qt's own
  // options from argc and argv, which is why the arguments are counted only afterwards.
  QGuiApplication app(argc, argv);
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: make_art OUTPUT_DIR [ICON_THEME_DIR]\n");
    return 2;
  }
  gOutDir = QString::fromLocal8Bit(argv[1]);
  // Parent folders are created as well. If this fails, the first Draw reports it as a file it
  // cannot write.
  QDir().mkpath(gOutDir);

  // The program's icon, also the first lit progress step.
  Draw("program_32", 32, 32, [](QPainter& p) { ProgramIcon(p, 32); });
  Draw("program_16", 16, 16, [](QPainter& p) { ProgramIcon(p, 16); });
  Draw("program_16_mono", 16, 16, MonochromeProgramIcon);

  // Splash: dark lamps, three lit ones, two decorations.
  Draw("progress_off", 32, 32, [](QPainter& p) { Lamp(p, kGrey); });
  Draw("progress_on_1", 32, 32, [](QPainter& p) { Lamp(p, kLime); });
  Draw("progress_on_2", 32, 32, [](QPainter& p) { Lamp(p, kAqua); });
  Draw("progress_on_3", 32, 32, [](QPainter& p) { Lamp(p, kYellow); });
  Draw("deco_ruler", 32, 32, Ruler);
  Draw("deco_thermometer", 32, 32, Thermometer);

  // Version window.
  Draw("symbol", 102, 84, [](QPainter& p) { Emblem(p, QRectF(4, 5, 84, 76), 36); });
  Draw("trdmark", 16, 7, [](QPainter& p) { PixelText(p, 1, 1, TAZ_SHOWN_VERSION, kNavy); });
  Draw("maker_icon", 32, 32, [](QPainter& p) { Emblem(p, QRectF(1, 3, 29, 25), 12); });
  const std::string_view product = taz::Text(taz::TextKey::NoticeProduct, taz::kLanguageEnglish);
  // The version replaces the %1 marker in the catalogue's text. The temporary string lives until
  // the call returns, long enough for the string_view that NoticeLine takes.
  NoticeLine("notice_exp", 120,
             QString::fromUtf8(product.data(), static_cast<qsizetype>(product.size()))
                 .arg(TAZ_SHOWN_VERSION)
                 .toStdString());
  NoticeLine("notice_librgh", 280, taz::Text(taz::TextKey::NoticeLibrary, taz::kLanguageEnglish));
  NoticeLine("notice_right_0", 276, taz::AlikeText(taz::TextKey::NoticeLicence));
  NoticeLine("notice_right_1", 303, taz::AlikeText(taz::TextKey::NoticeLicenceJapanese));
  NoticeLine("notice_place", 136, taz::AlikeText(taz::TextKey::NoticeLanguages));

  Draw("product_icon_0", 32, 32, [](QPainter& p) { ProgramIcon(p, 32); });
  Draw("product_icon_1", 32, 32, ListIcon);
  Draw("product_icon_2", 32, 32, LanguagesIcon);
  Draw("product_icon_3", 32, 32, Cog);
  ProductPicture("product_picture_0",
                 {"Tazmerin", QString("version %1").arg(TAZ_SHOWN_VERSION), "unit converter"});
  // Both counts are taken from the unit table at build time, so this picture changes with the
  // catalogue and has to be drawn again after units are added.
  ProductPicture("product_picture_1",
                 {"Catalogue", QString("%1 dimensions").arg(taz::kDimensionCount),
                  QString("%1 units").arg(taz::kUnits.size())});
  ProductPicture("product_picture_2", {"Two languages", "English", QString::fromUtf8("日本語")});
  ProductPicture("product_picture_3", {"Made with", "C++20, Qt 6", "MIT License"});

  // The main window's swap and all-units buttons.
  Draw("button_swap", kButtonFaceSize, kButtonFaceSize,
       [](QPainter& p) { PaintButtonFace(p, ButtonFace::kSwap); });
  Draw("button_all_units", kButtonFaceSize, kButtonFaceSize,
       [](QPainter& p) { PaintButtonFace(p, ButtonFace::kAllUnits); });

  if (argc == 3) DesktopIcons(QString::fromLocal8Bit(argv[2]));
  return 0;
}

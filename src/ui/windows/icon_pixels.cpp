// Build tool: reads the program icon's PNG pictures the way the program's
// image reader does and writes their pixels as a C++ source file, so the
// program starts with the pictures already decoded instead of inflating
// every PNG (the 256-pixel one above all) before its first window.
//
//   icon_pixels OUTPUT.cpp SIZE=PICTURE.png...
//
// The pictures keep the order given; each must be SIZE x SIZE pixels.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Picture {
  int size;
  QImage image;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: icon_pixels OUTPUT.cpp SIZE=PICTURE.png...\n");
    return 2;
  }
  std::vector<Picture> pictures;
  for (int i = 2; i < argc; ++i) {
    const std::string argument = argv[i];
    const auto equals = argument.find('=');
    if (equals == std::string::npos) {
      std::fprintf(stderr, "icon_pixels: %s is not SIZE=PICTURE\n", argv[i]);
      return 2;
    }
    const int size = std::stoi(argument.substr(0, equals));
    const QString path = QString::fromStdString(argument.substr(equals + 1));
    QImageReader reader(path);
    QImage image;
    if (!reader.read(&image)) {
      std::fprintf(stderr, "icon_pixels: cannot read %s: %s\n", qPrintable(path),
                   qPrintable(reader.errorString()));
      return 1;
    }
    if (image.width() != size || image.height() != size) {
      std::fprintf(stderr, "icon_pixels: %s is %dx%d, not %dx%d\n", qPrintable(path), image.width(),
                   image.height(), size, size);
      return 1;
    }
    pictures.push_back({size, image.convertToFormat(QImage::Format_ARGB32)});
  }

  std::string text =
      "// Written by icon_pixels from the program icon's PNG pictures; not for editing.\n"
      "#include \"ui/windows/program_icon_pixels.h\"\n\n"
      "namespace taz::art {\nnamespace {\n\n";
  char cell[16];
  for (std::size_t n = 0; n < pictures.size(); ++n) {
    const QImage& image = pictures[n].image;
    text += "const std::uint32_t kPicture" + std::to_string(n) + "[] = {\n";
    for (int y = 0; y < image.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        std::snprintf(cell, sizeof cell, "0x%08xu,", static_cast<unsigned>(row[x]));
        text += cell;
        if (x % 8 == 7) text += '\n';
      }
    }
    text += "};\n\n";
  }
  text += "}  // namespace\n\nconst std::array<IconPicture, " + std::to_string(pictures.size()) +
          "> kProgramIconPictures{{\n";
  for (std::size_t n = 0; n < pictures.size(); ++n) {
    text += "    {" + std::to_string(pictures[n].size) + ", kPicture" + std::to_string(n) + "},\n";
  }
  text += "}};\n\n}  // namespace taz::art\n";

  QFile out(QString::fromLocal8Bit(argv[1]));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      out.write(text.data(), static_cast<qint64>(text.size())) !=
          static_cast<qint64>(text.size())) {
    std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

// Build tool: reads PNG pictures the way the program's image reader does and
// writes their pixels as a C++ source file, so the program starts with the
// pictures already decoded instead of inflating every PNG (the program
// icon's 256-pixel one above all) while its first windows come up.
//
//   icon_pixels OUTPUT.cpp SIZE=PICTURE.png...     the program icon
//   icon_pixels --named OUTPUT.cpp HEADER NAMESPACE ARRAY PICTURE.png...
//                                     pictures by name, as PicturePixels
//
// The pictures keep the order given; an icon's must be SIZE x SIZE pixels.
// A named picture keeps its size and whether it has an alpha channel, and
// is named after its file.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Argument {
  std::string key;  // before "="
  QImage image;
};

// Reads every KEY=PICTURE argument from `first` on.
bool ReadPictures(int argc, char** argv, int first, std::vector<Argument>& pictures) {
  for (int i = first; i < argc; ++i) {
    const std::string argument = argv[i];
    const auto equals = argument.find('=');
    if (equals == std::string::npos) {
      std::fprintf(stderr, "icon_pixels: %s is not KEY=PICTURE\n", argv[i]);
      return false;
    }
    const QString path = QString::fromStdString(argument.substr(equals + 1));
    QImageReader reader(path);
    QImage image;
    if (!reader.read(&image)) {
      std::fprintf(stderr, "icon_pixels: cannot read %s: %s\n", qPrintable(path),
                   qPrintable(reader.errorString()));
      return false;
    }
    pictures.push_back({argument.substr(0, equals), image});
  }
  return true;
}

std::string PixelRows(const QImage& image, const std::string& name) {
  std::string text = "const std::uint32_t " + name + "[] = {\n";
  char cell[16];
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      std::snprintf(cell, sizeof cell, "0x%08xu,", static_cast<unsigned>(row[x]));
      text += cell;
      if (x % 8 == 7) text += '\n';
    }
  }
  return text + "};\n\n";
}

bool Write(const char* path, const std::string& text) {
  QFile out(QString::fromLocal8Bit(path));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      out.write(text.data(), static_cast<qint64>(text.size())) !=
          static_cast<qint64>(text.size())) {
    std::fprintf(stderr, "icon_pixels: cannot write %s\n", path);
    return false;
  }
  return true;
}

std::string Opening(const char* what, const char* header) {
  return std::string("// Written by icon_pixels from ") + what + "; not for editing.\n#include \"" +
         header + "\"\n\nnamespace taz::art {\nnamespace {\n\n";
}

int WriteIcon(int argc, char** argv) {
  std::vector<Argument> pictures;
  if (!ReadPictures(argc, argv, 2, pictures)) return 1;
  std::string text = Opening("the program icon's PNG pictures", "ui/windows/program_icon_pixels.h");
  std::string table;
  for (std::size_t n = 0; n < pictures.size(); ++n) {
    const int size = std::stoi(pictures[n].key);
    const QImage& image = pictures[n].image;
    if (image.width() != size || image.height() != size) {
      std::fprintf(stderr, "icon_pixels: picture %zu is %dx%d, not %dx%d\n", n + 1, image.width(),
                   image.height(), size, size);
      return 1;
    }
    const std::string name = "kPicture" + std::to_string(n);
    text += PixelRows(image.convertToFormat(QImage::Format_ARGB32), name);
    table += "    {" + std::to_string(size) + ", " + name + "},\n";
  }
  text += "}  // namespace\n\nconst std::array<IconPicture, " + std::to_string(pictures.size()) +
          "> kProgramIconPictures{{\n" + table + "}};\n\n}  // namespace taz::art\n";
  return Write(argv[1], text) ? 0 : 1;
}

int WriteNamed(int argc, char** argv) {
  if (argc < 7) return 2;
  std::vector<Argument> pictures;
  for (int i = 6; i < argc; ++i) {
    const QString path = QString::fromLocal8Bit(argv[i]);
    QImageReader reader(path);
    QImage image;
    if (!reader.read(&image)) {
      std::fprintf(stderr, "icon_pixels: cannot read %s: %s\n", argv[i],
                   qPrintable(reader.errorString()));
      return 1;
    }
    pictures.push_back({QFileInfo(path).completeBaseName().toStdString(), image});
  }
  const std::string space = argv[4];
  std::string text =
      std::string("// Written by icon_pixels from PNG pictures; not for editing.\n") +
      "#include \"" + argv[3] + "\"\n\nnamespace " + space + " {\nnamespace {\n\n";
  std::string table;
  for (std::size_t n = 0; n < pictures.size(); ++n) {
    const QImage& image = pictures[n].image;
    const bool alpha = image.hasAlphaChannel();
    const std::string name = "kPicture" + std::to_string(n);
    text += PixelRows(image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32),
                      name);
    table += "    {\"" + pictures[n].key + "\", " + std::to_string(image.width()) + ", " +
             std::to_string(image.height()) + ", " + (alpha ? "true" : "false") + ", " + name +
             "},\n";
  }
  text += "}  // namespace\n\nconst std::array<PicturePixels, " + std::to_string(pictures.size()) +
          "> " + argv[5] + "{{\n" + table + "}};\n\n}  // namespace " + space + "\n";
  return Write(argv[2], text) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 7 && std::string(argv[1]) == "--named") return WriteNamed(argc, argv);
  if (argc >= 3) return WriteIcon(argc, argv);
  std::fprintf(stderr,
               "usage: icon_pixels OUTPUT.cpp SIZE=PICTURE.png...\n"
               "       icon_pixels --named OUTPUT.cpp HEADER NAMESPACE ARRAY PICTURE.png...\n");
  return 2;
}

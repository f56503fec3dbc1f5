#include "ui/windows/artwork.h"

#include <QCoreApplication>
#include <QImage>
#include <QObject>
#include <QPixmap>

#include "ui/windows/art_pixels.h"
#include "ui/windows/program_icon_pixels.h"

// A resource file in a static library is only linked in when something
// names its initialiser, which has to happen outside any namespace.
static void InitWindowsResources() {
  Q_INIT_RESOURCE(windows);
}

namespace taz::art {
namespace {

// Without Q_OBJECT (nothing of it is signalled or introspected): it is
// found as a QObject by its name and taken back by dynamic_cast, since
// findChild of a class without its own meta-object does not build.
class KeptIcon : public QObject {
 public:
  using QObject::QObject;
  QIcon icon;
};

}  // namespace

void EnsureLoaded() {
  static const bool loaded = [] {
    InitWindowsResources();
    return true;
  }();
  (void)loaded;
}

QString Path(const char* name) {
  EnsureLoaded();
  return QStringLiteral(":/taz/art/") + QLatin1String(name) + QStringLiteral(".png");
}

QPixmap Picture(const QString& path) {
  const QString prefix = QStringLiteral(":/taz/art/");
  const QString suffix = QStringLiteral(".png");
  if (path.startsWith(prefix) && path.endsWith(suffix)) {
    const QString name = path.mid(prefix.size(), path.size() - prefix.size() - suffix.size());
    for (const PicturePixels& picture : kArtPictures) {
      if (name == QLatin1String(picture.name.data(), static_cast<qsizetype>(picture.name.size()))) {
        return PixmapOf(picture);
      }
    }
  }
  return QPixmap(path);
}

namespace {

// The program icon's pictures up to `largest` pixels, built once per
// application object and kept by it under `keptName`: every window given it
// shares the one icon, and a window that already shows it is not sent its
// pictures again.
QIcon KeptProgramIcon(const char* keptName, int largest) {
  QCoreApplication* application = QCoreApplication::instance();
  if (application) {
    if (auto* kept = dynamic_cast<KeptIcon*>(application->findChild<QObject*>(
            QString::fromLatin1(keptName), Qt::FindDirectChildrenOnly))) {
      return kept->icon;
    }
  }
  // 32, 16 (monochrome), then the desktop's sizes, the same pictures as
  // the installed icon theme's.
  QIcon icon;
  for (const IconPicture& picture : kProgramIconPictures) {
    if (picture.size > largest) continue;
    const QImage image(reinterpret_cast<const uchar*>(picture.pixels), picture.size, picture.size,
                       picture.size * 4, QImage::Format_ARGB32);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  if (application) {
    auto* kept = new KeptIcon(application);
    kept->setObjectName(QString::fromLatin1(keptName));
    kept->icon = icon;
  }
  return icon;
}

}  // namespace

QIcon ProgramIcon() {
  return KeptProgramIcon("tazProgramIcon", 256);
}

QIcon SmallProgramIcon() {
  return KeptProgramIcon("tazSmallProgramIcon", 48);
}

}  // namespace taz::art

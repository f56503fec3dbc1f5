#include "ui/windows/artwork.h"

#include <QFile>
#include <string>

// A resource file in a static library is only linked in when something
// names its initialiser, which has to happen outside any namespace.
static void InitWindowsResources() {
  Q_INIT_RESOURCE(windows);
}

namespace taz::art {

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

QIcon ProgramIcon() {
  QIcon icon;
  icon.addFile(Path("program_32"), QSize(32, 32));
  icon.addFile(Path("program_16"), QSize(16, 16));
  icon.addFile(Path("program_16_mono"), QSize(16, 16));
  // The desktop's sizes, the same pictures as the installed icon theme's.
  for (const int size : {48, 64, 128, 256}) {
    icon.addFile(Path(("program_" + std::to_string(size)).c_str()), QSize(size, size));
  }
  return icon;
}

}  // namespace taz::art

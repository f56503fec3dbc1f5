#include "ui/desktop_integration.h"

#include <QApplication>

#include "ui/windows/artwork.h"
#include "version.h"

namespace taz {

void IntegrateWithDesktop() {
  // No organisation name: the standard paths are then ~/.config/tazmerin and
  // the like, where the installed program keeps its files.
  QApplication::setApplicationName(QStringLiteral("tazmerin"));
  QApplication::setOrganizationName(QString());
  QApplication::setOrganizationDomain(QStringLiteral("tazmerin.github.io"));
  QApplication::setApplicationVersion(
      QString::fromUtf8(kProductVersion.data(), static_cast<qsizetype>(kProductVersion.size())));
  QApplication::setDesktopFileName(
      QString::fromUtf8(kDesktopId.data(), static_cast<qsizetype>(kDesktopId.size())));
  QApplication::setWindowIcon(art::ProgramIcon());
}

}  // namespace taz

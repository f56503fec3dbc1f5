#include "ui/toolkit/application.h"

#include <QCoreApplication>

namespace taz {

std::string ApplicationDirectory() {
  return QCoreApplication::applicationDirPath().toStdString();
}

ApplicationVersionRecord ApplicationVersion() {
  return {TAZ_VERSION_MAJOR, TAZ_VERSION_MINOR, TAZ_VERSION_PATCH};
}

void ProcessPendingEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace taz

/*
 * Thin wrappers over QCoreApplication and the version constants.
 */
#include "ui/toolkit/application.h"

#include <QCoreApplication>

#include "version.h"

namespace taz {

std::string ApplicationDirectory() {
  return QCoreApplication::applicationDirPath().toStdString();
}

ApplicationVersionRecord ApplicationVersion() {
  return {kVersionMajor, kVersionMinor, kVersionPatch};
}

void ProcessPendingEvents() {
  // AllEvents includes user input, so handlers may run, even re-entrantly, before this returns.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace taz

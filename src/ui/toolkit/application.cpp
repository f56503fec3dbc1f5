#include "ui/toolkit/application.h"

#include <QCoreApplication>
#include <QFile>

#include "settings/settings_file_system.h"
#include "version.h"

namespace taz {

std::string ApplicationDirectory() {
  // The system's bytes: a folder named in Latin-1 (or any bytes that are not
  // UTF-8) survives no trip through a QString.
  std::string directory = RunningProgramDirectory();
  if (!directory.empty()) return directory;
  return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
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

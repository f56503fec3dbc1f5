// The face of the windows' texts that follow the user-interface font.
#pragma once

#include <QString>

#include "ui/ui_font.h"

namespace taz::windows {

// `given` when not empty, else the chosen UiFontName, else empty (the
// application font).
inline QString InterfaceFace(const QString& given) {
  if (!given.isEmpty()) return given;
  return QString::fromStdString(UiFontName);
}

}  // namespace taz::windows

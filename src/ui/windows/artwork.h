// The pictures of the splash and version windows, compiled into the program
// as Qt resources under ":/taz/art/". tools/make_art draws them.
#pragma once

#include <QIcon>
#include <QString>

namespace taz::art {

// Makes the resources of this library available; harmless to call again.
// Every function here and every window of this library calls it.
void EnsureLoaded();

// The program icon: two 16 x 16 images, one 32 x 32, and 48, 64, 128 and
// 256 pixel ones for the desktop.
QIcon ProgramIcon();

// ":/taz/art/<name>.png"
QString Path(const char* name);

}  // namespace taz::art

// The pictures of the splash and version windows, compiled into the program
// as Qt resources under ":/taz/art/". tools/make_art draws them.
#pragma once

#include <QIcon>
#include <QString>

namespace taz::art {

// Makes the resources of this library available; harmless to call again.
// Every function here and every window of this library calls it.
void EnsureLoaded();

// The program icon: the 32 pixel and the monochrome 16 pixel pictures for
// the windows, and 48, 64, 128 and 256 pixel ones for the desktop, decoded
// when the program was built.
QIcon ProgramIcon();

// ":/taz/art/<name>.png"
QString Path(const char* name);

}  // namespace taz::art

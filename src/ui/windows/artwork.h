// The pictures of the splash and version windows, compiled into the program
// as Qt resources under ":/taz/art/". tools/make_art draws them.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace taz::art {

// Makes the resources of this library available; harmless to call again.
// Every function here and every window of this library calls it.
void EnsureLoaded();

// The program icon: the 32 pixel and the monochrome 16 pixel pictures for
// the windows, and 48, 64, 128 and 256 pixel ones for the desktop, decoded
// when the program was built.
QIcon ProgramIcon();

// Its 16, 32 and 48 pixel pictures only, the sizes of title bars and task
// lists: what a window is given while it is not yet on screen, since every
// picture of a window's icon goes to the window system before the window
// can be shown (the six sizes are some 350 kB, these 14 kB).
QIcon SmallProgramIcon();

// ":/taz/art/<name>.png"
QString Path(const char* name);

// The picture at `path`: the splash window's from the pixels decoded when
// the program was built, any other read from its file.
QPixmap Picture(const QString& path);

}  // namespace taz::art

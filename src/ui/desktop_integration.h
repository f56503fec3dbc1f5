// What the desktop learns of the running program: its names, which make
// Qt's standard paths name "tazmerin", its desktop entry, and the icon every
// window shows.
#pragma once

namespace taz {

// Needs the QApplication.
void IntegrateWithDesktop();

}  // namespace taz

// The user-interface font, chosen once at start-up by the main window and
// the same in both languages. The main window keeps it; the other windows
// are given its face for their panels. Empty and 0 while no face has been
// accepted.
#pragma once

#include <string>

namespace taz {

struct UiFont {
  std::string name;      // face name
  float size = 0;        // points
  float textHeight = 0;  // pixels: the height of "Yy6" in that font
};

}  // namespace taz

// The user-interface font, chosen once at start-up by the main window and
// the same in both languages. The other windows read it for their panels.
// All three stay empty or 0 while no face has been accepted.
#pragma once

#include <string>

namespace taz {

inline std::string UiFontName;  // face name
inline float UiFontSize = 0;    // points
inline float UiTextHeight = 0;  // pixels: the height of "Yy6" in that font

}  // namespace taz

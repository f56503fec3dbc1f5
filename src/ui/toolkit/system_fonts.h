// The system's fonts as Qt's font database finds them.
#pragma once

namespace taz {

// Loads the system's font configuration (fontconfig's files and caches on
// Linux; nothing on Windows, whose fonts the system keeps loaded). Any
// thread; Qt would otherwise do it when it first needs a font.
void LoadSystemFontConfiguration();

// Adds the fonts that come with the program (the folder "fonts" beside it
// on Windows: the IPA Gothic faces, so that Japanese always draws); nothing
// on Linux, where the package depends on the font. After the application
// object exists.
void AddBundledFonts();

}  // namespace taz

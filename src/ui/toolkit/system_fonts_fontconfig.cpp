/*
 * Loads fontconfig's default configuration; once that is loaded, FcInit does nothing more.
 */
#include <fontconfig/fontconfig.h>

#include "ui/toolkit/system_fonts.h"

namespace taz {

void LoadSystemFontConfiguration() {
  FcInit();
}

void AddBundledFonts() {}

}  // namespace taz

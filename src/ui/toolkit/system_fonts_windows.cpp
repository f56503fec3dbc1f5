/*
 * Registers the .ttf files beside the program with Qt, for this process alone.
 */
#include <QDir>
#include <QFontDatabase>
#include <QString>

#include "ui/toolkit/application.h"
#include "ui/toolkit/system_fonts.h"
#include "ui/toolkit/utf8_text.h"

namespace taz {

void LoadSystemFontConfiguration() {}

void AddBundledFonts() {
  const QDir fonts(FromUtf8(ApplicationDirectory()) + QStringLiteral("/fonts"));
  // A missing or empty folder gives an empty list, and no font is added.
  const QStringList files = fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
  for (const QString& file : files) QFontDatabase::addApplicationFont(fonts.filePath(file));
}

}  // namespace taz

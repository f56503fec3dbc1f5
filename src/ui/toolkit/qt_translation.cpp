#include "ui/toolkit/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/language.h"

namespace taz {
namespace {

constexpr char kTranslatorName[] = "tazQtJapanese";
constexpr char kInstalledProperty[] = "tazQtJapaneseInstalled";

// The catalogue is loaded once per application object and owned by it, so
// it never outlives the application.
QTranslator* LoadedCatalogue(QCoreApplication& application) {
  if (auto* loaded = application.findChild<QTranslator*>(QString::fromLatin1(kTranslatorName),
                                                         Qt::FindDirectChildrenOnly)) {
    return loaded;
  }
  auto* translator = new QTranslator(&application);
  translator->setObjectName(QString::fromLatin1(kTranslatorName));
  if (!translator->load(QStringLiteral("qtbase_ja"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return nullptr;
  }
  return translator;
}

}  // namespace

bool UseQtTranslation(int language) {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application) return false;
  const bool installed = application->property(kInstalledProperty).toBool();
  const bool japanese = language == kLanguageJapanese;
  if (japanese == installed) return true;
  QTranslator* catalogue = LoadedCatalogue(*application);
  if (!catalogue) return !japanese;
  // Each change tells every widget to take its texts again.
  const bool done = japanese ? QCoreApplication::installTranslator(catalogue)
                             : QCoreApplication::removeTranslator(catalogue);
  if (done) application->setProperty(kInstalledProperty, japanese);
  return done || !japanese;
}

}  // namespace taz

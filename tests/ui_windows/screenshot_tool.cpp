// Renders the splash window (all three lamps lit) and the version window in
// English and in Japanese (the symbol at full size) to PNG files:
//   taz_windows_screenshots OUTPUT_DIRECTORY
#include <QApplication>
#include <QDir>
#include <QTest>
#include <clocale>
#include <cstdio>

#include "app/current_settings.h"
#include "app/messages.h"
#include "catalogue/name_tables.h"
#include "ui/windows/run_form.h"
#include "ui/windows/vz_form.h"

namespace {

// Pending events run first so that queued layout and painting are finished before the window is
// grabbed. A failed write is reported here, so callers only pass the false on.
bool Save(QWidget& window, const QString& path) {
  QCoreApplication::processEvents();
  if (window.grab().save(path)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

bool SaveVersionWindow(int language, const QString& path) {
  // Set before the form is constructed, because the form is given no language of its own here.
  taz::CurrentSettings.Language = static_cast<std::int16_t>(language);
  taz::VZForm form;
  form.SetValues(0, QStringLiteral("Tazmerin"), QStringLiteral("1.02"));
  form.Load();
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return false;
  // Steps the zoom by hand instead of waiting for the timer: 25 ticks of 4 percent reach the full
  // 100.
  for (int tick = 0; tick < 25; ++tick) form.vzTimer_Timer();
  return Save(form, path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
    return 2;
  }
  // Must come before the application object, which picks its platform plugin when constructed. A
  // value already set is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // Constructing QApplication can adopt the user's locale on Unix, so the decimal point is
  // restored afterwards.
  std::setlocale(LC_NUMERIC, "C");
  taz::BuildTextTables();
  const QDir out(QString::fromLocal8Bit(argv[1]));

  // Stays false if Load never runs the first callback, so that case also exits with 1.
  bool saved = false;
  taz::RunForm splash;
  splash.Load(
      [&] {
        for (int step = 0; step < 3; ++step) splash.MarkStartupProgress(step);
        saved = Save(splash, out.filePath(QStringLiteral("splash.png")));
      },
      [] {});
  if (!saved) return 1;
  if (!SaveVersionWindow(0, out.filePath(QStringLiteral("version-en.png")))) return 1;
  if (!SaveVersionWindow(1, out.filePath(QStringLiteral("version-ja.png")))) return 1;
  return 0;
}

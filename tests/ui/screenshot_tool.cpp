// Renders the program's windows to PNG files for the README:
//   taz_ui_screenshots OUTPUT_DIRECTORY
// the splash with its three lamps lit, the version window in English and in
// Japanese (the symbol at full size), and the main window and the all-units
// window in both languages, each showing a finished conversion: 5 miles in
// metres, 2 坪 in square metres.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <cstdio>

#include "app/program_directory.h"
#include "ui/all_units_form.h"
#include "ui/main_form.h"
#include "ui/startup.h"
#include "ui/toolkit/utf8_text.h"
#include "ui/windows/run_form.h"
#include "ui/windows/vz_form.h"
#include "version.h"

namespace {

bool Save(QWidget& form, const QString& path) {
  QCoreApplication::processEvents();
  if (form.grab().save(path)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

bool SaveSplash(const QString& path) {
  bool saved = false;
  taz::RunForm splash;
  splash.Load(
      [&] {
        for (int step = 0; step < 3; ++step) splash.MarkStartupProgress(step);
        saved = Save(splash, path);
      },
      [] {});
  return saved;
}

bool SaveVersionWindow(int language, const QString& path) {
  taz::VZForm form(language);
  form.SetValues(0, taz::FromUtf8(taz::kProductTitle), taz::FromUtf8(taz::kProductVersion));
  form.Load();
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return false;
  for (int tick = 0; tick < 25; ++tick) form.vzTimer_Timer();
  return Save(form, path);
}

void Convert(taz::MainForm& form, int dimension, int from, int to, const char* value) {
  form.DimCombo().SetListIndex(dimension);
  form.UnitCombo(0).SetListIndex(from);
  form.UnitCombo(1).SetListIndex(to);
  form.ValText(0).setFocus();
  QTest::keyClicks(&form.ValText(0), QString::fromLatin1(value));
  QTest::keyClick(&form.ValText(0), Qt::Key_Return);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  const QDir out(QString::fromLocal8Bit(argv[1]));

  if (!SaveSplash(out.filePath(QStringLiteral("splash.png")))) return 1;
  if (!SaveVersionWindow(0, out.filePath(QStringLiteral("version-en.png")))) return 1;
  if (!SaveVersionWindow(1, out.filePath(QStringLiteral("version-ja.png")))) return 1;

  // A first start, with its settings file out of the way.
  QTemporaryDir programDirectory;
  if (!programDirectory.isValid()) return 1;
  taz::ProgramState state;
  state.SetProgramDirectory(programDirectory.path().toStdString());
  taz::MainForm form(state.SettingsInForce());
  taz::MainForm_Load(form, state);
  form.show();
  form.activateWindow();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;

  state.SettingsInForce().Language = 0;  // English first
  form.ApplyLanguage();
  Convert(form, 0, 7, 0, "5");
  if (!Save(form, out.filePath(QStringLiteral("main-en.png")))) return 1;
  form.AllUnits_Click();
  if (!Save(*form.AllUnitsWindow(), out.filePath(QStringLiteral("all-units-en.png")))) return 1;

  form.LagPanel_DblClick();  // to Japanese
  Convert(form, 1, 12, 0, "2");
  if (!Save(*form.AllUnitsWindow(), out.filePath(QStringLiteral("all-units-ja.png")))) return 1;
  form.AllUnitsWindow()->close();
  form.activateWindow();
  if (!Save(form, out.filePath(QStringLiteral("main-ja.png")))) return 1;
  return 0;
}

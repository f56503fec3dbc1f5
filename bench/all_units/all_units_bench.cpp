// What the main window costs per conversion and per live-conversion
// keystroke, with the all-units window open and closed. Each scenario drives
// the real windows on the offscreen platform and handles every event the
// step causes, paints included; callgrind counts the instructions of
// MeasuredSteps alone (measure.sh):
//
//   taz_all_units_bench SCENARIO [STEPS]
//
// SCENARIO: convert-closed, convert-open (Enter in the first value box, the
// value changing every time), key-closed, key-open (live conversion: a
// digit typed, then taken back with Backspace; two keystrokes a step).
// It uses only what the main window offered before its all-units window
// had a model, so the same file builds against older commits.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/program_directory.h"
#include "ui/main_form.h"
#include "ui/startup.h"

namespace {

enum class Step { kConvert, kKeystroke };

void Settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

void RunStep(taz::MainForm& form, Step step, int i) {
  taz::TextBox& box = form.ValText(0);
  if (step == Step::kConvert) {
    box.selectAll();
    QTest::keyClicks(&box, QString::number(5 + i % 7));
    Settle();
    QTest::keyClick(&box, Qt::Key_Return);
    Settle();
  } else {
    QTest::keyClick(&box, static_cast<Qt::Key>(Qt::Key_1 + i % 9));
    Settle();
    QTest::keyClick(&box, Qt::Key_Backspace);
    Settle();
  }
}

// The counted part: `steps` steps after the warm-up.
__attribute__((noinline)) void MeasuredSteps(taz::MainForm& form, Step step, int steps) {
  for (int i = 0; i < steps; ++i) RunStep(form, step, i);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s convert-closed|convert-open|key-closed|key-open [STEPS]\n",
                 argv[0]);
    return 2;
  }
  const std::string scenario = argv[1];
  const int steps = argc > 2 ? std::atoi(argv[2]) : 20;
  const Step step = scenario.rfind("convert", 0) == 0 ? Step::kConvert : Step::kKeystroke;
  const bool open = scenario.size() > 5 && scenario.compare(scenario.size() - 5, 5, "-open") == 0;

  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  QTemporaryDir programDirectory;  // a first start, its settings file out of the way
  if (!programDirectory.isValid()) return 1;

  taz::ProgramState state;
  state.SetProgramDirectory(programDirectory.path().toStdString());
  taz::MainForm form(state.SettingsInForce());
  taz::MainForm_Load(form, state);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  form.DimCombo().SetListIndex(0);
  form.UnitCombo(0).SetListIndex(7);
  form.UnitCombo(1).SetListIndex(0);
  form.SetLiveConversion(step == Step::kKeystroke);
  form.ValText(0).setFocus();
  QTest::keyClicks(&form.ValText(0), QStringLiteral("5"));
  QTest::keyClick(&form.ValText(0), Qt::Key_Return);
  if (open) {
    form.AllUnits_Click();
    form.activateWindow();  // the keys go to the main window
  }
  Settle();
  for (int i = 0; i < 5; ++i) RunStep(form, step, i);  // caches filled
  MeasuredSteps(form, step, steps);
  std::printf("%s %d steps\n", scenario.c_str(), steps);
  return 0;
}

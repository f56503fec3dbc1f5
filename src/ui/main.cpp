// The desktop program. Until the start-up with its splash window and
// settings file takes over, it opens the main window with the defaults.
#include <QApplication>
#include <QLocale>
#include <clocale>

#include "app/message_box.h"
#include "app/program_directory.h"
#include "ui/default_load.h"
#include "ui/main_form.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/qt_message_box.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Qt takes the user's locale from the environment; numbers are read and
  // written with "." whatever it says.
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(QLocale::c());
  QApplication::setApplicationName(
      QString::fromUtf8(taz::kApplicationTitle.data(), taz::kApplicationTitle.size()));

  taz::QtMessageBox messageBox;
  taz::SetMessageBoxService(&messageBox);
  taz::SetProgramDirectory(taz::ApplicationDirectory());

  taz::MainForm form;
  taz::LoadMainFormWithDefaults(form);
  form.show();
  const int status = QApplication::exec();
  taz::SetMessageBoxService(nullptr);
  return status;
}

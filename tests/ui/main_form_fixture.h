// The main window as the GUI suites start from: loaded by the program's own
// load handler on a first start (Japanese, whatever the developer's locale),
// in a program directory of its own, shown and active, with message boxes
// scripted for the form's whole life and reporting in the window's language.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <cstdint>
#include <string>

#include "support/scoped_variable.h"
#include "support/scripted_message_box.h"
#include "support/temporary_program_directory.h"
#include "ui/main_form.h"
#include "ui/main_form_driving.h"
#include "ui/startup.h"

namespace taz::testing {

class LoadedMainForm : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(MainForm_Load(form, state).has_value());
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QCoreApplication::processEvents();
    ASSERT_TRUE(messages.shown().empty());
  }

  // A menu a test left open is closed before the window goes.
  void TearDown() override {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }

  SettingsRecord& SettingsInForce() { return state.SettingsInForce(); }

  void InLanguage(int language) {
    SettingsInForce().Language = static_cast<std::int16_t>(language);
    form.ApplyLanguage();
  }

  void ChooseUnits(const char* first, const char* second) {
    testing::ChooseUnits(form, first, second);
  }

  void Type(int box, const char* text) { testing::TypeInto(form, box, text); }

  std::string Text(int box) { return form.ValText(box).Text(); }

  ProgramState state;
  ScriptedMessageBox messages{state.SettingsInForce()};  // installed for the form's whole life
  ScopedVariable locale{"LC_ALL", "C.UTF-8"};
  TemporaryProgramDirectory directory{state};
  MainForm form{state.SettingsInForce()};
};

// A loaded window whose tests end with nothing reported.
class QuietMainForm : public LoadedMainForm {
 protected:
  void TearDown() override {
    LoadedMainForm::TearDown();
    EXPECT_TRUE(messages.shown().empty());
  }
};

}  // namespace taz::testing

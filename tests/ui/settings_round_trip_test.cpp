// The main window's geometry through the real settings file: what one run
// saves, the next run applies to the hidden window, shows and saves again,
// byte for byte, with the offscreen platform's frame appearing on show.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <filesystem>
#include <string>

#include "support/file_text.h"
#include "support/scoped_variable.h"
#include "support/scripted_message_box.h"
#include "support/settings_text.h"
#include "support/temporary_program_directory.h"
#include "ui/main_form.h"
#include "ui/startup.h"

namespace taz {
namespace {

using testing::HasSettingLine;

// Whether the window's menu item captioned `text` is checked.
bool ItemChecked(const MainForm& form, const char* text) {
  for (const QAction* action : form.findChildren<QAction*>()) {
    if (action->text() == QString::fromUtf8(text)) return action->isChecked();
  }
  ADD_FAILURE() << "no item " << text;
  return false;
}

class SettingsRoundTripTest : public ::testing::Test {
 protected:
  std::string FileText() const {
    return testing::ReadFileBytes(directory_.path() / "Tazmerin.ini");
  }

  // One run of the program through its own load and close handlers; `use`
  // stands for what the user does meanwhile.
  void Run(const std::function<void(MainForm&)>& use) {
    ProgramState state;
    directory_.Of(state);
    MainForm form(state.SettingsInForce());
    ASSERT_FALSE(MainForm_Load(form, state).has_value());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    use(form);
    MainForm_QueryUnload(form, state);
    ASSERT_TRUE(messages.shown().empty());
  }

  testing::ScriptedMessageBox messages;
  // A first start: Japanese, whatever the developer's locale.
  testing::ScopedVariable locale{"LC_ALL", "C.UTF-8"};
  testing::TemporaryProgramDirectory directory_;
};

TEST_F(SettingsRoundTripTest, GeometryComesBackUnchangedRunAfterRun) {
  Run([](MainForm&) {});
  const std::string first = FileText();
  for (const char* line :
       {"WINDOW_WIDTH=6225 ", "WINDOW_HEIGHT=2850 ", "WINDOW_LEFT=1005 ", "WINDOW_TOP=1215 "}) {
    EXPECT_TRUE(HasSettingLine(first, line)) << line << " in\n" << first;
  }

  // The user moves and resizes the window, then closes it.
  Run([](MainForm& form) {
    form.Geometry().SetWidth(8010);
    form.Geometry().SetHeight(4005);
    form.Geometry().SetLeft(1500);
    form.Geometry().SetTop(900);
    QCoreApplication::processEvents();
  });
  const std::string moved = FileText();
  for (const char* line :
       {"WINDOW_WIDTH=8010 ", "WINDOW_HEIGHT=4005 ", "WINDOW_LEFT=1500 ", "WINDOW_TOP=900 "}) {
    EXPECT_TRUE(HasSettingLine(moved, line)) << line << " in\n" << moved;
  }
  for (int run = 3; run <= 4; ++run) {
    Run([](MainForm&) {});
    EXPECT_EQ(FileText(), moved) << "run " << run;
  }
  EXPECT_TRUE(messages.shown().empty());
}

// Each option off by default is kept once the user turns it on, the other
// option's key still absent, and the first-start file is the same with
// either.
TEST_F(SettingsRoundTripTest, EachOptionIsKeptOnceTheUserTurnsItOn) {
  struct Option {
    std::string key;
    std::string otherKey;
    const char* item;  // in Japanese, the first start's language
    bool (MainForm::*get)() const;
    void (MainForm::*set)(bool);
  };
  const Option options[] = {
      {"LIVE_CONVERSION", "PRECISE", "入力中に換算(&L)", &MainForm::LiveConversion,
       &MainForm::SetLiveConversion},
      {"PRECISE", "LIVE_CONVERSION", "有効数字15桁(&P)", &MainForm::Precise, &MainForm::SetPrecise},
  };
  std::string firstOfAll;
  for (const Option& o : options) {
    SCOPED_TRACE(o.key);
    std::filesystem::remove(directory_.path() / "Tazmerin.ini");
    Run([&](MainForm& form) {
      EXPECT_FALSE((form.*o.get)());
      EXPECT_FALSE(ItemChecked(form, o.item));
    });
    const std::string first = FileText();
    EXPECT_EQ(first.find(o.key), std::string::npos);
    if (firstOfAll.empty()) firstOfAll = first;
    EXPECT_EQ(first, firstOfAll);

    Run([&](MainForm& form) { (form.*o.set)(true); });
    const std::string on = FileText();
    EXPECT_EQ(on.substr(0, first.size()), first) << "the user's lines stay as they were";
    EXPECT_TRUE(HasSettingLine(on, o.key + "=1")) << on;
    EXPECT_EQ(on.find(o.otherKey), std::string::npos) << on;

    Run([&](MainForm& form) {
      EXPECT_TRUE((form.*o.get)()) << "the next start has it on";
      EXPECT_TRUE(ItemChecked(form, o.item));
      (form.*o.set)(false);
    });
    const std::string off = FileText();
    EXPECT_TRUE(HasSettingLine(off, o.key + "=0")) << off;
    EXPECT_EQ(off.find(o.key), off.rfind(o.key));
    Run([&](MainForm& form) { EXPECT_FALSE((form.*o.get)()); });
    EXPECT_EQ(FileText(), off);
  }
}

}  // namespace
}  // namespace taz

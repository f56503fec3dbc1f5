// The main window's geometry through the real settings file: what one run
// saves, the next run applies to the hidden window, shows and saves again,
// byte for byte, with the offscreen platform's frame appearing on show.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <string>

#include "app/current_settings.h"
#include "catalogue/name_tables.h"
#include "settings/settings_store.h"
#include "support/file_text.h"
#include "support/scripted_message_box.h"
#include "support/temp_dir.h"
#include "ui/main_form.h"

namespace taz {
namespace {

class SettingsRoundTripTest : public ::testing::Test {
 protected:
  std::string FileText() const {
    return testing::ReadFileBytes(directory_.path() / "Tazmerin.ini");
  }

  // One run of the program up to its close, in start-up order; `use` stands
  // for what the user does meanwhile.
  void Run(const std::function<void(MainForm&)>& use) {
    MainForm form;
    const std::string path = (directory_.path() / "Tazmerin.ini").string();
    SettingsStore store({path, path, ""});
    CurrentSettings = SettingsRecord{};
    WindowPlacement = PlacementRecord{};
    form.ChooseUiFont();
    store.BuildTemplate(form);
    BuildTextTables();
    form.ComputeMinimumSize();
    store.Load(form);
    form.ApplyUiFontToControls();
    form.FixLagPanelSizes();
    store.Apply(form);
    form.ApplyLanguage();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    use(form);
    CurrentSettings.Dimension = static_cast<std::int16_t>(form.DimCombo().ListIndex());
    ASSERT_EQ(store.Save(form), kSettingsDone);
  }

  testing::ScriptedMessageBox messages;
  testing::TempDir directory_{"taz-ui-settings"};
};

bool HasLine(const std::string& text, const std::string& start) {
  return text.find("\r\n" + start) != std::string::npos;
}

TEST_F(SettingsRoundTripTest, GeometryComesBackUnchangedRunAfterRun) {
  Run([](MainForm&) {});
  const std::string first = FileText();
  for (const char* line :
       {"WINDOW_WIDTH=6225 ", "WINDOW_HEIGHT=2850 ", "WINDOW_LEFT=1005 ", "WINDOW_TOP=1215 "}) {
    EXPECT_TRUE(HasLine(first, line)) << line << " in\n" << first;
  }

  // The user moves and resizes the window, then closes it.
  Run([](MainForm& form) {
    form.SetWidth(8010);
    form.SetHeight(4005);
    form.SetLeft(1500);
    form.SetTop(900);
    QCoreApplication::processEvents();
  });
  const std::string moved = FileText();
  for (const char* line :
       {"WINDOW_WIDTH=8010 ", "WINDOW_HEIGHT=4005 ", "WINDOW_LEFT=1500 ", "WINDOW_TOP=900 "}) {
    EXPECT_TRUE(HasLine(moved, line)) << line << " in\n" << moved;
  }
  for (int run = 3; run <= 4; ++run) {
    Run([](MainForm&) {});
    EXPECT_EQ(FileText(), moved) << "run " << run;
  }
  EXPECT_TRUE(messages.shown().empty());
}

}  // namespace
}  // namespace taz

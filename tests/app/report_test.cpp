#include "app/report.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/current_settings.h"
#include "app/messages.h"
#include "support/scoped_language.h"
#include "support/scripted_message_box.h"

namespace taz {
namespace {

class ReportErrorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MessageCatalogue = {kEnglishMessages, kJapaneseMessages};
    CurrentSettings.Language = 0;
  }
  void TearDown() override { CurrentSettings = {}; }
  testing::ScriptedMessageBox box;
};

TEST_F(ReportErrorTest, EachRecognisedNumberHasItsMessageTitleButtonsAndAction) {
  const std::string path = "c:\\data\\x.ini";
  const std::string warning = "Tazmerin - Warning!";
  const struct {
    int number;
    std::string text;
    std::string title;
    MessageButtons buttons;
    ActionCode action;
  } cases[] = {
      {7,
       "Error Message : Out of Memory.\r\r   This error happened. If the system is unstable, you "
       "have to close this application.",
       warning, MessageButtons::kOk, ActionAbandon},
      {28,
       "Error Message : Out of Memory.\r\r   This error happened. If the system is unstable, you "
       "have to close this application.",
       warning, MessageButtons::kOk, ActionAbandon},
      {53, path + "\r\r   Not found this file name.", "Tazmerin", MessageButtons::kOk,
       ActionAbandon},
      {52, path + "\r\r   This is wrong file name. The process is unstable.", warning,
       MessageButtons::kOk, ActionAbandon},
      {75, path + "\r\r   This is wrong file name. The process is unstable.", warning,
       MessageButtons::kOk, ActionAbandon},
      {57, "DRIVE : C\r\r   Not found this drive. Please check it.", warning,
       MessageButtons::kRetryCancel, ActionCancel},
      {68, "DRIVE : C\r\r   Not found this drive. Please check it.", warning,
       MessageButtons::kRetryCancel, ActionCancel},
      {61, "DRIVE : C\r\r   This drive is full.", warning, MessageButtons::kOk, ActionAbandon},
      {62, path + "\r\r   Not read it. This is wrong file, or may be destroyed.", "Tazmerin",
       MessageButtons::kOk, ActionAbandon},
      {70, "DRIVE : C\r\r   You can not write this drive.", "Tazmerin",
       MessageButtons::kRetryCancel, ActionCancel},
      {71, "DRIVE : C\r\r   Inser the current disk to this drive.", "Tazmerin",
       MessageButtons::kRetryCancel, ActionCancel},
      {76, path + "\r\r   Not found this path.", "Tazmerin", MessageButtons::kOk, ActionAbandon},
      {6, "Error No. 6\rError Message : Overflow", "Tazmerin", MessageButtons::kOk,
       ActionContinue},
      {380, "Error No. 380\rError Message : Invalid property value", "Tazmerin",
       MessageButtons::kOk, ActionContinue},
  };
  for (const auto& c : cases) {
    box.Clear();
    EXPECT_EQ(ReportError(c.number, path), c.action) << c.number;
    ASSERT_EQ(box.shown().size(), 1u) << c.number;
    EXPECT_EQ(box.shown()[0].text, c.text) << c.number;
    EXPECT_EQ(box.shown()[0].title, c.title) << c.number;
    EXPECT_EQ(box.shown()[0].buttons, c.buttons) << c.number;
  }
}

TEST_F(ReportErrorTest, RetryIsOfferedAgainAsOftenAsTheUserRetries) {
  for (int number : {57, 68, 70, 71}) {
    box.Answer({MessageResult::kRetry, MessageResult::kRetry, MessageResult::kCancel});
    EXPECT_EQ(ReportError(number, "a:"), ActionRetry) << number;
    EXPECT_EQ(ReportError(number, "a:"), ActionRetry) << number;
    EXPECT_EQ(ReportError(number, "a:"), ActionCancel) << number;
  }
  EXPECT_EQ(box.shown()[0].text.substr(0, 9), "DRIVE : A");
}

TEST_F(ReportErrorTest, WithoutPathTheFileLineIsEmptyAndTheDriveIsTheCurrentOne) {
  ReportError(53);
  ReportError(61);
  EXPECT_EQ(box.shown()[0].text, "\r\r   Not found this file name.");
  EXPECT_EQ(box.shown()[1].text, "Now Drive.\r\r   This drive is full.");
}

TEST_F(ReportErrorTest, FollowsTheLanguageInForceAtEachReport) {
  ReportError(61, "d:\\x");
  CurrentSettings.Language = 1;
  ReportError(61, "d:\\x");
  ReportError(53);
  ReportError(7);
  EXPECT_EQ(box.shown()[0].title, "Tazmerin - Warning!");
  EXPECT_EQ(box.shown()[1].title, "Tazmerin - 警告!");
  EXPECT_EQ(box.shown()[1].text,
            "DRIVE : D\r\r　上記ﾄﾞﾗｲｳﾞのﾃﾞｨｽｸ容量が一杯になりました。これ以上書き込むことが出来ません。");
  EXPECT_EQ(box.shown()[2].title, "Tazmerin");
  EXPECT_EQ(box.shown()[3].text.substr(0, box.shown()[3].text.find("\r\r")),
            "ｴﾗｰ･ﾒｯｾｰｼﾞ : ﾒﾓﾘｰ不足です。");
  EXPECT_EQ(std::count(box.shown()[3].text.begin(), box.shown()[3].text.end(), '\r'), 3);
}

TEST_F(ReportErrorTest, DriveLineOfThisPlatformNamesTheMountPoint) {
  EXPECT_EQ(DriveLine("/", 0), "DRIVE : /");
  // A file that does not exist yet lies on the file system of its directory.
  const std::string line = DriveLine("/no/such/dir/Tazmerin.ini", 0);
  EXPECT_EQ(line, "DRIVE : /");
  EXPECT_EQ(DriveLine("", 0), "Now Drive.");
  EXPECT_EQ(DriveLine("", 1), "現在のﾄﾞﾗｲｳﾞ");
  EXPECT_EQ(DriveLine("z:", 0), "DRIVE : Z");
  EXPECT_EQ(DriveLine("/proc/self/status", 0), "DRIVE : /proc");
  // A relative path lies where the current directory does.
  EXPECT_EQ(DriveLine("Tazmerin.ini", 0), DriveLine(std::filesystem::current_path().string(), 0));
}

TEST(ShowErrorReport, StandardReportWithOrWithoutBlankLine) {
  testing::ScriptedMessageBox box;
  const testing::ScopedLanguage english(0);
  ShowErrorReport(6, false);
  ShowErrorReport(6, true);
  EXPECT_EQ(box.shown()[0].text, "Error No. 6\rError Message : Overflow");
  EXPECT_EQ(box.shown()[1].text, "Error No. 6\r\rError Message : Overflow");
  EXPECT_EQ(box.shown()[0].title, "Tazmerin");
  EXPECT_EQ(box.shown()[0].buttons, MessageButtons::kOk);
}

TEST(ShowErrorReport, OnlyTheDescriptionFollowsTheLanguageInForce) {
  testing::ScriptedMessageBox box;
  const struct {
    std::int16_t language;
    int number;
    const char* text;
  } cases[] = {
      {1, 6, "Error No. 6\rError Message : オーバーフローしました。"},
      {1, 380, "Error No. 380\rError Message : プロパティの値が不正です。"},
      {1, 9999,
       "Error No. 9999\rError Message : アプリケーション定義またはオブジェクト定義のエラーです。"},
      {0, 380, "Error No. 380\rError Message : Invalid property value"},
      // The panel's brief index 2 while it switches counts as English.
      {2, 6, "Error No. 6\rError Message : Overflow"},
  };
  for (const auto& c : cases) {
    const testing::ScopedLanguage language(c.language);
    box.Clear();
    ShowErrorReport(c.number, false);
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.shown()[0].text, c.text) << c.language << " " << c.number;
    EXPECT_EQ(box.shown()[0].title, "Tazmerin");
  }
}

}  // namespace
}  // namespace taz

#include "ui/windows/help_viewer.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>

#include "app/language.h"
#include "catalogue/unit_table.h"
#include "ui/toolkit/announcer.h"

namespace taz {
namespace {

// A directory that already ends in a slash gets no second one, and the root directory is itself
// the separator, so "/" gives "/Tazmerin.hlp" and not "//Tazmerin.hlp".
TEST(HelpFilePathTest, OneSeparatorBetweenDirectoryAndFileName) {
  struct Case {
    const char* directory;
    const char* path;
  };
  const Case cases[] = {
      {"/opt/tazmerin", "/opt/tazmerin/Tazmerin.hlp"},
      {"/opt/tazmerin/", "/opt/tazmerin/Tazmerin.hlp"},
      {"/", "/Tazmerin.hlp"},
  };
  for (const Case& c : cases) EXPECT_EQ(HelpFilePath(c.directory), c.path) << c.directory;
}

// The search gets the program's directory, bin, and the installed place is found relative to it,
// in the sibling share/tazmerin. With both files there, the one beside the program wins.
TEST(FindHelpFileTest, BesideTheProgramFirstThenTheInstalledDataDirectory) {
  namespace fs = std::filesystem;
  const struct {
    const char* name;
    bool beside;
    bool installed;
    const char* expected;  // relative to the temporary root
  } cases[] = {
      {"portable copy", true, false, "bin/Tazmerin.hlp"},
      {"installed", false, true, "share/tazmerin/Tazmerin.hlp"},
      {"portable copy in an installed tree", true, true, "bin/Tazmerin.hlp"},
      {"neither: the place beside, for the help window to name", false, false, "bin/Tazmerin.hlp"},
  };
  for (const auto& c : cases) {
    QTemporaryDir root;
    const fs::path top = root.path().toStdString();
    fs::create_directories(top / "bin");
    fs::create_directories(top / "share" / "tazmerin");
    // The stream is a temporary, so the file is written and closed by the end of the statement,
    // before the search runs.
    if (c.beside) std::ofstream(top / "bin" / "Tazmerin.hlp") << "beside";
    if (c.installed) std::ofstream(top / "share" / "tazmerin" / "Tazmerin.hlp") << "installed";
    // The paths are compared as strings, so a result spelled "bin/../share/tazmerin/Tazmerin.hlp"
    // would fail even though it names the same file.
    EXPECT_EQ(FindHelpFile((top / "bin").string()), (top / c.expected).string()) << c.name;
  }
}

class HelpViewerTest : public ::testing::Test {
 protected:
  void SetUp() override { help.RegisterFile(TAZ_BUILT_HELP_FILE); }
  void ShowContents() { help.ShowContents(helpLanguage); }
  void ShowTopic(int contextNumber) { help.ShowTopic(contextNumber, helpLanguage); }
  HelpViewer* OpenHelpViewer() const { return help.OpenViewer(); }
  static int HelpWindowCount() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (qobject_cast<HelpViewer*>(w) && w->isVisible()) ++count;
    }
    return count;
  }
  int ScrollPosition() const { return OpenHelpViewer()->Browser()->verticalScrollBar()->value(); }

  // The help of the run: its window closes with it, at the end of each test.
  HelpWindow help;
  // Passed along at each opening, so a test sets it before ShowContents or ShowTopic; a change
  // does nothing to a window already open. 1 is Japanese.
  int helpLanguage = kLanguageEnglish;
};

// The program's own help file: every language has its contents and the
// topics the controls' help context numbers point at, and the window shows
// the language asked for alone.
TEST_F(HelpViewerTest, TheHelpFileHasContentsAndTopicsInBothLanguages) {
  for (const int language : {kLanguageEnglish, kLanguageJapanese}) {
    helpLanguage = language;
    ShowContents();
    HelpViewer* viewer = OpenHelpViewer();
    ASSERT_NE(viewer, nullptr);
    ASSERT_FALSE(viewer->ShowsMissingFileNotice());
    const QString shown = language == kLanguageJapanese ? "ja" : "en";
    const QString other = language == kLanguageJapanese ? "en" : "ja";
    EXPECT_TRUE(viewer->HasAnchor(shown));
    EXPECT_FALSE(viewer->HasAnchor(other));
    for (int topic :
         {kHelpTopicContents, kHelpTopicConversion, kHelpTopicVersion, kHelpTopicAllUnits}) {
      EXPECT_TRUE(viewer->HasAnchor(QString("%1-%2").arg(shown).arg(topic))) << topic;
      EXPECT_FALSE(viewer->HasAnchor(QString("%1-%2").arg(other).arg(topic))) << topic;
    }
    const QString text = viewer->Browser()->toPlainText();
    for (const char* key :
         {"Tazmerin.ini", "VERSION", "LANGUAGE", "DIMENSION", "FORM_COLOR", "WINDOW_WIDTH",
          "WINDOW_HEIGHT", "WINDOW_LEFT", "WINDOW_TOP", "LIVE_CONVERSION", "PRECISE"}) {
      EXPECT_TRUE(text.contains(key)) << key;
    }
    // The other language's contents heading is not there.
    EXPECT_EQ(text.contains("目次"), language == kLanguageJapanese);
    EXPECT_EQ(text.contains("Contents"), language == kLanguageEnglish);
  }
}

// The tables of dimensions in the help say what the catalogue holds: each
// row's names and unit counts, in both languages' tables.
TEST_F(HelpViewerTest, TheDimensionTablesMatchTheCatalogue) {
  ShowContents();
  const QString englishText = OpenHelpViewer()->Browser()->toPlainText();
  helpLanguage = kLanguageJapanese;
  ShowContents();
  const QString japaneseText = OpenHelpViewer()->Browser()->toPlainText();
  for (int d = 0; d < kDimensionCount; ++d) {
    const QString english = QString::fromUtf8(
        kDimensions[d].english.data(), static_cast<qsizetype>(kDimensions[d].english.size()));
    const QString japanese = QString::fromUtf8(
        kDimensions[d].japanese.data(), static_cast<qsizetype>(kDimensions[d].japanese.size()));
    const QString englishRow =
        QStringList{QString::number(d), english, japanese, QString::number(EnglishCount(d)),
                    QString::number(JapaneseCount(d))}
            .join('\n');
    const QString japaneseRow =
        QStringList{QString::number(d), japanese, english, QString::number(JapaneseCount(d)),
                    QString::number(EnglishCount(d))}
            .join('\n');
    EXPECT_TRUE(englishText.contains(englishRow)) << englishRow.toStdString();
    EXPECT_TRUE(japaneseText.contains(japaneseRow)) << japaneseRow.toStdString();
  }
}

TEST_F(HelpViewerTest, OpeningAgainKeepsOneWindowAndGoesBackToTheContents) {
  ShowTopic(kHelpTopicVersion);
  HelpViewer* first = OpenHelpViewer();
  ASSERT_NE(first, nullptr);
  // Read before the contents are shown, because the same window is about to scroll away from the
  // topic.
  const int atTopic = ScrollPosition();
  EXPECT_GT(atTopic, 0);
  ShowContents();
  EXPECT_EQ(OpenHelpViewer(), first);
  EXPECT_EQ(HelpWindowCount(), 1);
  EXPECT_LT(ScrollPosition(), atTopic);
  EXPECT_EQ(first->windowTitle(), "Tazmerin Help");
}

TEST_F(HelpViewerTest, JapaneseOpensTheJapaneseContentsAndTopics) {
  helpLanguage = 1;
  ShowContents();
  const int contents = ScrollPosition();
  ShowTopic(kHelpTopicConversion);
  EXPECT_GT(ScrollPosition(), contents);
  ShowTopic(1234);  // no such topic: the contents
  EXPECT_EQ(ScrollPosition(), contents);
  EXPECT_EQ(OpenHelpViewer()->windowTitle(), QString::fromUtf8("Tazmerin ヘルプ"));
}

TEST_F(HelpViewerTest, MissingFileMakesTheWindowSaySo) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/Tazmerin.hlp";
  help.RegisterFile(path);
  ShowContents();
  HelpViewer* viewer = OpenHelpViewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->ShowsMissingFileNotice());
  EXPECT_TRUE(viewer->Browser()->toPlainText().contains("cannot be found"));
  EXPECT_TRUE(viewer->Browser()->toPlainText().contains(path));

  // Installed while the program runs: the next opening shows it.
  ASSERT_TRUE(QFile::copy(TAZ_BUILT_HELP_FILE, path));
  ShowContents();
  EXPECT_FALSE(viewer->ShowsMissingFileNotice());
}

// The path is shown as typed, markup and placeholders in it too, in the
// language in force.
TEST_F(HelpViewerTest, MissingFileNoticeShowsThePathAsTyped) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/a%1 <b>x</b> %2/Tazmerin.hlp";
  help.RegisterFile(path);
  for (const int language : {0, 1}) {
    helpLanguage = language;
    ShowContents();
    HelpViewer* viewer = OpenHelpViewer();
    ASSERT_NE(viewer, nullptr);
    const QString shown = viewer->Browser()->toPlainText();
    EXPECT_TRUE(shown.contains(path)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(language == 1 ? QString::fromUtf8("ヘルプファイルが見つかりません")
                                             : QStringLiteral("cannot be found")))
        << shown.toStdString();
  }
}

TEST_F(HelpViewerTest, QuitClosesTheWindow) {
  help.Quit();  // nothing open: nothing to do
  ShowContents();
  ASSERT_EQ(HelpWindowCount(), 1);
  help.Quit();
  EXPECT_EQ(OpenHelpViewer(), nullptr);
  EXPECT_EQ(HelpWindowCount(), 0);
  // The window goes with the help of its run.
  {
    HelpWindow ofAnotherRun;
    ofAnotherRun.RegisterFile(TAZ_BUILT_HELP_FILE);
    ofAnotherRun.ShowContents(kLanguageEnglish);
    ASSERT_EQ(HelpWindowCount(), 1);
  }
  EXPECT_EQ(HelpWindowCount(), 0);
}

// F1 is the main window's key, tested with the running program's handlers
// (TheHelpButtonAndF1OpenTheHelpAtTheirTopics).

// A screen reader reads the help as a document with a caret: F1 puts the
// caret at the topic's heading, H and Shift+H go from heading to heading
// and speak each, Escape closes the window.
TEST_F(HelpViewerTest, TheReadingPointStartsAtTheTopicAndMovesByHeading) {
  for (const int language : {0, 1}) {
    helpLanguage = language;
    ShowTopic(kHelpTopicConversion);
    HelpViewer* viewer = OpenHelpViewer();
    ASSERT_NE(viewer, nullptr);
    QTextBrowser* text = viewer->Browser();
    const QString anchor = language == 1 ? QStringLiteral("ja-3000") : QStringLiteral("en-3000");
    const QTextBlock topic = text->textCursor().block();
    EXPECT_GT(topic.blockFormat().headingLevel(), 0);
    bool atAnchor = false;
    for (auto it = topic.begin(); !it.atEnd(); ++it) {
      atAnchor = atAnchor || it.fragment().charFormat().anchorNames().contains(anchor);
    }
    EXPECT_TRUE(atAnchor) << "language " << language;

    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(viewer);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), viewer->windowTitle());
    QAccessibleInterface* document = QAccessible::queryAccessibleInterface(text);
    EXPECT_EQ(document->role(), QAccessible::Document);
    ASSERT_NE(document->textInterface(), nullptr);
    EXPECT_EQ(document->textInterface()->cursorPosition(), topic.position());

    auto* speech = viewer->findChild<Announcer*>();
    ASSERT_NE(speech, nullptr);
    // The keys are the window's shortcuts, which need it active.
    viewer->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
    const char* spokenHeading = language == 1 ? "%1 見出し レベル %2" : "%1 heading level %2";
    QTest::keyClick(text, Qt::Key_H);
    const QTextBlock next = text->textCursor().block();
    EXPECT_GT(next.position(), topic.position());
    EXPECT_GT(next.blockFormat().headingLevel(), 0);
    EXPECT_EQ(speech->LastAnnouncement(), QString::fromUtf8(spokenHeading)
                                              .arg(next.text().trimmed())
                                              .arg(next.blockFormat().headingLevel()));
    // At the top of the view.
    EXPECT_EQ(text->cursorRect().top(), 0);
    QTest::keyClick(text, Qt::Key_H, Qt::ShiftModifier);
    EXPECT_EQ(text->textCursor().block().position(), topic.position());
    EXPECT_EQ(speech->LastAnnouncement(),
              QString::fromUtf8(spokenHeading).arg(topic.text().trimmed()).arg(2));
    EXPECT_EQ(text->cursorRect().top(), 0);

    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_FALSE(viewer->isVisible());
  }
}

// Tab selects the contents' first link, which is spoken as a link; Enter
// follows it, and the reading point is at its heading, spoken as one.
// Alt+L shows the other language at the same topic.
TEST_F(HelpViewerTest, LinksAreSpokenAndFollowedAndAltLSwitchesTheLanguage) {
  ShowContents();
  HelpViewer* viewer = OpenHelpViewer();
  ASSERT_NE(viewer, nullptr);
  QTextBrowser* text = viewer->Browser();
  auto* speech = viewer->findChild<Announcer*>();
  ASSERT_NE(speech, nullptr);
  viewer->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
  QTest::keyClick(text, Qt::Key_Tab);
  EXPECT_EQ(text->textCursor().selectedText(), "Converting a value");
  EXPECT_EQ(speech->LastAnnouncement(), "Converting a value link");
  QTest::keyClick(text, Qt::Key_Return);
  const QTextBlock heading = text->textCursor().block();
  EXPECT_EQ(heading.text(), "Converting a value");
  EXPECT_FALSE(text->textCursor().hasSelection());
  EXPECT_EQ(speech->LastAnnouncement(), "Converting a value heading level 2");

  QTest::keyClick(text, Qt::Key_L, Qt::AltModifier);
  EXPECT_EQ(viewer->Language(), kLanguageJapanese);
  EXPECT_EQ(viewer->windowTitle(), QString::fromUtf8("Tazmerin ヘルプ"));
  EXPECT_TRUE(viewer->HasAnchor("ja-3000"));
  EXPECT_FALSE(viewer->HasAnchor("en-3000"));
  EXPECT_EQ(text->textCursor().block().text(), QString::fromUtf8("値の換算"));
  EXPECT_EQ(speech->LastAnnouncement(), QString::fromUtf8("値の換算 見出し レベル 2"));
  QTest::keyClick(text, Qt::Key_L, Qt::AltModifier);
  EXPECT_EQ(viewer->Language(), kLanguageEnglish);
  EXPECT_EQ(text->textCursor().block().text(), "Converting a value");
}

// However small the window is made, a line holds a few words.
TEST_F(HelpViewerTest, KeepsAUsableSize) {
  ShowContents();
  HelpViewer* viewer = OpenHelpViewer();
  ASSERT_NE(viewer, nullptr);
  viewer->resize(10, 10);
  EXPECT_GE(viewer->width(), 320);
  EXPECT_GE(viewer->height(), 240);
}

}  // namespace
}  // namespace taz

// The main window's geometry through the real settings file: what one run
// saves, the next run applies to the hidden window, shows and saves again,
// byte for byte, with the offscreen platform's frame appearing on show.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>

#include "catalogue/name_tables.h"
#include "settings/history.h"
#include "support/file_text.h"
#include "support/scoped_variable.h"
#include "support/scripted_message_box.h"
#include "support/settings_text.h"
#include "support/temporary_program_directory.h"
#include "ui/history_form.h"
#include "ui/main_form.h"
#include "ui/startup.h"
#include "ui/toolkit/announcer.h"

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

// The code of the unit unit list `box` shows; -1 without a selection.
int ShownCode(MainForm& form, int box) {
  const ConversionFields fields = form.Fields();
  return UnitCodeAt(fields.listLanguage, fields.dimension, fields.units[static_cast<size_t>(box)]);
}

void PickDimension(MainForm& form, int dimension) {
  form.DimCombo().PickByUser(dimension);
}

// The user picks the unit `code` in list `box`, as with the mouse.
void PickUnit(MainForm& form, int box, int code) {
  const int position = ListPositionOf(form.Fields().listLanguage, code);
  ASSERT_GE(position, 0) << code;
  form.UnitCombo(box).PickByUser(position);
}

// The pair last used in each dimension comes back when the dimension is
// chosen again, after a restart and in either language; a Japanese-only unit
// leaves the English list without a selection and comes back in Japanese.
TEST_F(SettingsRoundTripTest, TheUnitPairOfEachDimensionComesBackAfterARestart) {
  constexpr int kLength = 0, kArea = 1, kPower = 11, kTemperature = 4;
  Run([](MainForm&) {});
  const std::string firstStart = FileText();
  EXPECT_EQ(firstStart.find("UNITS_"), std::string::npos);
  Run([&](MainForm& form) {
    PickDimension(form, kLength);
    PickUnit(form, 0, 107);  // miles
    PickUnit(form, 1, 101);  // km
    PickDimension(form, kArea);
    PickUnit(form, 0, 212);  // 坪, Japanese only
    PickUnit(form, 1, 200);
    PickDimension(form, kPower);
    PickUnit(form, 0, 1200);
    PickUnit(form, 1, 1205);
    form.Swap_Click();  // a swap is a change of the pair too
    // A dimension only looked at keeps its first units and gets no key.
    PickDimension(form, kTemperature);
    EXPECT_EQ(ShownCode(form, 0), 500);
    EXPECT_EQ(ShownCode(form, 1), 500);
    PickDimension(form, kLength);
    EXPECT_EQ(ShownCode(form, 0), 107);
    EXPECT_EQ(ShownCode(form, 1), 101);
  });
  const std::string saved = FileText();
  EXPECT_EQ(saved.substr(0, firstStart.size() - 1).find("UNITS_"), std::string::npos);
  EXPECT_TRUE(HasSettingLine(saved, "UNITS_0=107,101")) << saved;
  EXPECT_TRUE(HasSettingLine(saved, "UNITS_1=212,200")) << saved;
  EXPECT_TRUE(HasSettingLine(saved, "UNITS_11=1205,1200")) << saved;
  EXPECT_EQ(saved.find("UNITS_4"), std::string::npos) << saved;
  EXPECT_TRUE(HasSettingLine(saved, "DIMENSION=0")) << saved;

  const struct {
    int dimension, first, second;
  } pairs[] = {
      {kLength, 107, 101}, {kArea, 212, 200}, {kPower, 1205, 1200}, {kTemperature, 500, 500}};
  Run([&](MainForm& form) {
    // At start, the dimension of the last run with its pair.
    EXPECT_EQ(ShownCode(form, 0), 107);
    EXPECT_EQ(ShownCode(form, 1), 101);
    for (const auto& pair : pairs) {
      SCOPED_TRACE(pair.dimension);
      PickDimension(form, pair.dimension);
      EXPECT_EQ(ShownCode(form, 0), pair.first);
      EXPECT_EQ(ShownCode(form, 1), pair.second);
    }
    form.SwitchLanguage();  // to English, on TEMPERATURE
    for (const auto& pair : pairs) {
      SCOPED_TRACE(pair.dimension);
      PickDimension(form, pair.dimension);
      EXPECT_EQ(form.UnitCombo(0).ListIndex(), ListPositionOf(kLanguageEnglish, pair.first));
      EXPECT_EQ(ShownCode(form, 1), pair.second);
    }
    EXPECT_EQ(form.UnitCombo(0).ListIndex(), ListPositionOf(kLanguageEnglish, 500));
    PickDimension(form, kArea);
    EXPECT_EQ(form.UnitCombo(0).ListIndex(), -1) << "坪 has no English name";
    EXPECT_EQ(ShownCode(form, 1), 200);
    PickDimension(form, kPower);
  });
  const std::string english = FileText();
  EXPECT_TRUE(HasSettingLine(english, "LANGUAGE=0")) << english;
  EXPECT_TRUE(HasSettingLine(english, "UNITS_1=212,200")) << english;
  Run([&](MainForm& form) {
    EXPECT_EQ(ShownCode(form, 0), 1205);
    EXPECT_EQ(ShownCode(form, 1), 1200);
    PickDimension(form, kLength);
    EXPECT_EQ(ShownCode(form, 0), 107);
    EXPECT_EQ(ShownCode(form, 1), 101);
    form.SwitchLanguage();  // back to Japanese
    PickDimension(form, kArea);
    EXPECT_EQ(ShownCode(form, 0), 212);
    EXPECT_EQ(ShownCode(form, 1), 200);
  });
}

std::string HistoryFile(const testing::TemporaryProgramDirectory& directory) {
  const auto path = directory.path() / "Tazmerin.history";
  return std::filesystem::exists(path) ? testing::ReadFileBytes(path) : std::string();
}

void Convert(MainForm& form, const char* text) {
  form.ValText(0).SetText(text);
  form.Conversion_Click();
}

// History is on by default: its file appears at the first conversion and
// comes back at the next start; turned off, nothing is written, the key is
// kept, and what is stored is deleted when the user says so.
TEST_F(SettingsRoundTripTest, TheHistoryIsKeptUntilTheUserTurnsItOff) {
  Run([&](MainForm& form) {
    EXPECT_TRUE(form.KeepHistory());
    EXPECT_EQ(HistoryFile(directory_), "");
    PickUnit(form, 0, 107);
    PickUnit(form, 1, 101);
    Convert(form, "5");
    EXPECT_EQ(form.ValText(1).Text(), "8.04672");
    // A swap shows the same conversion turned round: one entry.
    form.Swap_Click();
  });
  const auto first = ParseHistoryText(HistoryFile(directory_));
  ASSERT_TRUE(first);
  ASSERT_EQ(first->size(), 1u);
  EXPECT_EQ((*first)[0].text, "5");
  EXPECT_EQ((*first)[0].from, "107");
  EXPECT_EQ((*first)[0].to, "101");
  EXPECT_EQ((*first)[0].result, "8.04672");
  EXPECT_EQ(FileText().find("HISTORY"), std::string::npos);

  Run([&](MainForm& form) {
    form.History_Click();
    ASSERT_NE(form.HistoryWindow(), nullptr);
    EXPECT_EQ(form.HistoryWindow()->List().count(), 1);
    EXPECT_EQ(form.HistoryWindow()->List().item(0)->text(),
              QString::fromUtf8("5 ﾏｲﾙ = 8.04672 ｷﾛﾒｰﾄﾙ"));
    form.RestoreHistoryEntry(0);
    EXPECT_EQ(form.ValText(0).Text(), "5");
    EXPECT_EQ(form.ValText(1).Text(), "8.04672");
    bool asked = false;
    form.OnAskDeleteHistory([&] {
      asked = true;
      return false;
    });
    form.SetKeepHistory(false);
    EXPECT_TRUE(asked);
    const std::string kept = HistoryFile(directory_);
    Convert(form, "7");
    EXPECT_EQ(HistoryFile(directory_), kept) << "nothing is recorded while it is off";
  });
  EXPECT_TRUE(HasSettingLine(FileText(), "HISTORY=0")) << FileText();
  Run([&](MainForm& form) {
    EXPECT_FALSE(form.KeepHistory());
    form.SetKeepHistory(true);
    form.OnAskDeleteHistory([] { return true; });
    form.SetKeepHistory(false);
  });
  EXPECT_FALSE(std::filesystem::exists(directory_.path() / "Tazmerin.history"));
}

// Every way of converting records an entry (Enter, an all-units pick, live
// conversion once typing has paused); the window copies, deletes, clears and
// puts an entry back, in the mode in force, saying so when it differs.
TEST_F(SettingsRoundTripTest, TheHistoryWindowCopiesRemovesAndPutsBack) {
  Run([&](MainForm& form) {
    ASSERT_NE(form.History(), nullptr);
    PickUnit(form, 0, 107);
    PickUnit(form, 1, 101);
    form.ValText(0).setFocus();
    form.ValText(0).SetText("5");
    QTest::keyClick(&form.ValText(0), Qt::Key_Return);
    ASSERT_EQ(form.History()->Entries().size(), 1u);
    form.AllUnits_Click();
    ASSERT_NE(form.AllUnitsWindow(), nullptr);
    form.UnitCombo(1).SetListIndex(ListPositionOf(form.Fields().listLanguage, 100));
    form.Conversion_Click();  // 5 miles in metres
    ASSERT_EQ(form.History()->Entries().size(), 2u);
    EXPECT_EQ(form.History()->Entries()[0].result, "8046.72");
    form.SetLiveConversion(true);
    form.ValText(0).setFocus();
    QTest::keyClicks(&form.ValText(0), "2");  // appended: "52"
    QTest::keyClick(&form.ValText(0), Qt::Key_Home);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.History()->Entries().size() == 3u; }, 5000))
        << "recorded once typing paused";
    EXPECT_EQ(form.History()->Entries()[0].text, form.ValText(0).Text());
    form.SetLiveConversion(false);

    form.History_Click();
    HistoryForm& window = *form.HistoryWindow();
    ASSERT_EQ(window.List().count(), 3);
    EXPECT_EQ(window.List().item(2)->text(), QString::fromUtf8("5 ﾏｲﾙ = 8.04672 ｷﾛﾒｰﾄﾙ"));
    window.List().clearSelection();
    window.List().item(1)->setSelected(true);
    window.List().item(2)->setSelected(true);
    window.CopySelectedRows();
    const auto& entries = form.History()->Entries();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              LocalHistoryTime(entries[1].time) + "\t長さ\t5\tﾏｲﾙ\t8046.72\tﾒｰﾄﾙ\t7桁表示\n" +
                  LocalHistoryTime(entries[2].time) + "\t長さ\t5\tﾏｲﾙ\t8.04672\tｷﾛﾒｰﾄﾙ\t7桁表示\n");
    window.List().setFocus();
    QTest::keyClick(&window.List(), Qt::Key_Delete);
    ASSERT_EQ(window.List().count(), 1);
    EXPECT_EQ(form.History()->Entries().size(), 1u);

    // The remaining entry put back in another dimension, in the precise mode.
    form.DimCombo().PickByUser(4);
    form.SetPrecise(true);
    window.List().setCurrentRow(0);
    QTest::keyClick(&window.List(), Qt::Key_Return);
    EXPECT_EQ(form.DimCombo().ListIndex(), 0);
    EXPECT_EQ(ShownCode(form, 0), 107);
    EXPECT_EQ(ShownCode(form, 1), 100);
    EXPECT_EQ(form.ValText(0).Text(), entries.back().text);
    EXPECT_EQ(form.Speech().LastAnnouncement(),
              QString::fromUtf8("15桁表示で換算し直しました（記録は7桁表示）"));
    EXPECT_EQ(window.List().count(), 2) << "putting back is a conversion too";
    window.findChild<QPushButton*>(QStringLiteral("HistoryClear"))->click();
    EXPECT_EQ(window.List().count(), 0);
    EXPECT_TRUE(form.History()->Entries().empty());
  });
  EXPECT_EQ(ParseHistoryText(HistoryFile(directory_)), std::vector<HistoryEntry>{});
}

}  // namespace
}  // namespace taz

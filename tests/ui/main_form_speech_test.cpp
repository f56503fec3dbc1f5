// What the main window tells a screen reader beyond its controls' names:
// each result, each list pick, the language switch and the live-conversion
// item's state, through the real widgets in both languages. Orca's own
// reading of the same is tests/a11y/orca_test.py.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "support/scoped_variable.h"
#include "support/scripted_message_box.h"
#include "support/temporary_program_directory.h"
#include "ui/main_form.h"
#include "ui/main_form_driving.h"
#include "ui/main_form_fixture.h"
#include "ui/startup.h"
#include "ui/toolkit/announcer.h"

namespace taz {
namespace {

using testing::Q;

class MainFormSpeechTest : public testing::QuietMainForm {
 protected:
  QString Said() { return form.Speech().LastAnnouncement(); }
  QMenu* OpenMenu() {
    form.ValText(0).setFocus();
    QTest::keyClick(&form.ValText(0), Qt::Key_F10, Qt::ShiftModifier);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
};

// Enter, the convert button and swap each speak the result with its unit;
// the focus stays in the box the user works in.
TEST_F(MainFormSpeechTest, EveryConversionAskedForSpeaksItsResultWithItsUnit) {
  const struct {
    int language;
    const char* from;
    const char* to;
    const char* result;
    const char* swapped;
  } rounds[] = {
      {0, "miles", "m(meter)", "8046.72 m(meter)", "8046.72 m(meter)"},
      {1, "ﾏｲﾙ", "ﾒｰﾄﾙ", "8046.72 ﾒｰﾄﾙ", "8046.72 ﾒｰﾄﾙ"},
  };
  for (const auto& r : rounds) {
    InLanguage(r.language);
    testing::ChooseUnits(form, r.from, r.to);
    testing::TypeInto(form, 0, "5");
    QTest::keyClick(&form.ValText(0), Qt::Key_Return);
    EXPECT_EQ(Said(), Q(r.result));
    EXPECT_EQ(QApplication::focusWidget(), &form.ValText(0));

    // Swap: the output box now holds the value typed, in its unit.
    QTest::keyClick(&form.ValText(0), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(Said(), Q(r.swapped)) << "box 0 is the output after the swap";
    form.Speech().Announce(QString());  // an empty text is not spoken
    EXPECT_EQ(Said(), Q(r.swapped));
    QTest::mouseClick(&form.Conversion(), Qt::LeftButton);
    EXPECT_EQ(Said(), Q(r.swapped));
    EXPECT_EQ(form.ValText(0).Text(), "8046.72");
  }
}

// Live conversion speaks once typing has paused, never inside a key, and
// a value that cannot be converted speaks the reason its tooltip gives.
TEST_F(MainFormSpeechTest, LiveConversionSpeaksAfterAPauseAndSpeaksTheReason) {
  InLanguage(0);
  form.SetLiveConversion(true);
  testing::ChooseUnits(form, "miles", "m(meter)");
  testing::TypeInto(form, 0, "5");
  EXPECT_EQ(form.ValText(1).Text(), "8046.72") << "the box follows at once";
  EXPECT_EQ(Said(), QString()) << "no speech while the key is handled";
  EXPECT_TRUE(QTest::qWaitFor([&] { return Said() == "8046.72 m(meter)"; }));

  testing::TypeInto(form, 0, "1e39");
  EXPECT_EQ(form.ValText(1).Text(), "");
  const QString reason = form.ValText(1).toolTip();
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_TRUE(QTest::qWaitFor([&] { return Said() == reason; })) << reason.toStdString();
  form.SetLiveConversion(false);
}

// Alt+L and the menu item switch the language as the panel's double-click
// does; the panel's new state is spoken.
TEST_F(MainFormSpeechTest, AltLAndTheMenuItemSwitchTheLanguageAndSpeakIt) {
  InLanguage(1);
  QTest::keyClick(&form.ValText(0), Qt::Key_L, Qt::AltModifier);
  EXPECT_EQ(SettingsInForce().Language, 0);
  EXPECT_EQ(form.LagPanel().text(), "US");
  EXPECT_EQ(Said(), "language US");

  QMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  QAction* japanese = nullptr;
  for (QAction* action : menu->actions()) {
    if (action->text() == Q("日本語(&J)")) japanese = action;
  }
  ASSERT_NE(japanese, nullptr);
  japanese->trigger();
  EXPECT_EQ(SettingsInForce().Language, 1);
  EXPECT_EQ(Said(), Q("言語 JP"));
}

// A list's description is the entry it stands on, which a reader speaks
// with the list; a pick by the user in the focused list is spoken.
TEST_F(MainFormSpeechTest, AListSpeaksItsEntryAndEachPickByTheUser) {
  InLanguage(1);
  for (DropDownList* list : {&form.DimCombo(), &form.UnitCombo(0), &form.UnitCombo(1)}) {
    EXPECT_EQ(list->accessibleDescription(), list->currentText());
  }
  form.DimCombo().setFocus();
  QTest::keyClick(&form.DimCombo(), Qt::Key_Down);
  EXPECT_EQ(form.DimCombo().currentText(), Q("面積"));
  EXPECT_EQ(Said(), Q("面積"));
  EXPECT_EQ(form.DimCombo().accessibleDescription(), Q("面積"));
  EXPECT_EQ(form.UnitCombo(0).accessibleDescription(), form.UnitCombo(0).currentText())
      << "refilled with the dimension";

  form.UnitCombo(1).setFocus();
  QTest::keyClick(&form.UnitCombo(1), Qt::Key_Down);
  EXPECT_EQ(Said(), form.UnitCombo(1).currentText());
  // A change the program makes, in a list without the focus, is not spoken.
  form.UnitCombo(0).SetListIndex(3);
  EXPECT_EQ(Said(), form.UnitCombo(1).currentText());
}

// Over AT-SPI the live-conversion and precise items are check boxes of the
// menu, found at their places among the menu's children, with their states.
TEST_F(MainFormSpeechTest, TheOptionItemsAreCheckItemsWithTheirStates) {
  struct Option {
    const char* name;
    void (MainForm::*set)(bool);
  };
  const Option options[] = {
      {"入力中に換算(L)", &MainForm::SetLiveConversion},
      {"有効数字15桁(P)", &MainForm::SetPrecise},
      {"履歴を残す(K)", &MainForm::SetKeepHistory},
  };
  for (const Option& option : options) {
    SCOPED_TRACE(option.name);
    for (const bool on : {false, true}) {
      (form.*option.set)(on);
      QMenu* menu = OpenMenu();
      ASSERT_NE(menu, nullptr);
      QAccessibleInterface* menuObject = QAccessible::queryAccessibleInterface(menu);
      ASSERT_NE(menuObject, nullptr);
      QAccessibleInterface* item = nullptr;
      int index = -1;
      int checkBoxes = 0;
      for (int i = 0; i < menuObject->childCount(); ++i) {
        QAccessibleInterface* child = menuObject->child(i);
        if (!child || child->role() != QAccessible::CheckBox) continue;
        ++checkBoxes;
        if (child->text(QAccessible::Name) == Q(option.name)) {
          item = child;
          index = i;
        }
      }
      EXPECT_EQ(checkBoxes, 3);
      ASSERT_NE(item, nullptr);
      EXPECT_TRUE(item->state().checkable);
      EXPECT_EQ(item->state().checked, on);
      ASSERT_NE(item->parent(), nullptr);
      EXPECT_EQ(item->parent()->indexOfChild(item), index);
      menu->close();
    }
    (form.*option.set)(false);
  }
}

}  // namespace
}  // namespace taz

// Quantities typed into the real main window as a user types them (keys,
// or an input method's commit for the Japanese and full-width texts): the
// shared table of cases, converted with Enter and as the user types, in
// both modes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <string>

#include "app/language.h"
#include "catalogue/name_tables.h"
#include "support/quantity_cases.h"
#include "ui/main_form.h"
#include "ui/main_form_driving.h"
#include "ui/main_form_fixture.h"

namespace taz {
namespace {

bool IsAscii(const std::string& text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

class MainFormQuantityTest : public testing::LoadedMainForm {
 protected:
  // The case's dimension and units chosen in the English lists (-1: none).
  void Choose(const testing::QuantityCase& c) {
    form.DimCombo().SetListIndex(c.dimension);
    form.UnitCombo(0).SetListIndex(c.source < 0 ? -1 : ListPositionOf(kLanguageEnglish, c.source));
    form.UnitCombo(1).SetListIndex(ListPositionOf(kLanguageEnglish, c.target));
  }

  // Empties both boxes and types the value into the first: keys for ASCII,
  // an input method's commit otherwise.
  void TypeValue(const std::string& value) {
    form.ValText(1).SetText("");
    form.ValText(0).SetText("");
    form.Presenter().SetReverseDirection(false);
    form.ValText(0).setFocus();
    if (IsAscii(value)) {
      QTest::keyClicks(&form.ValText(0), QString::fromStdString(value));
    } else {
      QInputMethodEvent commit;
      commit.setCommitString(QString::fromStdString(value));
      QApplication::sendEvent(&form.ValText(0), &commit);
    }
  }
};

TEST_F(MainFormQuantityTest, TheSharedCasesHoldWithEnterAndLiveInBothModes) {
  const auto cases = testing::ReadQuantityCases();
  ASSERT_FALSE(cases.empty());
  InLanguage(kLanguageEnglish);
  for (const bool live : {false, true}) {
    form.SetLiveConversion(live);
    for (const bool precise : {false, true}) {
      form.SetPrecise(precise);
      for (const testing::QuantityCase& c : cases) {
        SCOPED_TRACE(c.value + (precise ? ", precise" : "") + (live ? ", live" : ""));
        Choose(c);
        TypeValue(c.value);
        const std::string& answer = c.Expected(precise);
        const bool refused = answer.starts_with(testing::kRefused);
        const bool overflow = answer == testing::kQuantityOverflow;
        const std::string reason = refused    ? answer.substr(testing::kRefused.size())
                                   : overflow ? "Overflow"
                                              : "";
        if (live) {
          // Shown at once, the reason in the output box's tip; no report.
          EXPECT_TRUE(messages.shown().empty());
        } else {
          QTest::keyClick(&form.ValText(0), Qt::Key_Return);
          if (refused) {
            ASSERT_EQ(messages.shown().size(), 1u);
            EXPECT_EQ(messages.shown()[0].text, reason);
          } else if (overflow) {
            ASSERT_EQ(messages.shown().size(), 1u);
            EXPECT_EQ(messages.shown()[0].text, "Error No. 6\rError Message : Overflow");
          } else {
            EXPECT_TRUE(messages.shown().empty());
          }
          messages.Clear();
        }
        EXPECT_EQ(Text(0), c.value);  // never rewritten
        EXPECT_EQ(Text(1), refused || overflow ? "" : answer);
        if (refused || (live && overflow)) {
          EXPECT_EQ(form.ValText(1).toolTip().toStdString(), reason);
        }
      }
    }
  }
  form.SetLiveConversion(false);
  form.SetPrecise(false);
}

// Enter in an empty box converts nothing and changes nothing: the other
// box keeps its text.
TEST_F(MainFormQuantityTest, EnterInAnEmptyBoxChangesNothing) {
  InLanguage(kLanguageEnglish);
  ChooseUnits("miles", "m(meter)");
  TypeValue("5");
  QTest::keyClick(&form.ValText(0), Qt::Key_Return);
  ASSERT_EQ(Text(1), "8046.72");
  // The user empties the result box and presses Enter there.
  form.ValText(1).setFocus();
  form.ValText(1).selectAll();
  QTest::keyClick(&form.ValText(1), Qt::Key_Delete);
  ASSERT_EQ(Text(1), "");
  QTest::keyClick(&form.ValText(1), Qt::Key_Return);
  EXPECT_EQ(Text(0), "5");
  EXPECT_EQ(Text(1), "");
  QTest::mouseClick(&form.Conversion(), Qt::LeftButton);
  EXPECT_EQ(Text(0), "5");
  EXPECT_TRUE(messages.shown().empty());
}

}  // namespace
}  // namespace taz

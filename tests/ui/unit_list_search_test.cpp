// A unit list's search by typing reads names as the companion does: every
// listed name and alias finds, in its own list, the unit the companion
// finds beside a unit of that dimension, or is refused as it is; and what
// the search finds is shown and spoken with the text typed. The lists show
// their names whole.
#include "ui/unit_list_search.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/name_tables.h"
#include "catalogue/unit_aliases.h"
#include "catalogue/unit_lookup.h"
#include "catalogue/unit_table.h"
#include "ui/main_form.h"
#include "ui/main_form_fixture.h"
#include "ui/toolkit/announcer.h"

namespace taz {
namespace {

using testing::Q;

class UnitListSearchTest : public testing::QuietMainForm {
 protected:
  void Commit(QWidget& widget, std::string_view text) {
    QInputMethodEvent commit;
    commit.setCommitString(Q(text));
    QApplication::sendEvent(&widget, &commit);
  }

  // The names a user may type for the unit `code`: its listed names and
  // its aliases.
  static std::vector<std::string_view> NamesOf(std::int16_t code) {
    std::vector<std::string_view> names;
    for (const UnitRow& row : kUnits) {
      if (row.code != code) continue;
      if (row.english != nullptr) names.emplace_back(row.english);
      names.emplace_back(row.japanese);
    }
    for (const UnitAlias& alias : kUnitAliases) {
      if (alias.code == code) names.push_back(alias.text);
    }
    return names;
  }
};

TEST_F(UnitListSearchTest, EveryNameTypedInFullFindsInItsListWhatTheCompanionFinds) {
  const UnitLookup lookup;
  int typed = 0;
  for (const int language : {0, 1}) {
    InLanguage(language);
    for (int d = 0; d < kDimensionCount; ++d) {
      form.DimCombo().SetListIndex(d);
      DropDownList& list = form.UnitCombo(1);
      std::vector<std::int16_t> codes;
      for (int p = 0; p < list.ListCount(); ++p) {
        codes.push_back(static_cast<std::int16_t>(UnitCodeAt(language, d, p)));
      }
      const std::string other = std::to_string(codes.front());
      for (const std::int16_t code : codes) {
        for (const std::string_view name : NamesOf(code)) {
          SCOPED_TRACE(::testing::Message() << "language " << language << ", unit " << code
                                            << ", typed \"" << name << "\"");
          // What the companion reads: the name beside the list's first unit.
          const PairResolution pair = lookup.ResolvePair(name, other);
          std::vector<std::int16_t> meant;
          if (pair.problem == PairProblem::kNone) {
            meant.push_back(pair.source);
          } else {
            ASSERT_EQ(pair.problem, PairProblem::kAmbiguous);
            for (const std::int16_t c : pair.candidates) {
              if (std::find(codes.begin(), codes.end(), c) != codes.end()) meant.push_back(c);
            }
          }
          ASSERT_FALSE(meant.empty());
          // Start where the unit meant is not, so that a pick shows.
          const int start = ListPositionOf(language, meant.front()) == 0 ? 1 : 0;
          list.SetListIndex(std::min(start, list.ListCount() - 1));
          list.setFocus();
          Commit(list, name);
          ++typed;
          if (meant.size() == 1) {
            EXPECT_EQ(list.ListIndex(), ListPositionOf(language, meant.front()));
          } else {
            EXPECT_EQ(list.ListIndex(), start) << "an ambiguous name picks nothing";
            for (const std::int16_t c : meant) {
              EXPECT_TRUE(form.UnitSearch(1).Field().text().contains(
                  list.itemText(ListPositionOf(language, c))));
            }
          }
          QTest::keyClick(&list, Qt::Key_Escape);
        }
      }
    }
  }
  EXPECT_GT(typed, 2 * static_cast<int>(kUnits.size()));
}

// Texts typed key by key: exact names before names that merely begin with
// the text, names of several units refused, names of no unit of the list
// finding nothing; each change spoken with the text typed.
TEST_F(UnitListSearchTest, FindsExactNamesFirstAndSaysWhatItFound) {
  constexpr int kWeight = 3, kVolume = 2, kEnergy = 9, kCurrent = 12, kAcceleration = 6,
                kFluxDensity = 19, kViscosity = 29, kData = 32, kTorque = 37, kArea = 1,
                kPower = 11;
  struct Case {
    int language;
    int dimension;
    const char* typed;
    const char* unit;  // the unit picked; nullptr: the list stays where it was
    const char* field;
    const char* spoken;
  };
  const Case cases[] = {
      {0, kCurrent, "mA", "mA", "mA", "mA: mA"},
      {0, kData, "B", "byte", "B", "B: byte"},
      {0, kAcceleration, "G", "G(Gravity Acceleration)", "G", "G: G(Gravity Acceleration)"},
      {0, kFluxDensity, "G", "G(Gauss)", "G", "G: G(Gauss)"},
      {0, kViscosity, "P", "P(Poise)", "P", "P: P(Poise)"},
      {0, 0, "mi", "miles", "mi", "mi: miles"},
      {0, 0, "mil", "mil", "mil", "mil: mil"},
      {0, kTorque, "Nm", "N·m(newton meter)", "Nm", "Nm: N·m(newton meter)"},
      {0, kEnergy, "Nm", "Nm", "Nm", "Nm: Nm"},
      {0, kEnergy, "cal", "calorie", "cal", "cal: calorie"},
      {1, kVolume, "ｶｯﾌﾟ", "ｶｯﾌﾟ", "ｶｯﾌﾟ", "ｶｯﾌﾟ：ｶｯﾌﾟ"},
      {1, kVolume, "大さじ", "大さじ", "大さじ", "大さじ：大さじ"},
      {1, kVolume, "小さじ", "小さじ", "小さじ", "小さじ：小さじ"},
      {1, 0, "り", "里", "り", "り：里"},
      {0, kCurrent, "micro A", "μA", "micro A", "micro A: μA"},  // the name the list had
      {1, kArea, "中京間", "畳(中京間)", "中京間", "中京間：畳(中京間)"},
      {1, kArea, "帖", "帖", "帖", "帖：帖"},
      {0, kPower, "PS", "PS (metric hp)", "PS", "PS: PS (metric hp)"},
      // Only a text that names nothing falls back to a name it begins.
      {0, 0, "furl", "furlong", "furl", "furl: furlong"},
      {1, kArea, "tsu", "坪", "tsu", "tsu：坪"},
      // A name of units none of which the list holds finds nothing.
      {0, kWeight, "T", nullptr, "T: not found", "T: not found"},
      {1, kArea, "zzq", nullptr, "zzq：見つかりません", "zzq：見つかりません"},
      // A name of several units of the list picks none of them.
      {0, kData, "KB", nullptr, "KB: several units: kB, KiB", "KB: several units: kB, KiB"},
      {0, kEnergy, "Cal", nullptr, "Cal: several units: calorie, kcal",
       "Cal: several units: calorie, kcal"},
      {1, kPower, "馬力", nullptr, "馬力：複数の単位：英馬力、仏馬力",
       "馬力：複数の単位：英馬力、仏馬力"},
      {0, kPower, "馬力", nullptr, "馬力: several units: hp(horsepower), PS (metric hp)",
       "馬力: several units: hp(horsepower), PS (metric hp)"},
      {1, kVolume, "cup", nullptr, "cup：複数の単位：ｶｯﾌﾟ(米)、ｶｯﾌﾟ",
       "cup：複数の単位：ｶｯﾌﾟ(米)、ｶｯﾌﾟ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "language " << c.language << ", " << c.typed);
    InLanguage(c.language);
    form.DimCombo().SetListIndex(c.dimension);
    DropDownList& list = form.UnitCombo(0);
    list.SetListIndex(list.ListCount() - 1);
    const QString before = list.currentText();
    list.setFocus();
    const std::string_view typed = c.typed;
    if (std::all_of(typed.begin(), typed.end(), [](char ch) { return ch > 0 && ch < 0x7f; })) {
      QTest::keyClicks(&list, Q(typed));
    } else {
      Commit(list, typed);
    }
    EXPECT_EQ(list.currentText(), c.unit ? Q(c.unit) : before);
    EXPECT_EQ(form.UnitSearch(0).Field().text(), Q(c.field));
    EXPECT_EQ(form.Speech().LastAnnouncement(), Q(c.spoken));
    QTest::keyClick(&list, Qt::Key_Escape);
  }
}

// At the default and the minimum size: an open list is as wide as its
// longest entry, a closed unit list's tip and description (what a reader
// says on the focus) hold its whole name, and the dimension caption is whole.
TEST_F(UnitListSearchTest, ListsShowWholeNamesAndTheCaptionStaysWhole) {
  for (const QSize& size : {form.size(), form.minimumSize()}) {
    form.resize(size);
    for (const int language : {0, 1}) {
      InLanguage(language);
      SCOPED_TRACE(::testing::Message() << "language " << language << ", " << size.width());
      EXPECT_GE(form.ExpLabel(0).width(), form.ExpLabel(0).sizeHint().width());
      EXPECT_LE(form.ExpLabel(0).geometry().right(), form.DimCombo().geometry().left());
      for (int d = 0; d < kDimensionCount; ++d) {
        form.DimCombo().SetListIndex(d);
        for (DropDownList* list : {&form.DimCombo(), &form.UnitCombo(0), &form.UnitCombo(1)}) {
          list->SetListIndex(list->ListCount() - 1);
          if (list != &form.DimCombo()) {
            EXPECT_EQ(list->toolTip(), list->currentText());
            EXPECT_EQ(list->accessibleDescription(), list->currentText());
          }
          if (list == &form.DimCombo() && d > 0) continue;  // one dimension list is enough
          list->showPopup();
          QAbstractItemView& view = *list->view();
          ASSERT_TRUE(view.isVisible());
          EXPECT_LE(view.window()->width(), list->screen()->availableGeometry().width());
          for (int p = 0; p < list->ListCount(); ++p) {
            EXPECT_LE(view.sizeHintForIndex(list->model()->index(p, 0)).width(),
                      view.viewport()->width())
                << list->itemText(p).toStdString();
          }
          list->hidePopup();
        }
      }
    }
  }
}

}  // namespace
}  // namespace taz

// The main window's swap, all-units window, unit search by typing, copy
// with the unit, live conversion and context menu, through the real
// widgets in both languages.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QTableView>
#include <QTest>
#include <string>
#include <string_view>
#include <vector>

#include "app/errors.h"
#include "catalogue/name_tables.h"
#include "catalogue/unit_lookup.h"
#include "cli/text_conversion.h"
#include "support/conversion_targets.h"
#include "support/scoped_variable.h"
#include "support/scripted_message_box.h"
#include "support/temporary_program_directory.h"
#include "ui/all_units_form.h"
#include "ui/main_form.h"
#include "ui/main_form_driving.h"
#include "ui/main_form_fixture.h"
#include "ui/startup.h"
#include "ui/unit_list_search.h"

namespace taz {
namespace {

using testing::Q;

// The companion's --all rows: unit name and value text.
struct CompanionRow {
  QString unit;
  QString value;
};

std::vector<CompanionRow> CompanionAll(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(TAZ_CONVERT_BINARY), arguments);
  EXPECT_TRUE(process.waitForFinished(30000));
  std::vector<CompanionRow> rows;
  const QStringList lines =
      QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  for (const QString& line : lines) {
    const QStringList fields = line.split('\t');
    EXPECT_EQ(fields.size(), 3) << line.toStdString();
    if (fields.size() == 3) rows.push_back({fields[1], fields[2]});
  }
  return rows;
}

class MainFormFeaturesTest : public testing::QuietMainForm {
 protected:
  void Convert(int box, const char* text) {
    Type(box, text);
    QTest::keyClick(&form.ValText(box), Qt::Key_Return);
  }

  void Commit(QWidget& widget, const char* text) {
    QInputMethodEvent commit;
    commit.setCommitString(Q(text));
    QApplication::sendEvent(&widget, &commit);
  }

  QString Unit(int list) { return form.UnitCombo(list).currentText(); }

  AllUnitsForm& OpenAllUnits() {
    QTest::keyClick(&form, Qt::Key_A, Qt::AltModifier);
    AllUnitsForm* window = form.AllUnitsWindow();
    EXPECT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    return *window;
  }

  // What the table shows in a cell: its text or another role of it.
  static QString Cell(AllUnitsForm& window, int row, int column, int role = Qt::DisplayRole) {
    const QAbstractItemModel& model = *window.Table().model();
    return model.data(model.index(row, column), role).toString();
  }

  static int RowCount(AllUnitsForm& window) { return window.Table().model()->rowCount(); }

  static std::vector<CompanionRow> Rows(AllUnitsForm& window) {
    std::vector<CompanionRow> rows;
    for (int r = 0; r < RowCount(window); ++r) {
      rows.push_back({Cell(window, r, 1), Cell(window, r, 0)});
    }
    return rows;
  }

  static void ExpectRows(const std::vector<CompanionRow>& actual,
                         const std::vector<CompanionRow>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t r = 0; r < actual.size(); ++r) {
      EXPECT_EQ(actual[r].unit, expected[r].unit) << r;
      EXPECT_EQ(actual[r].value, expected[r].value) << expected[r].unit.toStdString();
    }
  }

  // The menu the last Shift+F10, Menu key or right click opened.
  static QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

  static QStringList ItemTexts(const QMenu& menu) {
    QStringList texts;
    for (QAction* action : menu.actions()) {
      if (!action->isSeparator()) texts << action->text();
    }
    return texts;
  }

  static QAction* Item(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
      if (action->text() == text) return action;
    }
    ADD_FAILURE() << "no item " << text.toStdString();
    return nullptr;
  }
};

TEST_F(MainFormFeaturesTest, SwapExchangesUnitsAndTextsAndTheInputMovesWithItsText) {
  InLanguage(0);
  ChooseUnits("miles", "m(meter)");
  Convert(0, "5");
  ASSERT_EQ(Text(1), "8046.72");
  ASSERT_FALSE(form.Presenter().ReverseDirection());

  QTest::keyClick(&form.ValText(0), Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(Unit(0), "m(meter)");
  EXPECT_EQ(Unit(1), "miles");
  EXPECT_EQ(Text(0), "8046.72");
  EXPECT_EQ(Text(1), "5");
  EXPECT_TRUE(form.Presenter().ReverseDirection()) << "5 miles is still the input";
  // The next conversion starts from the input's text.
  QTest::mouseClick(&form.Conversion(), Qt::LeftButton);
  EXPECT_EQ(Text(0), "8046.72");
  EXPECT_EQ(Text(1), "5");

  // With both boxes empty only the units change places, by mouse as well.
  form.DimCombo().SetListIndex(0);
  ChooseUnits("miles", "inch");
  const bool reverse = form.Presenter().ReverseDirection();
  QTest::mouseClick(&form.Swap(), Qt::LeftButton);
  EXPECT_EQ(Unit(0), "inch");
  EXPECT_EQ(Unit(1), "miles");
  EXPECT_EQ(Text(0), "");
  EXPECT_EQ(Text(1), "");
  EXPECT_EQ(form.Presenter().ReverseDirection(), reverse);
}

TEST_F(MainFormFeaturesTest, SwapAfterAnInputInTheSecondBoxAloneKeepsThatTextTheInput) {
  InLanguage(0);
  ChooseUnits("miles", "m(meter)");
  // A blank first box makes the second the input whatever the direction.
  form.ValText(1).SetText("5");
  QTest::keyClick(&form, Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(Text(0), "5");
  EXPECT_EQ(Text(1), "");
  EXPECT_FALSE(form.Presenter().ReverseDirection());
  QTest::mouseClick(&form.Conversion(), Qt::LeftButton);
  EXPECT_EQ(Text(1), "0.003106856");
}

TEST_F(MainFormFeaturesTest, NewButtonsSitInTheIconRowWithTooltipsAndNamesInEachLanguage) {
  struct Case {
    IconButton* button;
    const char* english;
    const char* japanese;
    const char* englishName;
    const char* japaneseName;
  };
  const Case cases[] = {
      {&form.Swap(), "Swap (Alt+S)", "入替 (Alt+S)", "swap", "入替"},
      {&form.AllUnits(), "All units (Alt+A)", "全単位 (Alt+A)", "all units", "全単位"},
  };
  for (int language : {0, 1}) {
    InLanguage(language);
    for (const Case& c : cases) {
      EXPECT_EQ(c.button->toolTip(), Q(language == 0 ? c.english : c.japanese));
      EXPECT_EQ(c.button->accessibleName(), Q(language == 0 ? c.englishName : c.japaneseName));
    }
  }
  // Same size as the other icon buttons, in their row left of the language
  // panel, at the design size and at a larger one.
  for (const float width : {form.Geometry().Width(), form.Geometry().Width() * 1.5f}) {
    form.Geometry().SetWidth(width);
    QApplication::processEvents();
    for (const Case& c : cases) {
      EXPECT_EQ(c.button->size(), form.VerInfo().size());
      EXPECT_EQ(c.button->y(), form.VerInfo().y());
      EXPECT_LT(c.button->geometry().right(), form.LagPanel().x());
    }
    EXPECT_LT(form.AllUnits().geometry().right(), form.Swap().x());
    EXPECT_FALSE(form.Swap().Picture().isNull());
    EXPECT_FALSE(form.AllUnits().Picture().isNull());
  }
}

TEST_F(MainFormFeaturesTest, AllUnitsRowsAgreeWithTheCompanionInBothLanguages) {
  struct Case {
    int language;
    const char* first;
    const char* second;
    const char* value;
  };
  // 1e30 miles is beyond single precision in micro, nano and pico meters.
  const Case cases[] = {
      {0, "miles", "m(meter)", "5"},
      {1, "ﾏｲﾙ", "ﾒｰﾄﾙ", "5"},
      {0, "miles", "m(meter)", "1e30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    InLanguage(c.language);
    ChooseUnits(c.first, c.second);
    Convert(0, c.value);
    AllUnitsForm& window = OpenAllUnits();
    EXPECT_EQ(window.windowTitle(),
              Q(c.language == 0 ? "Tazmerin - All units" : "Tazmerin - 全単位"));
    QStringList arguments{"--all", c.value, "107"};
    if (c.language == 1) arguments.prepend("--lang=ja");
    ExpectRows(Rows(window), CompanionAll(arguments));
    window.close();
  }
  // The failing rows are blank with the reason as their tooltip.
  AllUnitsForm& window = OpenAllUnits();
  const int micro = form.UnitCombo(0).findText("μm(micrometer)");
  EXPECT_EQ(Cell(window, micro, 0), "");
  EXPECT_EQ(Cell(window, micro, 0, Qt::ToolTipRole), "Overflow");
  EXPECT_EQ(Cell(window, 0, 0, Qt::ToolTipRole), Cell(window, 0, 0)) << "a value's tip is itself";
  QTest::mouseDClick(&form.LagPanel(), Qt::LeftButton);  // Japanese
  form.UnitCombo(0).SetListIndex(form.UnitCombo(0).findText(Q("ﾏｲﾙ")));
  Convert(0, "1e30");
  EXPECT_EQ(Cell(window, micro, 0, Qt::ToolTipRole), Q("オーバーフローしました。"));
}

TEST_F(MainFormFeaturesTest, AllUnitsFollowsConversionsSwapsDimensionsAndLanguage) {
  InLanguage(0);
  AllUnitsForm& window = OpenAllUnits();
  EXPECT_EQ(&OpenAllUnits(), &window) << "one window, brought to the front";
  window.showMinimized();
  EXPECT_EQ(&OpenAllUnits(), &window);
  EXPECT_FALSE(window.isMinimized()) << "a minimised window comes back";
  // Nothing converted yet: every unit, no values.
  ASSERT_EQ(RowCount(window), form.UnitCombo(0).ListCount());
  EXPECT_EQ(Cell(window, 0, 0), "");
  EXPECT_EQ(Cell(window, 0, 1), "m(meter)");
  EXPECT_EQ(window.Table().accessibleName(), "all units");

  ChooseUnits("miles", "m(meter)");
  Type(0, "5");
  EXPECT_EQ(Cell(window, 0, 0), "") << "typing alone converts nothing";
  QTest::keyClick(&form.ValText(0), Qt::Key_Return);
  EXPECT_EQ(Cell(window, 0, 0), "8046.72");

  QTest::keyClick(&form, Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(Cell(window, 0, 0), "8046.72") << "the input moved with its text";

  QTest::mouseDClick(&form.LagPanel(), Qt::LeftButton);  // Japanese
  EXPECT_EQ(window.windowTitle(), Q("Tazmerin - 全単位"));
  EXPECT_EQ(window.Table().accessibleName(), Q("全単位"));
  EXPECT_EQ(window.Table().model()->headerData(0, Qt::Horizontal).toString(), Q("値"));
  EXPECT_EQ(Cell(window, 0, 1), Q("ﾒｰﾄﾙ"));

  form.DimCombo().SetListIndex(1);
  ASSERT_EQ(RowCount(window), form.UnitCombo(0).ListCount());
  EXPECT_EQ(Cell(window, 0, 1), Q(UnitNames[1][1][0]));
  EXPECT_EQ(Cell(window, 0, 0), "");
}

TEST_F(MainFormFeaturesTest, AllUnitsRowsChooseTheOutputUnitCopyAndClose) {
  InLanguage(0);
  ChooseUnits("miles", "m(meter)");
  Convert(0, "5");
  AllUnitsForm& window = OpenAllUnits();
  QApplication::processEvents();  // the activation
  ASSERT_TRUE(window.isActiveWindow());
  QTableView& table = window.Table();
  const int km = form.UnitCombo(1).findText("km(kilometer)");

  table.setFocus();
  table.setCurrentIndex(table.model()->index(km, 0));
  QTest::keyClick(&table, Qt::Key_Return);
  EXPECT_EQ(Unit(1), "km(kilometer)");
  EXPECT_EQ(Text(1), "8.04672");

  const int inch = form.UnitCombo(1).findText("inch");
  const QPoint inchAt = table.visualRect(table.model()->index(inch, 1)).center();
  // A double click is a press, a release and a second press that doubles.
  QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, inchAt);
  QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, inchAt);
  EXPECT_EQ(Unit(1), "inch");
  EXPECT_EQ(Text(1), "316800");

  table.clearSelection();
  table.selectRow(0);
  table.selectionModel()->select(table.model()->index(km, 0),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
  QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "8046.72\tm(meter)\n8.04672\tkm(kilometer)\n");
  QTest::keyClick(&table, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(table.selectionModel()->selectedRows().size(), RowCount(window));

  int topic = 0;
  form.OnHelpRequested([&topic](int t) { topic = t; });
  QTest::keyClick(&table, Qt::Key_F1);
  EXPECT_EQ(topic, kHelpTopicAllUnits);

  QTest::keyClick(&table, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

// Each opening starts on the output's unit and says, once the window is
// active, what it lists and that row; it keeps a usable size.
TEST_F(MainFormFeaturesTest, AllUnitsOpensOnTheOutputsUnitSayingWhatItLists) {
  InLanguage(0);
  ChooseUnits("miles", "km(kilometer)");
  Convert(0, "5");
  AllUnitsForm& window = OpenAllUnits();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.LastAnnouncement().isEmpty(); }));
  const int km = form.UnitCombo(1).findText("km(kilometer)");
  EXPECT_EQ(window.Table().currentIndex().row(), km);
  EXPECT_EQ(window.LastAnnouncement(),
            QString("5 miles in every unit of LENGTH, row %1: 8.04672 km(kilometer)").arg(km + 1));
  window.Table().setCurrentIndex(window.Table().model()->index(0, 0));
  QTest::keyClick(&window.Table(), Qt::Key_Escape);
  ASSERT_FALSE(window.isVisible());

  InLanguage(1);
  ChooseUnits("ﾏｲﾙ", "ｷﾛﾒｰﾄﾙ");
  Convert(0, "5");
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  OpenAllUnits();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.LastAnnouncement().contains(Q("全単位")); }));
  EXPECT_EQ(window.Table().currentIndex().row(), form.UnitCombo(1).ListIndex())
      << "where the last visit ended is not kept";
  EXPECT_EQ(
      window.LastAnnouncement(),
      Q("5 ﾏｲﾙ を長さの全単位で、%1行目: 8.04672 ｷﾛﾒｰﾄﾙ").arg(form.UnitCombo(1).ListIndex() + 1));

  window.resize(10, 10);
  EXPECT_GE(window.width(), 240);
  EXPECT_GE(window.height(), 160);
}

TEST_F(MainFormFeaturesTest, TypingInAUnitListFindsAUnitByAnyOfItsNames) {
  constexpr int kArea = 1;
  struct Case {
    const char* name;
    int language;
    int dimension;
    const char* typed;      // typed keys
    const char* committed;  // then committed by an input method
    const char* found;
  };
  const Case cases[] = {
      {"an alias", 0, 0, "km", "", "km(kilometer)"},
      {"a name with a blank", 0, 0, "kilo m", "", "km(kilometer)"},
      {"contained, not at the start", 0, 0, "co m", "", "pm(picometer)"},
      {"a reading", 1, kArea, "tsu", "", "坪"},
      {"an input-method commit", 1, kArea, "", "つ", "坪"},
      {"a half-width Japanese name", 1, 0, "", "ﾒｰ", "ﾒｰﾄﾙ"},
      {"the other language's name", 1, 0, "miles", "", "ﾏｲﾙ"},
      {"a prefix in its case", 0, 3, "Mt", "", "Mt"},
      {"other letters in any case", 0, 11, "KW", "", "kW"},
      {"a corrected name by its old text", 0, 4, "Celc", "", "Celsius"},
      {"b the bit", 0, 32, "Mb", "", "Mbit"},
      {"B the byte", 0, 32, "MB", "", "MB"},
      {"a month", 1, 30, "", "か月", "か月"},
      {"a katakana reading of a symbol", 1, 31, "", "ヘルツ", "Hz(ﾍﾙﾂ)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InLanguage(c.language);
    form.DimCombo().SetListIndex(c.dimension);
    DropDownList& list = form.UnitCombo(1);
    list.setFocus();
    QTest::keyClicks(&list, Q(c.typed));
    if (*c.committed) Commit(list, c.committed);
    EXPECT_EQ(list.currentText(), Q(c.found));
    EXPECT_EQ(form.UnitSearch(1).SearchText(), Q(c.typed) + Q(c.committed));
    EXPECT_TRUE(form.UnitSearch(1).Field().isVisible());
    EXPECT_EQ(form.UnitSearch(1).Field().text(), Q(c.typed) + Q(c.committed));
    QTest::keyClick(&list, Qt::Key_Escape);
    EXPECT_EQ(form.UnitSearch(1).SearchText(), "");
    EXPECT_FALSE(form.UnitSearch(1).Field().isVisible());
  }
}

// Every unit of the dimensions from TIME on is found by its listed name in
// either language, committed as an input method commits it.
TEST_F(MainFormFeaturesTest, TypingFindsEveryUnitOfTheLaterDimensionsByItsListedName) {
  constexpr int kTime = 30;
  for (int language : {0, 1}) {
    InLanguage(language);
    for (int d = kTime; d < kDimensionCount; ++d) {
      form.DimCombo().SetListIndex(d);
      DropDownList& list = form.UnitCombo(1);
      for (const std::string_view name :
           UnitNames[static_cast<std::size_t>(language)][static_cast<std::size_t>(d)]) {
        SCOPED_TRACE(::testing::Message() << "language " << language << ", " << name);
        list.SetListIndex(0);
        list.setFocus();
        Commit(list, std::string(name).c_str());
        EXPECT_EQ(list.currentText(), Q(name));
        QTest::keyClick(&list, Qt::Key_Escape);
      }
    }
  }
}

// The search field shows beside its list over no other control, whatever
// the window's size and the text's length; with no room it lies over the
// list itself.
TEST_F(MainFormFeaturesTest, TheSearchFieldCoversNoOtherControl) {
  const QSize sizes[] = {form.size(), form.minimumSize(), {900, 400}};
  const char* texts[] = {"km", "AU(Astronomy Unit) and far more than fits"};
  for (int language : {0, 1}) {
    InLanguage(language);
    for (const QSize& size : sizes) {
      form.resize(size);
      ASSERT_EQ(form.size(), size);
      const QWidget* controls[] = {&form.ExpLabel(0),  &form.DimCombo(),   &form.ValText(0),
                                   &form.ValText(1),   &form.UnitCombo(0), &form.UnitCombo(1),
                                   &form.Conversion(), &form.VerInfo(),    &form.HelpAlias(),
                                   &form.Swap(),       &form.AllUnits(),   &form.LagPanel()};
      for (int i = 0; i < 2; ++i) {
        for (const char* text : texts) {
          SCOPED_TRACE(::testing::Message()
                       << "language " << language << ", " << size.width() << "x" << size.height()
                       << ", list " << i << ", " << text);
          DropDownList& list = form.UnitCombo(i);
          list.setFocus();
          QTest::keyClicks(&list, Q(text));
          const QLabel& field = form.UnitSearch(i).Field();
          ASSERT_TRUE(field.isVisible());
          const QRect place = field.geometry();
          EXPECT_TRUE(form.rect().contains(place));
          for (const QWidget* control : controls) {
            if (control == &list) {
              EXPECT_TRUE(!place.intersects(list.geometry()) || list.geometry().contains(place));
            } else {
              EXPECT_FALSE(place.intersects(control->geometry()))
                  << control->objectName().toStdString();
            }
          }
          if (size == sizes[0] && text == texts[0]) {
            EXPECT_FALSE(place.intersects(list.geometry())) << "beside the list";
          }
          QTest::keyClick(&list, Qt::Key_Escape);
        }
      }
    }
  }
}

TEST_F(MainFormFeaturesTest, UnitSearchBackspaceAltKeysAndTheUserPick) {
  InLanguage(0);
  form.DimCombo().SetListIndex(0);
  DropDownList& list = form.UnitCombo(0);
  list.setFocus();
  QTest::keyClicks(&list, "mil");
  EXPECT_EQ(list.currentText(), "mil");
  // Alt and Ctrl keys no shortcut takes add nothing (Qt's own search would
  // jump to the first name with that letter).
  QTest::keyClick(&list, Qt::Key_P, Qt::AltModifier);
  QTest::keyClick(&list, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(form.UnitSearch(0).SearchText(), "mil");
  EXPECT_EQ(list.currentText(), "mil");
  QTest::keyClicks(&list, "es");
  EXPECT_EQ(list.currentText(), "miles");
  QTest::keyClick(&list, Qt::Key_Backspace);
  QTest::keyClick(&list, Qt::Key_Backspace);
  EXPECT_EQ(form.UnitSearch(0).SearchText(), "mil");
  EXPECT_EQ(list.currentText(), "mil");
  for (int i = 0; i < 3; ++i) QTest::keyClick(&list, Qt::Key_Backspace);
  EXPECT_EQ(form.UnitSearch(0).SearchText(), "");
  EXPECT_FALSE(form.UnitSearch(0).Field().isVisible());

  // The open list searches the same way; Enter there picks the unit.
  const QString before = list.currentText();
  list.showPopup();
  QAbstractItemView* view = list.view();
  ASSERT_TRUE(view->isVisible());
  QTest::keyClicks(view, "pico");
  EXPECT_EQ(view->currentIndex().data().toString(), "pm(picometer)");
  EXPECT_EQ(list.currentText(), before) << "only marked while the list is open";
  QTest::keyClick(view, Qt::Key_Return);
  EXPECT_FALSE(view->isVisible());
  EXPECT_EQ(list.currentText(), "pm(picometer)");

  // A unit found is a pick by the user: live conversion follows it, and
  // Enter converts as before.
  form.SetLiveConversion(true);
  form.UnitCombo(1).SetListIndex(0);
  form.ValText(0).SetText("1");
  list.setFocus();
  QTest::keyClicks(&list, "km");
  EXPECT_EQ(Text(1), "1000");
  QTest::keyClick(&list, Qt::Key_Return);
  EXPECT_EQ(Text(1), "1000");
  EXPECT_TRUE(messages.shown().empty());
}

// "M" finds the milligram by its spelling, but "Mg" (megagram) names no unit
// of the list: the list goes back to the unit it had.
TEST_F(MainFormFeaturesTest, ASearchTextThatFindsNothingGoesBackWhereItBegan) {
  InLanguage(0);
  form.DimCombo().SetListIndex(3);
  DropDownList& list = form.UnitCombo(0);
  list.SetListIndex(0);
  list.setFocus();
  QTest::keyClicks(&list, "M");
  EXPECT_EQ(list.currentText(), "mg");
  QTest::keyClicks(&list, "g");
  EXPECT_EQ(list.currentText(), "kg(kilogram)");
  QTest::keyClick(&list, Qt::Key_Escape);
  QTest::keyClicks(&list, "mg");
  EXPECT_EQ(list.currentText(), "mg");
}

TEST_F(MainFormFeaturesTest, ABlankBeginsNoSearchAndSpaceStillOpensTheList) {
  InLanguage(0);
  form.DimCombo().SetListIndex(0);
  DropDownList& list = form.UnitCombo(0);
  list.setFocus();
  // A blank alone would find the first name holding one.
  Commit(list, "　");
  EXPECT_EQ(form.UnitSearch(0).SearchText(), "");
  EXPECT_EQ(list.currentText(), "m(meter)");
  QTest::keyClick(&list, Qt::Key_Space);
  EXPECT_EQ(form.UnitSearch(0).SearchText(), "");
  EXPECT_EQ(list.currentText(), "m(meter)");
  EXPECT_TRUE(list.view()->isVisible());
  list.hidePopup();
}

// A later dimension in both languages: listed, converted both ways, shown
// in every unit, and 0 across the fuel-economy reciprocal reported as an
// overflow in the window, blank in the all-units window, empty when live.
TEST_F(MainFormFeaturesTest, FuelEconomyListsConvertsAndFailsAtZeroInBothLanguages) {
  constexpr int kFuelEconomy = 35;
  struct Case {
    int language;
    const char* dimension;
    const char* perLitre;
    const char* per100;
    const char* mpg;
    const char* overflow;
  };
  const Case cases[] = {
      {0, "FUEL ECONOMY", "km/L", "L/100 km", "mpg (US)", "Overflow"},
      {1, "燃費", "ｷﾛﾒｰﾄﾙ毎ﾘｯﾄﾙ", "ﾘｯﾄﾙ毎100ｷﾛﾒｰﾄﾙ", "ﾏｲﾙ毎ｶﾞﾛﾝ(米)", "オーバーフローしました。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    InLanguage(c.language);
    ASSERT_EQ(form.DimCombo().ListCount(), kDimensionCount);
    EXPECT_EQ(form.DimCombo().itemText(kFuelEconomy), Q(c.dimension));
    form.DimCombo().SetListIndex(kFuelEconomy);
    EXPECT_EQ(form.UnitCombo(0).ListCount(), 5);
    ChooseUnits(c.perLitre, c.per100);
    Convert(0, "20");
    EXPECT_EQ(Text(1), "5");
    Convert(1, "4");
    EXPECT_EQ(Text(0), "25");
    ChooseUnits(c.mpg, c.perLitre);
    Convert(0, "1");
    EXPECT_EQ(Text(1), "0.4251437");

    AllUnitsForm& window = OpenAllUnits();
    ExpectRows(Rows(window),
               CompanionAll({c.language == 0 ? "--lang=en" : "--lang=ja", "--all", "1", "3602"}));
    ChooseUnits(c.perLitre, c.per100);
    Convert(0, "0");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, std::string("Error No. 6\rError Message : ") + c.overflow);
    messages.Clear();
    EXPECT_EQ(Text(1), "");
    EXPECT_EQ(Cell(window, 1, 0), "");  // L/100 km
    EXPECT_EQ(Cell(window, 1, 0, Qt::ToolTipRole), Q(c.overflow));
    EXPECT_EQ(Cell(window, 2, 0), "0");  // 0 km/L is 0 mpg
    window.close();

    form.SetLiveConversion(true);
    Type(0, "8");
    EXPECT_EQ(Text(1), "12.5");
    form.ValText(0).selectAll();
    QTest::keyClicks(&form.ValText(0), "0");
    EXPECT_EQ(Text(1), "");
    EXPECT_EQ(form.ValText(1).toolTip(), Q(c.overflow));
    form.SetLiveConversion(false);
    EXPECT_TRUE(messages.shown().empty());
  }
}

TEST_F(MainFormFeaturesTest, LiveConversionFollowsTheUsersEditsOnly) {
  InLanguage(0);
  ChooseUnits("miles", "m(meter)");
  // Off by default: typing converts nothing.
  EXPECT_FALSE(form.LiveConversion());
  Type(0, "5");
  EXPECT_EQ(Text(1), "");

  form.SetLiveConversion(true);
  EXPECT_TRUE(SettingsInForce().LiveConversion);
  QTest::keyClick(&form.ValText(0), Qt::Key_0);
  EXPECT_EQ(Text(1), "80467.2");
  EXPECT_TRUE(form.ValText(0).hasFocus());
  EXPECT_EQ(form.ValText(0).selectedText(), "") << "the input is not selected";

  // A value beyond single precision: the output empties with the reason as
  // its tooltip, and no box opens.
  form.ValText(0).selectAll();
  QTest::keyClicks(&form.ValText(0), "1e39");
  EXPECT_EQ(Text(1), "");
  EXPECT_EQ(form.ValText(1).toolTip(), "Overflow");
  QTest::keyClick(&form.ValText(0), Qt::Key_Backspace);
  EXPECT_EQ(Text(1), "1609344");
  EXPECT_EQ(form.ValText(1).toolTip(), "Value 2 (Alt+2)");

  // Text an input method commits converts too, in Japanese the reason too.
  form.ValText(0).selectAll();
  Commit(form.ValText(0), "2");
  EXPECT_EQ(Text(1), "3218.688");

  // A pick of a unit converts; a unit the program sets does not.
  QTest::keyClick(&form.UnitCombo(1), Qt::Key_Down);  // km(kilometer)
  EXPECT_EQ(Text(1), "3.218688");
  form.UnitCombo(1).SetListIndex(0);
  EXPECT_EQ(Text(1), "3.218688");

  // The second box as the input, then emptied: the output empties and the
  // direction stays.
  Type(1, "1000");
  EXPECT_EQ(Text(0), "0.6213712");
  ASSERT_TRUE(form.Presenter().ReverseDirection());
  form.ValText(1).selectAll();
  QTest::keyClick(&form.ValText(1), Qt::Key_Delete);
  EXPECT_EQ(Text(0), "");
  EXPECT_TRUE(form.Presenter().ReverseDirection());
  EXPECT_TRUE(messages.shown().empty());

  // Enter converts as it always did: input selected.
  Convert(1, "1609.344");
  EXPECT_EQ(Text(0), "1");
  EXPECT_EQ(form.ValText(1).selectedText(), "1609.344");

  // In Japanese the reason is in Japanese.
  QTest::mouseDClick(&form.LagPanel(), Qt::LeftButton);
  ChooseUnits("ﾏｲﾙ", "ﾒｰﾄﾙ");
  Type(0, "1e39");
  EXPECT_EQ(Text(1), "");
  EXPECT_EQ(form.ValText(1).toolTip(), Q("オーバーフローしました。"));
}

// The precise mode serves Enter, live conversion and the all-units window.
// Turning it on or off converts again what follows the input (live
// conversion, the all-units window) and leaves the result of Enter.
TEST_F(MainFormFeaturesTest, ThePreciseModeServesEnterLiveConversionAndAllUnits) {
  InLanguage(0);
  EXPECT_FALSE(form.Precise());
  ChooseUnits("light-year", "m(meter)");
  Convert(0, "1");
  EXPECT_EQ(Text(1), "9460730000000000");
  AllUnitsForm& window = OpenAllUnits();
  constexpr int kMetres = 0;
  EXPECT_EQ(Cell(window, kMetres, 0), "9460730000000000");

  form.SetPrecise(true);
  EXPECT_TRUE(SettingsInForce().Precise);
  EXPECT_EQ(Text(1), "9460730000000000") << "the shown result stays";
  EXPECT_EQ(Cell(window, kMetres, 0), "9460730472580800");
  ExpectRows(Rows(window), CompanionAll({"--lang=en", "--precise", "--all", "1", "117"}));
  Convert(0, "1");
  EXPECT_EQ(Text(1), "9460730472580800");
  EXPECT_EQ(Text(0), "1");
  form.SetPrecise(false);
  EXPECT_EQ(Text(1), "9460730472580800");
  EXPECT_EQ(Cell(window, kMetres, 0), "9460730000000000");
  ExpectRows(Rows(window), CompanionAll({"--lang=en", "--all", "1", "117"}));

  // Live: each switch converts again; a value beyond 3.4028235E+38 fails
  // in both modes.
  form.SetLiveConversion(true);
  form.SetPrecise(true);
  Type(0, "3");
  EXPECT_EQ(Text(1), "28382191417742400");
  EXPECT_EQ(Cell(window, kMetres, 0), "28382191417742400");
  form.SetPrecise(false);
  EXPECT_EQ(Text(1), "28382190000000000");
  EXPECT_EQ(Cell(window, kMetres, 0), "28382190000000000");
  form.SetPrecise(true);
  EXPECT_EQ(Text(1), "28382191417742400");
  EXPECT_EQ(form.ValText(1).toolTip(), "Value 2 (Alt+2)");
  EXPECT_EQ(Text(0), "3");
  QTest::keyClicks(&form.ValText(0), "e39");
  EXPECT_EQ(Text(1), "");
  EXPECT_EQ(form.ValText(1).toolTip(), "Overflow");
  form.SetPrecise(false);
  EXPECT_EQ(Text(1), "");
  EXPECT_EQ(form.ValText(1).toolTip(), "Overflow");
  form.SetLiveConversion(false);
  window.close();
}

// The window and the companion give the same text for the same conversion
// in either mode, failures included, and the window never rewrites the
// typed value; the precise mode holds the exact definitions.
TEST_F(MainFormFeaturesTest, TheWindowAndTheCompanionAgreeInEitherMode) {
  struct Case {
    const char* value;
    const char* from;
    const char* to;
    const char* precise;  // the precise text, null where both modes fail
  };
  const Case cases[] = {
      {"1", "ken", "shaku", "6"},
      {"1", "里", "間", "2160"},
      {"8046.72", "m", "km", "8.04672"},
      {"1", "mi", "km", "1.609344"},
      {"1", "tsubo", "m2", "3.30578512396694"},
      {"100", "°C", "°F", "212"},
      {"-300", "°C", "K", nullptr},
      {"1", "ly", "m", "9460730472580800"},
      {"1", "MiB", "byte", "1048576"},
      {"1", "Mb", "kB", "125"},
      {"1", "Wh", "J", "3600"},
      {"1", "mpg (US)", "km/L", "0.425143707430272"},
      {"20", "km/L", "L/100 km", "5"},
      {"0", "km/L", "L/100 km", nullptr},
      {"0", "L/100 km", "mpg (UK)", nullptr},
      {"16777217", "m", "m", "16777217"},  // not narrowed to single
      {"12abc", "ft", "m", nullptr},
      {"5 ft 10 in", "ft", "m", "1.778"},
      {"1e39", "m", "km", nullptr},
      {"1e400", "m", "km", nullptr},
  };
  InLanguage(1);  // whose lists hold every unit, by its code's position
  const UnitLookup lookup;
  for (const bool precise : {false, true}) {
    form.SetPrecise(precise);
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message()
                   << c.value << " " << c.from << " -> " << c.to << (precise ? ", precise" : ""));
      const PairResolution pair = lookup.ResolvePair(c.from, c.to);
      ASSERT_EQ(pair.problem, PairProblem::kNone);
      form.DimCombo().SetListIndex(pair.source / 100 - 1);
      form.UnitCombo(0).SetListIndex(pair.source % 100);
      form.UnitCombo(1).SetListIndex(pair.target % 100);
      Convert(0, c.value);
      EXPECT_EQ(Text(0), c.value);
      const Outcome<TextConversion> companion =
          ConvertText(c.value, pair.source, pair.target, precise, 1);
      if (!companion.value.reason.empty()) {
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].text, companion.value.reason);
        messages.Clear();
        EXPECT_EQ(Text(1), "");
      } else if (companion.ok()) {
        EXPECT_EQ(Text(1), companion.value.text);
        EXPECT_TRUE(messages.shown().empty());
      } else {
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].text,
                  "Error No. " + std::to_string(companion.error) +
                      "\rError Message : " + ErrorDescription(companion.error, 1));
        messages.Clear();
        EXPECT_EQ(Text(1), "");
      }
      if (precise) {
        EXPECT_EQ(Text(1), c.precise ? c.precise : "");
      }
    }
  }
  form.SetPrecise(false);
}

// The table of conversion targets, typed into the window and converted
// with Enter, in both modes: what the output box shows, or the overflow
// report and an empty box.
TEST_F(MainFormFeaturesTest, TheTargetCasesHoldInTheWindowInBothModes) {
  const auto cases = testing::ReadConversionTargets();
  ASSERT_FALSE(cases.empty());
  InLanguage(1);  // whose lists hold every unit, by its code's position
  for (const bool precise : {false, true}) {
    form.SetPrecise(precise);
    for (const testing::TargetCase& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.what << ": " << c.value << " from " << c.source
                                        << " to " << c.target << (precise ? ", precise" : ""));
      form.DimCombo().SetListIndex(c.source / 100 - 1);
      form.UnitCombo(0).SetListIndex(c.source % 100);
      form.UnitCombo(1).SetListIndex(c.target % 100);
      Convert(0, c.value.c_str());
      EXPECT_EQ(Text(0), c.value);
      if (c.Expected(precise) == testing::kOverflowAnswer) {
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].text,
                  "Error No. 6\rError Message : " + ErrorDescription(6, 1));
        messages.Clear();
        EXPECT_EQ(Text(1), "");
      } else {
        EXPECT_TRUE(messages.shown().empty());
        EXPECT_EQ(Text(1), c.Expected(precise));
      }
    }
  }
  form.SetPrecise(false);
}

// Each dimension from TIME on converts in the window in both languages and
// both modes, from its first unit to its last and back, as the companion
// converts the same codes.
TEST_F(MainFormFeaturesTest, TheLaterDimensionsConvertAsTheCompanionDoesInBothLanguages) {
  constexpr int kTime = 30;
  const char* value = "2.5";
  for (int language : {0, 1}) {
    InLanguage(language);
    for (const bool precise : {false, true}) {
      form.SetPrecise(precise);
      for (int d = kTime; d < kDimensionCount; ++d) {
        SCOPED_TRACE(::testing::Message() << "language " << language << ", dimension " << d
                                          << (precise ? ", precise" : ""));
        form.DimCombo().SetListIndex(d);
        const int last = UnitCount(language, d) - 1;
        const auto first = static_cast<std::int16_t>(UnitCodeAt(language, d, 0));
        const auto end = static_cast<std::int16_t>(UnitCodeAt(language, d, last));
        form.UnitCombo(0).SetListIndex(0);
        form.UnitCombo(1).SetListIndex(last);
        Convert(0, value);
        const Outcome<TextConversion> forth = ConvertText(value, first, end, precise);
        ASSERT_TRUE(forth.ok());
        EXPECT_EQ(Text(1), forth.value.text);
        Convert(1, value);
        const Outcome<TextConversion> back = ConvertText(value, end, first, precise);
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(Text(0), back.value.text);
      }
    }
  }
  form.SetPrecise(false);
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(MainFormFeaturesTest, CopyWithUnitFromTheBoxMenuAndCtrlShiftC) {
  InLanguage(0);
  ChooseUnits("miles", "m(meter)");
  Convert(0, "5");
  QTest::keyClick(&form.ValText(0), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "8046.72 m(meter)");

  // The value box's menu keeps Qt's items and copies its own box.
  form.ValText(0).setFocus();
  QTest::keyClick(&form.ValText(0), Qt::Key_F10, Qt::ShiftModifier);
  QMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  const QStringList texts = ItemTexts(*menu);
  EXPECT_GT(texts.size(), 4) << "Qt's own items";
  EXPECT_TRUE(texts.contains("&Copy\tCtrl+C")) << texts.join('|').toStdString();
  Item(*menu, "Copy &with unit")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "5 miles");
}

TEST_F(MainFormFeaturesTest, TheContextMenuInEachLanguageByKeyAndMouse) {
  struct Round {
    int language;
    QStringList items;
  };
  const Round rounds[] = {
      {0,
       {"&Swap", "&All units", "Copy &with unit", Q("&History…"), "&Keep history",
        "&Live conversion", "&Precise (15 digits)", Q("日本語(&J)"), Q("&Version…")}},
      {1,
       {Q("入替(&S)"), Q("全単位(&A)"), Q("単位付きでコピー(&W)"), Q("履歴(&H)…"),
        Q("履歴を残す(&K)"), Q("入力中に換算(&L)"), Q("有効数字15桁(&P)"), Q("English(&E)"),
        Q("バージョン情報(&V)")}},
  };
  for (const Round& r : rounds) {
    InLanguage(r.language);
    // The window's menu: right click on the window, the Menu key on a list.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), form.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&form, &click);
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_EQ(ItemTexts(*OpenMenu()), r.items);
    OpenMenu()->close();

    form.UnitCombo(0).setFocus();
    QTest::keyClick(&form.UnitCombo(0), Qt::Key_Menu);
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_EQ(ItemTexts(*OpenMenu()), r.items);
    OpenMenu()->close();

    // A value box's menu: its own items, then the same nine.
    form.ValText(1).setFocus();
    QTest::keyClick(&form.ValText(1), Qt::Key_Menu);
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_EQ(ItemTexts(*OpenMenu()).mid(ItemTexts(*OpenMenu()).size() - 9), r.items);
    OpenMenu()->close();
  }
  // An item's underlined letter picks it in the open menu, in either
  // language, also among the value box's own items; only P is shared, by
  // the box's Paste and Precise, and picks neither at once.
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    InLanguage(language);
    form.UnitCombo(0).SetListIndex(7);  // miles
    form.UnitCombo(1).SetListIndex(0);  // metres
    Convert(0, "5");
    form.ValText(0).setFocus();
    QTest::keyClick(&form.ValText(0), Qt::Key_Menu);
    ASSERT_NE(OpenMenu(), nullptr);
    QStringList letters;
    for (const QString& text : ItemTexts(*OpenMenu())) {
      const QKeySequence letter = QKeySequence::mnemonic(text);
      if (!letter.isEmpty()) letters << letter.toString();
    }
    QStringList shared;
    for (const QString& letter : letters) {
      if (letters.count(letter) > 1 && !shared.contains(letter)) shared << letter;
    }
    EXPECT_EQ(shared, QStringList{QKeySequence(Qt::ALT | Qt::Key_P).toString()})
        << letters.join(' ').toStdString();
    QApplication::clipboard()->clear();
    QTest::keyClick(OpenMenu(), Qt::Key_W);
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_EQ(QApplication::clipboard()->text(), "5 " + Unit(0));
    form.ValText(0).setFocus();
    QTest::keyClick(&form.ValText(0), Qt::Key_Menu);
    ASSERT_NE(OpenMenu(), nullptr);
    QTest::keyClick(OpenMenu(), Qt::Key_S);
    EXPECT_EQ(Text(1), "5") << "swapped";
  }
  // The items do what the keys do.
  InLanguage(0);
  QTest::keyClick(&form.UnitCombo(0), Qt::Key_F10, Qt::ShiftModifier);
  Item(*OpenMenu(), "&Live conversion")->trigger();
  EXPECT_TRUE(SettingsInForce().LiveConversion);
  EXPECT_TRUE(form.LiveConversion());
  OpenMenu()->close();
  // The window's menu has no Paste: P checks Precise, and again unchecks it.
  form.UnitCombo(0).setFocus();
  for (const bool on : {true, false}) {
    QTest::keyClick(&form.UnitCombo(0), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_EQ(Item(*OpenMenu(), "&Precise (15 digits)")->isChecked(), !on);
    QTest::keyClick(OpenMenu(), Qt::Key_P);
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_EQ(SettingsInForce().Precise, on);
    EXPECT_EQ(form.Precise(), on);
  }
  QTest::keyClick(&form.UnitCombo(0), Qt::Key_F10, Qt::ShiftModifier);
  Item(*OpenMenu(), "&All units")->trigger();
  ASSERT_NE(form.AllUnitsWindow(), nullptr);
  EXPECT_TRUE(form.AllUnitsWindow()->isVisible());
  form.AllUnitsWindow()->close();
}

// The English VOLUME list goes on after the Japanese-only units with the
// cup, spoons and fluid ounces: each place of the list converts, searches
// and chooses the unit it shows.
TEST_F(MainFormFeaturesTest, EnglishUnitsAfterJapaneseOnlyOnesAreTheUnitsShown) {
  constexpr int kVolume = 2;
  InLanguage(0);
  form.DimCombo().SetListIndex(kVolume);
  ASSERT_EQ(form.UnitCombo(0).ListCount(), UnitCount(0, kVolume));
  EXPECT_EQ(form.UnitCombo(0).itemText(26), "cup (US)");
  ChooseUnits("cup (US)", "ml");
  Convert(0, "1");
  EXPECT_EQ(Text(1), "236.5882");

  AllUnitsForm& window = OpenAllUnits();
  QApplication::processEvents();  // the activation
  ASSERT_TRUE(window.isActiveWindow());
  ExpectRows(Rows(window), CompanionAll({"--lang=en", "--all", "1", "335"}));
  QTableView& table = window.Table();
  table.setFocus();
  table.setCurrentIndex(table.model()->index(30, 0));
  QTest::keyClick(&table, Qt::Key_Return);
  EXPECT_EQ(Unit(1), "fl oz (UK)");
  EXPECT_EQ(Text(1), "8.326742");
  window.close();

  form.SetLiveConversion(true);
  Type(0, "2");
  EXPECT_EQ(Text(1), "16.65348");
  form.SetLiveConversion(false);

  DropDownList& list = form.UnitCombo(0);
  list.setFocus();
  QTest::keyClicks(&list, "teasp");
  EXPECT_EQ(list.currentText(), "teaspoon (US)");
  QTest::keyClick(&list, Qt::Key_Escape);
}

}  // namespace
}  // namespace taz

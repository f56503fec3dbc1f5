// What the main window shows of a result, through the real widgets in both
// languages and both modes: a result longer than its box from its first
// character, whole in its tip, in what a screen reader gets and in copies;
// the all-units window's unit column in view whatever the values' length;
// the mode in force at the bottom left, spoken when it changes.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "catalogue/name_tables.h"
#include "cli/text_conversion.h"
#include "ui/all_units_form.h"
#include "ui/main_form.h"
#include "ui/main_form_driving.h"
#include "ui/main_form_fixture.h"
#include "ui/toolkit/announcer.h"

namespace taz {
namespace {

using testing::Q;

constexpr std::int16_t kKiloMetres = 101, kMetre = 100;
constexpr std::int16_t kKilogram = 400, kMegatonne = 408, kAtomicMassUnit = 415;
constexpr int kMass = 3;

// The positions of the characters at the left and the right edge of the
// box's text as it is drawn now.
struct ShownSpan {
  int first;
  int last;
};

ShownSpan Shown(TextBox& box) {
  (void)box.grab();           // the line scrolls to its cursor when it is drawn
  constexpr int kInside = 5;  // past the frame and the line's margin
  const int middle = box.height() / 2;
  return {box.cursorPositionAt({kInside, middle}),
          box.cursorPositionAt({box.width() - kInside, middle})};
}

// The companion's text of a conversion: what the window must show.
QString CompanionText(const char* value, std::int16_t from, std::int16_t to, bool precise) {
  const Outcome<TextConversion> conversion = ConvertText(value, from, to, precise);
  EXPECT_TRUE(conversion.ok()) << value;
  return Q(conversion.value.text);
}

QString Clipboard() {
  return QApplication::clipboard()->text();
}

class MainFormDisplayTest : public testing::QuietMainForm {
 protected:
  void TearDown() override {
    form.SetLiveConversion(false);
    form.SetPrecise(false);
    QuietMainForm::TearDown();
  }

  QString Said() { return form.Speech().LastAnnouncement(); }

  // Picks the dimension of `from` and the two units, by their codes.
  void ChooseCodes(std::int16_t from, std::int16_t to) {
    form.DimCombo().SetListIndex(from / 100 - 1);
    form.UnitCombo(0).SetListIndex(ListPositionOf(ShownLanguage(), from));
    form.UnitCombo(1).SetListIndex(ListPositionOf(ShownLanguage(), to));
  }

  int ShownLanguage() const { return form.ShownLanguage(); }

  void Convert(int box, const char* text) {
    Type(box, text);
    QTest::keyClick(&form.ValText(box), Qt::Key_Return);
  }

  // Types `text` over the whole text of the focused `box`.
  void TypeOver(int box, const char* text) {
    form.ValText(box).selectAll();
    QTest::keyClicks(&form.ValText(box), Q(text));
  }

  // The context menu's item `text`, chosen as a user does: Shift+F10 in the
  // first box, then the item and Enter.
  void ChooseMenuItem(const QString& text) {
    // The offscreen platform gives no window the activation back when a
    // menu closes, as a window manager does.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.ValText(0).setFocus();
    QTest::keyClick(&form.ValText(0), Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* item = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->text() == text) item = action;
    }
    ASSERT_NE(item, nullptr) << text.toStdString();
    menu->setActiveAction(item);
    QTest::keyClick(menu, Qt::Key_Return);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
  }

  static QString Cell(AllUnitsForm& window, int row, int column, int role = Qt::DisplayRole) {
    const QAbstractItemModel& model = *window.Table().model();
    return model.data(model.index(row, column), role).toString();
  }
};

// A result longer than its box is shown from its first character, not from
// its end; its tip, what a screen reader gets, the spoken result and every
// copy hold the whole text. Going to the box, swapping it into the other
// box or converting from it there keeps its start in view.
TEST_F(MainFormDisplayTest, ALongResultIsShownFromItsStartAndWholeEverywhereElse) {
  struct Case {
    int language;
    bool precise;
    const char* value;
    std::int16_t from;
    std::int16_t to;
  };
  const Case cases[] = {
      {0, false, "1e-35", kKiloMetres, kMetre},
      {1, true, "1e-35", kKiloMetres, kMetre},
      {0, true, "1", kAtomicMassUnit, kMegatonne},
      {1, false, "1", kAtomicMassUnit, kKilogram},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.value << " " << c.from << " -> " << c.to << ", language "
                                      << c.language << (c.precise ? ", precise" : ""));
    InLanguage(c.language);
    form.SetPrecise(c.precise);
    ChooseCodes(c.from, c.to);
    Convert(0, c.value);
    const QString expected = CompanionText(c.value, c.from, c.to, c.precise);
    const QString unit = form.UnitCombo(1).currentText();
    const QString tip = Q(c.language == 0 ? "Value 2 (Alt+2)" : "2番目の値 (Alt+2)");
    TextBox& result = form.ValText(1);
    ASSERT_EQ(result.text(), expected);

    EXPECT_FALSE(result.TextFits());
    const ShownSpan shown = Shown(result);
    EXPECT_EQ(shown.first, 0) << "shown from its first character";
    EXPECT_LT(shown.last, expected.size()) << "longer than the box";
    EXPECT_EQ(result.toolTip(), expected + "\n" + tip);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&result);
    EXPECT_EQ(reader->text(QAccessible::Value), expected);
    QAccessibleTextInterface* text = reader->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), expected);
    EXPECT_EQ(Said(), expected + " " + unit);
    QTest::keyClick(&form.ValText(0), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Clipboard(), expected + " " + unit);

    // Alt+2 goes to the result and selects it whole; Ctrl+C copies it.
    QTest::keyClick(&form.ValText(0), Qt::Key_2, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), &result);
    EXPECT_EQ(result.selectedText(), expected);
    EXPECT_EQ(Shown(result).first, 0);
    QTest::keyClick(&result, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), expected);
    EXPECT_EQ(Text(0), c.value) << "the input stays";

    // Swapped into the first box, it is the input: Enter converts from it
    // and selects it whole, its start still in view.
    QTest::keyClick(&result, Qt::Key_S, Qt::AltModifier);
    TextBox& input = form.ValText(0);
    ASSERT_EQ(input.text(), expected);
    EXPECT_EQ(Shown(input).first, 0);
    EXPECT_EQ(input.toolTip(),
              expected + "\n" + Q(c.language == 0 ? "Value 1 (Alt+1)" : "1番目の値 (Alt+1)"));
    input.setFocus();
    QTest::keyClick(&input, Qt::Key_Return);
    EXPECT_EQ(form.ValText(1).text(),
              CompanionText(expected.toUtf8().constData(), c.to, c.from, c.precise));
    EXPECT_EQ(input.SelStart(), 0);
    EXPECT_EQ(input.SelLength(), expected.size());
    EXPECT_EQ(Shown(input).first, 0);
    QTest::keyClick(&input, Qt::Key_S, Qt::AltModifier);  // the units as they were
  }
}

// The whole text is in a box's tip only while the box cuts it: a wider
// window that shows it all gives the tip back, and a reason stays alone.
TEST_F(MainFormDisplayTest, TheTipHoldsTheWholeTextWhileTheBoxCutsIt) {
  InLanguage(0);
  const QSize size = form.size();
  ChooseCodes(kKiloMetres, kMetre);
  Convert(0, "1e-35");
  TextBox& result = form.ValText(1);
  const QString expected = "0.00000000000000000000000000000001";
  ASSERT_EQ(result.text(), expected);
  EXPECT_EQ(result.toolTip(), expected + "\nValue 2 (Alt+2)");

  form.resize(3 * size.width(), size.height());
  EXPECT_TRUE(result.TextFits());
  EXPECT_EQ(Shown(result).first, 0);
  EXPECT_EQ(result.toolTip(), "Value 2 (Alt+2)");
  form.resize(size);
  EXPECT_EQ(result.toolTip(), expected + "\nValue 2 (Alt+2)");

  // Typed, with live conversion on: the input's tip too, and the result's
  // tip follows every key; a value that cannot be converted gives the reason.
  form.SetLiveConversion(true);
  Type(1, "0.00000000000000000000000000000001");
  EXPECT_EQ(form.ValText(1).toolTip(), expected + "\nValue 2 (Alt+2)");
  EXPECT_EQ(Text(0), "0.00000000000000000000000000000000001");
  EXPECT_EQ(form.ValText(0).toolTip(), "0.00000000000000000000000000000000001\nValue 1 (Alt+1)");
  TypeOver(1, "2");
  EXPECT_EQ(form.ValText(0).toolTip(), "Value 1 (Alt+1)");
  TypeOver(1, "1e39");
  EXPECT_EQ(Text(0), "");
  EXPECT_EQ(form.ValText(0).toolTip(), "Overflow");
}

// The all-units window's value column keeps its width while the values grow
// long, so the unit names stay in view with nothing to scroll; a value
// wider than its column shows its start and "…", and is whole in its tip,
// in what a screen reader reads of the cell and in a copy.
TEST_F(MainFormDisplayTest, AllUnitsKeepsItsUnitColumnInViewAndEachValueWhole) {
  form.SetPrecise(true);
  for (int language : {0, 1}) {
    SCOPED_TRACE(::testing::Message() << "language " << language);
    InLanguage(language);
    form.DimCombo().SetListIndex(kMass);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_A, Qt::AltModifier);
    AllUnitsForm* window = form.AllUnitsWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTableView& table = window->Table();
    const QHeaderView& header = *table.horizontalHeader();
    const int valueWidth = header.sectionSize(0);

    ChooseCodes(kAtomicMassUnit, kKilogram);
    Convert(0, "1");
    QApplication::processEvents();
    const int rows = table.model()->rowCount();
    ASSERT_EQ(rows, UnitCount(language, kMass));
    EXPECT_EQ(header.sectionSize(0), valueWidth);
    EXPECT_EQ(header.sectionViewportPosition(1), valueWidth);
    EXPECT_LE(header.sectionViewportPosition(1) + header.sectionSize(1), table.viewport()->width());
    EXPECT_EQ(table.horizontalScrollBar()->maximum(), 0) << "nothing to scroll to";
    EXPECT_EQ(table.textElideMode(), Qt::ElideRight) << "a cut value shows its start";

    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&table);
    ASSERT_NE(reader->tableInterface(), nullptr);
    QString copy;
    int cut = 0;
    for (int r = 0; r < rows; ++r) {
      const auto code = static_cast<std::int16_t>(UnitCodeAt(language, kMass, r));
      const QString value = CompanionText("1", kAtomicMassUnit, code, true);
      const QString unit =
          Q(UnitNames[static_cast<std::size_t>(language)][kMass][static_cast<std::size_t>(r)]);
      SCOPED_TRACE(unit.toStdString());
      EXPECT_EQ(Cell(*window, r, 0), value);
      EXPECT_EQ(Cell(*window, r, 0, Qt::ToolTipRole), value);
      EXPECT_EQ(Cell(*window, r, 1, Qt::ToolTipRole), unit);
      EXPECT_EQ(reader->tableInterface()->cellAt(r, 0)->text(QAccessible::Name), value);
      if (table.fontMetrics().horizontalAdvance(value) > valueWidth) ++cut;
      copy += value + "\t" + unit + "\n";
    }
    EXPECT_GT(cut, rows / 2) << "most values are wider than their column";
    table.setFocus();
    QTest::keyClick(&table, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), copy);
    window->close();
  }
}

// The bottom row's left shows the mode in force in the language in force;
// choosing the other mode in the context menu shows and speaks it at once,
// before live conversion's result; a language switch names it anew.
TEST_F(MainFormDisplayTest, TheModeInForceIsShownAndSpokenWhenItChanges) {
  struct Round {
    int language;
    const char* item;
    const char* seven;
    const char* fifteen;
    const char* from;
    const char* to;
    const char* spoken;  // live conversion's result, 5 of `from` in `to`
  };
  const Round rounds[] = {
      {0, "&Precise (15 digits)", "7 digits", "15 digits", "miles", "m(meter)", "8046.72 m(meter)"},
      {1, "有効数字15桁(&P)", "7桁表示", "15桁表示", "ﾏｲﾙ", "ﾒｰﾄﾙ", "8046.72 ﾒｰﾄﾙ"},
  };
  for (const Round& r : rounds) {
    SCOPED_TRACE(r.seven);
    InLanguage(r.language);
    Label& mode = form.ModeLabel();
    EXPECT_EQ(mode.text(), Q(r.seven));
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&mode);
    EXPECT_EQ(reader->role(), QAccessible::StaticText);
    EXPECT_EQ(reader->text(QAccessible::Name), Q(r.seven));

    ChooseMenuItem(Q(r.item));
    EXPECT_TRUE(SettingsInForce().Precise);
    EXPECT_EQ(mode.text(), Q(r.fifteen));
    EXPECT_EQ(reader->text(QAccessible::Name), Q(r.fifteen));
    EXPECT_EQ(Said(), Q(r.fifteen));
    ChooseMenuItem(Q(r.item));
    EXPECT_FALSE(SettingsInForce().Precise);
    EXPECT_EQ(mode.text(), Q(r.seven));
    EXPECT_EQ(Said(), Q(r.seven));

    form.SetLiveConversion(true);
    testing::ChooseUnits(form, r.from, r.to);
    Type(0, "5");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Said() == Q(r.spoken); }));
    ChooseMenuItem(Q(r.item));
    EXPECT_EQ(Said(), Q(r.fifteen)) << "the mode first";
    EXPECT_TRUE(QTest::qWaitFor([&] { return Said() == Q(r.spoken); }))
        << "then the result converted again";
    form.SetLiveConversion(false);
    ChooseMenuItem(Q(r.item));
    EXPECT_EQ(Said(), Q(r.seven));
  }
  // The mode stays through a switch of the language, named anew.
  form.SetPrecise(true);
  QTest::keyClick(&form.ValText(0), Qt::Key_L, Qt::AltModifier);
  EXPECT_EQ(form.ModeLabel().text(), "15 digits");
  EXPECT_EQ(Said(), "language US");
}

// The mode's text fits beside the buttons of the bottom row, centred on
// them, in both languages and modes, at the window's minimum size and at
// the size of a first start.
TEST_F(MainFormDisplayTest, TheModeFitsLeftOfTheButtonsAtTheMinimumAndFirstSizes) {
  const QSize first = form.size();
  for (const bool minimum : {false, true}) {
    if (minimum) {
      form.resize(1, 1);  // the window keeps its minimum size
      ASSERT_EQ(form.frameGeometry().width(), 257);
    } else {
      form.resize(first);
    }
    for (int language : {0, 1}) {
      InLanguage(language);
      for (const bool precise : {false, true}) {
        form.SetPrecise(precise);
        const Label& mode = form.ModeLabel();
        SCOPED_TRACE(::testing::Message() << form.width() << " x " << form.height() << ", "
                                          << mode.text().toStdString());
        const QRect shown = mode.geometry();
        EXPECT_TRUE(mode.isVisible());
        EXPECT_EQ(shown.left(), 7);
        EXPECT_EQ(shown.right() + 1, form.AllUnits().x() - 7);
        EXPECT_LE(mode.fontMetrics().horizontalAdvance(mode.text()), shown.width())
            << "the whole text in view";
        EXPECT_GE(shown.height(), mode.fontMetrics().height());
        EXPECT_NEAR(shown.center().y(), form.VerInfo().geometry().center().y(), 1);
        EXPECT_GT(shown.top(), form.ValText(1).geometry().bottom());
        EXPECT_EQ(mode.font(), form.ValText(1).font()) << "the interface font";
      }
    }
  }
}

}  // namespace
}  // namespace taz

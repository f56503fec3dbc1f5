// The all-units window's rows: made only when the table needs them, never
// while the window is hidden or minimised, a refresh that keeps the current
// row and the selection, and repaints no more than what changed on screen.
#include "ui/all_units_form.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QScreen>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

namespace taz {
namespace {

class AllUnitsFormTest : public ::testing::Test {
 protected:
  // `count` rows named "<tag><row>", noting every row made.
  void GiveRows(int count, const QString& tag) {
    window.SetRows(count, [this, tag](int row) {
      made.push_back(row);
      return AllUnitsForm::Row{tag + QString::number(row), QStringLiteral("unit"), {}};
    });
  }

  QString Value(int row) {
    const QAbstractItemModel& model = *window.Table().model();
    return model.data(model.index(row, 0)).toString();
  }

  void Show() {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // One row per value, all with the unit name `unit`.
  void GiveValues(std::vector<QString> values, const QString& unit) {
    const int count = static_cast<int>(values.size());
    window.SetRows(count, [values = std::move(values), unit](int row) {
      return AllUnitsForm::Row{values[static_cast<std::size_t>(row)], unit, {}};
    });
  }

  // What the window shows: its backing store, where a repaint of part of the
  // table leaves what was drawn before around it.
  // Taken once nothing is left to paint (a change of the value column's
  // width repaints from a timer).
  QImage Shown() {
    QImage shown;
    for (int round = 0; round < 20; ++round) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
      QImage now = window.screen()->grabWindow(window.winId()).toImage();
      if (round > 0 && now == shown) break;
      shown = std::move(now);
    }
    return shown;
  }

  std::vector<int> made;  // before the window, which may still ask for rows as it goes
  AllUnitsForm window;
};

TEST_F(AllUnitsFormTest, NothingIsMadeWhileHiddenOrMinimisedAndShowingCatchesUp) {
  GiveRows(3, "hidden");
  EXPECT_TRUE(made.empty());
  EXPECT_EQ(window.Table().model()->rowCount(), 0);
  Show();
  EXPECT_EQ(window.Table().model()->rowCount(), 3);
  EXPECT_EQ(Value(2), "hidden2");

  window.showMinimized();
  made.clear();
  GiveRows(4, "minimised");
  GiveRows(5, "later");
  EXPECT_TRUE(made.empty());
  EXPECT_EQ(Value(0), "hidden0") << "a minimised window keeps what it showed";
  window.showNormal();
  EXPECT_EQ(window.Table().model()->rowCount(), 5);
  EXPECT_EQ(Value(4), "later4");

  window.hide();
  made.clear();
  GiveRows(2, "closed");
  EXPECT_TRUE(made.empty());
  Show();
  EXPECT_EQ(Value(1), "closed1");
}

TEST_F(AllUnitsFormTest, ARowIsMadeOnceWhenFirstNeeded) {
  Show();
  made.clear();
  GiveRows(70, "v");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Value(40), "v40");
  EXPECT_EQ(std::count(made.begin(), made.end(), 40), 1);
  EXPECT_EQ(window.SelectedRowsText(), "");
  window.Table().selectRow(40);
  EXPECT_EQ(window.SelectedRowsText(), "v40\tunit\n");
  EXPECT_EQ(std::count(made.begin(), made.end(), 40), 1);
}

TEST_F(AllUnitsFormTest, ARefreshKeepsTheCurrentRowAndTheSelectionWhereTheyStillExist) {
  Show();
  GiveRows(10, "a");
  QTableView& table = window.Table();
  table.setCurrentIndex(table.model()->index(6, 1));
  table.selectionModel()->select(table.model()->index(2, 0),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
  QSignalSpy resets(table.model(), &QAbstractItemModel::modelReset);
  QSignalSpy changes(table.model(), &QAbstractItemModel::dataChanged);

  GiveRows(10, "b");
  EXPECT_EQ(resets.count(), 0);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(table.currentIndex(), table.model()->index(6, 0));
  EXPECT_EQ(window.SelectedRowsText(), "b2\tunit\nb6\tunit\n");

  GiveRows(4, "c");  // the current row is gone, the selected one stays
  EXPECT_EQ(table.model()->rowCount(), 4);
  EXPECT_EQ(window.SelectedRowsText().count(QStringLiteral("c2\tunit\n")), 1);
  EXPECT_FALSE(window.SelectedRowsText().contains(QStringLiteral("6")));

  GiveRows(12, "d");
  EXPECT_EQ(table.model()->rowCount(), 12);
  EXPECT_EQ(Value(11), "d11");
  EXPECT_EQ(resets.count(), 0);
}

TEST_F(AllUnitsFormTest, WhatARefreshRepaintsLooksAsTheWholeTableDrawnAgain) {
  window.resize(360, 260);  // rows below the last one on screen
  Show();
  std::vector<QString> values;
  for (int row = 0; row < 30; ++row) values.push_back(QString::number(1000 + row * 7));
  GiveValues(values, QStringLiteral("metre"));
  QTableView& table = window.Table();
  table.setCurrentIndex(table.model()->index(4, 0));
  table.selectionModel()->select(table.model()->index(2, 0),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);

  struct Refresh {
    const char* name;
    std::vector<std::pair<int, const char*>> values;  // rows given a new value
    const char* unit;
  };
  const Refresh refreshes[] = {
      {"the same texts", {}, "metre"},
      {"a few values, the column as wide", {{1, "2000"}, {4, "2001"}, {6, "2002"}}, "metre"},
      {"rows next to each other", {{7, "3000"}, {8, "3001"}, {9, "3002"}}, "metre"},
      {"the selected row and a row off screen", {{2, "9"}, {25, "1"}}, "metre"},
      {"a wider value", {{3, "123456789.0"}}, "metre"},
      {"narrower again", {{3, "7"}}, "metre"},
      {"the unit names only", {}, "kilometre"},
      {"no values", {}, "kilometre"},
  };
  Shown();
  for (const Refresh& refresh : refreshes) {
    SCOPED_TRACE(refresh.name);
    if (std::string(refresh.name) == "no values") {
      std::fill(values.begin(), values.end(), QString());
    }
    for (const auto& [row, value] : refresh.values) {
      values[static_cast<std::size_t>(row)] = QString::fromUtf8(value);
    }
    GiveValues(values, QString::fromUtf8(refresh.unit));
    const QImage afterRefresh = Shown();
    table.viewport()->update();
    ASSERT_TRUE(afterRefresh == Shown()) << "a cell shows what it showed before the refresh";
  }
}

// The value column's width is worked out from widths kept per text: it is
// what Qt's table works out from every row, also once the font changes under
// texts already measured, except that it does not narrow while the same
// units stay on screen.
TEST_F(AllUnitsFormTest, TheValueColumnIsAsWideAsQtMakesItAndNarrowsOnlyForOtherUnits) {
  window.resize(360, 200);  // rows off screen count too
  Show();
  QAbstractItemView& table = window.Table();
  QTableView plain;  // Qt's own table over the same rows
  plain.setModel(table.model());
  QAbstractItemView& byQt = plain;
  const std::vector<QString> narrow = {"1", "22", "333", "4444", "55555", "6", "7", "8", "9", "10"};
  const std::vector<QString> wide = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "-1.23456E+30"};
  const struct {
    const char* name;
    std::vector<QString> values;
    const char* unit;
    bool reopened;
    QFont font;
    bool asQt;  // or as wide as the widest since the units last changed
  } refreshes[] = {
      {"first values", narrow, "m", false, {}, true},
      {"the widest off screen", wide, "m", false, {}, true},
      {"narrower again", narrow, "m", false, {}, false},
      {"no values", std::vector<QString>(10), "m", false, {}, false},
      {"other unit names", narrow, "ft", false, {}, true},
      {"wider", wide, "ft", false, {}, true},
      {"the window shown again", narrow, "ft", true, {}, true},
      {"wider again", wide, "ft", false, {}, true},
      {"fewer rows", std::vector<QString>(narrow.begin(), narrow.end() - 1), "ft", false, {}, true},
      {"a row more, the widest in it", wide, "ft", false, {}, true},
      {"a larger font, texts seen before", narrow, "ft", false,
       QFont(QStringLiteral("DejaVu Sans"), 15), true},
  };
  int widest = 0;
  for (const auto& refresh : refreshes) {
    SCOPED_TRACE(refresh.name);
    if (refresh.font != QFont()) window.setFont(refresh.font);
    if (refresh.reopened) window.hide();
    GiveValues(refresh.values, QString::fromUtf8(refresh.unit));
    if (refresh.reopened) Show();
    Shown();
    plain.setFont(table.font());
    const int width = byQt.sizeHintForColumn(0);
    widest = refresh.asQt ? width : std::max(widest, width);
    EXPECT_EQ(table.sizeHintForColumn(0), widest);
    EXPECT_LT(width, widest + (refresh.asQt ? 1 : 0)) << "the case shows what it is meant to";
    const QHeaderView& header = *window.Table().horizontalHeader();
    const int section = std::max(widest, header.sectionSizeHint(0));
    (void)QTest::qWaitFor([&] { return header.sectionSize(0) == section; });  // from a timer
    EXPECT_EQ(header.sectionSize(0), section);
  }
  window.hide();
  Show();
  window.Table().setRowHidden(9, true);
  plain.setRowHidden(9, true);
  EXPECT_EQ(table.sizeHintForColumn(0), byQt.sizeHintForColumn(0)) << "a hidden row";
}

TEST_F(AllUnitsFormTest, CellsAndGridLookAsQtDrawsThem) {
  Show();
  QTableView& table = window.Table();
  window.SetRows(12, [](int row) {
    const char* const values[] = {"1", "-2.5E-07", "",   "12345678.9", "0.3048",  "",
                                  "7", "1E+30",    "42", "",           "3.14159", "9"};
    const char* const units[] = {"m",
                                 "yd(yard)",
                                 "尺(しゃく)",
                                 "μm",
                                 "a unit name far too long for the column, which the style elides",
                                 "ft",
                                 "",
                                 "寸",
                                 "in(inch)",
                                 "mi",
                                 "nautical mile",
                                 "Å"};
    return AllUnitsForm::Row{QString::fromUtf8(values[row]), QString::fromUtf8(units[row]), {}};
  });
  table.setCurrentIndex(table.model()->index(6, 0));
  table.selectionModel()->select(table.model()->index(1, 0),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
  // Drawn into a picture of the table, and on the window (where the cells
  // drawn before are kept as pixels: drawn twice, the second time from those).
  auto expectAsQtDraws = [this, &table] {
    const QImage drawn = table.grab().toImage();
    table.viewport()->update();
    (void)Shown();
    table.viewport()->update();
    const QImage shown = Shown();
    QAbstractItemDelegate* const own = table.itemDelegate();
    QStyledItemDelegate standard;
    table.setItemDelegate(&standard);
    table.setGridStyle(Qt::SolidLine);
    const QImage byQt = table.grab().toImage();
    table.viewport()->update();
    const QImage shownByQt = Shown();
    table.setGridStyle(Qt::NoPen);
    table.setItemDelegate(own);
    EXPECT_TRUE(drawn == byQt);
    EXPECT_TRUE(shown == shownByQt) << "on the window";
  };
  for (const QFont& font : {window.font(), QFont(QStringLiteral("IPAPGothic"), 9)}) {
    SCOPED_TRACE(font.family().toStdString());
    window.setFont(font);
    window.resize(300, 260);
    table.scrollToTop();
    {
      SCOPED_TRACE("not focused, at the top");
      expectAsQtDraws();
    }
    table.setFocus();
    table.scrollToBottom();
    {
      SCOPED_TRACE("focused, scrolled down");
      expectAsQtDraws();
    }
    window.resize(300, 500);
    {
      SCOPED_TRACE("room below the last row");
      expectAsQtDraws();
    }
  }
}

}  // namespace
}  // namespace taz

// The all-units window's rows: made only when the table needs them, never
// while the window is hidden or minimised, a refresh that keeps the current
// row and the selection; the value column's width and the cells' looks.
#include "ui/all_units_form.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <algorithm>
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

// The value column is as wide as Qt's table makes a column holding the
// longest plain number ("-0.000000000000000") or its caption, whatever it
// holds now: it keeps its width, and the unit names their place, while the
// values change, and follows the font.
TEST_F(AllUnitsFormTest, TheValueColumnFollowsTheFontNotTheValues) {
  Show();
  QTableView& table = window.Table();
  const QHeaderView& header = *table.horizontalHeader();
  QAbstractItemView& view = table;  // where Qt's own column sizing is public
  const QString sample = QStringLiteral("-0.000000000000000");
  for (const QFont& font : {window.font(), QFont(QStringLiteral("IPAPGothic"), 15)}) {
    SCOPED_TRACE(font.family().toStdString());
    window.setFont(font);
    GiveValues({sample, sample}, QStringLiteral("m"));
    const int width = std::max(view.sizeHintForColumn(0), header.sectionSizeHint(0));
    EXPECT_EQ(header.sectionSize(0), width);
    const std::vector<std::vector<QString>> refreshes = {
        {"1", "22"}, {"-1.23456789012345E+30", "7"}, {"", ""}, {sample, "0.5"}};
    for (const auto& values : refreshes) {
      SCOPED_TRACE(values[0].toStdString());
      GiveValues(values, QStringLiteral("m"));
      QCoreApplication::processEvents();
      EXPECT_EQ(header.sectionSize(0), width);
      EXPECT_EQ(header.sectionPosition(1), width) << "the unit names stay where they were";
    }
  }
  window.SetLanguage(1);
  EXPECT_GE(header.sectionSize(0), header.sectionSizeHint(0)) << "the caption fits";
}

// Values right-aligned, unit names as the style puts them; the colours are
// the palette's (no cell sets its own).
TEST_F(AllUnitsFormTest, ValuesAreRightAlignedAndCellsTakeThePalettesColours) {
  Show();
  GiveValues({QStringLiteral("8046.72"), QString()}, QStringLiteral("m"));
  const QAbstractItemModel& model = *window.Table().model();
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(model.data(model.index(row, 0), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_FALSE(model.data(model.index(row, 1), Qt::TextAlignmentRole).isValid());
    for (const int role : {Qt::ForegroundRole, Qt::BackgroundRole, Qt::FontRole}) {
      for (int column = 0; column < 2; ++column) {
        EXPECT_FALSE(model.data(model.index(row, column), role).isValid()) << role;
      }
    }
  }
}

}  // namespace
}  // namespace taz

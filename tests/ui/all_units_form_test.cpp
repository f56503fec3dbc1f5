// The all-units window's rows: made only when the table needs them, never
// while the window is hidden or minimised, and a refresh that keeps the
// current row and the selection.
#include "ui/all_units_form.h"

#include <gtest/gtest.h>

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
  GiveRows(70, "v");
  made.clear();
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

}  // namespace
}  // namespace taz

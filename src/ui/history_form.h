// The history window: the conversions the user made, newest first, one line
// each ("5 miles = 8.04672 km", which a screen reader reads as it is), with
// the time, dimension and mode in its tip. Enter or a double-click puts an
// entry back into the main window, Ctrl+C copies the selected entries as
// tab-separated lines, Delete removes them, and "Clear all" empties it.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

class QListWidget;
class QPushButton;

namespace taz {

class HistoryForm : public QWidget {
  Q_OBJECT

 public:
  struct Row {
    QString line;  // "5 miles = 8.04672 km"
    QString tip;   // when, which dimension, which mode
    QString copy;  // the tab-separated columns a copy gives
  };

  explicit HistoryForm(QWidget* owner);

  void SetLanguage(int language);
  void SetRows(const std::vector<Row>& rows);
  QListWidget& List() { return *list_; }
  // The rows selected, top to bottom.
  std::vector<int> SelectedRows() const;

  void OnRowChosen(std::function<void(int row)> handler) { rowChosen_ = std::move(handler); }
  void OnRowsDeleted(std::function<void(const std::vector<int>& rows)> handler) {
    rowsDeleted_ = std::move(handler);
  }
  void OnCleared(std::function<void()> handler) { cleared_ = std::move(handler); }
  void CopySelectedRows();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DeleteSelectedRows();

  QListWidget* list_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* clear_ = nullptr;
  std::vector<Row> rows_;
  std::function<void(int)> rowChosen_;
  std::function<void(const std::vector<int>&)> rowsDeleted_;
  std::function<void()> cleared_;
};

}  // namespace taz

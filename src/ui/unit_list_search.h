// Finding a unit by typing in a focused unit list. Typed characters and
// text committed by an input method gather a search text, shown in a small
// field beside the list while it is active; it is reset after a second
// without typing, by Escape, or by Backspace down to nothing. Space belongs
// to the text, as names hold blanks, but a blank begins no search: Space
// then opens the list as it always did. Each change looks the text up among
// the list's own units as the companion reads a name (UnitLookup::
// FindInList): a unit it names exactly is picked, as a user's pick with the
// arrow keys would; a name of several of the list's units picks none and
// the field lists them; a name of no unit of the list, or a text that
// begins or is part of no name, finds nothing. Only a text that is no name
// at all falls back to the first unit whose name begins with it, else
// contains it. Whenever nothing is picked the list goes back to the unit
// the search began at. Each change is spoken: the text with the unit found,
// with the units it may mean, or with "not found". In the open list the
// unit found is only marked, for Enter or a click to pick. It replaces the
// list's own search by first letters, closed or open; keys with Alt or Ctrl
// that reach the list (no shortcut took them) add nothing. The field covers
// no other control of the window: with no room beside the list it lies
// over the list's own right end.
#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <vector>

class QAbstractItemView;
class QKeyEvent;

namespace taz {

class DropDownList;

class UnitListSearch : public QObject {
  Q_OBJECT

 public:
  // `codes` gives the unit codes of the list's entries, in list order;
  // `language` the language shown; `speak` says a text to a screen reader.
  UnitListSearch(DropDownList& list, std::function<std::vector<std::int16_t>()> codes,
                 std::function<int()> language, std::function<void(const QString&)> speak);

  const QString& SearchText() const { return text_; }
  // While the search picks a unit: the list's own announcement of the pick
  // is left to the search, which says the text with it.
  bool Picking() const { return picking_; }
  QLabel& Field() { return *field_; }
  const DropDownList& List() const { return list_; }
  void Reset();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool HandleKey(QKeyEvent& event);
  void Add(const QString& text);
  void Changed();
  // The field beside the list where it covers no other control of the
  // window, else over the list's own right end.
  void PlaceField();
  bool CoversNoControl(const QRect& place) const;
  // Picks (closed list) or marks (open list) the entry at `position`.
  void Show(int position);

  DropDownList& list_;
  // The list's own view, kept: events of a list being destroyed must not
  // call into it.
  QObject* view_ = nullptr;
  std::function<std::vector<std::int16_t>()> codes_;
  std::function<int()> language_;
  std::function<void(const QString&)> speak_;
  QString text_;
  bool picking_ = false;
  int startPosition_ = -1;  // the entry when the search began
  QTimer pause_;
  QPointer<QLabel> field_;
};

}  // namespace taz

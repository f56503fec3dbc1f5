// A drop-down list without an edit field, entries in the order added.
//
// Its position is -1 while nothing is selected, and it stays -1 when entries
// are appended (a plain QComboBox selects its first entry by itself).
// Setting the position runs the Click handler at once, inside the call,
// also when the list already stands there; a position outside -1..count-1
// fails with Failure(380). A pick by the user (mouse, arrow keys, wheel)
// runs the same handler and, unlike a position set by the program, emits
// activated. Its open list is as wide as its longest entry, within the
// screen, however narrow the closed list is.
#pragma once

#include <QComboBox>
#include <functional>
#include <string_view>

#include "ui/toolkit/key_press.h"

namespace taz {

class DropDownList : public QComboBox {
  Q_OBJECT

 public:
  explicit DropDownList(QWidget* parent = nullptr);

  void Clear();
  void AddItem(std::string_view utf8);
  int ListCount() const { return count(); }
  int ListIndex() const { return currentIndex(); }
  void SetListIndex(int position);
  // Selects `position` as the user's pick does (the arrow keys, the mouse):
  // the list's activated signal, then the Click handler. Outside
  // 0..count-1 nothing happens.
  void PickByUser(int position);
  // The height the list takes for its font.
  int OwnHeight() const { return sizeHint().height(); }
  void showPopup() override;

  void OnClick(std::function<void()> handler) { click_ = std::move(handler); }
  void OnKeyPress(KeyPressHandler handler) { keyPress_ = std::move(handler); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void RunClick();

  std::function<void()> click_;
  KeyPressHandler keyPress_;
};

}  // namespace taz

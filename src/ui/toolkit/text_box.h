// A single-line text box with selection start and length, a GotFocus
// handler and a KeyPress handler that may change or discard each character.
//
// Text committed by an input method (how Japanese is typed) arrives in Qt as
// an input-method event, not as key presses: each committed character goes
// through the KeyPress handler like a typed key, so the handler sees all
// typing into the box.
#pragma once

#include <QLineEdit>
#include <functional>
#include <string>
#include <string_view>

#include "ui/toolkit/key_press.h"

namespace taz {

class TextBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit TextBox(QWidget* parent = nullptr);

  std::string Text() const;  // UTF-8
  void SetText(std::string_view utf8);
  // Positions and lengths count characters.
  int SelStart() const;
  int SelLength() const;
  void SetSelection(int start, int length);

  void OnGotFocus(std::function<void()> handler) { gotFocus_ = std::move(handler); }
  void OnKeyPress(KeyPressHandler handler) { keyPress_ = std::move(handler); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  // The selection goes as the focus leaves, once the control that gets the
  // focus has been told to a screen reader: the reader then says nothing of
  // a box it has left.
  void focusOutEvent(QFocusEvent* event) override;

 private:
  std::function<void()> gotFocus_;
  KeyPressHandler keyPress_;
};

}  // namespace taz

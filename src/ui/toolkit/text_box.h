// A single-line text box with selection start and length, a GotFocus
// handler and a KeyPress handler that may change or discard each character.
//
// Text committed by an input method (how Japanese is typed) arrives in Qt as
// an input-method event, not as key presses: each committed character goes
// through the KeyPress handler like a typed key, so the handler sees all
// typing into the box.
//
// A text longer than the box is shown from its first character whenever the
// program sets it or selects it whole, never cut at the front; while the
// text is wider than the box shows, the box's tip holds the whole text.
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
  // Sets the text with the cursor before its first character.
  void SetText(std::string_view utf8);
  // Positions and lengths count characters.
  int SelStart() const;
  int SelLength() const;
  void SetSelection(int start, int length);
  // Selects the whole text with the cursor before its first character, so
  // that it is shown from its start.
  void SelectWhole();

  // The box's own tip. The tooltip is this tip, or, while the text is wider
  // than the box shows, the whole text and below it this tip.
  void SetTip(const QString& tip);
  // Whether the whole text is in view at once.
  bool TextFits() const;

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
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void UpdateToolTip();

  QString tip_;
  std::function<void()> gotFocus_;
  KeyPressHandler keyPress_;
};

}  // namespace taz

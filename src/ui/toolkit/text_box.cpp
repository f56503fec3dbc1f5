#include "ui/toolkit/text_box.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QTimer>
#include <algorithm>

namespace taz {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

std::string TextBox::Text() const {
  return text().toStdString();
}

void TextBox::SetText(std::string_view utf8) {
  setText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

int TextBox::SelStart() const {
  return hasSelectedText() ? selectionStart() : cursorPosition();
}

int TextBox::SelLength() const {
  return hasSelectedText() ? selectionLength() : 0;
}

void TextBox::SetSelection(int start, int length) {
  start = std::clamp(start, 0, static_cast<int>(text().size()));
  length = std::clamp(length, 0, static_cast<int>(text().size()) - start);
  if (length == 0) {
    deselect();
    setCursorPosition(start);
  } else {
    setSelection(start, length);
  }
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  DispatchKeyPress(event, keyPress_, [this](QKeyEvent* e) { QLineEdit::keyPressEvent(e); });
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
  if (!keyPress_ || event->commitString().isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QString committed;
  const QList<uint> codes = event->commitString().toUcs4();
  for (uint code : codes) {
    int keyAscii = static_cast<int>(code);
    keyPress_(keyAscii);
    // Control codes (a handled Enter among them) are not text.
    if (keyAscii < 32) continue;
    const char32_t kept = static_cast<char32_t>(keyAscii);
    committed += QString::fromUcs4(&kept, 1);
  }
  QInputMethodEvent replaced(event->preeditString(), event->attributes());
  replaced.setCommitString(committed, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&replaced);
  event->setAccepted(replaced.isAccepted());
}

void TextBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // A context menu closing gives the focus back; that is no new visit.
  if (event->reason() != Qt::PopupFocusReason && gotFocus_) gotFocus_();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
      !hasSelectedText()) {
    QLineEdit::focusOutEvent(event);
    return;
  }
  // Qt's line edit keeps the selection when its window loses the focus and
  // ends the editing as for any other reason.
  QFocusEvent keeping(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QLineEdit::focusOutEvent(&keeping);
  QTimer::singleShot(0, this, [this] {
    if (!hasFocus()) deselect();
  });
}

}  // namespace taz

#include "ui/toolkit/text_box.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace taz {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, [this] { UpdateToolTip(); });
}

std::string TextBox::Text() const {
  return text().toStdString();
}

void TextBox::SetText(std::string_view utf8) {
  setText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
  // Qt leaves the cursor after the last character and scrolls the text to
  // keep it in view: a long result would show its end alone.
  setCursorPosition(0);
}

int TextBox::SelStart() const {
  return hasSelectedText() ? selectionStart() : cursorPosition();
}

int TextBox::SelLength() const {
  return hasSelectedText() ? selectionLength() : 0;
}

void TextBox::SetSelection(int start, int length) {
  // The start is clamped first because the room for the length depends on it: in a text of 5,
  // start 3 and length 10 select 2.
  start = std::clamp(start, 0, static_cast<int>(text().size()));
  length = std::clamp(length, 0, static_cast<int>(text().size()) - start);
  if (length == 0) {
    deselect();
    setCursorPosition(start);
  } else {
    setSelection(start, length);
  }
}

void TextBox::SelectWhole() {
  // Selected from the end back to the start, the cursor stays at the start.
  const auto length = static_cast<int>(text().size());
  if (length == 0) {
    setCursorPosition(0);
    return;
  }
  setSelection(length, -length);
}

void TextBox::SetTip(const QString& tip) {
  tip_ = tip;
  // A reader's description is the tip alone, never the value it may show
  // before it: the value is read as the box's text.
  setAccessibleDescription(tip);
  UpdateToolTip();
}

bool TextBox::TextFits() const {
  // As QLineEdit lays out its line: the contents less the text margins, two
  // pixels at each side, one for the cursor and the font's overhangs.
  constexpr int kLineMargin = 2;
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  const QRect contents = style()
                             ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                             .marginsRemoved(textMargins());
  const QFontMetricsF metrics(font());
  const double overhangs =
      std::max(0.0, -metrics.minLeftBearing()) + std::max(0.0, -metrics.minRightBearing());
  const double used = std::round(metrics.horizontalAdvance(displayText())) + 1 + overhangs;
  return used <= contents.width() - 2 * kLineMargin;
}

void TextBox::UpdateToolTip() {
  QString tip = tip_;
  if (!TextFits()) tip = tip_.isEmpty() ? text() : text() + QLatin1Char('\n') + tip_;
  if (toolTip() != tip) setToolTip(tip);
}

void TextBox::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  UpdateToolTip();
}

void TextBox::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    UpdateToolTip();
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
  // Taken as whole code points, so a character stored as a surrogate pair reaches the handler
  // once.
  const QList<uint> codes = event->commitString().toUcs4();
  for (uint code : codes) {
    int keyAscii = static_cast<int>(code);
    keyPress_(keyAscii);
    // Control codes (a handled Enter among them) are not text.
    if (keyAscii < 32) continue;
    const char32_t kept = static_cast<char32_t>(keyAscii);
    committed += QString::fromUcs4(&kept, 1);
  }
  // The replacement range and the preedit text are carried over, so the rest of the composition
  // goes on as the input method asked.
  QInputMethodEvent replaced(event->preeditString(), event->attributes());
  replaced.setCommitString(committed, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&replaced);
  event->setAccepted(replaced.isAccepted());
}

void TextBox::focusInEvent(QFocusEvent* event) {
  // Qt goes first, since focus by Tab selects the whole text; a selection made by the handler then
  // stands.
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

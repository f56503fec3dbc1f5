/*
 * Turns key events into character codes and back, so that a handler can change or discard a key
 * before the widget sees it. DispatchKeyPress reads the code, runs the handler, and builds a new
 * event only if the code changed. What remains goes through DeliverKey, which takes the text off
 * combinations.
 */
#include "ui/toolkit/key_press.h"

namespace taz {

namespace {

constexpr Qt::KeyboardModifiers kCombination =
    Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier;

// Control characters, Delete and the private-use codes some keyboards send
// type nothing.
bool Printable(const QString& text) {
  if (text.isEmpty()) return false;
  // Read as UCS-4, so a character outside the BMP counts as one code, not as two surrogates.
  const uint code = text.toUcs4().value(0);
  return code >= 32 && code != 127 && !(code >= 0xE000 && code <= 0xF8FF);
}

}  // namespace

bool ModifiersMayType(Qt::KeyboardModifiers modifiers) {
  return !(modifiers & kCombination);
}

QString TypedText(const QKeyEvent& event) {
  if (!ModifiersMayType(event.modifiers()) || !Printable(event.text())) return {};
  return event.text();
}

int CharacterCodeOf(const QKeyEvent& event) {
  // Ctrl is let through here, unlike in ModifiersMayType, because Ctrl+C must still give 3.
  if (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return 0;
  // Decided by key, not text, so these keep their codes with Ctrl held or with no text.
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kKeyEnter;
    case Qt::Key_Backspace:
      return kKeyBackspace;
    case Qt::Key_Escape:
      return kKeyEscape;
    default:
      break;
  }
  const QString text = event.text();
  if (text.isEmpty()) return 0;
  const uint code = text.toUcs4().value(0);
  // Ctrl with a letter gives its control code; with a printable character
  // it types nothing.
  if (code < 32) return static_cast<int>(code);
  if (!Printable(text) || !ModifiersMayType(event.modifiers())) return 0;
  return static_cast<int>(code);
}

std::unique_ptr<QKeyEvent> KeyEventTyping(int keyAscii, const QKeyEvent& original) {
  int key = Qt::Key_unknown;
  QString text;
  if (keyAscii == kKeyEnter) {
    key = Qt::Key_Return;
    text = QStringLiteral("\r");
  } else if (keyAscii == kKeyBackspace) {
    key = Qt::Key_Backspace;
    text = QStringLiteral("\b");
  } else if (keyAscii == kKeyEscape) {
    key = Qt::Key_Escape;
    text = QString(QChar(kKeyEscape));
  } else {
    const char32_t code = static_cast<char32_t>(keyAscii);
    text = QString::fromUcs4(&code, 1);
    // Qt's key codes for printable ASCII are those of the upper-case characters: 97 ("a") gives
    // 65, Key_A. Other characters keep Key_unknown and are carried by the text alone.
    if (keyAscii >= 32 && keyAscii < 127) key = QChar(keyAscii).toUpper().unicode();
  }
  // A replaced printable character is typed plainly, without Ctrl.
  Qt::KeyboardModifiers modifiers = original.modifiers();
  // If Ctrl+A (1) is replaced by 66, a Ctrl left in place would make DeliverKey strip the "B"
  // again.
  if (keyAscii >= 32) modifiers &= ~Qt::ControlModifier;
  return std::make_unique<QKeyEvent>(QEvent::KeyPress, key, modifiers, text,
                                     original.isAutoRepeat(),
                                     static_cast<ushort>(original.count()));
}

void DeliverKey(QKeyEvent* event, const std::function<void(QKeyEvent*)>& deliver) {
  if (event->text().isEmpty() || ModifiersMayType(event->modifiers())) {
    deliver(event);
    return;
  }
  QKeyEvent textless(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                     event->nativeVirtualKey(), event->nativeModifiers(), QString(),
                     event->isAutoRepeat(), static_cast<ushort>(event->count()));
  // Acceptance is copied in and back out, since the caller looks only at its own event.
  textless.setAccepted(event->isAccepted());
  deliver(&textless);
  event->setAccepted(textless.isAccepted());
}

void DispatchKeyPress(QKeyEvent* event, const KeyPressHandler& handler,
                      const std::function<void(QKeyEvent*)>& deliver) {
  const int original = CharacterCodeOf(*event);
  if (original == 0 || !handler) {
    DeliverKey(event, deliver);
    return;
  }
  int code = original;
  handler(code);
  if (code == 0) {
    event->accept();
    return;
  }
  // The original event goes on, keeping its native codes, which a rebuilt one lacks.
  if (code == original) {
    DeliverKey(event, deliver);
    return;
  }
  auto replacement = KeyEventTyping(code, *event);
  DeliverKey(replacement.get(), deliver);
  event->setAccepted(replacement->isAccepted());
}

}  // namespace taz

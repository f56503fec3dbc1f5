// Character codes for KeyPress handlers. A handler sees the code of every
// key that types a character (Enter as 13, Backspace as 8, Escape as 27,
// Ctrl+letter as its control code) and may change it; 0 discards the key.
#pragma once

#include <QKeyEvent>
#include <functional>
#include <memory>

namespace taz {

// The character codes of the keys that type a control character.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;

using KeyPressHandler = std::function<void(int& keyAscii)>;

// Whether a key held with `modifiers` may type a character into a box or a
// list's search. An Alt, Ctrl or Meta combination never does: it is a
// shortcut, an access key or nothing at all (Qt on X11 would type the
// letter of an unassigned Alt+letter). AltGr is not Alt: what it types
// (on X11 with Qt::GroupSwitchModifier or with no modifier at all) arrives
// like any other character, as does the text an input method commits.
bool ModifiersMayType(Qt::KeyboardModifiers modifiers);

// The printable text `event` types by that rule; empty for a key that types
// nothing (a combination, a control character, a key without text).
QString TypedText(const QKeyEvent& event);

// The code the key types, or 0 for keys that type nothing (arrows, function
// keys, Alt combinations, Ctrl with a printable character) and never reach
// a KeyPress handler.
int CharacterCodeOf(const QKeyEvent& event);

// A press of the key that types `keyAscii` (not 0), with the modifiers of
// `original`, for the widget's own key handling.
std::unique_ptr<QKeyEvent> KeyEventTyping(int keyAscii, const QKeyEvent& original);

// Hands `event` to `deliver`; a combination that types nothing by
// ModifiersMayType goes without its text, so the widget still carries out its
// own commands (copy, select all, word moves) but inserts or searches for
// nothing. Its acceptance is `event`'s.
void DeliverKey(QKeyEvent* event, const std::function<void(QKeyEvent*)>& deliver);

// Gives `event`'s character to `handler` and hands the key, or its
// replacement, to `deliver` through DeliverKey; a key the handler discards
// is accepted and goes nowhere. Keys that type nothing go on unchanged.
void DispatchKeyPress(QKeyEvent* event, const KeyPressHandler& handler,
                      const std::function<void(QKeyEvent*)>& deliver);

}  // namespace taz

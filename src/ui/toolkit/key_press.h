// Character codes for KeyPress handlers. A handler sees the code of every
// key that types a character (Enter as 13, Backspace as 8, Escape as 27,
// Ctrl+letter as its control code) and may change it; 0 discards the key.
#pragma once

#include <QKeyEvent>
#include <functional>
#include <memory>

namespace taz {

using KeyPressHandler = std::function<void(int& keyAscii)>;

// The code the key types, or 0 for keys that type nothing (arrows, function
// keys, Alt combinations) and never reach a KeyPress handler.
int CharacterCodeOf(const QKeyEvent& event);

// A press of the key that types `keyAscii` (not 0), with the modifiers of
// `original`, for the widget's own key handling.
std::unique_ptr<QKeyEvent> KeyEventTyping(int keyAscii, const QKeyEvent& original);

// Gives `event`'s character to `handler` and hands the key, or its
// replacement, to `deliver`; a key the handler discards is accepted and
// goes nowhere. Keys that type nothing go to `deliver` unchanged.
void DispatchKeyPress(QKeyEvent* event, const KeyPressHandler& handler,
                      const std::function<void(QKeyEvent*)>& deliver);

}  // namespace taz

#pragma once

#include <functional>

class QKeyEvent;
class QLineEdit;

namespace app {

// The character a key press types, as a classic edit control receives it:
// Ctrl with a letter gives its control code (Ctrl+A is 1), Enter 13 (with
// Ctrl 10), Escape 27, Backspace 8 (with Ctrl 127); keys that type nothing
// (arrows, Delete, Tab) give 0.
char16_t typedCharacter(const QKeyEvent& event);

// A key-press handler sees each typed character before the field takes it
// and may replace it by 0 to drop the keystroke. It runs through the guard.
using KeyPressHandler = std::function<void(char16_t& key)>;
void onKeyPress(QLineEdit* edit, KeyPressHandler handler);

}  // namespace app

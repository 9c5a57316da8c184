#pragma once

#include <string_view>

class QFocusEvent;
class QKeyEvent;
class QWidget;

namespace ww {

// Whether a focus-out is the user leaving the field for another control of its window, rather
// than another window or a pop-up taking the focus for a while.
bool LeavesField(const QFocusEvent* event);

// Gives the focus back to a field that may not be left yet; when the field cannot take it
// (hidden or disabled), shows `failureText` as an error instead.
void KeepFocus(QWidget* field, std::string_view failureText);

// The character a key press types: its text without Ctrl, Alt or Meta held; backspace as
// '\b' and Enter as '\r'. 0 for keys that type nothing (arrows, Delete, shortcuts).
char32_t TypedChar(const QKeyEvent* event);

}  // namespace ww

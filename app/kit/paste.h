#pragma once

#include <QString>

#include <functional>

class QLineEdit;

namespace app {

// A paste into the field by its keys (Ctrl+V, Shift+Insert) goes to the
// handler first, with the clipboard's text, ahead of any key filter: a paste
// is not typed. The handler returns true when it took the paste; false, and
// the field pastes the text as a line edit does. It runs through the guard;
// one that fails has taken it, so nothing is pasted. The field's own menu
// pastes as it always does.
using PasteHandler = std::function<bool(const QString& text)>;
void onPaste(QLineEdit* edit, PasteHandler handler);

}  // namespace app

#pragma once

#include <QString>

namespace app {

// The message, with a full stop appended when its last character's code is
// above that of the full stop.
QString errorBoxText(const QString& message);

// Application-modal critical box with one OK button, plain text, the
// application title as caption; the window and control that were active
// before are active again afterwards.
void showErrorBox(const QString& message);

}  // namespace app

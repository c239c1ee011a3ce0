#pragma once

#include <QString>

namespace app {

// The executable's base name: folder dropped, cut before its first full
// stop, every character after the first in lower case.
QString titleFromExecutable(const QString& executablePath);

// The application title: the error box caption and the taskbar entry.
void setApplicationTitle(const QString& title);
QString applicationTitle();

}  // namespace app

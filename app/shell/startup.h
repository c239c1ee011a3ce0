#pragma once

#include "report/numbers.h"

#include <QLocale>

#include <string>

class QApplication;
class QWidget;

namespace app {

// True when a window system can be reached or Qt's -platform or -display
// option names one; otherwise the reason to print.
bool displayAvailable(int argc, const char* const* argv, std::string& whyNot);

// How a locale reads and writes numbers: the first character of its decimal
// point; "." when it has none.
report::NumberFormat numberFormatOf(const QLocale& locale);

// Title, icon and desktop entry name, and Qt's own translations, which follow
// when the system announces a locale change.
void configureApplication(QApplication& application);

// Shows the main window alone and handles events until the program ends.
int runMessageLoop(QWidget* mainWindow);

}  // namespace app

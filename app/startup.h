#pragma once

#include <QLocale>

#include <string>

class QApplication;

namespace app {

class FormBase;

// True when a window system can be reached or Qt's -platform or -display
// option names one; otherwise the reason to print.
bool displayAvailable(int argc, const char* const* argv, std::string& whyNot);

// The first character of a locale's decimal point; "." when it has none.
std::string decimalSeparatorOf(const QLocale& locale);

// Title, fonts, icon and desktop entry name, decimal separator and Qt's own
// translations; the last two follow when the system announces a locale change.
void configureApplication(QApplication& application);

// Shows the main window alone and handles events until the program ends.
int runMessageLoop(FormBase* mainWindow);

}  // namespace app

/*
 * Checks for a display, sets up the application and runs its event loop. The decimal separator is
 * read once during setup and again at each locale change, through an event filter on the
 * application.
 */
#include "startup.h"

#include "formbase.h"
#include "navigation.h"
#include "report/numbers.h"
#include "title.h"

#include <QApplication>
#include <QEvent>
#include <QFont>

namespace app {

namespace {

void readDecimalSeparator() { report::setDecimalSeparator(decimalSeparatorOf(QLocale::system())); }

class LocaleWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LocaleChange)
            readDecimalSeparator();
        // False passes the event on, so its receiver still handles the locale change.
        return false;
    }
};

}  // namespace

bool displayAvailable(std::string& whyNot)
{
    // A variable that is set but empty counts as missing.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    whyNot = "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set). "
             "Start the program from a desktop session, or without one run it "
             "under a virtual display: xvfb-run -a ./uspevaemost";
    return false;
}

std::string decimalSeparatorOf(const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    if (point.isEmpty())
        return ".";
    // A character above U+FFFF takes two UTF-16 units; keeping only the first would leave half a
    // pair, which has no valid UTF-8 form.
    const int length = point.front().isHighSurrogate() && point.size() > 1 ? 2 : 1;
    return point.left(length).toStdString();
}

void configureApplication(QApplication& application)
{
    setApplicationTitle(titleFromExecutable(QCoreApplication::applicationFilePath()));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    // Hiding or closing the last window doesn't end the loop; it runs until something quits
    // explicitly.
    application.setQuitOnLastWindowClosed(false);
    readDecimalSeparator();
    application.installEventFilter(new LocaleWatcher(&application));
}

int runMessageLoop(FormBase* mainWindow)
{
    showWindow(mainWindow);
    return QApplication::exec();
}

}  // namespace app

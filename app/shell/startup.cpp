#include "startup.h"

#include "navigation.h"
#include "title.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include <string_view>

namespace app {

namespace {

// Follows the user's locale with Qt's own texts (the fields' context menus,
// standard buttons) in the user's language.
class LocaleWatcher : public QObject {
public:
    explicit LocaleWatcher(QObject* parent) : QObject(parent) { follow(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LocaleChange)
            follow();
        return false;
    }

private:
    void follow()
    {
        delete qtTexts;  // uninstalls it
        qtTexts = new QTranslator(this);
        if (qtTexts->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qtTexts);
    }

    QTranslator* qtTexts = nullptr;
};

// Qt's own options that choose the window system: with one, Qt decides.
bool namesWindowSystem(int argc, const char* const* argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view option = argv[i];
        if (option.starts_with("--"))
            option.remove_prefix(1);
        if (option == "-platform" || option == "-display")
            return true;
    }
    return false;
}

}  // namespace

bool displayAvailable(int argc, const char* const* argv, std::string& whyNot)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        !qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || namesWindowSystem(argc, argv))
        return true;
    whyNot = "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set). "
             "Start the program from a desktop session, or without one run it "
             "under a virtual display: xvfb-run -a ./uspevaemost";
    return false;
}

report::NumberFormat numberFormatOf(const QLocale& locale)
{
    // An empty decimal point gives the format's own default, ".".
    return report::NumberFormat(locale.decimalPoint().toStdString());
}

void configureApplication(QApplication& application)
{
    setApplicationTitle(titleFromExecutable(QCoreApplication::applicationFilePath()));
    application.setQuitOnLastWindowClosed(false);
    application.installEventFilter(new LocaleWatcher(&application));

    const QString id = QStringLiteral(USP_APP_ID);
    QGuiApplication::setDesktopFileName(id);
    // The pictures the package installs in the icon theme, compiled in: the
    // theme would give the same ones after reading its index (milliseconds
    // under X11), and the drawing would load Qt SVG. Read when first shown.
    QIcon icon;
    for (const int size : {16, 32, 64, 128})
        icon.addFile(QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(id), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

int runMessageLoop(QWidget* mainWindow)
{
    showWindow(mainWindow);
    return QApplication::exec();
}

}  // namespace app

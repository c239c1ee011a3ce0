// Start-up: the arithmetic mode, the application, the set of windows, which
// makes the welcome window alone (windows/windowset), then the message loop.
#include "app/shell/startup.h"
#include "report/arith.h"
#include "windows/windowset.h"

#include <QApplication>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    report::setArithmeticMode();

    std::string whyNot;
    if (!app::displayAvailable(argc, argv, whyNot)) {
        std::fprintf(stderr, "%s\n", whyNot.c_str());
        return 1;
    }

    QApplication application(argc, argv);
    app::configureApplication(application);

    WindowSet windows;
    return app::runMessageLoop(&windows.welcome());
}

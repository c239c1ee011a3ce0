// The program's own start-up, as main.cpp runs it, ended at the welcome
// window's first paint.
#include "app/shell/startup.h"
#include "first_paint.h"
#include "report/arith.h"
#include "windows/windowset.h"

int main(int argc, char** argv)
{
    report::setArithmeticMode();
    QApplication application(argc, argv);
    app::configureApplication(application);
    WindowSet windows;
    new bench::QuitAtFirstPaint(&windows.welcome());
    return app::runMessageLoop(&windows.welcome());
}

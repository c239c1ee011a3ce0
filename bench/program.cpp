// The program's own start-up, as main.cpp runs it, ended at the welcome
// window's first paint.
#include "app/forms.h"
#include "app/startup.h"
#include "first_paint.h"
#include "report/arith.h"
#include "windows/windowset.h"

int main(int argc, char** argv)
{
    report::setArithmeticMode();
    QApplication application(argc, argv);
    app::configureApplication(application);
    createWindows();
    new bench::QuitAtFirstPaint(Form1);
    const int status = app::runMessageLoop(Form1);
    destroyWindows();
    return status;
}

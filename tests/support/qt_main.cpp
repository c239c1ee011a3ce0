// main() of the window test programs: offscreen with the test screens unless
// told otherwise, the application configured as at start-up.
#include "app/shell/startup.h"
#include "report/arith.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", USP_TEST_PLATFORM);
    report::setArithmeticMode();
    QApplication application(argc, argv);
    app::configureApplication(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

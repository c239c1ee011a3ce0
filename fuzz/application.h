#pragma once

// A target that reads workbooks reads them through the readers' module,
// found beside the target as the program finds its own: from the folder of
// the application's file, which needs the application. The module is loaded
// before the fuzzing starts, so that its code counts in the coverage.

#include "entries/bookmodule.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    entries::workbook::readersModule();
    return 0;
}

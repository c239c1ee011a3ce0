/*
 * Gives the program the output module or an exception, not a null. files::loadModule returns the
 * module or fills in the cause, which fail puts into one Russian sentence and throws as
 * ModuleError.
 */
#include "module.h"

#include "files/module.h"

namespace document {

namespace {

// Why the export cannot go on, and what helps.
[[noreturn]] void fail(const QString& why)
{
    throw ModuleError(QStringLiteral("Печать и сохранение в PDF недоступны: %1. Переустановите "
                                     "программу.")
                          .arg(why)
                          .toStdString());
}

}  // namespace

QString outputModulePath() { return files::besideProgram(QStringLiteral(USP_OUTPUT_MODULE_PATH)); }

OutputModule& outputModule()
{
    QString why;
    if (OutputModule* loaded = files::loadModule<OutputModule>(outputModulePath(), why))
        return *loaded;
    fail(why);
}

}  // namespace document

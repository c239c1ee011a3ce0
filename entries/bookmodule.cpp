/*
 * Checks a workbook's bytes, hands them to the readers module, loaded on demand, and turns the
 * outcome it returns back into a result or an exception. The size and container checks come first,
 * so input they refuse does not load the module.
 */
#include "bookmodule.h"

#include "files/files.h"
#include "files/module.h"

#include <new>
#include <stdexcept>

namespace entries::workbook {

QString readersModulePath()
{
    return files::besideProgram(QStringLiteral(USP_WORKBOOK_MODULE_PATH));
}

ReadersModule& readersModule()
{
    QString why;
    if (ReadersModule* loaded = files::loadModule<ReadersModule>(readersModulePath(), why))
        return *loaded;
    throw ModuleError(QStringLiteral("Книги электронных таблиц (xlsx, ods, xls) не "
                                     "открываются: %1. Переустановите программу.")
                          .arg(why)
                          .toStdString());
}

Workbook read(QByteArrayView bytes, const QString& decimalSeparator)
{
    if (bytes.size() > kMaxFileBytes)
        throw Error(QStringLiteral("Файл больше %1, а книга с таблицей классов или журналом "
                                   "намного меньше.")
                        .arg(files::sizeText(kMaxFileBytes))
                        .toStdString());
    // A precondition, not a message for the user: callers test looksLikeWorkbook themselves and
    // send only containers here.
    if (!looksLikeWorkbook(bytes))
        throw std::invalid_argument("workbook::read: not a workbook's container");
    Workbook book;
    QString refused;
    switch (readersModule().read(bytes, decimalSeparator, book, refused)) {
    case ReadersModule::Outcome::Read:
        return book;
    case ReadersModule::Outcome::Refused:
        throw Error(refused.toStdString());
    case ReadersModule::Outcome::OutOfMemory:
        throw std::bad_alloc();
    }
    // Reached only when the module returns a value outside the enumeration.
    throw std::logic_error("workbook::read: an outcome of another kind");
}

}  // namespace entries::workbook

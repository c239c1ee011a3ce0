#pragma once

// The workbook readers (liborcus with Boost, libfreexl) are a module of their
// own (bookplugin.cpp), which the program loads the first time a workbook is
// read (workbook::read), so that start-up never loads those libraries.

#include "entries.h"
#include "workbook.h"

#include <QtPlugin>

namespace entries::workbook {

class ReadersModule {
public:
    enum class Outcome { Read, Refused, OutOfMemory };

    // The book into book, or the whole sentence that says why not into
    // refused; the caller has checked the size and that the bytes begin as a
    // workbook's container. Nothing is thrown across the module's edge.
    virtual Outcome read(QByteArrayView bytes, const QString& decimalSeparator, Workbook& book,
                         QString& refused) = 0;

protected:
    ~ReadersModule() = default;  // the module owns its one instance
};

// The module could not be found or loaded: a workbook cannot be read, a text
// table still can. The message names the cause.
class ModuleError : public Error {
public:
    using Error::Error;
};

// Where the module is looked for: the same place as the output module's
// (document/module.h), beside it.
QString readersModulePath();

// The module, loaded on the first call. Throws ModuleError when it is
// missing or is not this program's module; a later call tries again.
ReadersModule& readersModule();

}  // namespace entries::workbook

// Raised with every change above: a module built for another interface is
// refused, never called.
#define USP_WORKBOOK_MODULE_IID "org.uspevaemost.Uspevaemost.ReadersModule/" USP_VERSION "/1"
Q_DECLARE_INTERFACE(entries::workbook::ReadersModule, USP_WORKBOOK_MODULE_IID)

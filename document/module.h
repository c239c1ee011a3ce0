#pragma once

#include "comparison.h"
#include "document.h"
#include "report/errors.h"

#include <QtPlugin>

#include <functional>

class QPrinter;
class QWidget;

namespace document {

// Printing, the PDF and the chart: everything of the report that needs Qt
// Charts or Qt Print Support. It is a module of its own (output.h, chart.h,
// plugin.cpp), which the program loads the first time the teacher prints or
// saves, so that start-up never loads those libraries. It lays out texts
// the program wrote; it reads and writes no number itself.
class OutputModule {
public:
    // A printer for the report (its document name the report's title) is
    // handed to setUp, which may ask the user; printed when setUp agrees.
    // True once printed, false when setUp declined. Throws Error.
    [[nodiscard]] virtual bool print(const Report& report,
                                     const std::function<bool(QPrinter&)>& setUp) = 0;

    // The print dialog over parent, for the whole report; false when the
    // user cancels.
    virtual bool askPrinter(QPrinter& printer, QWidget* parent) = 0;

    // An A4 PDF at path, written whole or not at all. Throws Error.
    virtual void savePdf(const Report& report, const QString& path) = 0;

    // The same for a comparison of periods: its tables and its two charts.
    [[nodiscard]] virtual bool printComparison(const Comparison& comparison,
                                               const std::function<bool(QPrinter&)>& setUp) = 0;
    virtual void saveComparisonPdf(const Comparison& comparison, const QString& path) = 0;

protected:
    ~OutputModule() = default;  // the module owns its one instance
};

// The module could not be found or loaded. The message is a whole Russian
// sentence, UTF-8, for the error box.
class ModuleError : public report::ReportError {
public:
    using ReportError::ReportError;
};

// Where the module is looked for: one fixed place relative to the folder of
// the program's own file as the system reports it, never the current folder
// or the environment: ../lib/<multiarch>/uspevaemost/, where the package
// installs it beside bin/, and where the build tree puts it for the program
// in bin/ and for the tests and benchmarks in their folders.
QString outputModulePath();

// The module, loaded on the first call. Throws ModuleError when it is
// missing or is not this program's module; a later call tries again.
OutputModule& outputModule();

}  // namespace document

// The program's version and the interface's own revision, raised with every
// change above: a module built for another interface is refused, never
// called.
#define USP_OUTPUT_MODULE_IID "org.uspevaemost.Uspevaemost.OutputModule/" USP_VERSION "/2"
Q_DECLARE_INTERFACE(document::OutputModule, USP_OUTPUT_MODULE_IID)

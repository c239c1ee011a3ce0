#pragma once

#include "comparison.h"
#include "document.h"
#include "report/errors.h"

class QPagedPaintDevice;

namespace document {

// A document that could not be printed or saved. The message is a whole
// Russian sentence, UTF-8, for the error box.
class Error : public report::ReportError {
public:
    using ReportError::ReportError;
};

// The report on pages of the device's size: the header, the table, and the
// chart (report.chart) below it for two classes or more. The same for a
// printer and a PDF. Throws Error when the device cannot be painted on.
void print(const Report& report, QPagedPaintDevice& device);

// An A4 PDF at path, written whole or not at all: on failure an earlier file
// at path is left as it was and Error names the file and the cause.
void savePdf(const Report& report, const QString& path);

// A comparison of periods the same way: its header, its tables, and the
// charts of success and quality below them.
void print(const Comparison& comparison, QPagedPaintDevice& device);
void savePdf(const Comparison& comparison, const QString& path);

}  // namespace document

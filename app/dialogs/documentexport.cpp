/*
 * Copies, prints or saves a report or a comparison, with one template for each action serving both
 * kinds. The overloads at the top pick the output module's entry point and the proposed file name
 * by document type. Each action does nothing for an empty document, and announces its result only
 * once the work is done. The folder of the last saved PDF is kept for the next save.
 */
#include "documentexport.h"

#include "app/accessibility/announce.h"
#include "document/filename.h"
#include "document/module.h"
#include "exportdialogs.h"
#include "filedialogs.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

namespace app {

namespace {

using PrinterSetUp = std::function<bool(QPrinter&)>;

// What differs between the two kinds of document: the module's entry points
// and the file name proposed.
bool printOn(document::OutputModule& output, const document::Report& report,
             const PrinterSetUp& setUp)
{
    return output.print(report, setUp);
}

bool printOn(document::OutputModule& output, const document::Comparison& comparison,
             const PrinterSetUp& setUp)
{
    return output.printComparison(comparison, setUp);
}

void savePdfOn(document::OutputModule& output, const document::Report& report, const QString& path)
{
    output.savePdf(report, path);
}

void savePdfOn(document::OutputModule& output, const document::Comparison& comparison,
               const QString& path)
{
    output.saveComparisonPdf(comparison, path);
}

QString proposedName(const document::Report& report)
{
    return document::proposedFileName(report.subject, report.date);
}

QString proposedName(const document::Comparison& comparison)
{
    // The prefix keeps a comparison's proposed name apart from that of a report on the same
    // subject and date.
    return document::proposedFileName(QStringLiteral("Сравнение ") + comparison.subject,
                                      comparison.date);
}

}  // namespace

DocumentExport::DocumentExport(QWidget* window, Words words)
    : window_(window), words_(std::move(words)), saveFolder_(documentsFolder())
{
}

template <ExportedDocument Document>
void DocumentExport::copy(const Document& document) const
{
    if (document.isEmpty())
        return;
    // The clipboard takes ownership of the data, so the smart pointer has to let go of it here.
    QGuiApplication::clipboard()->setMimeData(document::clipboardData(document).release());
    announce(window_, words_.copied);
}

template <ExportedDocument Document>
void DocumentExport::print(const Document& document, ExportDialogs& dialogs) const
{
    if (document.isEmpty())
        return;
    document::OutputModule& output = document::outputModule();
    // A false result ends the action silently, so printing is announced only when the module
    // reports that it went through.
    if (!printOn(output, document,
                 [&dialogs](QPrinter& printer) { return dialogs.setUpPrinter(printer); }))
        return;
    announce(window_, words_.printed);
}

template <ExportedDocument Document>
void DocumentExport::save(const Document& document, ExportDialogs& dialogs)
{
    if (document.isEmpty())
        return;
    document::OutputModule& output = document::outputModule();
    // The dialog opens on a full path, the remembered folder with the proposed name; an empty
    // answer leaves everything as it was.
    const QString path = dialogs.pdfPath(QDir(saveFolder_).filePath(proposedName(document)));
    if (path.isEmpty())
        return;
    // Writing comes first: if it throws, no success is announced and the remembered folder stays
    // the same.
    savePdfOn(output, document, path);
    announce(window_, QStringLiteral("PDF сохранен: ") + QFileInfo(path).fileName());
    // The folder is taken from the path chosen, so the next save starts where this one ended.
    saveFolder_ = QFileInfo(path).absolutePath();
}

// The templates are defined in this unit, so other units can link only to the instantiations
// listed here. A further document type needs its three lines here and its own overloads of
// printOn(), savePdfOn() and proposedName().
template void DocumentExport::copy(const document::Report&) const;
template void DocumentExport::copy(const document::Comparison&) const;
template void DocumentExport::print(const document::Report&, ExportDialogs&) const;
template void DocumentExport::print(const document::Comparison&, ExportDialogs&) const;
template void DocumentExport::save(const document::Report&, ExportDialogs&);
template void DocumentExport::save(const document::Comparison&, ExportDialogs&);

}  // namespace app

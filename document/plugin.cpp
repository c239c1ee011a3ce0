// The output module's entry: the one object the program finds in it.
#include "module.h"
#include "output.h"

#include <QObject>
#include <QPrintDialog>
#include <QPrinter>

namespace document {

namespace {

// A printer named for the document, handed to setUp, printed on if it agrees.
template <class Document>
bool printOn(const Document& document, const std::function<bool(QPrinter&)>& setUp)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title(document));
    if (!setUp(printer))
        return false;
    print(document, printer);
    return true;
}

}  // namespace

class OutputPlugin : public QObject, public OutputModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID USP_OUTPUT_MODULE_IID)
    Q_INTERFACES(document::OutputModule)

public:
    bool print(const Report& report, const std::function<bool(QPrinter&)>& setUp) override
    {
        return printOn(report, setUp);
    }

    bool askPrinter(QPrinter& printer, QWidget* parent) override
    {
        QPrintDialog dialog(&printer, parent);
        dialog.setObjectName(QStringLiteral("PrintDialog"));
        // The report is a page or two, printed whole.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        return dialog.exec() == QDialog::Accepted;
    }

    void savePdf(const Report& report, const QString& path) override
    {
        document::savePdf(report, path);
    }

    bool printComparison(const Comparison& comparison,
                         const std::function<bool(QPrinter&)>& setUp) override
    {
        return printOn(comparison, setUp);
    }

    void saveComparisonPdf(const Comparison& comparison, const QString& path) override
    {
        document::savePdf(comparison, path);
    }
};

}  // namespace document

#include "plugin.moc"

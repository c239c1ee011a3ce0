// The output module's entry: the one object the program finds in it.
#include "module.h"
#include "output.h"

#include <QObject>
#include <QPrintDialog>
#include <QPrinter>

namespace document {

class OutputPlugin : public QObject, public OutputModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID USP_OUTPUT_MODULE_IID)
    Q_INTERFACES(document::OutputModule)

public:
    bool print(const Report& report, const std::function<bool(QPrinter&)>& setUp) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(title(report));
        if (!setUp(printer))
            return false;
        document::print(report, printer);
        return true;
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
};

}  // namespace document

#include "plugin.moc"

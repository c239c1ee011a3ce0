#pragma once

#include "document/comparison.h"
#include "document/document.h"

#include <QString>

#include <concepts>

class QWidget;

namespace app {

class ExportDialogs;

// A finished document that leaves the screen: the report's or the
// comparison's.
template <class Document>
concept ExportedDocument =
    std::same_as<Document, document::Report> || std::same_as<Document, document::Comparison>;

// Copy, print and save, one for every window that shows a document: the
// finished document goes to the clipboard (as text and as HTML), to the
// printer or into a PDF, asking the user through the window's seam, and what
// became of it is told to a screen reader over the window. An empty document
// goes nowhere. Printing and saving load the output module before anything
// is asked: without it nothing could be printed.
class DocumentExport {
public:
    // What a screen reader hears once the document is copied, and once it
    // has gone to the printer; a save says the PDF's file name.
    struct Words {
        QString copied;
        QString printed;
    };

    DocumentExport(QWidget* window, Words words);

    template <ExportedDocument Document>
    void copy(const Document& document) const;

    template <ExportedDocument Document>
    void print(const Document& document, ExportDialogs& dialogs) const;

    // The PDF proposed under the document's subject and date, in the user's
    // documents folder and later in the folder the last one went to.
    template <ExportedDocument Document>
    void save(const Document& document, ExportDialogs& dialogs);

private:
    QWidget* window_;
    Words words_;
    QString saveFolder_;
};

}  // namespace app

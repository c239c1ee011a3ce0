#pragma once

#include <QString>

class QPrinter;

namespace app {

// What printing and saving a document ask the user. The results and
// comparison windows show the standard dialogs; a test answers in their
// place.
class ExportDialogs {
public:
    virtual ~ExportDialogs() = default;

    // Where the PDF goes, starting from the proposed path (a folder and a file
    // name); empty when the user cancels.
    virtual QString pdfPath(const QString& proposedPath) = 0;

    // Sets the printer up; false when the user cancels.
    virtual bool setUpPrinter(QPrinter& printer) = 0;
};

}  // namespace app

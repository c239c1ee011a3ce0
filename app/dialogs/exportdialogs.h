#pragma once

#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace app {

// What printing and saving a report ask the user. The results window shows
// the standard dialogs; a test answers in their place.
class ExportDialogs {
public:
    virtual ~ExportDialogs() = default;

    // Where the PDF goes, starting from the proposed path (a folder and a file
    // name); empty when the user cancels.
    virtual QString pdfPath(const QString& proposedPath) = 0;

    // Sets the printer up; false when the user cancels.
    virtual bool setUpPrinter(QPrinter& printer) = 0;
};

// A PDF saved where the user says, as the results and comparison windows
// save theirs: asked for starting from `name` in `folder`, written by
// `write`, and told to a screen reader over `window`. The folder it went to,
// for the next save; none when the user cancelled.
std::optional<QString> savePdfAs(QWidget* window, ExportDialogs& dialogs, const QString& folder,
                                 const QString& name,
                                 const std::function<void(const QString& path)>& write);

}  // namespace app

#pragma once

#include "app/exportdialogs.h"
#include "windows/Unit3.h"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;

namespace testing_support {

// Answers printing's and saving's questions in place of the dialogs, as the
// test tells it: by default it cancels.
class Answers : public app::ExportDialogs {
public:
    std::function<QString(const QString&)> path = [](const QString&) { return QString(); };
    std::function<bool(QPrinter&)> printer = [](QPrinter&) { return false; };

    QString pdfPath(const QString& proposedPath) override { return path(proposedPath); }
    bool setUpPrinter(QPrinter& target) override { return printer(target); }
};

// The results window asks these answers from here on; they live as long as
// the window or until it is given others.
inline Answers& answerDialogs(TForm3& results)
{
    auto answers = std::make_unique<Answers>();
    Answers& installed = *answers;
    results.useDialogs(std::move(answers));
    return installed;
}

}  // namespace testing_support

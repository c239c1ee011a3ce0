#pragma once

#include "app/dialogs/comparisondialogs.h"
#include "app/dialogs/exportdialogs.h"
#include "windows/Unit3.h"
#include "windows/comparisonwindow.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPrinter;

namespace testing_support {

// Answers printing's and saving's questions in place of the dialogs, as the
// test tells it: by default it cancels.
template <class Dialogs>
class ExportAnswers : public Dialogs {
public:
    std::function<QString(const QString&)> path = [](const QString&) { return QString(); };
    std::function<bool(QPrinter&)> printer = [](QPrinter&) { return false; };

    QString pdfPath(const QString& proposedPath) override { return path(proposedPath); }
    bool setUpPrinter(QPrinter& target) override { return printer(target); }
};

using Answers = ExportAnswers<app::ExportDialogs>;

// The comparison's questions too: the earlier files it picks, and where the
// picking started, once for each time it was asked.
class ComparisonAnswers : public ExportAnswers<app::ComparisonDialogs> {
public:
    QStringList earlier;  // none: cancelled
    QStringList asked;

    QStringList earlierPaths(const QString& folder) override
    {
        asked << folder;
        return earlier;
    }
};

// The window asks these answers from here on; they live as long as the
// window or until it is given others.
template <class Answered, class Window>
Answered& answerDialogsOf(Window& window)
{
    auto answers = std::make_unique<Answered>();
    Answered& installed = *answers;
    window.useDialogs(std::move(answers));
    return installed;
}

inline Answers& answerDialogs(TForm3& results) { return answerDialogsOf<Answers>(results); }

inline ComparisonAnswers& answerDialogs(ComparisonForm& comparison)
{
    return answerDialogsOf<ComparisonAnswers>(comparison);
}

}  // namespace testing_support

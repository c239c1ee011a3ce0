#pragma once

#include "formbase.h"
#include "report/figures.h"
#include "report/report.h"

#include <QString>

namespace app {

// Class slots on the data-entry and results windows: 1 … kSlotCount.
constexpr int kSlotCount = report::kMaxClasses;

// The figures of a class block or of the overall block.
using report::Figure;
using report::kFigureCount;

// What the results window offers the other windows: a header to show, and a
// report to show. The window keeps what it shows as a value and draws it;
// it alone knows its labels. It lives here, below the windows, so that a
// window can show a report without including another window's unit.
class ResultsWindow : public FormBase {
    Q_OBJECT
public:
    using FormBase::FormBase;

    // The subject and the teacher, as the welcome window's "Далее" copies them.
    virtual void setHeader(const QString& subject, const QString& teacher) = 0;

    // The report drawn over what the window shows (report::ShownReport): the
    // blocks of its classes shown, «Общее» for two or more, the others
    // hidden; each text it wrote replacing the one before, and those it did
    // not write, because it stopped first, left as they were.
    virtual void showReport(const report::Report& report) = 0;
};

}  // namespace app

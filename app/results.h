#pragma once

#include "formbase.h"
#include "report/counts.h"
#include "report/figures.h"

#include <QRect>
#include <QString>

#include <optional>

namespace app {

// Class slots on the data-entry and results windows: 1 … kSlotCount.
constexpr int kSlotCount = 14;

// The six figures of a class block or of the overall block.
using report::Figure;
using report::kFigureCount;

// What the results window offers the other windows. A report is written into
// it and read back from it in these words, never by label number; the window
// alone knows its labels. It lives here, below the windows, so that a window
// can write a report without including another window's unit.
class ResultsWindow : public FormBase {
    Q_OBJECT
public:
    using FormBase::FormBase;

    virtual void setHeader(const QString& subject, const QString& teacher) = 0;
    virtual QString subject() const = 0;
    virtual QString teacher() const = 0;

    // The blocks of slots 1 … classes shown and the others hidden; the overall
    // block shown for two classes or more, hidden for one. It begins a report:
    // the counts kept with the one before are forgotten.
    virtual void showBlocks(int classes) = 0;
    virtual bool blockShown(int slot) const = 0;
    virtual bool overallShown() const = 0;

    // What a block shows; each write replaces the text at once. Read back for
    // the overall block's sums and by the report's table for a screen reader
    // (reporttable.h).
    virtual void writeFigure(int slot, Figure figure, const QString& text) = 0;
    virtual QString figure(int slot, Figure figure) const = 0;
    virtual void writeClassName(int slot, const QString& name) = 0;
    virtual QString className(int slot) const = 0;
    virtual void writeOverall(Figure figure, const QString& text) = 0;
    virtual QString overall(Figure figure) const = 0;

    // Where a block stands in the client area, or one of its figures with
    // its caption: what a screen reader's cursor on the figure brings into
    // view.
    virtual QRect place(int slot, std::optional<Figure> figure) const = 0;
    virtual QRect overallPlace(std::optional<Figure> figure) const = 0;

    // The five counts typed for a class, as they stood when its figures were
    // written, kept with the report for its measures.
    virtual void keepCounts(int slot, const report::CountTexts& counts) = 0;
};

}  // namespace app

#pragma once

#include "formbase.h"
#include "report/figures.h"
#include "report/report.h"

namespace app {

// Class slots on the data-entry and results windows: 1 … kSlotCount.
constexpr int kSlotCount = report::kMaxClasses;

// The figures of a class block or of the overall block.
using report::Figure;
using report::kFigureCount;

// The results window, as the other windows reach it: to be shown. What it
// shows is the session's report on screen (app::Session), which it draws
// whenever that changes; it alone knows its labels. It lives here, below the
// windows, so that a window can bring it up without including another
// window's unit.
class ResultsWindow : public FormBase {
    Q_OBJECT
public:
    using FormBase::FormBase;
};

}  // namespace app

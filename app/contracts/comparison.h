#pragma once

#include <QMainWindow>

namespace app {

// What the comparison window offers the results window. It lives here, below
// the windows, as results.h does, so that the results window opens it
// through the set of windows without including its unit.
class ComparisonWindow : public QMainWindow {
    Q_OBJECT
public:
    using QMainWindow::QMainWindow;

    // The session's report on screen compared with earlier periods that the
    // teacher picks: asked for, read, computed by the report's rules and
    // shown.
    virtual void compareWithEarlier() = 0;
};

}  // namespace app

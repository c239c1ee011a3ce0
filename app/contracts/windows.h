#pragma once

#include "report/numbers.h"

namespace app {

class ComparisonWindow;
class EntryWindow;
class FormBase;
class ResultsWindow;
class WelcomeWindow;

// The program's five windows as one set, as a window reaches the others: the
// welcome, data-entry and results windows through what they offer, the
// instruction and about windows as windows alone. It also carries what
// belongs to no one window: the user's number format, which the set follows
// when the system's locale changes and hands to whatever reads or writes a
// number.
class Windows {
public:
    virtual WelcomeWindow& welcome() const = 0;
    virtual EntryWindow& entry() const = 0;
    virtual ResultsWindow& results() const = 0;
    virtual FormBase& instruction() const = 0;
    virtual FormBase& about() const = 0;
    // Not one of the designed five: made the first time it is asked for.
    virtual ComparisonWindow& comparison() const = 0;

    virtual report::NumberFormat numberFormat() const = 0;

protected:
    ~Windows() = default;
};

}  // namespace app

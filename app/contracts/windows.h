#pragma once

namespace app {

class ComparisonWindow;
class EntryWindow;
class FormBase;
class MarksWindow;
class ResultsWindow;
class Session;
class WelcomeWindow;

// The program's windows as one set, as a window reaches the others: the
// welcome, data-entry, results, comparison and marks windows through what
// they offer, and the moves of the menu bar in the job's words, so that the
// window base needs to know no window of its own kind. It also carries what belongs
// to no one window: the session, the teacher's work that the windows ask for
// a report or a comparison, in the user's number format, which the set
// follows when the system's locale changes.
class Windows {
public:
    virtual WelcomeWindow& welcome() const = 0;
    virtual EntryWindow& entry() const = 0;
    virtual ResultsWindow& results() const = 0;
    // Not of the designed five: each made the first time it is asked for.
    virtual ComparisonWindow& comparison() const = 0;
    virtual MarksWindow& marks() const = 0;

    // "Инструкция" and "О программе": the instruction or about window shown
    // beside the others.
    virtual void showInstruction() const = 0;
    virtual void showAbout() const = 0;
    // "В начало", and the data-entry window's "Назад": the welcome window
    // shown, then `from` hidden.
    virtual void backToStart(FormBase& from) const = 0;

    virtual Session& session() const = 0;

protected:
    ~Windows() = default;
};

}  // namespace app

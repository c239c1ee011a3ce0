#pragma once

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "app/contracts/windows.h"
#include "app/session/session.h"
#include "comparisonwindow.h"
#include "markswindow.h"

#include <QObject>

#include <memory>

// The program's windows as the program, the tests and the benchmarks make
// them: the welcome window at once, and each of the others the first time it
// is shown or asked for, so that start-up pays for the one window the
// teacher sees. A window made later comes up as it would have, had it been
// made at start: it reads what it shows from the session when made and
// follows it from then on. They are destroyed in the reverse of the design's
// order: marks, comparison, about, instruction, results, data entry, welcome.
// The marks window hands the classes it counted to the data-entry window.
// The windows reach one another and the session through the set, which
// outlives them all, and it follows the user's number format: read from the
// system's locale when the set is made and again whenever the system
// announces a change of it.
class WindowSet : public QObject, public app::Windows {
public:
    WindowSet();
    ~WindowSet() override;

    TForm1& welcome() const override { return *welcome_; }
    TForm2& entry() const override;
    TForm3& results() const override;
    TForm4& instruction() const;
    TForm5& about() const;
    ComparisonForm& comparison() const override;
    MarksForm& marks() const override;

    void showInstruction() const override;
    void showAbout() const override;
    void backToStart(app::FormBase& from) const override;

    app::Session& session() const override { return *session_; }

    report::NumberFormat numberFormat() const { return session_->numberFormat(); }
    // Numbers read and written this way until the locale next changes.
    void useNumberFormat(const report::NumberFormat& format) { session_->useNumberFormat(format); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<app::Session> session_;
    std::unique_ptr<TForm1> welcome_;
    // Made when first asked for.
    mutable std::unique_ptr<TForm2> entry_;
    mutable std::unique_ptr<TForm3> results_;
    mutable std::unique_ptr<TForm4> instruction_;
    mutable std::unique_ptr<TForm5> about_;
    mutable std::unique_ptr<ComparisonForm> comparison_;
    mutable std::unique_ptr<MarksForm> marks_;
};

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

// The five windows as the program, the tests and the benchmarks make them:
// created hidden in the order welcome, data entry, results, instruction,
// about, and destroyed in the reverse order; and the comparison and marks
// windows, each made the first time it is asked for and destroyed first, the
// marks window handing the classes it counted to the data-entry window.
// The windows reach one another and the session through the set, which
// outlives them all, and it follows the user's number format: read from the
// system's locale when the set is made and again whenever the system
// announces a change of it.
class WindowSet : public QObject, public app::Windows {
public:
    WindowSet();
    ~WindowSet() override;

    TForm1& welcome() const override { return *welcome_; }
    TForm2& entry() const override { return *entry_; }
    TForm3& results() const override { return *results_; }
    TForm4& instruction() const { return *instruction_; }
    TForm5& about() const { return *about_; }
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
    std::unique_ptr<TForm2> entry_;
    std::unique_ptr<TForm3> results_;
    std::unique_ptr<TForm4> instruction_;
    std::unique_ptr<TForm5> about_;
    // Made when first asked for, so that start-up does not pay for it.
    mutable std::unique_ptr<ComparisonForm> comparison_;
    mutable std::unique_ptr<MarksForm> marks_;
};

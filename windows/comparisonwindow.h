#pragma once

#include "app/contracts/comparison.h"
#include "app/dialogs/comparisondialogs.h"
#include "app/dialogs/documentexport.h"
#include "document/comparison.h"

#include <memory>

class QLabel;
class QTableView;

namespace app {
class ComparisonModel;
class Session;
}  // namespace app

// The comparison of the report on screen with earlier periods: a window of
// the program's own beside the designed five, made by the set of windows the
// first time the results window asks for it. It asks the session for the
// comparison and shows it: a table of a row per class and a column per
// measure and period, with the changes between; its context menu and keys
// copy, print and save it as the results window's do its report.
class ComparisonForm : public app::ComparisonWindow {
    Q_OBJECT
public:
    explicit ComparisonForm(const app::Session& session);
    ~ComparisonForm() override;

    void compareWithEarlier() override;

    const document::Comparison& comparison() const;
    QTableView* table() const { return table_; }

    // The context menu's items and their keys.
    void copyComparison();
    void printComparison();
    void saveComparison();

    // What comparing, printing and saving ask the user through: the standard
    // dialogs, or, given any, those.
    void useDialogs(std::unique_ptr<app::ComparisonDialogs> dialogs);

protected:
    bool event(QEvent* event) override;

private:
    // The comparison as a document made today.
    document::Comparison document() const;
    // What could not be compared, told in the error box over this window once
    // it is active, so that the box hands the focus back to the table.
    void tellOnceActive(const QString& message);
    void tellPending();

    const app::Session& session_;
    QLabel* header_ = nullptr;
    QTableView* table_ = nullptr;
    app::ComparisonModel* model_ = nullptr;
    std::unique_ptr<app::ComparisonDialogs> dialogs_;
    app::DocumentExport export_;
    QString entriesFolder_;  // where the earlier files were last picked
    bool placed_ = false;    // once shown, where the teacher leaves it
    QString pending_;        // for tellOnceActive()
};

#pragma once

#include "app/contracts/markswindow.h"
#include "app/dialogs/marksdialogs.h"
#include "app/marks/markscount.h"
#include "app/marks/pupilsmodel.h"
#include "report/counttable.h"

#include <QList>

#include <array>
#include <memory>

class QAbstractItemView;
class QLabel;
class QListView;
class QPushButton;
class QTableView;

namespace app {
class NamedList;
class Session;
}  // namespace app

// «Подсчёт оценок»: the program's own window beside the designed five, where
// the classes of pupils' lists are counted. On the left the classes found;
// for the class chosen there, the class it is (a list of the fourteen), the
// mark column counted (the last period with marks first), the counts it
// gives, what stops it and who has no mark, and its pupils in a table
// where a mark can be given (F2, or a digit on the row; Delete takes it
// back) and a pupil left out (Space on the last column). «Перенести в
// отчёт» hands the classes on through the transfer the caller set, once
// every class can be counted; Escape and «Отмена» close it, nothing changed.
// The pupils' names are shown here and go nowhere else: the window forgets
// them when it closes.
class MarksForm : public app::MarksWindow {
    Q_OBJECT
public:
    explicit MarksForm(const app::Session& session);
    ~MarksForm() override;

    void setTransfer(Transfer transfer) override;
    void countFiles(const QStringList& paths) override;
    void countPickedFiles() override;
    void countClipboard(const QMimeData* clipboard) override;

    // What the open dialog asks through: the standard dialog, or, given
    // one, that.
    void useDialogs(std::unique_ptr<app::MarksDialogs> dialogs);

    // The counting shown.
    const app::MarksCount& counting() const { return count_; }

    // «Перенести в отчёт».
    void transfer();

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The classes found shown, in place of what was shown; `problems` are
    // the files or notes to name above them.
    void showCounting(QList<app::FoundClass> found, const QStringList& problems);
    qsizetype current() const;
    // The chosen class's controls and texts from the counting.
    void showClass();
    void showCounts();
    void updateTransfer();
    // The counts of the class shown, said.
    void sayCounts(const QString& lead);
    // A key on the pupils' table: a mark given or taken back.
    bool pupilsKey(int key);
    // Space on the last column: the pupil left out, or taken back in.
    void leaveOutCurrent();
    // The view's current item told to a screen reader again.
    void retellCurrent(QAbstractItemView* view);

    const app::Session& session_;
    app::MarksCount count_;
    app::PupilsModel pupils_;
    Transfer transfer_;
    std::unique_ptr<app::MarksDialogs> dialogs_;
    QString listsFolder_;
    bool updating_ = false;   // the controls are being filled, not chosen by the teacher
    bool retelling_ = false;  // the current class told again, not chosen

    QLabel* intro_ = nullptr;
    QLabel* problems_ = nullptr;
    QListView* classes_ = nullptr;
    app::NamedList* classBox_ = nullptr;
    app::NamedList* columnBox_ = nullptr;
    QLabel* source_ = nullptr;
    // Each count's value, then those without a mark, then those left out.
    std::array<QLabel*, report::kCountsPerClass + 2> counts_ {};
    QStringList countCaptions_;
    QLabel* stop_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* transferStop_ = nullptr;
    QPushButton* transferButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

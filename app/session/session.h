#pragma once

// The teacher's work while the program runs, held apart from any window, as
// a calculator keeps its session apart from its display.

#include "document/comparison.h"
#include "document/document.h"
#include "entriesmodel.h"
#include "report/numbers.h"
#include "report/report.h"
#include "report/shown.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QDate;
class QMimeData;

namespace app {

// Earlier periods compared with the report on screen: the comparison as a
// document, and a message for each file that was left out, naming it.
struct ComparedPeriods {
    document::Comparison comparison;
    QStringList problems;
};

// Entries brought in by Open or a pasted table: how many classes, and how
// many slots from the first changed (the classes, or those shown before
// where more), which a screen reader's confirmation waits for.
struct EnteredClasses {
    int classes = 0;
    int touched = 0;
};

// The session: the teacher's entries as one value, the number format every
// report is computed in, the report on screen with the header it is shown
// under, and what is done with them: the entries saved, opened and pasted,
// a report made, and the report compared with earlier periods. The windows
// ask it and show what it gives; they show and edit the entries through
// the model, and the results window draws the report on screen whenever
// that changes. It knows no widget.
class Session : public QObject {
    Q_OBJECT
public:
    explicit Session(const report::NumberFormat& format);

    // What the teacher typed and chose, the fields and the slots bound to it.
    EntriesModel& entries() { return entries_; }
    const EntriesModel& entries() const { return entries_; }

    report::NumberFormat numberFormat() const { return format_; }
    // Numbers read and written this way from now on.
    void useNumberFormat(const report::NumberFormat& format) { format_ = format; }

    // The report on screen: its header, and every block as the reports made
    // so far have left it.
    const report::ShownReport& shown() const { return shown_; }

    // The subject and the teacher the report is shown under, as the welcome
    // window's "Далее" copies them.
    void setHeader(const QString& subject, const QString& teacher);
    // The entries' subject and teacher taken as that header at this moment.
    void takeHeader() { setHeader(entries_.subject(), entries_.teacher()); }
    // That header as it was given, for a window made after it was.
    QString headerSubject() const { return headerSubject_; }
    QString headerTeacher() const { return headerTeacher_; }

    // Making a report: computed whole from the entries in the session's
    // number format and shown (showReport); then the error that stopped it,
    // if one did, is thrown again, once the report is on screen, for the
    // guard to show.
    void makeReport(const report::Entries& entries);
    // «Далее» of `classes`: the report of the entries' header and first
    // `classes` slots, through entries::reportEntries, the one conversion.
    void makeReport(int classes);

    // Saving: the entries of the class count applied; refused (entries::Error
    // «Сохранять нечего: …») before anything is asked when every slot of
    // them is unused. Otherwise written to the path `askPath` gives for the
    // proposed file name, "<subject> <date>.csv" (none: nothing is written).
    // Returns the path written, or empty.
    QString saveEntries(const std::function<QString(const QString& proposedName)>& askPath,
                        const QDate& date) const;
    // Opening: entries read whole (app::openPlaced, a list's counts) entered;
    // their subject and teacher, or the entries' own where they have none,
    // become the report's header, as the welcome window's «Далее» makes them.
    EnteredClasses enterOpened(const entries::Entries& read);
    // A class table pasted from the clipboard (app::pastedTable), read whole,
    // then entered; the header stays.
    EnteredClasses pasteTable(const QMimeData* clipboard);

    // A report shown over the one on screen: the texts it wrote replace
    // those before, and those it did not reach, because it stopped first,
    // stay as they were (report::ShownReport).
    void showReport(report::Report report);

    // The report on screen as a document made on `date`, by
    // document::makeDocument; empty before the first report.
    document::Report reportDocument(const QDate& date) const;

    // Comparing periods: the report on screen set beside earlier ones, as a
    // document made on `date`. Nothing before the first report. A report
    // that stopped is refused (ComparisonError, periods.h) before anything
    // is asked; otherwise the files `pickFiles` gives (none: nothing is
    // compared) are read and computed by the report's rules and in its
    // number format (readEarlierPeriods), each period headed by its file's
    // name and the report on screen last, «Сейчас». When no file could be
    // computed, ComparisonError lists why, file by file.
    std::optional<ComparedPeriods> compareWithEarlier(const std::function<QStringList()>& pickFiles,
                                                      const QDate& date) const;

signals:
    // The texts as they were given, to be shown as they are.
    void headerChanged(const QString& subject, const QString& teacher);
    void reportChanged();

private:
    EntriesModel entries_;
    report::NumberFormat format_;
    report::ShownReport shown_;
    QString headerSubject_;
    QString headerTeacher_;
};

}  // namespace app

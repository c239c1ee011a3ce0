/*
 * Carries the entries from the model to a report, a file or a comparison. Making a report converts
 * the entries, computes them in format_ and puts the result in shown_, from which the document and
 * the comparison are later built. State is stored before its signal goes out, so a slot that asks
 * the session sees the new values. Dialogs come in as callbacks, and an empty answer from one ends
 * the action with nothing done.
 */
#include "session.h"

#include "clipboardtable.h"
#include "document/filename.h"
#include "document/fromreport.h"
#include "entries/entries.h"
#include "entries/file.h"
#include "entries/table.h"
#include "periods.h"
#include "report/comparison.h"

#include <QDate>

#include <utility>

namespace app {

namespace {

// The report on screen's period.
const char* const kNow = "Сейчас";

// The class names in the order of entries::classNames(), which report::compare is given beside the
// periods.
std::vector<std::string> classOrder()
{
    std::vector<std::string> names;
    for (const QString& name : entries::classNames())
        names.push_back(name.toStdString());
    return names;
}

}  // namespace

Session::Session(const report::NumberFormat& format) : format_(format) { }

void Session::setHeader(const QString& subject, const QString& teacher)
{
    // The shown report takes UTF-8 strings; the QString copies below serve headerSubject() and
    // headerTeacher().
    shown_.setHeader(subject.toStdString(), teacher.toStdString());
    headerSubject_ = subject;
    headerTeacher_ = teacher;
    emit headerChanged(subject, teacher);
}

void Session::makeReport(const report::Entries& entries)
{
    showReport(report::makeReport(entries, format_));
    // Comes after showReport(), since throwing first would leave the previous report on screen.
    report::raiseStop(*shown_.report());
}

void Session::makeReport(int classes)
{
    makeReport(entries::reportEntries(entries_.entries(classes)));
}

QString Session::saveEntries(const std::function<QString(const QString& proposedName)>& askPath,
                             const QDate& date) const
{
    const entries::Entries entries = entries_.shownEntries();
    // Throws before askPath is called, so no path is asked for when there is nothing to write.
    entries::checkSomethingToSave(entries);
    const QString path = askPath(document::proposedFileName(*entries.subject, date, u"csv"));
    if (!path.isEmpty())
        entries::saveEntries(entries, path);
    return path;
}

EnteredClasses Session::enterOpened(const entries::Entries& read)
{
    // Must precede takeHeader(), which reads the subject and teacher back from entries_.
    const int touched = entries_.enter(read);
    // As the welcome window's "Далее" would have copied them.
    takeHeader();
    return {static_cast<int>(read.classes.size()), touched};
}

EnteredClasses Session::pasteTable(const QMimeData* clipboard)
{
    // If reading the clipboard throws, entries_ has not been touched yet.
    const QList<entries::ClassEntry> classes = pastedTable(clipboard);
    return {static_cast<int>(classes.size()), entries_.enter(classes)};
}

void Session::showReport(report::Report report)
{
    shown_.show(std::move(report));
    emit reportChanged();
}

document::Report Session::reportDocument(const QDate& date) const
{
    return document::makeDocument(shown_, date);
}

std::optional<ComparedPeriods>
Session::compareWithEarlier(const std::function<QStringList()>& pickFiles, const QDate& date) const
{
    // Tested before the dereference below: there is no report until the first one is shown.
    if (!shown_.report())
        return std::nullopt;
    const report::Report& current = *shown_.report();
    // Its figures stop where the error did: nothing to set beside a period.
    if (!current.finished())
        throw ComparisonError(
            "Сравнить нельзя: отчет на экране остановлен ошибкой. Исправьте данные, составьте "
            "отчет снова кнопкой «Далее» и тогда сравните.");
    const QStringList paths = pickFiles();
    if (paths.isEmpty())
        return std::nullopt;

    // Every period by the rules of the report on screen, its number format
    // included, whatever the desktop's is now.
    EarlierPeriods earlier = readEarlierPeriods(paths, current);
    // Tested before the current report is added, after which the list could not be empty. Files
    // that failed beside others that succeeded are no error and come back in problems.
    if (earlier.periods.empty())
        throw ComparisonError(
            (QStringLiteral("Сравнивать не с чем: ни один выбранный файл не удалось "
                            "рассчитать.\n\n") +
             earlier.problems.join(QStringLiteral("\n\n")))
                .toStdString());
    // Added last, so the periods run in the order the files were chosen and end with the report on
    // screen.
    earlier.periods.push_back({kNow, current});
    const report::Comparison compared =
        report::compare(earlier.periods, current.format, classOrder());
    return ComparedPeriods {
        document::makeComparison(compared, QString::fromStdString(shown_.subject()),
                                 QString::fromStdString(shown_.teacher()), date),
        std::move(earlier.problems)};
}

}  // namespace app

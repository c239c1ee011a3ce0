/*
 * Reads the files of earlier periods and computes a report from each, to be set beside the current
 * one. The choice of files is checked as a whole first and a bad one throws ComparisonError before
 * any file is opened. After that each file stands alone: it becomes a period, or a text in
 * problems while the rest go on. The current report supplies the format and any subject or teacher
 * a file lacks.
 */
#include "periods.h"

#include "entries/file.h"
#include "entries/table.h"
#include "files/files.h"

#include <QFileInfo>

namespace app {

namespace {

[[noreturn]] void refuse(const QString& message) { throw ComparisonError(message.toStdString()); }

// Two paths to one file (a link, "./") are the same file.
QString identity(const QString& path)
{
    const QFileInfo file(path);
    // The canonical path is empty for a file that does not exist. The absolute path stands in for
    // it, or two different missing files would be taken for one.
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
}

void checkChoice(const QStringList& paths)
{
    static_assert(report::kMaxEarlierPeriods == 4, "the message says four");
    // An empty list passes, and readEarlierPeriods() then returns no periods and no problems.
    if (paths.size() > report::kMaxEarlierPeriods)
        refuse(QStringLiteral("Выбрано файлов: %1, а сравнить отчет можно не больше чем с "
                              "четырьмя прошлыми периодами. Выберите от одного до четырех "
                              "файлов.")
                   .arg(paths.size()));
    QStringList seen;
    for (const QString& path : paths) {
        const QString file = identity(path);
        // Identities are compared, not the paths as given, so "a.csv" and "./a.csv" count as one
        // file; the message still shows the path chosen.
        if (seen.contains(file))
            refuse(QStringLiteral("Файл «%1» выбран дважды: каждый прошлый период сравнивается "
                                  "один раз. Выберите разные файлы.")
                       .arg(files::nativePath(path)));
        seen << file;
    }
}

// The entries as the data-entry window would hand them to the report; a
// subject or teacher the file does not give is the current report's, as
// Open would leave the one on screen.
report::Entries reportEntries(entries::Entries read, const report::Report& current)
{
    if (!read.subject)
        read.subject = QString::fromStdString(current.subject);
    if (!read.teacher)
        read.teacher = QString::fromStdString(current.teacher);
    return entries::reportEntries(read);
}

}  // namespace

QString periodHeading(const QString& path)
{
    const QFileInfo file(path);
    // Only the last suffix is cut: "2023.1.csv" gives "2023.1". A name such as ".csv" has nothing
    // before its suffix and is used whole, so the heading is not empty.
    const QString name = file.completeBaseName();
    return name.isEmpty() ? file.fileName() : name;
}

EarlierPeriods readEarlierPeriods(const QStringList& paths, const report::Report& current)
{
    checkChoice(paths);
    EarlierPeriods earlier;
    for (const QString& path : paths) {
        // Declared outside the try because the report is made after it; the handlers below cover
        // only the reading of the file.
        report::Entries entries;
        try {
            entries = reportEntries(
                entries::openEntries(path, entries::classNames(),
                                     QString::fromStdString(current.format.decimalSeparator())),
                current);
        } catch (const entries::Unsure& e) {
            // Placed once through Open and saved, the table is one the
            // program reads for sure.
            earlier.problems << QString::fromStdString(e.message()) +
                    QStringLiteral("\nКак читать эту таблицу, программа не уверена. Откройте "
                                   "ее командой «Открыть данные…», укажите, что в каком "
                                   "столбце, сохраните командой «Сохранить данные…» и сравните "
                                   "с сохраненным файлом.");
            continue;
        } catch (const entries::Error& e) {
            earlier.problems << QString::fromStdString(e.message());
            continue;
        }
        // The current report's format is used for every period, so all are computed on the same
        // terms.
        report::Report computed = report::makeReport(entries, current.format);
        // A report that stopped early is not kept as a period; its reason goes to the problems
        // under the file's name.
        if (!computed.finished()) {
            earlier.problems << QStringLiteral("Файл «%1» не сравнивается. %2")
                                    .arg(files::nativePath(path),
                                         QString::fromStdString(report::stopDescription(computed)));
            continue;
        }
        // Periods keep the order of the paths, but a file with a problem leaves no gap, so a
        // period's position need not be its path's.
        earlier.periods.push_back({periodHeading(path).toStdString(), std::move(computed)});
    }
    return earlier;
}

}  // namespace app

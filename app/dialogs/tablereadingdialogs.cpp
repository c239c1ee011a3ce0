/*
 * Decides how a chosen file is opened: as a sure table, as a pupils' list, or as a table the
 * teacher places. The table reader goes first; its failure or its doubt gives the list counter a
 * turn, and the teacher is asked only about a doubtful table that is no list. It also words the
 * totals found in an opened table.
 */
#include "tablereadingdialogs.h"

#include "entries/file.h"
#include "entries/pupillist.h"

#include <QFileInfo>

namespace app {

namespace {

// True where the list was counted; false where the file holds none.
bool countedAsList(const CountList& countList)
{
    // An empty function means the caller takes no lists, and calling it would throw
    // std::bad_function_call.
    if (!countList)
        return false;
    try {
        countList();
        return true;
    } catch (const entries::marks::NotAList&) {
        // Only NotAList means "try something else"; other exceptions leave openPlaced() too.
        return false;
    }
}

}  // namespace

std::optional<entries::OpenedTable> openPlaced(const QString& path, const QString& decimalSeparator,
                                               TableReadingDialogs& dialogs,
                                               const CountList& countList)
{
    std::variant<entries::OpenedTable, entries::TableReading> read;
    try {
        read = entries::openTable(path, entries::classNames(), decimalSeparator);
    } catch (const entries::Error&) {
        // NotAList is caught and done with inside the call, so the bare throw below still rethrows
        // the table's error.
        if (countedAsList(countList))
            return std::nullopt;
        // Neither a table nor a list: the table's own message says why.
        throw;
    }
    if (auto* opened = std::get_if<entries::OpenedTable>(&read))
        return std::move(*opened);
    if (countedAsList(countList))
        return std::nullopt;
    return dialogs.placeTable(QFileInfo(path).fileName(), std::get<entries::TableReading>(read));
}

QString totalsWords(const QList<entries::parsing::TotalRow>& totals)
{
    QStringList checked;
    QStringList unchecked;
    // With rows 9 and 18 checked and 27 not, the result is "; строки 9, 18 — итоги, они сходятся с
    // классами; строка 27 — итоги, сверить их с классами нельзя".
    for (const entries::parsing::TotalRow& total : totals)
        (total.checked ? checked : unchecked) << QString::number(total.row);
    const auto rows = [](const QStringList& numbers) {
        return numbers.size() == 1 ? QStringLiteral("строка ") + numbers.front()
                                   : QStringLiteral("строки ") + numbers.join(QStringLiteral(", "));
    };
    QString words;
    if (!checked.isEmpty())
        words += QStringLiteral("; %1 — итоги, они сходятся с классами").arg(rows(checked));
    if (!unchecked.isEmpty())
        words += QStringLiteral("; %1 — итоги, сверить их с классами нельзя").arg(rows(unchecked));
    return words;
}

}  // namespace app

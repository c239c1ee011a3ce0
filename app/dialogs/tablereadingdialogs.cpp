#include "tablereadingdialogs.h"

#include "entries/file.h"

#include <QFileInfo>

namespace app {

std::optional<entries::OpenedTable> openPlaced(const QString& path, const QString& decimalSeparator,
                                               TableReadingDialogs& dialogs)
{
    auto read = entries::openTable(path, entries::classNames(), decimalSeparator);
    if (auto* opened = std::get_if<entries::OpenedTable>(&read))
        return std::move(*opened);
    return dialogs.placeTable(QFileInfo(path).fileName(), std::get<entries::TableReading>(read));
}

QString totalsWords(const QList<entries::parsing::TotalRow>& totals)
{
    QStringList checked;
    QStringList unchecked;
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

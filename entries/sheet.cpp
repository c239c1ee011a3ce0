/*
 * Presents a sheet's sparse cells as the full-width rows that table readers walk, and writes
 * numbers and column names as a spreadsheet shows them. rowsOf takes its row width from
 * Sheet::width and fills the gaps between the stored cells with empty texts.
 */
#include "sheet.h"

#include "entries.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace entries {

int Sheet::width() const
{
    int width = 0;
    for (const SheetRow& row : rows) {
        // Cells stand left to right, so the last one has the row's highest column.
        if (!row.cells.isEmpty())
            width = std::max(width, row.cells.back().column);
    }
    return width;
}

bool Sheet::holdsAnything() const
{
    return std::any_of(rows.begin(), rows.end(), [](const SheetRow& row) {
        return std::any_of(row.cells.begin(), row.cells.end(), [](const SheetCell& cell) {
            return cell.kind == SheetCell::Kind::Uncomputed ||
                std::any_of(cell.text.begin(), cell.text.end(),
                            [](QChar c) { return !c.isSpace(); });
        });
    });
}

RowSource rowsOf(const Sheet& sheet)
{
    const int width = sheet.width();
    return [&sheet, width, next = qsizetype(0)](csv::Row& row) mutable {
        if (next == sheet.rows.size())
            return false;
        const SheetRow& from = sheet.rows[next++];
        row = csv::Row {from.number, QStringList(width), QList<bool>(width, false)};
        for (const SheetCell& cell : from.cells) {
            // Thrown only when the reader reaches this row; the rows before it have been handed
            // out by then.
            if (cell.kind == SheetCell::Kind::Uncomputed)
                throw Error(QStringLiteral("Строка %1, ячейка %2: в ячейке формула, значение "
                                           "которой книга не хранит (программа, записавшая ее, "
                                           "формулу не вычислила). Откройте книгу в "
                                           "электронной таблице, сохраните ее и откройте снова.")
                                .arg(from.number)
                                .arg(cell.column)
                                .toStdString());
            // The column is 1-based and never past width, which is the highest column of any row.
            row.cells[cell.column - 1] = cell.text;
        }
        return true;
    };
}

QString numberText(double value, const QString& decimalSeparator)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    if (value == 0)
        return QStringLiteral("0");  // -0 too
    // Enough for every double in fixed notation: 309 digits before the
    // point, or 340 after it for the smallest.
    char digits[512];
    // First to the 15 significant digits a spreadsheet shows, then the
    // shortest text of that.
    auto written =
        std::to_chars(digits, std::end(digits), value, std::chars_format::scientific, 14);
    // Starts as value because from_chars leaves it alone when the rounded text is out of range:
    // the largest double rounds up to 1.79769313486232e308, which no double holds. Otherwise
    // 25.000000000000004 is written as 2.50000000000000e+01, read back as 25 and shown as "25".
    double shown = value;
    std::from_chars(digits, written.ptr, shown);
    written = std::to_chars(digits, std::end(digits), shown, std::chars_format::fixed);
    QString text = QString::fromLatin1(digits, written.ptr - digits);
    text.replace(u'.', decimalSeparator);
    return text;
}

QString columnName(int column)
{
    QString name;
    // There is no zero digit, hence the 1 taken off before each division: 28 gives B, then 1 gives
    // A, so "AB"; 26 gives Z and stops. Zero or less gives an empty name.
    for (; column > 0; column = (column - 1) / 26)
        name.prepend(QChar(u'A' + (column - 1) % 26));
    return name;
}

}  // namespace entries

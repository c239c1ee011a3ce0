/*
 * Gathers the cells and merges of one book into a list per sheet and turns them into the final
 * sheets. setNumber goes through setCell, and setCell and addMerge go through place, which checks
 * the bounds and advances one cell total shared by the whole book. finish comes last: it sorts
 * each sheet's cells, drops the replaced ones and groups the rest into rows. Positions come in
 * counted from 0 and leave counted from 1.
 */
#include "bookreaders.h"

#include "entries.h"
#include "workbook.h"

#include <QLocale>

#include <algorithm>
#include <tuple>

namespace entries::workbook::detail {

namespace {

[[noreturn]] void fail(const QString& message) { throw Error(message.toStdString()); }

// "200 000", as a Russian text writes a large number.
QString count(qint64 n) { return QLocale(QLocale::Russian).toString(n); }

// A sheet's name as a message quotes it: one line, cut when long.
QString shownName(const QString& name)
{
    constexpr qsizetype kMost = 40;
    const QString line = name.simplified();
    return line.size() <= kMost ? line : line.first(kMost) + u'…';
}

const QString kSmaller = QStringLiteral("а таблица классов или журнал намного меньше");

}  // namespace

int BookBuilder::addSheet(const QString& name)
{
    if (sheets_.size() == std::size_t(kMaxSheets))
        fail(QStringLiteral("В книге больше %1 листов, %2.").arg(count(kMaxSheets), kSmaller));
    sheets_.push_back({name, {}, {}});
    return int(sheets_.size()) - 1;
}

// Checks a position before setCell and addMerge narrow it to int. A negative one is damage, one
// past a bound an Error that gives the 1-based number. The total counts writes, not distinct
// places: a cell written twice adds two, and a merge adds one.
void BookBuilder::place(int sheet, qint64 row, qint64 column)
{
    if (row < 0 || column < 0)
        throw containers::Damaged("a cell before the first row or column");
    const QString where = QStringLiteral("На листе «%1» ").arg(shownName(sheets_.at(sheet).name));
    if (row >= kMaxRows)
        fail(where +
             QStringLiteral("заполнена строка %1, а таблица классов или журнал кончается "
                            "намного выше (книга читается до строки %2).")
                 .arg(count(row + 1), count(kMaxRows)));
    if (column >= kMaxColumns)
        fail(where +
             QStringLiteral("заполнен столбец %1, а таблица классов или журнал намного уже "
                            "(книга читается до столбца %2).")
                 .arg(count(column + 1), columnName(kMaxColumns)));
    if (++cells_ > kMaxCells)
        fail(QStringLiteral("В книге больше %1 заполненных ячеек, %2.")
                 .arg(count(kMaxCells), kSmaller));
}

void BookBuilder::setCell(int sheet, qint64 row, qint64 column, SheetCell::Kind kind,
                          const QString& text)
{
    // Because this returns before place, an empty text neither counts nor meets the bounds, and it
    // does not replace an earlier cell at the same place.
    if (kind == SheetCell::Kind::Text && text.isEmpty())
        return;
    place(sheet, row, column);
    std::vector<Placed>& cells = sheets_.at(sheet).cells;
    // The size before the push records the order of writing, which finish needs because std::sort
    // does not keep equal elements in order.
    cells.push_back({int(row), int(column), qsizetype(cells.size()), kind, text});
}

void BookBuilder::setNumber(int sheet, qint64 row, qint64 column, double value)
{
    setCell(sheet, row, column, SheetCell::Kind::Number, numberText(value, separator_));
}

void BookBuilder::addMerge(int sheet, qint64 firstRow, qint64 firstColumn, qint64 lastRow,
                           qint64 lastColumn)
{
    if (lastRow < firstRow || lastColumn < firstColumn || firstRow < 0 || firstColumn < 0)
        throw containers::Damaged("a merged range upside down");
    // Its top-left cell is where it shows; the range may reach further.
    place(sheet, firstRow, firstColumn);
    // Inclusive 0-based ends become inclusive 1-based ones: rows 0 to 2 become 1 to 3. A last row
    // past the bound is cut to kMaxRows.
    sheets_.at(sheet).merges.append({int(firstRow) + 1, int(firstColumn) + 1,
                                     int(std::min<qint64>(lastRow, kMaxRows - 1)) + 1,
                                     int(std::min<qint64>(lastColumn, kMaxColumns - 1)) + 1});
}

void BookBuilder::countString()
{
    if (++strings_ > kMaxStrings)
        fail(QStringLiteral("В книге больше %1 текстов, %2.").arg(count(kMaxStrings), kSmaller));
}

QList<Sheet> BookBuilder::finish()
{
    QList<Sheet> result;
    for (Building& building : sheets_) {
        std::vector<Placed>& cells = building.cells;
        // By place, the last written last, which the next step keeps.
        std::sort(cells.begin(), cells.end(), [](const Placed& a, const Placed& b) {
            return std::tie(a.row, a.column, a.order) < std::tie(b.row, b.column, b.order);
        });
        Sheet sheet {building.name, {}, building.merges};
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Placed& cell = cells[i];
            // Of several cells at one place the last written survives: with orders 0 and 3, the
            // first is skipped because its successor has the same row and column.
            if (i + 1 < cells.size() && cells[i + 1].row == cell.row &&
                cells[i + 1].column == cell.column)
                continue;
            // The cells are sorted by row, so a changed number starts a new row, and a row without
            // cells gets no entry.
            if (sheet.rows.isEmpty() || sheet.rows.back().number != cell.row + 1)
                sheet.rows.append(SheetRow {cell.row + 1, {}});
            sheet.rows.back().cells.append(SheetCell {cell.column + 1, cell.kind, cell.text});
        }
        result.append(sheet);
    }
    return result;
}

QString dateText(int year, int month, int day, int hour, int minute, int second)
{
    QString text = QStringLiteral("%1.%2.%3")
                       .arg(day, 2, 10, QLatin1Char('0'))
                       .arg(month, 2, 10, QLatin1Char('0'))
                       .arg(year, 4, 10, QLatin1Char('0'));
    // Midnight shows as the date alone. Any part that is not zero brings in hours and minutes, so
    // 0:00:15 adds 00:00:15.
    if (hour != 0 || minute != 0 || second != 0)
        text += QStringLiteral(" %1:%2")
                    .arg(hour, 2, 10, QLatin1Char('0'))
                    .arg(minute, 2, 10, QLatin1Char('0'));
    if (second != 0)
        text += QStringLiteral(":%1").arg(second, 2, 10, QLatin1Char('0'));
    return text;
}

}  // namespace entries::workbook::detail

/*
 * Opens a class table from its bytes, or hands it back for the teacher to place. readForOpening
 * first tries a strict reading in Refuse mode; where that ends unsure, tableOf gathers the rows
 * again and reads them in Collect mode for a guess. place later repeats the Collect reading on the
 * kept rows, with the teacher's uses.
 */
#include "reading.h"

#include "table.h"
#include "workbook.h"

namespace entries {

namespace {

// Holds the table by reference, so the table must outlive the source. The position lives in the
// closure, so each call of this function starts again at the first row.
parsing::Rows rowsOfTable(const TableReading::Table& table)
{
    return {[&table, next = qsizetype(0)](csv::Row& row) mutable {
                if (next == table.rows.size())
                    return false;
                row = table.rows[next++];
                return true;
            },
            table.merges};
}

// The rows that hold anything, within the bound shown; beyond it the table
// is refused with why the program was unsure of it.
TableReading::Table tableOf(const RowSource& next, const QList<CellRange>& merges,
                            const QString& sheet, const QString& why, const QStringList& names)
{
    TableReading::Table table {sheet, {}, merges, 0, {}};
    qsizetype cells = 0;
    csv::Row row;
    while (next(row)) {
        if (row.isEmpty())
            continue;
        // Counted before the row is kept, so gathering stops as soon as the bound is passed;
        // exactly kMostShownCells cells are still accepted.
        cells += row.cells.size();
        if (cells > kMostShownCells)
            throw Unsure(why.toStdString());
        table.width = std::max(table.width, row.cells.size());
        table.rows << row;
    }
    table.guess = parsing::readRows(rowsOfTable(table), names, parsing::Mode::Collect);
    return table;
}

}  // namespace

std::variant<OpenedTable, TableReading>
readForOpening(QByteArrayView bytes, const QStringList& names, const QString& decimalSeparator)
{
    if (workbook::looksLikeWorkbook(bytes)) {
        const QList<Sheet> sheets = workbook::read(bytes, decimalSeparator).sheets;
        parsing::SheetChoice choice = parsing::chooseSheet(sheets, names);
        if (choice.sheet)
            return OpenedTable {std::move(choice.outcome.entries), choice.outcome.totals};
        // chooseSheet throws when it has no candidate, so at least one table is added here. The
        // candidates point into sheets, which must live until the loop ends.
        TableReading reading {choice.why, {}};
        for (const Sheet* sheet : choice.candidates)
            reading.tables << tableOf(rowsOf(*sheet), sheet->merges, sheet->name, choice.why,
                                      names);
        return reading;
    }
    const csv::Decoded decoded = csv::decode(bytes);
    // Each call makes a new reader at the first row, since the strict reading has already moved
    // its own on when tableOf needs the rows. The shared pointer lets copies of the std::function
    // advance one reader.
    const auto rows = [&decoded] {
        return
            [reader = std::make_shared<csv::Reader>(decoded, csv::detectSeparator(decoded.text))](
                csv::Row& row) { return reader->next(row); };
    };
    try {
        parsing::Outcome outcome = parsing::readRows({rows(), {}}, names, parsing::Mode::Refuse);
        return OpenedTable {std::move(outcome.entries), outcome.totals};
    } catch (const Unsure& e) {
        const QString why = QString::fromStdString(e.message());
        return TableReading {why, {tableOf(rows(), {}, {}, why, names)}};
    }
}

parsing::Outcome place(const TableReading::Table& table, const QList<ColumnUse>& uses,
                       const QStringList& names)
{
    return parsing::readRows(rowsOfTable(table), names, parsing::Mode::Collect, &uses);
}

}  // namespace entries

#pragma once

// A class table as Open reads it: at once where the program is sure of it,
// else as read, for the teacher to say what each column holds (the window
// «Чтение таблицы»), and read again as the teacher placed it. Nothing is
// guessed: a table opens only where nothing stops it.

#include "csv.h"
#include "headings.h"
#include "sheet.h"
#include "tableparse.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <variant>

namespace entries {

// A table opened, and the rows of totals passed over in it.
struct OpenedTable {
    Entries entries;
    QList<parsing::TotalRow> totals;

    friend bool operator==(const OpenedTable&, const OpenedTable&) = default;
};

// A table the program is unsure of, as read.
struct TableReading {
    struct Table {
        QString sheet;         // the sheet's name; empty for a text table
        QList<csv::Row> rows;  // every row that holds anything, as read
        QList<CellRange> merges;
        qsizetype width = 0;  // the widest row's cells
        // Read whole: what the program takes each column for (uses), and
        // what stops it.
        parsing::Outcome guess;
    };
    // Why the program is unsure, as a message refusing the table says it.
    QString why;
    // One table, or one for each sheet that may hold the class table, in
    // the book's order.
    QList<Table> tables;
};

// A table is shown for placing up to this many cells (rows by the widest
// row): a class table, even on a sheet of notes, is far smaller, and a view
// of a million empty cells helps no one. Beyond it the table is refused
// with why the program is unsure.
inline constexpr qsizetype kMostShownCells = 200'000;

// What Open finds in a table's bytes (readTable's): the table opened, or
// one it is unsure of (Unsure). Throws Error as readTable does for
// everything else.
std::variant<OpenedTable, TableReading>
readForOpening(QByteArrayView bytes, const QStringList& names = classNames(),
               const QString& decimalSeparator = QStringLiteral(","));

// The table read with each column holding what `uses` says (by column from
// 0; a column past its end holds nothing the report takes): every fault a
// stop; the classes, the totals and the cells that disagree with them.
parsing::Outcome place(const TableReading::Table& table, const QList<ColumnUse>& uses,
                       const QStringList& names = classNames());

}  // namespace entries

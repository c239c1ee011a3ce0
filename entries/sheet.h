#pragma once

// A sheet of a workbook as rows of cells' texts: what the workbook reader
// (workbook.h) gives and what the table readers walk, row by row, as they
// walk the rows of a CSV text. Knows no file format.

#include "csv.h"

#include <QList>
#include <QString>

#include <functional>

namespace entries {

// Rows one at a time, from a text, from cells read already or from a sheet;
// false at the end.
using RowSource = std::function<bool(csv::Row&)>;

struct SheetCell {
    enum class Kind {
        Text,     // a text cell, or a formula's text result
        Number,   // a number cell, or a formula's number result
        Date,     // a date the book stores as one: "01.09.2024" ("… 08:30" with a time)
        Boolean,  // «ИСТИНА» or «ЛОЖЬ», as a Russian spreadsheet shows it
        // A formula whose result the book does not hold (a program wrote it
        // without computing it): no text. A table reader refuses it where
        // it needs the cell.
        Uncomputed,
    };

    int column = 0;  // 1-based: A is 1
    Kind kind = Kind::Text;
    // As the teacher sees it: a text whole (rich-text runs joined, paragraphs
    // on lines of their own), a number as numberText writes it.
    QString text;

    friend bool operator==(const SheetCell&, const SheetCell&) = default;
};

struct SheetRow {
    int number = 0;          // 1-based, as the spreadsheet numbers its rows
    QList<SheetCell> cells;  // by column, left to right; only cells the book holds

    friend bool operator==(const SheetRow&, const SheetRow&) = default;
};

// Cells merged into one, which shows the top-left cell's text over the
// whole range; the other cells of it hold nothing. 1-based, inclusive.
struct CellRange {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;

    friend bool operator==(const CellRange&, const CellRange&) = default;
};

struct Sheet {
    QString name;
    QList<SheetRow> rows;  // rows that hold a cell, top to bottom
    QList<CellRange> merges;

    // The last column that holds a cell in any row; 0 for an empty sheet.
    int width() const;
    // A cell holds more than blanks somewhere.
    bool holdsAnything() const;

    friend bool operator==(const Sheet&, const Sheet&) = default;
};

// The sheet's rows as a table reader takes them: each row that holds a cell
// as a csv::Row, numbered as the spreadsheet numbers it and width() cells
// wide (empty cells between and after, as a spreadsheet saving the sheet as
// CSV writes them), texts as they are (an apostrophe is no guard here). A
// row holding an Uncomputed cell throws Error naming the row and cell. The
// sheet must outlive the source.
RowSource rowsOf(const Sheet& sheet);

// A number as a spreadsheet shows it with the General format: a whole
// number in digits alone ("25", "100000000000000000000", never "2.5E1"),
// another in the shortest digits that read back to it, cut to the 15
// significant digits a spreadsheet shows ("12,5", "0,1", "0,333333333333333"
// for 1/3: a sum that came out 25.000000000000004 shows, and reads, as
// "25"), with the decimal separator given. Not finite: "inf", "-inf", "nan",
// which no count reads as a number.
QString numberText(double value, const QString& decimalSeparator);

// "A", "Z", "AA": a column as a spreadsheet names it.
QString columnName(int column);

}  // namespace entries

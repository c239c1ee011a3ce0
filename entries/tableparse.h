#pragma once

// How the rows of a class table become entries: the labels and titles above
// it, its heading of one row or two, the class rows under it and the totals
// below them. The readers of table.h refuse at the first fault; the window
// that shows a table for the teacher to place (reading.h) reads it whole,
// every fault a stop, and with the columns the teacher placed.

#include "entries.h"
#include "headings.h"
#include "sheet.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace entries::parsing {

// The rows of a table, and the cells merged where they come from a sheet.
struct Rows {
    RowSource next;
    QList<CellRange> merges;
};

// A cell of totals that is not the sum of the classes' cells above it: its
// row as the table numbers them, its column from 0, and both numbers.
struct Disagreement {
    int row = 0;
    int column = 0;
    std::uint64_t written = 0;
    std::uint64_t classes = 0;

    friend bool operator==(const Disagreement&, const Disagreement&) = default;
};

// A row of totals passed over: its sums are the classes' (checked), or it
// names itself totals and no sum of it could be worked out.
struct TotalRow {
    int row = 0;
    bool checked = false;

    friend bool operator==(const TotalRow&, const TotalRow&) = default;
};

struct Outcome {
    Entries entries;
    QList<int> classRows;    // the row of each class, in order
    QList<TotalRow> totals;  // below the classes, passed over
    QList<int> headingRows;  // none, one or two
    QList<int> labelRows;    // «Предмет», «Учитель»
    // By column from 0, as far as the heading or the class rows reach: what
    // the program takes the column for, its heading as read (both rows'
    // words, "" for none), and for a heading it does not guess, why.
    QList<ColumnUse> uses;
    QStringList headings;
    QStringList unsure;
    // What stops the table from opening, each a whole sentence; the cells
    // of totals that do not match the classes.
    QStringList stops;
    QList<Disagreement> disagreeing;
};

enum class Mode {
    Refuse,   // throw Error at the first fault, Unsure where the program is unsure
    Collect,  // never throw: every fault is a stop
};

// The rows read into entries. `placed`, when given, says what each column
// holds (by column from 0) in place of the heading's words: a column no
// entry names holds nothing the report takes.
Outcome readRows(const Rows& rows, const QStringList& names, Mode mode,
                 const QList<ColumnUse>* placed = nullptr);

// The sheet of a book that holds the class table: the one that reads as
// one, or those the program is unsure between (several read as class
// tables) or of (one whose heading or totals it cannot be sure of), with
// why. Throws Error where no sheet holds a class table, each sheet's fault
// named.
struct SheetChoice {
    const Sheet* sheet = nullptr;
    Outcome outcome;  // the sheet's, when one was found
    QList<const Sheet*> candidates;
    QString why;
};

SheetChoice chooseSheet(const QList<Sheet>& sheets, const QStringList& names);

QString subjectLabel();
QString teacherLabel();

}  // namespace entries::parsing

#pragma once

// The entries as a table of text: the file's contents, a table pasted from a
// spreadsheet, and a block of cells pasted into the fields. All or nothing:
// each reader returns everything or throws Error, whose message names the row
// and, where it can, the cell and the cause. A table is read by its meaning:
// the heading row decides which column is which, and empty rows are never
// classes.

#include "entries.h"
#include "headings.h"
#include "sheet.h"

#include <QByteArray>
#include <QByteArrayView>

namespace entries {

// The largest table text a paste may bring in.
inline constexpr qsizetype kMaxPasteBytes = 64 * 1024;

// A table the program cannot be sure how to read, though it reads as a class
// table: a heading that names no column for a count every class needs, or
// two columns for one; totals below the classes that do not match them;
// class tables on several sheets of a book. Open shows such a table for the
// teacher to say what each column holds (reading.h); every other reader
// refuses it, as it does any fault, with the message of its first problem.
class Unsure : public Error {
public:
    using Error::Error;
};

// The file's bytes: UTF-8 with a byte-order mark, ";" between cells, CRLF
// after each row. Rows "Предмет" and "Учитель" with their texts (each only
// when the entries have it), the heading row, then one row per slot that is
// used (see unused): its class name (empty when none is chosen) and the five
// texts. An unused slot is left out, and the slots after it close up. A text
// that a spreadsheet would run as a formula, or of blanks alone, is guarded
// by an apostrophe (see csv::guard). Every row has six cells.
// Throws Error when every slot is unused (as checkSomethingToSave), or a text holds a
// character no cell may hold (a control character other than tab and line
// breaks, half of a surrogate pair) or is longer than a line edit holds;
// throws std::invalid_argument for more than 14 slots or a class index
// outside the list.
QByteArray writeTable(const Entries& entries, const QStringList& names = classNames());

// Throws Error "Сохранять нечего: …" when every slot of the entries is
// unused, so that the question where to save is not asked for nothing.
void checkSomethingToSave(const Entries& entries);

// Entries from a table's bytes: a file of this program's, one a spreadsheet
// saved from it, or a teacher's own class table. UTF-8 with or without the
// mark, else Windows-1251 (see csv::decode); ";", "," or tab between cells;
// quoted cells; CRLF, LF or CR.
//
// Rows that hold nothing (cells empty or blank) are passed over wherever they
// stand. Above the table may stand title rows (one cell of text that names no
// class) and the rows «Предмет» and «Учитель» (also «Дисциплина»,
// «Преподаватель»; a colon after either is allowed), each with its text in
// the next cell, or in one cell after a colon or a dash («Предмет: Химия»,
// «Учитель — Иванова А. А.»); a file without them gives entries without a
// subject or teacher. Then an optional heading row, then the classes.
//
// The heading row is the first row below those whose first cell that holds
// something names no class (nor reads as one: "5з"), and that names a column
// by its words (headingMeaning), not by a bare number alone ("5" names the
// graded 5 too, but a class row is full of numbers); a row of one cell only
// by a heading knownHeadings() lists. It decides the columns: each is found
// by its heading, in any order, by a listed heading first and else by
// words; columns of other headings («№», «Примечание», «Хорошисты») are
// passed over, and so is a class row that holds nothing under the headings.
// A heading short of a column may go on in the row under it: a merged
// «Оценки» over «5», «4», «3», «2» heads each of those columns. Two cells
// naming one column, or a column missing, make the table Unsure; the class
// column may go without a heading when it is the first, and a count that a
// file may lack (the pupils not graded, those exempt) without a column, its
// texts then empty. Without a heading row, a class row is the class, pupils,
// graded 5, 4, 3 and failing, in that order, and nothing after them.
//
// Below the classes of a teacher's table, a row whose class cell says
// «Итого», «Всего», «По школе» or «Общее», or, last of all and under two
// classes at least, a row without a class that has a number for each count
// a class needs, is the table's totals: passed over where its numbers are
// the classes' sums, Unsure where they are not (a slip somewhere). A row of
// no class whose numbers cannot be summed stays a class without a name.
//
// A teacher's table (a heading row other than the one writeTable writes)
// may count the pupils not graded among the failing or beside them: where it
// has a column for each and the pupils, the grades, the failing and the not
// graded are whole numbers in digits, graded and failing pupils that add up
// to the pupils already hold them, and where they add up only with them the
// failing text becomes their sum. Anything else is read as written.
//
// A class is found in the list by its name as teachers write it: "5а",
// "5 А", "5 «А»", "5-А класс", "5a" with a Latin "a" all name "5а класс"
// (see classKey). Throws Error with "Строка …: …" or, for what is no table
// at all, a sentence of its own; Unsure for a table the program is unsure
// of.
//
// Bytes that begin as a workbook's container does (workbook.h) are read as
// a workbook, whatever the file was named, and its sheets by readSheets; a
// number stored as a number is written with the decimal separator given
// (the report's number format's).
Entries readTable(QByteArrayView bytes, const QStringList& names = classNames(),
                  const QString& decimalSeparator = QStringLiteral(","));

// The class table on a workbook's sheets: the one sheet that holds anything,
// or of several, the one sheet that reads as a class table. A message names
// the sheet ("Лист «Лист1». Строка 3: …"); several sheets that read as class
// tables (or that the program is unsure of) are Unsure, naming them;
// several of which none does are refused, with each one's fault.
Entries readSheets(const QList<Sheet>& sheets, const QStringList& names = classNames());

// The classes of a table copied from a spreadsheet, read as readTable reads
// a file: rows «Предмет» and «Учитель» at its top are passed over. Throws
// Error "Не удалось вставить таблицу." and on the next line where and why,
// also for a text over kMaxPasteBytes, which is refused unread.
QList<ClassEntry> readPastedTable(QByteArrayView bytes, const QStringList& names = classNames());
QList<ClassEntry> readPastedTable(const QString& text, const QStringList& names = classNames());

// The same for a table whose cells were read already (an HTML table on the
// clipboard): rows of cell texts, numbered from 1.
QList<ClassEntry> readPastedCells(const QList<QStringList>& rows,
                                  const QStringList& names = classNames());

// A class name as it is matched: case, blanks, quotes, dashes, dots and the
// word "класс" (or "кл") left out, and the Latin letters that look like
// Cyrillic ones ("a", "A", "c", "e", "o", "p", "x", …) read as those; "b" and
// "B", which could be "б" or "в", stay Latin.
QString classKey(const QString& name);

// A block of cells as a spreadsheet puts it on the clipboard: rows of
// tab-separated cells, quoted where they hold a tab, a quote or a line break.
// Every row has the same number of cells; a line with nothing on it is a row
// of one empty cell, as a spreadsheet copies an empty cell of one column.
using CellBlock = QList<QStringList>;

// The block in text, for pasting into maxRows slots from the field in
// question down and maxColumns fields from it to the right. Throws Error
// "Не удалось вставить ячейки." and on the next line why: a block larger than
// that, rows of unequal length, a text over kMaxPasteBytes (refused unread),
// or a cell no field may hold.
CellBlock readCellBlock(const QString& text, int maxRows, int maxColumns);

}  // namespace entries

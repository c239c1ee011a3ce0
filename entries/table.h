#pragma once

// The entries as a table of text: the file's contents, a table pasted from a
// spreadsheet, and a block of cells pasted into the fields. All or nothing:
// each reader returns everything or throws Error, whose message names the row
// and, where it can, the cell and the cause.

#include "entries.h"

#include <QByteArray>
#include <QByteArrayView>

namespace entries {

// The largest table text a paste may bring in.
inline constexpr qsizetype kMaxPasteBytes = 64 * 1024;

// The column headings of the table, after "Класс": the captions of a slot's
// five fields.
const QStringList& columnHeadings();

// The file's bytes: UTF-8 with a byte-order mark, ";" between cells, CRLF
// after each row. Rows "Предмет" and "Учитель" with their texts, the heading
// row, then one row per class: its name (empty when none is chosen) and the
// five texts. A text that a spreadsheet would run as a formula is guarded by
// an apostrophe (see csv::guard). Every row has six cells.
// Throws Error when a text holds a character no cell may hold (a control
// character other than tab and line breaks, half of a surrogate pair) or is
// longer than a line edit holds; throws std::invalid_argument for 0 or more
// than 14 classes or a class index outside the list.
QByteArray writeTable(const Entries& entries, const QStringList& names = classNames());

// Entries from a table's bytes: a file of this program's, or one a
// spreadsheet saved from it: UTF-8 with or without the mark, else
// Windows-1251; ";", "," or tab between cells; quoted cells; CRLF, LF or CR.
// Throws Error with "Строка …: …" or, for what is no table at all, a
// sentence of its own.
Entries readTable(QByteArrayView bytes, const QStringList& names = classNames());

// The classes of a table copied from a spreadsheet, read as readTable reads
// a file's class part: one row per class (class, pupils, graded 5, graded 4,
// graded 3, failing), tab, ";" or "," between cells, with or without a
// heading row; rows «Предмет» and «Учитель» at its top are passed over.
// Throws Error "Не удалось вставить таблицу." and on the next line where and
// why, also for a text over kMaxPasteBytes, which is refused unread.
QList<ClassEntry> readPastedTable(QByteArrayView bytes, const QStringList& names = classNames());
QList<ClassEntry> readPastedTable(const QString& text, const QStringList& names = classNames());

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

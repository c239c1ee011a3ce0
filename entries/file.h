#pragma once

// The entries file on disk: read whole within a bound, written whole or not
// at all.

#include "entries.h"
#include "reading.h"

#include <variant>

namespace entries {

// The largest text file Open reads; a table of 14 classes takes a few
// hundred bytes. A workbook has a bound of its own (workbook::kMaxFileBytes).
inline constexpr qint64 kMaxFileBytes = 1024 * 1024;

// How a message about a file that could not be opened begins: «Не удалось
// открыть файл «…»», the path as the system writes it, no full stop.
QString openFailure(const QString& path);

// Up to `count` of the file's first bytes, to tell what it is by; none for
// what is no regular file or cannot be opened (readToOpen says why).
QByteArray firstBytes(const QString& path, qsizetype count);

// Every byte of the file at path, refused by its size over `limit` unread.
// Throws Error openFailure(path) + ": <cause>." for a file that is gone, a
// folder, not a regular file, unreadable or over the bound, and "…: файл
// пуст." for an empty one.
QByteArray readToOpen(const QString& path, qint64 limit);

// The entries in the file at path: a text table or a workbook, told by its
// first bytes (readTable), numbers stored as numbers written with the
// decimal separator given. Throws Error:
// "Не удалось открыть файл «…»: <cause>." for a file that is gone, a folder,
// not a regular file, unreadable, over its bound (refused by its size,
// unread) or empty; "Не удалось открыть файл «…»." and on the next line
// readTable's message for what the file holds, as Unsure where readTable's
// is.
Entries openEntries(const QString& path, const QStringList& names = classNames(),
                    const QString& decimalSeparator = QStringLiteral(","));

// The file at path as Open reads it (readForOpening): the table opened, or
// one the program is unsure of, for the teacher to place. Throws Error as
// openEntries does, and Unsure for such a table that is too large to show.
std::variant<OpenedTable, TableReading>
openTable(const QString& path, const QStringList& names = classNames(),
          const QString& decimalSeparator = QStringLiteral(","));

// Writes writeTable's bytes to path through QSaveFile: the file appears
// whole or not at all, and an earlier one is replaced only then. Throws
// Error "Не удалось сохранить файл «…»: <cause>." with the cause in the
// user's words, also for a text no cell may hold, before anything is written.
void saveEntries(const Entries& entries, const QString& path,
                 const QStringList& names = classNames());

}  // namespace entries

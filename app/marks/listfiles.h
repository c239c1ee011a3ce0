#pragma once

// Pupils' lists as a teacher brings them: files of every kind the program
// reads, each told by its bytes, and the clipboard. What is read stays in
// the reading; no message holds a pupil's name.

#include "entries/pupillist.h"

#include <QString>
#include <QStringList>

class QMimeData;

namespace app {

// The largest web page read as a pupils' list: a journal page a browser
// saved, scripts and styles inline, takes a few hundred KB.
inline constexpr qint64 kMaxListPageBytes = 4 * 1024 * 1024;

// The lists in a page's tables (readHtmlPage), each table a sheet whose
// first rows are the lines above it, numbered on from them: a page's
// menus, headings and footers are tables and lines too, so a table that
// holds no list, or one that cannot be read, is passed over where another
// table of the page reads. Where none does, the first table's fault is
// thrown, or NotAList where no table looks like a list.
entries::marks::Reading readListPage(const QString& html, const QString& fileName,
                                     const QStringList& names = entries::classNames());

// The lists in the file at path: a workbook, a web page or a text table,
// told by its bytes, within the bound of its kind (workbook::kMaxFileBytes,
// kMaxListPageBytes, entries::kMaxFileBytes), refused by its size unread;
// numbers stored as numbers written with the decimal separator given.
// Throws entries::marks::NotAList where it holds no list (a class table, an
// entries file), entries::Error otherwise, each «Не удалось открыть файл
// «…».» and on the next line why ("…: файл пуст." for what cannot be read
// at all).
entries::marks::Reading readListFile(const QString& path, const QString& decimalSeparator,
                                     const QStringList& names = entries::classNames());

// The lists on the clipboard: its text as a spreadsheet copies cells, or
// else its HTML as a browser copies a journal page's table; a text of no
// list gives way to the HTML beside it. Throws as readListFile does, with
// «Не удалось вставить список учеников.» first, also saying what the
// clipboard holds when it holds nothing to read.
// Why the clipboard holds nothing a list could be read from (nothing at
// all, a file, a picture, more than a list's bound), as pastedLists says it
// after its lead; empty where it may hold one.
QString unreadableClipboard(const QMimeData* clipboard);

entries::marks::Reading pastedLists(const QMimeData* clipboard,
                                    const QStringList& names = entries::classNames());

}  // namespace app

#pragma once

#include "entries/entries.h"

class QMimeData;

namespace app {

// The class table on the clipboard, read as entries::readPastedTable reads a
// text: the clipboard's text when it holds more than blanks; else its HTML,
// the first table in it by its cells (read by Qt's own HTML reader, each
// cell's text trimmed, as a browser shows it), or the HTML's text where it
// holds no table. Throws entries::Error "Не удалось вставить таблицу." and on
// the next line why, also saying what the clipboard holds when it holds
// nothing to read: nothing at all, a picture, a file, data of another kind.
QList<entries::ClassEntry> pastedTable(const QMimeData* clipboard);

// The largest HTML a paste reads: a spreadsheet's copy of a class table,
// styles and all, takes some kilobytes.
inline constexpr qsizetype kMaxPastedHtml = 1024 * 1024;

}  // namespace app

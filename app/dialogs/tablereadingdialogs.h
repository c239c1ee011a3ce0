#pragma once

#include "entries/reading.h"

#include <QString>

#include <functional>
#include <optional>

namespace app {

// What opening a class table the program is unsure of asks the teacher: the
// window «Чтение таблицы» shows the table for its columns to be placed; a
// test answers in its place.
class TableReadingDialogs {
public:
    virtual ~TableReadingDialogs() = default;

    // The table of the file named as the teacher placed it, read; none when
    // they cancel.
    virtual std::optional<entries::OpenedTable>
    placeTable(const QString& fileName, const entries::TableReading& reading) = 0;
};

// Counts the file as a pupils' list, or throws entries::marks::NotAList when
// it holds none.
using CountList = std::function<void()>;

// The file at path as Open reads it (entries::openTable): at once where the
// program is sure of it, else as the teacher places it through the dialogs;
// none when they cancel. Throws entries::Error as openTable does.
//
// A file that is no class table the program is sure of may be a pupils'
// list: given countList, that is tried first, and where it counts the file
// (none returned) or throws anything but NotAList, the table goes no
// further. A table that opens at once is never read as a list, so the
// program's own files and the tables it knows open as they always have.
std::optional<entries::OpenedTable> openPlaced(const QString& path, const QString& decimalSeparator,
                                               TableReadingDialogs& dialogs,
                                               const CountList& countList = {});

// What the confirmation of an opened table says of its totals, after the
// file's name: "; строка 9 — итоги, они сходятся с классами"; nothing for a
// table without them.
QString totalsWords(const QList<entries::parsing::TotalRow>& totals);

}  // namespace app

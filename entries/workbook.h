#pragma once

// A workbook's sheets read from its bytes: .xlsx, .ods and legacy .xls, told
// by their bytes, never by a file's name. All or nothing, within bounds set
// by what a class table or a teacher's gradebook can hold; what is beyond
// them, damaged, encrypted or of another kind is refused with a message.

#include "sheet.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace entries::workbook {

// The bounds. A gradebook of 14 sheets, one per class, of 35 pupils and a
// few dozen mark columns is a few tens of KB as a file, a few hundred KB
// unpacked and 20,000 cells; each bound leaves ten times that or more, and
// keeps what a hostile file costs to a few tens of MB and well under a
// second.
//
// The file is read whole into memory before anything else; 4 MB takes a
// gradebook with a school's logo pictured in it.
inline constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;
// What the parts read (the sheets, the shared strings, the styles) unpack
// to, by the sizes the container declares before anything is unpacked: a
// small file that unpacks to gigabytes is refused unread.
inline constexpr qint64 kMaxUnpackedBytes = 16 * 1024 * 1024;
// Cells that hold something, over the whole book, and shared strings.
inline constexpr qsizetype kMaxCells = 200'000;
inline constexpr qsizetype kMaxStrings = 200'000;
// No class table or gradebook reaches past these: the cell at either is
// refused (an .xls sheet has 65,536 rows).
inline constexpr int kMaxRows = 65'536;
inline constexpr int kMaxColumns = 1'024;
inline constexpr int kMaxSheets = 256;

enum class Format { Xlsx, Ods, Xls };

struct Workbook {
    Format format = Format::Xlsx;
    // In the book's order. Merges (Sheet::merges) are given for .xlsx, .ods
    // and .xls alike; hidden sheets are read as the others.
    QList<Sheet> sheets;
};

// The bytes begin as a workbook's container does (a zip archive or an OLE
// compound file): they are read by read(), never as text.
bool looksLikeWorkbook(QByteArrayView bytes);

// The sheets of the workbook, each cell's text as the teacher sees it;
// numbers stored as numbers by numberText with the decimal separator given.
// Throws Error, a whole sentence or two in Russian saying why and what to
// do, for a file over kMaxFileBytes (checked again here), one beyond any
// other bound, a damaged or encrypted workbook, a container of another kind
// (a text document, a presentation, an archive), or a book with no sheet.
// The readers are a module (bookmodule.h), loaded by the first call past the
// size check; one that cannot be loaded throws ModuleError, an Error that
// names the cause.
Workbook read(QByteArrayView bytes, const QString& decimalSeparator);

// "xlsx", "ods", "xls": the format as a message names it.
QString formatName(Format format);

}  // namespace entries::workbook

#pragma once

// A class list with each pupil's mark, as an e-journal exports it or a
// teacher keeps it: read from rows of cells, whatever gave them (a text
// table, a workbook's sheets, an HTML table), into a value per class found.
// Pupils' names are personal data: they stay in that value, for the window
// that shows it, and no message of this reader holds one (a message names the
// row and the cell instead).
//
// All or nothing: readSheets returns every class or throws Error; NotAList
// when no sheet holds a list at all, so that the caller may read the table
// as a class table instead.

#include "csv.h"
#include "entries.h"
#include "marks.h"
#include "sheet.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace entries::marks {

// The most pupils one class may have. The sanitary norm puts about 25 in a
// class and the largest classes hold 40 to 45; a list longer than twice that
// is several classes on one sheet, or no class list, and would be counted as
// one wrongly.
inline constexpr int kMaxPupils = 100;

// A name is kept up to this many characters, for the window; a longer one
// (no one's name is half as long) is cut there and noted.
inline constexpr qsizetype kMaxNameLength = 200;

// The most mark columns a list may have: four quarters, two halves, three
// trimesters, the year, the exam and the final mark, or a class teacher's
// subjects, are far fewer.
inline constexpr int kMaxMarkColumns = 64;

// A text table's rows as a sheet (sheet.h), each cell that holds a text a
// Text cell, as the text layer reads it, the guard taken off. The separator
// is the one of ";", "," and tab found on the most lines. Throws Error for
// what the text layer refuses (a quote left open).
Sheet textSheet(const csv::Decoded& decoded, const QString& name = QString());

// Where a list's class was found, in the order it is looked for.
enum class ClassFrom : quint8 {
    Column,     // the class column, «Класс»
    Line,       // a line «Класс: 7Б» above the list, or «7Б» alone above its pupils
    SheetName,  // «5а», «5 А», «5А класс»
    FileName,   // «Алгебра 7Б.xlsx»
    Nowhere,    // the teacher picks it
};

struct MarkColumn {
    qsizetype cell = 0;  // from 0, in the row
    QString heading;     // as the list writes it, cut for showing (csv::shown)
    int order = -1;      // a period's periodOrder; -1 for a subject's

    bool period() const { return order >= 0; }
};

struct MarkCell {
    Mark read = Mark::Empty;
    QString text;               // as the cell shows it, cut for showing (csv::shown)
    std::optional<Mark> given;  // the teacher's, in place of read

    Mark counted() const { return given.value_or(read); }
};

struct Pupil {
    int row = 0;
    QString name;           // personal data: for the window alone; cut to kMaxNameLength
    QList<MarkCell> marks;  // by the class list's columns
    bool leftOut = false;   // by the teacher: not in the class

    bool named() const { return !name.isEmpty(); }
};

// One class of a list: a sheet's list, or the pupils of one class where a
// class column or lines «Класс: …» part a list into several.
struct ClassList {
    int classIndex = -1;  // into the class names; -1 when none was found
    ClassFrom classFrom = ClassFrom::Nowhere;
    // What the list calls the class, where that is none of the names (as
    // csv::shown shows it), with the row it stands in (0 for a sheet's or
    // file's name); empty when the class was found or not named at all.
    QString classWritten;
    int classRow = 0;
    QString sheet;       // the sheet's name; empty for a text table
    int headingRow = 0;  // where the list's heading stands
    std::optional<QString> subject;
    std::optional<QString> teacher;
    // The columns to count by, in the order they are offered: periods that
    // have marks, the last first (the one a teacher counts by default), then
    // subjects that have marks as they stand, then the columns without marks.
    QList<MarkColumn> columns;
    QList<Pupil> pupils;  // in the list's order
    // What the reader passed over or cut, for the window to say: no names.
    QStringList notes;
};

struct Reading {
    QList<ClassList> classes;  // sheet by sheet, top to bottom
    QStringList notes;         // sheets passed over
};

// No sheet holds a pupils' list: the table may be a class table.
class NotAList : public Error {
public:
    using Error::Error;
};

// The classes of the lists on the sheets, the file's name (a path will do)
// the last place a class is looked for. A sheet without a list is passed
// over, and noted where it holds anything.
//
// A list is a heading row that names the pupils' column by its words («ФИО»,
// «Ф.И.О.», «Ученик», «Обучающийся», «Фамилия, имя», «Фамилия Имя Отчество»,
// or columns «Фамилия» and «Имя» side by side) with at least one more cell,
// and the pupils' rows under it. Its mark columns are headed by a period
// («1 четверть», «I четв.», «2 ч.», «1 полугодие», «Год», «Годовая»,
// «Итоговая», «Экзамен», a number alone), or by anything else that holds
// marks (a class teacher's subjects); a heading row may stand over a second
// one that numbers the periods («Четверти» over «1 2 3 4»). Columns «№»,
// «Класс» and the like are not marks. Above the heading may stand lines
// «Класс: 7Б», «Предмет: …», «Учитель: …», in one cell or two. Below it, a
// row «Итого» or «Средний балл» is no pupil, a line with a colon is passed
// over, a class's name alone begins that class's pupils, and a new heading
// row begins a new list.
//
// A cell whose formula's result the file did not keep (SheetCell::Kind::
// Uncomputed) is a mark of its own, Mark::Unsaved, for the teacher to give.
//
// Throws NotAList where no sheet has a list, Error for a list with no mark
// column, a heading with two pupils' columns, a class of more than
// kMaxPupils, more than 14 classes in all, more than kMaxMarkColumns, a
// heading with no pupil under it, or a class cell whose formula's result
// was not saved: each message names the sheet, the row and the cell.
Reading readSheets(const QList<Sheet>& sheets, const QString& fileName,
                   const QStringList& names = classNames());

// A list in a text table's bytes, read as csv::decode and csv::Reader read a
// class table's: one sheet without a name.
Reading readText(QByteArrayView bytes, const QString& fileName,
                 const QStringList& names = classNames());

// A list in a file's bytes: a workbook (workbook::read, told by its bytes,
// numbers stored as numbers written with the decimal separator given) read
// sheet by sheet, a gradebook of a sheet per class giving a class per sheet;
// anything else a text table (readText). Throws as those do.
Reading readBytes(QByteArrayView bytes, const QString& fileName,
                  const QString& decimalSeparator = QStringLiteral(","),
                  const QStringList& names = classNames());

// The words of a list. A period's place in the school year, later periods
// higher: quarters, halves and trimesters by the time they end, the year,
// the exam and the final mark last; none for a heading that is no period.
std::optional<int> periodOrder(const QString& heading);
// A heading that names the pupils' column as a whole (not «Фамилия» or
// «Имя» alone, which may be two of its parts).
bool pupilsHeading(const QString& heading);

// How a message names a place: "Лист «7а», строка 12, ячейка 4 («2
// четверть»): ", the sheet left out for a text table, the cell (from 0) and
// its heading where given.
QString placeText(const QString& sheet, int row, qsizetype cell = -1,
                  const QString& heading = QString());

// How a list found its class, for the window to say: «из столбца «Класс»»,
// «из названия листа «5а»», …, or why the teacher must pick it.
QString classSource(const ClassList& list);

}  // namespace entries::marks

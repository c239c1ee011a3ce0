#pragma once

// Inside the workbook readers' module (bookmodule.h): the sheets collected
// within the bounds while a format's reader goes through a book, and the
// three readers.

#include "containers.h"
#include "sheet.h"
#include "workbook.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <vector>

namespace entries::workbook::detail {

// Cells as a reader meets them, in any order, each counted against the
// bounds as it comes: what is beyond them throws Error at once, so that a
// hostile book costs no more than the bounds allow.
class BookBuilder {
public:
    explicit BookBuilder(const QString& decimalSeparator) : separator_(decimalSeparator) { }

    const QString& decimalSeparator() const { return separator_; }

    // The new sheet's index.
    int addSheet(const QString& name);
    int sheetCount() const { return int(sheets_.size()); }

    // 0-based row and column. A text cell with no text holds nothing and is
    // left out; a later cell at the same place replaces an earlier one.
    void setCell(int sheet, qint64 row, qint64 column, SheetCell::Kind kind, const QString& text);
    void setNumber(int sheet, qint64 row, qint64 column, double value);
    // 0-based, inclusive.
    void addMerge(int sheet, qint64 firstRow, qint64 firstColumn, qint64 lastRow,
                  qint64 lastColumn);
    // A shared string read.
    void countString();

    QList<Sheet> finish();

private:
    struct Placed {
        int row = 0;
        int column = 0;
        qsizetype order = 0;
        SheetCell::Kind kind = SheetCell::Kind::Text;
        QString text;
    };
    struct Building {
        QString name;
        std::vector<Placed> cells;
        QList<CellRange> merges;
    };

    void place(int sheet, qint64 row, qint64 column);

    QString separator_;
    std::vector<Building> sheets_;
    qsizetype cells_ = 0;
    qsizetype strings_ = 0;
};

// A date and time as a cell shows them: "01.09.2024", "01.09.2024 08:30",
// "01.09.2024 08:30:15".
QString dateText(int year, int month, int day, int hour, int minute, int second);

// Thrown by readXls for a book encrypted with a password.
struct Encrypted { };

// A book saved with a password: its content.xml ciphered, as its manifest
// says; read as XML it would be damaged.
bool odsEncrypted(QByteArrayView bytes);

// Each throws Error beyond a bound, containers::Damaged for what does not
// read.
void readXlsx(QByteArrayView bytes, BookBuilder& book);
void readOds(QByteArrayView bytes, BookBuilder& book);
void readXls(const containers::CompoundFile& file, BookBuilder& book);

// What workbook::read gives and throws, once it has checked the size and
// that the bytes begin as a workbook's container.
Workbook readBook(QByteArrayView bytes, const QString& decimalSeparator);

}  // namespace entries::workbook::detail

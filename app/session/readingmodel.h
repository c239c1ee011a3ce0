#pragma once

#include "entries/reading.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>

#include <optional>

namespace app {

// A class table the program is unsure of, as the teacher places it: the
// table as read, a row of the model for each of its rows and a column for
// each of its columns, each column headed by its letter, its heading and
// what it is taken for, which the teacher may change; each row marked by
// what it is read as (the classes, the heading, the totals). Every change
// reads the table again: what stops it from opening, and the table as it
// opens once nothing does. Of a book with several sheets that may hold the
// class table, the teacher chooses one first.
//
// A cell gives a screen reader its row, its column and what they are read
// as ("Строка 5, класс; столбец C «Оценки 5», учащихся на 5: 6"), since a
// reader that speaks a whole row speaks no headers. Read only.
class TableReadingModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class RowKind { Label, Heading, Class, Totals, Other };

    explicit TableReadingModel(entries::TableReading reading, QObject* parent = nullptr);

    const entries::TableReading& reading() const { return reading_; }

    // The sheets to choose from, by name: none for a text table or a book
    // with one table to place.
    QStringList sheets() const;
    // The table shown, by its place among the sheets; -1 while the teacher
    // has not chosen one of several.
    int sheet() const { return sheet_; }
    void chooseSheet(int sheet);

    // What the column holds: as the program takes it, until the teacher
    // says otherwise.
    entries::ColumnUse use(int column) const;
    void setUse(int column, entries::ColumnUse use);
    // "C «Оценки 5»", or "F" for a column with no heading.
    QString columnTitle(int column) const;

    RowKind rowKind(int row) const;
    // The classes' sum where the cell is totals that differ from it.
    std::optional<std::uint64_t> classesSum(const QModelIndex& index) const;

    // What stops the table from opening, each a whole sentence; empty once
    // nothing does.
    QStringList stops() const;
    int classCount() const;
    // The table as it opens: only once nothing stops it.
    std::optional<entries::OpenedTable> opened() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // After a sheet chosen or a column's use changed: the stops, the marks
    // and the headings read anew.
    void readingChanged();

private:
    const entries::TableReading::Table* table() const;
    bool holds(const QModelIndex& index) const;
    // The table read with the columns as placed, its rows marked.
    void reread();
    QString rowWords(int row) const;
    QString columnWords(int column) const;

    entries::TableReading reading_;
    int sheet_ = -1;
    QList<entries::ColumnUse> uses_;
    entries::parsing::Outcome placed_;
    QHash<int, RowKind> kinds_;                  // by row number
    QHash<quint64, std::uint64_t> disagreeing_;  // by row number and column
};

}  // namespace app

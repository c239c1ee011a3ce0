#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <memory>

class QScrollArea;

namespace app {

// What a table that something else draws holds, asked afresh every time.
class TableSource {
public:
    virtual ~TableSource() = default;

    // Said on entering the table, and read first when all is read.
    virtual QString name() const = 0;
    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual QString rowHeader(int row) const = 0;
    virtual QString columnHeader(int column) const = 0;
    // A cell's words, whole: a reader that speaks a cell, or a row of them,
    // without its headers still says what it is.
    virtual QString cell(int row, int column) const = 0;
    // Where the cell stands in the scrolled content, and what to bring into
    // view with it.
    virtual QRect place(int row, int column) const = 0;
    virtual QRect surroundings(int row, int column) const = 0;
};

// Makes a scroll area that has the keyboard a table to a screen reader, over
// content it does not draw: the area's accessible interface becomes a table
// of the source's cells, and a current cell, which nothing on screen marks,
// takes the reader's focus.
//
//   Up, Down, Left, Right   the neighbouring cell, scrolled into view
//   the user's scrolling    a current cell that left the view is replaced by
//                           the first cell in view
//
// A reader speaks the current cell when the area gets the focus. All of the
// table, its name and then every cell a row at a time, is each cell's text,
// with the caret at the cell (at the name for the first cell), so that a
// reader's "read all" reads on from there to the end.
class AccessibleTable : public QObject {
    Q_OBJECT
public:
    AccessibleTable(QScrollArea* area, std::unique_ptr<TableSource> source);
    ~AccessibleTable() override;

    QScrollArea* area() const { return area_; }
    const TableSource& source() const { return *source_; }
    int currentRow() const { return row_; }
    int currentColumn() const { return column_; }

    // The current cell moves, comes into view and, while the area has the
    // focus, takes the reader's focus.
    void setCurrent(int row, int column);

    // What the table holds has changed: once the running handler is done,
    // the reader is told, and the current cell is the first again.
    void contentChanged();

    // The whole text a reader reads on from the first cell, one line each
    // for the name and every cell.
    QString allText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tellChanged();
    void focusCurrent();
    void bringIntoView(int row, int column);
    void keepCurrentInView();
    QRect visibleContent() const;

    QScrollArea* area_;
    std::unique_ptr<TableSource> source_;
    int row_ = 0;
    int column_ = 0;
    bool changePending_ = false;
};

}  // namespace app

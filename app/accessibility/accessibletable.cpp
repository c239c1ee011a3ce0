/*
 * Gives a scroll area a table interface for screen readers, over cells that a TableSource
 * describes. Qt's factory call finds the AccessibleTable among the area's children and gets a
 * TableInterface, which makes headers and cells on demand and keeps them by child index. Arrow
 * keys and the user's scrolling move the row and column held in AccessibleTable, which then sends
 * a focus event naming the cell's child index. Parts hold only a position and read the source at
 * each call, so a change in the source has to be followed by contentChanged(), which drops them.
 */
#include "accessibletable.h"

#include "app/kit/scrollarea.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace app {

namespace {

// The table's children, as Qt lays out its own tables: the column headers,
// then row by row a row header and the row's cells.
enum class PartKind { ColumnHeader, RowHeader, Cell };

// A table without rows counts as having no columns, and rowsOf() does the same the other way
// round. A source with 3 columns and 0 rows gives 0 and 0, so there are no headers without cells,
// and testing one of the two is enough to find the table empty.
int columnsOf(const TableSource& source)
{
    return source.rowCount() > 0 ? source.columnCount() : 0;
}
int rowsOf(const TableSource& source) { return source.columnCount() > 0 ? source.rowCount() : 0; }

// The one place that fixes the child order; TableInterface::child() is its inverse and has to
// change with it. With 3 columns and 2 rows the column headers are 0 to 2, row 0 has its header at
// 3 and cells at 4 to 6, and row 1 its header at 7 and cells at 8 to 10. Row and column are not
// checked here.
int partIndex(const TableSource& source, PartKind kind, int row, int column)
{
    const int columns = columnsOf(source);
    switch (kind) {
    case PartKind::ColumnHeader:
        return column;
    case PartKind::RowHeader:
        return columns + row * (columns + 1);
    case PartKind::Cell:
        return columns + row * (columns + 1) + 1 + column;
    }
    return -1;
}

// The name, then the cells a row at a time; where each line starts.
struct ReadingText {
    QString text;
    QList<int> starts;  // line 0 is the name, line 1 + row * columns + column a cell
};

ReadingText readingText(const TableSource& source)
{
    ReadingText reading;
    const auto add = [&reading](const QString& line) {
        if (!reading.starts.isEmpty())
            reading.text += u'\n';
        reading.starts << static_cast<int>(reading.text.size());
        // A line break inside a cell would split its line in two.
        reading.text += QString(line).replace(u'\n', u' ');
    };
    add(source.name());
    for (int row = 0; row < rowsOf(source); ++row)
        for (int column = 0; column < columnsOf(source); ++column)
            add(source.cell(row, column));
    return reading;
}

int readingLine(const TableSource& source, int row, int column)
{
    return 1 + row * columnsOf(source) + column;
}

class TableInterface;

// A header or a cell: no object of its own, registered with Qt while the
// table keeps it, and valid while the table still has its row and column.
class Part : public QAccessibleInterface {
public:
    Part(AccessibleTable* table, PartKind kind, int row, int column)
        : table_(table), kind_(kind), row_(row), column_(column)
    {
    }

    PartKind kind() const { return kind_; }
    int row() const { return row_; }
    int column() const { return column_; }
    const AccessibleTable* owner() const { return table_; }

    // Worked out afresh from the source, so a part made earlier turns invalid by itself when the
    // table shrinks or is deleted. A header is checked only in its own direction; the other
    // coordinate is a mere 0.
    bool isValid() const override
    {
        if (!table_)
            return false;
        const TableSource& source = table_->source();
        const bool rowFits = row_ >= 0 && row_ < rowsOf(source);
        const bool columnFits = column_ >= 0 && column_ < columnsOf(source);
        switch (kind_) {
        case PartKind::ColumnHeader:
            return columnFits;
        case PartKind::RowHeader:
            return rowFits;
        case PartKind::Cell:
            return rowFits && columnFits;
        }
        return false;
    }
    // With no object to be found by, a part is reached through the id it gets on registration, and
    // TableInterface::indexOfChild() can tell it from a scroll bar container.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return table_ ? table_->area()->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return table_ ? QAccessible::queryAccessibleInterface(table_->area()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override { }
    QAccessible::Role role() const override
    {
        switch (kind_) {
        case PartKind::ColumnHeader:
            return QAccessible::ColumnHeader;
        case PartKind::RowHeader:
            return QAccessible::RowHeader;
        case PartKind::Cell:
            return QAccessible::Cell;
        }
        return QAccessible::NoRole;
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !isValid())
            return {};
        const TableSource& source = table_->source();
        switch (kind_) {
        case PartKind::ColumnHeader:
            return source.columnHeader(column_);
        case PartKind::RowHeader:
            return source.rowHeader(row_);
        case PartKind::Cell:
            return source.cell(row_, column_);
        }
        return {};
    }
    // Headers stand for the labels that head the drawn blocks; they have no
    // place of their own.
    QRect rect() const override { return {}; }
    QAccessible::State state() const override { return {}; }

protected:
    // Turns null when the table is deleted, which can happen while a part is still registered;
    // hence the null tests before its use.
    QPointer<AccessibleTable> table_;

private:
    PartKind kind_;
    int row_;
    int column_;
};

class Cell;

// A cell's words as a child of its own: a reader that finds a cell holding
// a text speaks the cell's one child with words rather than the whole text.
// It has no place on screen, so a review of the screen does not meet it twice.
class CellWords : public QAccessibleInterface {
public:
    explicit CellWords(const Part* cell) : cell_(cell) { }

    bool isValid() const override { return cell_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return cell_->window(); }
    QAccessibleInterface* parent() const override { return const_cast<Part*>(cell_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override { return cell_->text(kind); }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }

private:
    const Part* cell_;  // the owner, which outlives it
};

class Cell : public Part, public QAccessibleTableCellInterface, public QAccessibleTextInterface {
public:
    Cell(AccessibleTable* table, int row, int column) : Part(table, PartKind::Cell, row, column)
    {
        // Qt's registry owns the words from here on, and the cell keeps only their id. CellWords
        // holds a plain pointer back to this cell, so the two must go together.
        words_ = QAccessible::registerAccessibleInterface(new CellWords(this));
    }
    ~Cell() override { QAccessible::deleteAccessibleInterface(words_); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The result travels as a bare void pointer, and each base sits at its own address within
        // the cell. The cast has to name the exact interface asked for, or the caller would use
        // the wrong base.
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::accessibleInterface(words_) : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child == QAccessible::accessibleInterface(words_) ? 0 : -1;
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QWidget* content = table_->area()->widget();
        const QRect place = table_->source().place(row(), column());
        // The source gives places in the content's coordinates. The content widget moves as the
        // area scrolls, so mapping through it gives the present place on screen. The place is not
        // cut to the viewport: a cell scrolled out of view still has a full rectangle.
        return {content->mapToGlobal(place.topLeft()), place.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.focused = isValid() && table_->currentRow() == row() &&
            table_->currentColumn() == column() && table_->area()->hasFocus();
        return state;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        return {header(PartKind::ColumnHeader)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override
    {
        return {header(PartKind::RowHeader)};
    }
    int columnIndex() const override { return column(); }
    int rowIndex() const override { return row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // QAccessibleTextInterface: the whole table, read only, the caret at
    // this cell's line.
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override
    {
        if (!isValid())
            return 0;
        const TableSource& source = table_->source();
        const int line = readingLine(source, row(), column());
        // The first cell reports 0, the start of the name, so that reading on from it includes the
        // name. Other cells report their own line: with the starts 0, 3 and 5, the second cell
        // gives 5.
        return line == 1 ? 0 : readingText(source).starts.value(line);
    }
    void setCursorPosition(int) override { }
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = allText();
        // The start is clamped first because it is the lower bound for the end, and a clamp needs
        // its bounds in order. In a text of 10 characters, 12 to 3 becomes 10 to 10 and gives an
        // empty string. A negative end means the end of the text.
        startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        endOffset = endOffset < 0
            ? static_cast<int>(all.size())
            : std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(allText().size()); }
    // Only the cell's own line stands on screen, where the cell does.
    QRect characterRect(int offset) const override
    {
        if (!isValid())
            return {};
        const TableSource& source = table_->source();
        const ReadingText reading = readingText(source);
        const int line = readingLine(source, row(), column());
        const int start = reading.starts.value(line);
        // Leaves out the line break before the next line; the last line has none and ends with the
        // text. With the starts 0, 3 and 5, the first cell covers offset 3 only, and offset 4, the
        // break, has no place. An empty cell has start equal to end, so no offset matches it.
        const int end = line + 1 < reading.starts.size() ? reading.starts.value(line + 1) - 1
                                                         : static_cast<int>(reading.text.size());
        return offset >= start && offset < end ? rect() : QRect();
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        if (!isValid() || !rect().contains(point))
            return -1;
        const TableSource& source = table_->source();
        // The line's true start, for the first cell too, unlike cursorPosition(), which puts that
        // one at the name.
        return readingText(source).starts.value(readingLine(source, row(), column()));
    }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        // An empty string over the whole range tells the reader that the text is one run without
        // formatting.
        return {};
    }

    using Part::text;

private:
    // Puts the whole text together again at each call, so an offset holds only until the source
    // changes.
    QString allText() const { return isValid() ? table_->allText() : QString(); }
    QAccessibleInterface* header(PartKind kind) const;

    QAccessible::Id words_ = 0;
};

// The scroll area's interface: a table whose parts are made when asked for
// and kept until what the table holds changes, followed by the area's scroll
// bars while they show, in their containers as Qt gives a scroll area's: a
// tool can then read and set how far the report is scrolled.
class TableInterface : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    TableInterface(QScrollArea* area, AccessibleTable* table)
        : QAccessibleWidget(area, QAccessible::Table), table_(table)
    {
    }
    // The parts are registered under ids of their own and would not go with this interface by
    // themselves.
    ~TableInterface() override { dropParts(); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Made again when next asked for: a reader that kept a part's name or
    // state drops it with the part.
    void dropParts()
    {
        // The ids are copied and the map emptied before the first deletion, so that parts_ holds
        // no id of a part already deleted. Deleting a cell also deletes its words.
        const auto ids = parts_.values();
        parts_.clear();
        for (const QAccessible::Id id : ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    // Finds the part by its child index, or makes and registers it, so that a reader asking again
    // gets the same interface. The index depends on the number of columns, which is why the kept
    // parts have to be dropped when the table's shape changes.
    QAccessibleInterface* part(PartKind kind, int row, int column) const
    {
        if (!table_)
            return nullptr;
        const int index = partIndex(table_->source(), kind, row, column);
        const auto found = parts_.constFind(index);
        if (found != parts_.constEnd())
            return QAccessible::accessibleInterface(*found);
        Part* made = kind == PartKind::Cell ? new Cell(table_, row, column)
                                            : new Part(table_, kind, row, column);
        // Checked before registration, while a plain delete is still enough. Once registered, the
        // part belongs to Qt's registry and has to be deleted by its id.
        if (!made->isValid()) {
            delete made;
            return nullptr;
        }
        parts_.insert(index, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && table_)
            return table_->source().name();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override
    {
        if (!table_)
            return 0;
        return partCount() + static_cast<int>(scrollBars().size());
    }

    QAccessibleInterface* child(int index) const override
    {
        if (!table_ || index < 0 || index >= childCount())
            return nullptr;
        // Bars come after the parts: with 11 parts and one bar showing, child 11 is that bar.
        if (index >= partCount())
            return QAccessible::queryAccessibleInterface(scrollBars().at(index - partCount()));
        const int columns = columnsOf(table_->source());
        if (index < columns)
            return part(PartKind::ColumnHeader, 0, index);
        // Undoes partIndex(). With 3 columns, index 9 gives row (9 - 3) / 4 = 1 and a remainder of
        // 2; remainder 0 would be the row header, so this is the cell in column 1.
        const int row = (index - columns) / (columns + 1);
        const int within = (index - columns) % (columns + 1);
        return within == 0 ? part(PartKind::RowHeader, row, 0)
                           : part(PartKind::Cell, row, within - 1);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!table_ || !child)
            return -1;
        // A part's object() is null and matches no container, so parts fall through to the cast
        // below. What is neither a bar nor a part of this very table, such as a cell's words, gets
        // -1.
        if (const int bar = static_cast<int>(scrollBars().indexOf(child->object())); bar >= 0)
            return partCount() + bar;
        const auto* found = dynamic_cast<const Part*>(child);
        if (!found || !table_ || found->owner() != table_ || !found->isValid())
            return -1;
        return partIndex(table_->source(), found->kind(), found->row(), found->column());
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Bars are tried first because a cell's rectangle is not cut to the viewport and may reach
        // under them. Headers have an empty rectangle and cannot be hit, so only cells are
        // searched below, each made if it is not kept yet.
        for (QObject* bar : scrollBars())
            if (QAccessibleInterface* found = QAccessible::queryAccessibleInterface(bar);
                found && found->rect().contains(x, y))
                return found;
        for (int row = 0; row < rowCount(); ++row)
            for (int column = 0; column < columnCount(); ++column)
                if (QAccessibleInterface* cell = cellAt(row, column);
                    cell && cell->rect().contains(x, y))
                    return cell;
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        if (!table_ || !widget()->hasFocus())
            return nullptr;
        return cellAt(table_->currentRow(), table_->currentColumn());
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        return part(PartKind::Cell, row, column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        return table_ ? table_->source().columnHeader(column) : QString();
    }
    QString rowDescription(int row) const override
    {
        return table_ ? table_->source().rowHeader(row) : QString();
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return table_ ? columnsOf(table_->source()) : 0; }
    int rowCount() const override { return table_ ? rowsOf(table_->source()) : 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Running this after tellChanged() has dropped the parts does no harm: the map is simply
    // empty.
    void modelChange(QAccessibleTableModelChangeEvent*) override { dropParts(); }

private:
    int partCount() const
    {
        const TableSource& source = table_->source();
        // 3 columns and 2 rows make 3 + 2 * 4 = 11 parts, and an empty table makes 0. The table
        // must still exist here; the callers test that first.
        return columnsOf(source) + rowsOf(source) * (columnsOf(source) + 1);
    }

    // The containers the area keeps its shown scroll bars in.
    QList<QObject*> scrollBars() const
    {
        // The order here is the order of the last children. A vertical bar showing alone is the
        // first of them, but the second once the horizontal one shows too, so a bar's index is not
        // fixed.
        QList<QObject*> shown;
        const QScrollArea* area = table_->area();
        for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
            if (bar->isVisible())
                shown << bar->parentWidget();
        return shown;
    }

    QPointer<AccessibleTable> table_;
    mutable QHash<int, QAccessible::Id> parts_;  // by child index
};

QAccessibleInterface* Cell::header(PartKind kind) const
{
    auto* table = dynamic_cast<TableInterface*>(parent());
    if (!table)
        return nullptr;
    // The unused coordinate is 0, as in TableInterface::child(), so both ways lead to the same
    // kept header.
    return table->part(kind, kind == PartKind::RowHeader ? row() : 0,
                       kind == PartKind::ColumnHeader ? column() : 0);
}

AccessibleTable* tableOf(QObject* object)
{
    return dynamic_cast<AccessibleTable*>(
        object->findChild<QObject*>(QStringLiteral("AccessibleTable"), Qt::FindDirectChildrenOnly));
}

// Null for an object that is no scroll area, or an area without a table, leaves the choice of
// interface to Qt's other factories.
QAccessibleInterface* tableInterfaceFactory(const QString&, QObject* object)
{
    auto* area = qobject_cast<QScrollArea*>(object);
    AccessibleTable* table = area ? tableOf(area) : nullptr;
    return table ? new TableInterface(area, table) : nullptr;
}

TableInterface* tableInterfaceOf(QWidget* area)
{
    return dynamic_cast<TableInterface*>(QAccessible::queryAccessibleInterface(area));
}

}  // namespace

AccessibleTable::AccessibleTable(QScrollArea* area, std::unique_ptr<TableSource> source)
    : QObject(area), area_(area), source_(std::move(source))
{
    // Has to come before the query below: the factory finds this table by that name among the
    // area's direct children.
    setObjectName(QStringLiteral("AccessibleTable"));
    // Installed once for the whole program, with the first table; later tables share the factory.
    static const bool installed = (QAccessible::installFactory(tableInterfaceFactory), true);
    Q_UNUSED(installed);
    // An interface Qt made for the area before now is Qt's own: it goes.
    if (QAccessibleInterface* before = QAccessible::queryAccessibleInterface(area);
        before && !dynamic_cast<TableInterface*>(before))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
    area->installEventFilter(this);
    // Scrolled by the user (keys, wheel, bars), not by a resize or by this
    // table: checked once the scroll bar has moved.
    for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
        connect(bar, &QScrollBar::actionTriggered, this, &AccessibleTable::keepCurrentInView,
                Qt::QueuedConnection);
}

// The area's interface, which Qt deletes with the area, drops the parts.
AccessibleTable::~AccessibleTable() = default;

void AccessibleTable::setCurrent(int row, int column)
{
    if (row < 0 || row >= rowsOf(*source_) || column < 0 || column >= columnsOf(*source_))
        return;
    // Stored first because focusCurrent() reads them. The scrolling comes before the focus event,
    // so a reader that asks for the cell's place on hearing of it gets the one after the scroll.
    row_ = row;
    column_ = column;
    bringIntoView(row, column);
    focusCurrent();
}

void AccessibleTable::contentChanged()
{
    // Several changes in one handler lead to a single tellChanged(), which runs from the event
    // loop and reads the source as it is by then.
    if (changePending_)
        return;
    changePending_ = true;
    QMetaObject::invokeMethod(this, &AccessibleTable::tellChanged, Qt::QueuedConnection);
}

QString AccessibleTable::allText() const { return readingText(*source_).text; }

void AccessibleTable::tellChanged()
{
    // Cleared before anything is told, so that a change arriving during the events below queues
    // another round.
    changePending_ = false;
    // The first cell again, where it stands: the view is left as it is.
    row_ = 0;
    column_ = 0;
    // Dropped before the events go out: a reader that answers them with questions must get parts
    // made from the new content.
    if (TableInterface* face = tableInterfaceOf(area_))
        face->dropParts();
    QAccessibleTableModelChangeEvent reset(area_, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
    QAccessibleEvent renamed(area_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    focusCurrent();
}

void AccessibleTable::focusCurrent()
{
    // The source may have shrunk since the cell was set. In an empty table even row 0 fails the
    // test, so no focus is reported on a cell that does not exist.
    if (!area_->hasFocus() || row_ >= rowsOf(*source_) || column_ >= columnsOf(*source_))
        return;
    QAccessibleEvent focus(area_, QAccessible::Focus);
    // The event is sent for the area and points to the cell by child index, so this number has to
    // agree with TableInterface::child(). In a table of 3 columns the first cell is child 4.
    focus.setChild(partIndex(*source_, PartKind::Cell, row_, column_));
    QAccessible::updateAccessibility(&focus);
}

void AccessibleTable::bringIntoView(int row, int column)
{
    const QWidget* view = area_->viewport();
    // The cell's surroundings, then the cell if they do not fit.
    for (const QRect& place : {source_->surroundings(row, column), source_->place(row, column)}) {
        scrollToShow(area_->horizontalScrollBar(), place.x(), place.width(), view->width());
        scrollToShow(area_->verticalScrollBar(), place.y(), place.height(), view->height());
    }
}

QRect AccessibleTable::visibleContent() const
{
    const QWidget* content = area_->widget();
    const QWidget* view = area_->viewport();
    // The viewport's corner in the content's coordinates, the same ones TableSource::place() uses.
    // Scrolled down by 120 with a viewport of 400 by 300, this is the rectangle at 0, 120 of that
    // size.
    return {content->mapFrom(view, QPoint(0, 0)), view->size()};
}

void AccessibleTable::keepCurrentInView()
{
    if (rowsOf(*source_) == 0)
        return;
    const QRect visible = visibleContent();
    if (row_ < rowsOf(*source_) && column_ < columnsOf(*source_) &&
        visible.intersects(source_->place(row_, column_)))
        return;
    // The first cell in view, a row at a time; or the first in part.
    for (const bool whole : {true, false})
        for (int row = 0; row < rowsOf(*source_); ++row)
            for (int column = 0; column < columnsOf(*source_); ++column) {
                const QRect place = source_->place(row, column);
                // Take one column of cells 40 high, with the view starting at 100 and 200 high.
                // Row 2, from 80 to 119, is cut off, so the first pass picks row 3 at 120. The
                // second pass counts only when no cell fits whole, as with cells taller than the
                // view. If no cell is in view at all, the current one stays.
                if (whole ? visible.contains(place) : visible.intersects(place)) {
                    // Set directly rather than through setCurrent(), whose bringIntoView() could
                    // move the view the user has just scrolled.
                    row_ = row;
                    column_ = column;
                    focusCurrent();
                    return;
                }
            }
}

bool AccessibleTable::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != area_)
        return false;
    if (event->type() == QEvent::FocusIn) {
        // After Qt has told the reader that the area itself took the focus.
        QMetaObject::invokeMethod(this, &AccessibleTable::focusCurrent, Qt::QueuedConnection);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Arrows on the keypad carry the keypad modifier and count as plain ones. With Shift, Ctrl or
    // Alt the key goes on to the area.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const int pressed = key->key();
    if (pressed != Qt::Key_Up && pressed != Qt::Key_Down && pressed != Qt::Key_Left &&
        pressed != Qt::Key_Right)
        return false;
    // The comparisons count as 0 or 1, so Down gives row_ + 1 and Left gives column_ - 1, and one
    // key changes one coordinate. There is no wrapping: Right in the last column is an edge, not a
    // step to the next row.
    const int row = row_ + (pressed == Qt::Key_Down) - (pressed == Qt::Key_Up);
    const int column = column_ + (pressed == Qt::Key_Right) - (pressed == Qt::Key_Left);
    if (row >= 0 && row < rowsOf(*source_) && column >= 0 && column < columnsOf(*source_)) {
        setCurrent(row, column);
    } else if (row_ < rowsOf(*source_) && column_ < columnsOf(*source_)) {
        // At the edge: back into view, with nothing new to say.
        bringIntoView(row_, column_);
    }
    // Plain arrows stop here even at an edge or in an empty table; otherwise the area would scroll
    // by itself as well.
    return true;
}

}  // namespace app

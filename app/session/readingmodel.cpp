/*
 * Each choice of a sheet or a column's use goes through reread(), which places the table with the
 * current uses and rebuilds the row marks and the disagreeing totals from the result. The cells,
 * headers, stops and opened table are then answered from that stored outcome, so nothing is placed
 * again while a view paints. Marks are keyed by the row's own number in the table read, not by its
 * model row, and lookups convert first. With no sheet chosen, table() is null and the model has no
 * rows or columns.
 */
#include "readingmodel.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include <utility>

namespace app {

namespace {

using entries::ColumnUse;

// The row takes the high 32 bits and the column the low ones: row 5, column 2 gives 5 * 2^32 + 2 =
// 21474836482. Going through quint32 keeps a negative column from spreading its sign into the
// row's half.
quint64 cellKey(int row, int column) { return (quint64(quint32(row)) << 32) | quint32(column); }

QString lowerFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

// A cell's text on one line: a table shows it so.
QString oneLine(QString text)
{
    // The pair goes first, so that a Windows line end becomes one space and not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\n', u' ').replace(u'\r', u' ');
    return text;
}

// Tints over the view's own base colour, so that they read on a dark
// theme too.
QBrush tint(int red, int green, int blue) { return QBrush(QColor(red, green, blue, 70)); }

}  // namespace

TableReadingModel::TableReadingModel(entries::TableReading reading, QObject* parent)
    : QAbstractTableModel(parent), reading_(std::move(reading))
{
    // With several tables sheet_ stays -1, and the model is empty until chooseSheet().
    if (reading_.tables.size() == 1)
        sheet_ = 0;
    reread();
}

// Names come in the order of the tables, so a name's place in this list is the number
// chooseSheet() takes.
QStringList TableReadingModel::sheets() const
{
    QStringList names;
    if (reading_.tables.size() > 1) {
        for (const entries::TableReading::Table& table : reading_.tables)
            names << table.sheet;
    }
    return names;
}

const entries::TableReading::Table* TableReadingModel::table() const
{
    return sheet_ >= 0 && sheet_ < reading_.tables.size() ? &reading_.tables[sheet_] : nullptr;
}

void TableReadingModel::chooseSheet(int sheet)
{
    // Choosing the sheet already shown changes nothing, so the uses set on it are kept.
    if (sheet == sheet_ || sheet < 0 || sheet >= reading_.tables.size())
        return;
    // Another sheet may have other row and column counts, which a view learns of through a reset.
    beginResetModel();
    sheet_ = sheet;
    // Empty uses make reread() start from the new sheet's guess; otherwise the old sheet's choices
    // would fall on its columns.
    uses_.clear();
    reread();
    endResetModel();
    emit readingChanged();
}

ColumnUse TableReadingModel::use(int column) const { return uses_.value(column, ColumnUse::None); }

void TableReadingModel::setUse(int column, ColumnUse use)
{
    // Past this check uses_ has an entry for the column, since reread() sized it to the table's
    // width.
    if (column < 0 || column >= columnCount() || uses_[column] == use)
        return;
    uses_[column] = use;
    reread();
    // One column's use can change the mark of any row, so both headers and all the cells are
    // announced. The counts of rows and columns do not depend on the uses, so no reset is needed.
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit readingChanged();
}

void TableReadingModel::reread()
{
    kinds_.clear();
    disagreeing_.clear();
    const entries::TableReading::Table* shown = table();
    if (!shown) {
        // Clears the outcome, so that classCount() gives 0 while no table is shown.
        placed_ = {};
        return;
    }
    // Empty means nothing is set for this sheet yet. Later calls keep what setUse() wrote.
    if (uses_.isEmpty()) {
        uses_ = shown->guess.uses;
        // A guess shorter than the table is filled up with None, one use for each column.
        uses_.resize(shown->width, ColumnUse::None);
    }
    placed_ = entries::place(*shown, uses_);
    const auto mark = [this](const QList<int>& rows, RowKind kind) {
        for (const int row : rows)
            kinds_.insert(row, kind);
    };
    // insert() replaces an earlier mark, so the order decides: a row listed both as a class and as
    // totals ends as Totals.
    mark(placed_.labelRows, RowKind::Label);
    mark(placed_.headingRows, RowKind::Heading);
    mark(placed_.classRows, RowKind::Class);
    for (const entries::parsing::TotalRow& total : placed_.totals)
        kinds_.insert(total.row, RowKind::Totals);
    // The row is marked as totals here too, whether or not placed_.totals lists it, and the
    // classes' sum is kept for the cell.
    for (const entries::parsing::Disagreement& cell : placed_.disagreeing) {
        kinds_.insert(cell.row, RowKind::Totals);
        disagreeing_.insert(cellKey(cell.row, cell.column), cell.classes);
    }
}

QString TableReadingModel::columnTitle(int column) const
{
    const QString letter = entries::columnName(column + 1);
    const entries::TableReading::Table* shown = table();
    const QString heading = shown ? shown->guess.headings.value(column).trimmed() : QString();
    // Both texts go into one arg() call, so a "%1" inside a heading is left as it is.
    return heading.isEmpty() ? letter
                             : QStringLiteral("%1 «%2»").arg(letter, entries::csv::shown(heading));
}

TableReadingModel::RowKind TableReadingModel::rowKind(int row) const
{
    const entries::TableReading::Table* shown = table();
    if (!shown || row < 0 || row >= shown->rows.size())
        return RowKind::Other;
    return kinds_.value(shown->rows[row].number, RowKind::Other);
}

// Only disagreeing cells have an entry, so no value means there is no difference to show.
std::optional<std::uint64_t> TableReadingModel::classesSum(const QModelIndex& index) const
{
    if (!holds(index))
        return std::nullopt;
    const auto found =
        disagreeing_.constFind(cellKey(table()->rows[index.row()].number, index.column()));
    return found == disagreeing_.cend() ? std::nullopt : std::optional(*found);
}

QStringList TableReadingModel::stops() const
{
    // Without a sheet the choice itself is the stop. It also keeps opened() from giving out the
    // empty outcome as a table.
    if (!table()) {
        QStringList names;
        for (const QString& sheet : sheets())
            names << u'«' + entries::csv::shown(sheet) + u'»';
        return {QStringLiteral("Таблица классов есть на нескольких листах: %1. Выберите лист, "
                               "с которого открыть таблицу.")
                    .arg(names.join(QStringLiteral(", ")))};
    }
    return placed_.stops;
}

// Counts the classes as placed now, even while something still stops the table from opening.
int TableReadingModel::classCount() const { return int(placed_.entries.classes.size()); }

std::optional<entries::OpenedTable> TableReadingModel::opened() const
{
    if (!stops().isEmpty())
        return std::nullopt;
    return entries::OpenedTable {placed_.entries, placed_.totals};
}

int TableReadingModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() || !table() ? 0 : int(table()->rows.size());
}

int TableReadingModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !table() ? 0 : int(table()->width);
}

// Once this is true, table() is not null and the row is in range, so callers use both without
// further checks.
bool TableReadingModel::holds(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this && !index.parent().isValid() &&
        index.row() < rowCount() && index.column() < columnCount();
}

// The row must be one of the table's; callers check it first.
QString TableReadingModel::rowWords(int row) const
{
    const int number = table()->rows[row].number;
    switch (rowKind(row)) {
    case RowKind::Label:
        return QStringLiteral("строка %1, предмет или учитель").arg(number);
    case RowKind::Heading:
        return QStringLiteral("строка %1, заголовок").arg(number);
    case RowKind::Class:
        return QStringLiteral("строка %1, класс").arg(number);
    case RowKind::Totals:
        return QStringLiteral("строка %1, итоги").arg(number);
    case RowKind::Other:
        break;
    }
    return QStringLiteral("строка %1, не читается").arg(number);
}

QString TableReadingModel::columnWords(int column) const
{
    const ColumnUse taken = use(column);
    return QStringLiteral("столбец %1, %2")
        .arg(columnTitle(column),
             taken == ColumnUse::None ? QStringLiteral("не используется")
                                      : lowerFirst(entries::useName(taken)));
}

QVariant TableReadingModel::data(const QModelIndex& index, int role) const
{
    if (!holds(index))
        return {};
    const entries::csv::Row& row = table()->rows[index.row()];
    // A row with fewer cells than the table's width reads as empty text in the rest.
    const QString text = row.cells.value(index.column());
    const std::optional<std::uint64_t> sum = classesSum(index);
    switch (role) {
    case Qt::DisplayRole:
        return oneLine(text);
    case Qt::AccessibleTextRole: {
        QString words = rowWords(index.row()) + QStringLiteral("; ") + columnWords(index.column()) +
            QStringLiteral(": ") +
            (text.trimmed().isEmpty() ? QStringLiteral("пусто") : oneLine(text));
        if (sum)
            words += QStringLiteral(", а у классов вместе %1").arg(*sum);
        words[0] = words[0].toUpper();
        return words;
    }
    case Qt::ToolTipRole:
        if (sum)
            return QStringLiteral("У классов вместе %1").arg(*sum);
        // The tooltip keeps the line breaks that the cell's display flattens; a blank cell has
        // none.
        return text.trimmed().isEmpty() ? QVariant() : QVariant(text);
    case Qt::BackgroundRole:
        // Tested before the row's kind: a disagreeing cell lies in a totals row and would
        // otherwise get the totals' blue instead of red.
        if (sum)
            return tint(229, 57, 53);
        switch (rowKind(index.row())) {
        case RowKind::Class:
            return tint(67, 160, 71);
        case RowKind::Totals:
            return tint(30, 136, 229);
        default:
            return {};
        }
    case Qt::FontRole:
        if (rowKind(index.row()) == RowKind::Heading || sum) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    default:
        return {};
    }
}

QVariant TableReadingModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= rowCount())
            return {};
        const int number = table()->rows[section].number;
        // Indexed by RowKind's value, so the order must follow the enum: Class is 2 and gives
        // «класс». A row numbered 5 is then headed «5 — класс», and one of kind Other by its
        // number alone.
        const char16_t* kinds[] = {u"предмет, учитель", u"заголовок", u"класс", u"итоги", u""};
        const QString kind = QString::fromUtf16(kinds[int(rowKind(section))]);
        if (role == Qt::DisplayRole)
            return kind.isEmpty() ? QString::number(number)
                                  : QStringLiteral("%1 — %2").arg(number).arg(kind);
        if (role == Qt::AccessibleTextRole)
            return rowWords(section);
        return {};
    }
    if (section < 0 || section >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return columnTitle(section) + u'\n' + entries::useName(use(section));
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole: {
        QString words = columnWords(section);
        words[0] = words[0].toUpper();
        return words;
    }
    default:
        return {};
    }
}

Qt::ItemFlags TableReadingModel::flags(const QModelIndex& index) const
{
    if (!holds(index))
        return Qt::NoItemFlags;
    // No editable flag: the table's text stays as read, and only the columns' uses change.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

}  // namespace app

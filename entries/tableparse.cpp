#include "tableparse.h"

#include "csv.h"
#include "table.h"
#include "words.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace entries::parsing {

namespace {

using report::Count;
using report::CountDescription;
using report::kCountTable;

// The class, then a column for each count: the order of ColumnUse.
enum Column { ClassColumn = 0 };
constexpr int kColumns = 1 + int(report::kCountsPerClass);
constexpr int columnOf(Count count) { return 1 + int(count); }
constexpr Count countAt(int column) { return report::kCounts[column - 1]; }

// A row without headings: the class and the counts a slot has fields for.
constexpr int kUnheadedCells = 1 + int(report::kTypedCounts.size());
constexpr int kLabelRowCells = 2;

[[noreturn]] void fail(const QString& message) { throw Error(message.toStdString()); }

QString rowAt(int row) { return QStringLiteral("Строка %1: ").arg(row); }

QString cellAt(int row, qsizetype cell)
{
    return QStringLiteral("Строка %1, ячейка %2: ").arg(row).arg(cell + 1);
}

QString columnHeading(int column) { return useName(ColumnUse(column)); }

// A column as the window names it: its letter and its heading.
QString columnNamed(qsizetype column, const QString& heading)
{
    const QString letter = columnName(int(column) + 1);
    return heading.trimmed().isEmpty()
        ? QStringLiteral("Столбец %1").arg(letter)
        : QStringLiteral("Столбец %1 «%2»").arg(letter, csv::shown(heading));
}

// A row holds `width` cells; empty ones after them are what a spreadsheet
// adds to make the table rectangular.
void checkWidth(const csv::Row& row, int width, const QString& which)
{
    if (row.cells.size() < width)
        fail(rowAt(row.number) +
             QStringLiteral("не хватает ячеек: есть %1 из %2 (%3).")
                 .arg(row.cells.size())
                 .arg(width)
                 .arg(which));
    for (qsizetype i = width; i < row.cells.size(); ++i) {
        if (!row.cells[i].isEmpty())
            fail(cellAt(row.number, i) +
                 QStringLiteral("лишняя ячейка, в этой строке их %1 (%2).").arg(width).arg(which));
    }
}

// The first cell that holds something; a row passed to it has one.
qsizetype firstHeld(const csv::Row& row)
{
    qsizetype i = 0;
    while (i < row.cells.size() && !row.holds(i))
        ++i;
    return i;
}

bool holds(const csv::Row& row, qsizetype cell)
{
    return cell >= 0 && cell < row.cells.size() && row.holds(cell);
}

// A class's name, or what reads as one that the list lacks ("5з").
bool classLike(const QString& text, const QStringList& keys)
{
    const QString key = classKey(text);
    return keys.contains(key) ||
        (key.size() >= 2 && key.size() <= 3 && key.back().isLetter() &&
         std::all_of(key.cbegin(), key.cend() - 1, [](QChar c) { return c.isDigit(); }));
}

bool number(const QString& text)
{
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() &&
        std::all_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) { return c.isDigit(); });
}

// A whole number as a teacher's table holds one: digits alone.
std::optional<std::uint64_t> plainCount(const QString& text)
{
    // Up to 15 digits: sums of them stay far inside 64 bits.
    if (!number(text) || text.trimmed().size() > 15)
        return std::nullopt;
    bool ascii = false;  // digits of another script are no count here
    const std::uint64_t count = text.trimmed().toULongLong(&ascii);
    return ascii ? std::optional(count) : std::nullopt;
}

// The ranges merged across a row, by the column they begin in.
class RowMerges {
public:
    RowMerges(const QList<CellRange>& merges, int row)
    {
        for (const CellRange& range : merges) {
            if (range.firstRow <= row && row <= range.lastRow)
                ranges_.push_back(range);
        }
        std::sort(ranges_.begin(), ranges_.end(), [](const CellRange& a, const CellRange& b) {
            return a.firstColumn < b.firstColumn;
        });
    }

    // The range over the cell (a column from 0), if any.
    std::optional<CellRange> at(qsizetype column) const
    {
        const int spreadsheetColumn = int(column) + 1;
        auto after =
            std::upper_bound(ranges_.begin(), ranges_.end(), spreadsheetColumn,
                             [](int c, const CellRange& range) { return c < range.firstColumn; });
        if (after == ranges_.begin())
            return std::nullopt;
        const CellRange& range = *std::prev(after);
        if (range.lastColumn < spreadsheetColumn)
            return std::nullopt;
        return range;
    }

private:
    std::vector<CellRange> ranges_;
};

// Where each column is in a class row (-1: the table has none): by the
// heading row, else in the order of the file this program writes.
struct Columns {
    std::array<qsizetype, kColumns> at {};
    int headingRow = 0;  // none: by position
    // The heading row is one this program writes: its counts are as typed.
    bool own = false;
    // Placed by the teacher: rows are as wide as the columns need.
    bool placed = false;

    qsizetype width() const { return *std::max_element(at.begin(), at.end()) + 1; }
    bool has(Count count) const { return at[columnOf(count)] >= 0; }
};

Columns byPosition()
{
    Columns columns;
    columns.at.fill(-1);
    for (int column = 0; column < kUnheadedCells; ++column)
        columns.at[column] = column;
    return columns;
}

// The heading names a column in words somewhere; a class row could hold the
// bare numbers "5" … "2" anywhere, but holds no class name first. A row of
// one cell is a heading only by a heading the table lists: else it is a
// title («Количество учащихся по классам»).
bool isHeading(const csv::Row& row, const QStringList& keys)
{
    if (classLike(row.cells[firstHeld(row)], keys))
        return false;
    qsizetype held = 0;
    bool named = false;
    for (qsizetype i = 0; i < row.cells.size(); ++i) {
        if (!row.holds(i))
            continue;
        ++held;
        if (number(row.cells[i]))
            continue;
        const HeadingMeaning meaning = headingMeaning(row.cells[i]);
        if (meaning.listed)
            return true;
        named = named || meaning.names();
    }
    return named && held > 1;
}

// The row under a heading is a second row of it where each of its cells
// names a column (or is a heading the report does not take, «%») and stands
// under no heading of its own: under a heading merged over several columns
// («Оценки» over «5», «4», «3», «2»), one over others, none, or one it only
// says more of («5» over «кол-во» and «%»). Under a heading complete by
// itself, a cell of a bare number could be a count: such a row is a class.
bool isSubHeading(const csv::Row& upper, const csv::Row& lower, const QList<CellRange>& merges,
                  const QStringList& keys, bool numbers)
{
    if (classLike(lower.cells[firstHeld(lower)], keys))
        return false;
    const RowMerges across(merges, upper.number);
    bool names = false;
    for (qsizetype i = 0; i < lower.cells.size(); ++i) {
        if (!lower.holds(i))
            continue;
        if (!numbers && number(lower.cells[i]))
            return false;
        const HeadingMeaning below = headingMeaning(lower.cells[i]);
        if (below.kind == HeadingMeaning::Kind::Unknown)
            return false;
        names = names || below.names();
        if (!holds(upper, i))
            continue;
        const std::optional<CellRange> range = across.at(i);
        if (range && range->firstRow == upper.number && range->lastColumn > range->firstColumn)
            continue;
        const HeadingMeaning above = headingMeaning(upper.cells[i]);
        if (above.kind == HeadingMeaning::Kind::Group)
            continue;
        if (above.names()) {
            const HeadingMeaning both = headingMeaning(upper.cells[i], lower.cells[i]);
            if ((both.names() && both.use == above.use) || both.kind == HeadingMeaning::Kind::Other)
                continue;
        }
        return false;
    }
    return names;
}

struct HeadingRead {
    Columns columns;
    QList<HeadingMeaning> meanings;  // by column
    QStringList texts;               // by column: both rows' words
    // By column, what the program takes it for: every cell that names a
    // column by the kind of heading that decided it, two of one kind both.
    QList<ColumnUse> uses;
    QStringList problems;  // in the order the reader meets them
};

// The columns found by the heading's words: each by a heading the table
// lists first, as before there were words, so that a table that opened then
// opens alike; then by words, for a column none of those found. Two cells
// naming one column are a problem, and so is a column missing (but a count a
// file may lack); the class column may go without a heading when it is the
// first.
HeadingRead readHeading(const csv::Row& row, const csv::Row* under, const QList<CellRange>& merges)
{
    HeadingRead read;
    Columns& columns = read.columns;
    columns.at.fill(-1);
    columns.headingRow = row.number;
    const qsizetype width = std::max(row.cells.size(), under ? under->cells.size() : 0);
    const RowMerges across(merges, row.number);
    for (qsizetype i = 0; i < width; ++i) {
        QString upper = holds(row, i) ? row.cells[i] : QString();
        // Over two rows, a heading merged across columns heads each of them.
        if (under && upper.isEmpty()) {
            const std::optional<CellRange> range = across.at(i);
            if (range && range->firstRow == row.number && holds(row, range->firstColumn - 1))
                upper = row.cells[range->firstColumn - 1];
        }
        const QString lower = under && holds(*under, i) ? under->cells[i] : QString();
        read.texts << (lower.isEmpty() ? upper : upper.isEmpty() ? lower : upper + u' ' + lower);
        read.meanings << (under ? headingMeaning(upper, lower) : headingMeaning(upper));
    }

    bool ownWords = under == nullptr;
    for (qsizetype i = 0; i < width; ++i) {
        const HeadingMeaning& meaning = read.meanings[i];
        if (!meaning.names() || !meaning.listed)
            continue;
        const int column = int(meaning.use);
        if (columns.at[column] >= 0) {
            read.problems << cellAt(row.number, i) +
                    QStringLiteral(
                        "заголовок «%1» — снова столбец «%2», а он уже есть в ячейке %3.")
                        .arg(csv::shown(read.texts[i]), columnHeading(column))
                        .arg(columns.at[column] + 1);
            continue;
        }
        columns.at[column] = i;
        ownWords = ownWords && read.texts[i] == columnHeading(column);
    }
    for (int column = 0; column < kColumns; ++column) {
        if (columns.at[column] >= 0)
            continue;
        QList<qsizetype> found;
        for (qsizetype i = 0; i < width; ++i) {
            if (read.meanings[i].names() && int(read.meanings[i].use) == column)
                found << i;
        }
        if (found.size() == 1) {
            columns.at[column] = found.front();
            ownWords = false;
        } else if (found.size() > 1) {
            QStringList cells;
            for (const qsizetype i : found)
                cells
                    << QStringLiteral("«%1» (ячейка %2)").arg(csv::shown(read.texts[i])).arg(i + 1);
            read.problems << rowAt(row.number) +
                    QStringLiteral("заголовки %1 — каждый может быть столбцом «%2», а какой из "
                                   "них он, программа не угадывает.")
                        .arg(cells.join(QStringLiteral(" и ")), columnHeading(column));
        }
    }
    // Classes are often written without a heading over them.
    if (columns.at[ClassColumn] < 0 && read.texts.value(0).trimmed().isEmpty() && !holds(row, 0) &&
        std::find(columns.at.begin(), columns.at.end(), 0) == columns.at.end())
        columns.at[ClassColumn] = 0;
    for (qsizetype i = 0; i < width; ++i) {
        const HeadingMeaning& meaning = read.meanings[i];
        const auto decidedByListed = [&] {
            const qsizetype at = columns.at[int(meaning.use)];
            return at >= 0 && read.meanings[at].listed;
        };
        read.uses << (meaning.names() && meaning.listed == decidedByListed() ? meaning.use
                                                                             : ColumnUse::None);
    }
    if (columns.at[ClassColumn] == 0 && !read.uses.isEmpty())
        read.uses[0] = ColumnUse::Class;

    QStringList unknown;
    for (qsizetype i = 0; i < width; ++i) {
        if (!read.texts[i].trimmed().isEmpty() &&
            std::find(columns.at.begin(), columns.at.end(), i) == columns.at.end())
            unknown << QStringLiteral("ячейка %1 «%2»").arg(i + 1).arg(csv::shown(read.texts[i]));
    }
    for (int column = 0; column < kColumns; ++column) {
        // A count a file written before it was kept lacks.
        if (columns.at[column] >= 0 ||
            (column != ClassColumn && report::describe(countAt(column)).absentMeans))
            continue;
        QStringList examples;
        for (const QString& word : knownHeadings()[column].mid(0, 3))
            examples << u'«' + word + u'»';
        QString message = rowAt(row.number) +
            QStringLiteral("в заголовке нет столбца «%1» (подойдет заголовок %2).")
                .arg(columnHeading(column), examples.join(QStringLiteral(", ")));
        constexpr qsizetype kMostNamed = 3;
        if (!unknown.isEmpty())
            message += QStringLiteral(" Заголовки, которых программа не знает: %1.")
                           .arg(csv::firstOf(unknown, kMostNamed));
        read.problems << message;
        // The first column missing says it; the window names each itself.
        break;
    }
    // Its own headings, each once, in the order it writes them.
    qsizetype last = -1;
    for (const qsizetype at : columns.at) {
        if (at < 0)
            continue;
        ownWords = ownWords && at > last;
        last = at;
    }
    columns.own = ownWords && unknown.isEmpty() && holds(row, columns.at[ClassColumn]);
    return read;
}

// «Предмет» or «Учитель» with its text in the next cell, as this program
// writes them; or in the cell itself, after a colon or a dash («Предмет:
// Химия», «Учитель — Иванова А. А.»), each such label a cell of its own.
struct LabelText {
    Label label;
    QString text;
};

QList<LabelText> labelsIn(const csv::Row& row)
{
    const std::optional<LabelCell> first = labelCell(row.cells.front());
    if (first && first->label != Label::Class && first->text.isEmpty()) {
        checkWidth(row, kLabelRowCells, QStringLiteral("название и текст"));
        return {{first->label, row.cells[1]}};
    }
    QList<LabelText> labels;
    for (qsizetype i = 0; i < row.cells.size(); ++i) {
        if (!row.holds(i))
            continue;
        const std::optional<LabelCell> found = labelCell(row.cells[i]);
        if (!found || found->label == Label::Class || found->text.isEmpty())
            return {};
        labels << LabelText {found->label, found->text};
    }
    return labels;
}

// One cell of words that names no class, above the table: its title.
bool isTitle(const csv::Row& row, const QStringList& keys)
{
    qsizetype held = 0;
    for (qsizetype i = 0; i < row.cells.size(); ++i)
        held += row.holds(i) ? 1 : 0;
    const QString& text = row.cells[firstHeld(row)];
    return held == 1 &&
        std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); }) &&
        !classLike(text, keys);
}

QString listed(const QStringList& names)
{
    return QStringLiteral("В списке: %1.").arg(names.join(QStringLiteral(", ")));
}

// A teacher's table may count the pupils not graded among the failing, as
// this program does, or beside them; where it has a column for each, its
// counts tell which. Graded and failing pupils that add up to the pupils
// already hold them; when they add up only with them, they are added to the
// failing. Anything else stays as written, for the counts check to mark.
void countPartsIn(ClassEntry& entry, const Columns& columns)
{
    const auto plain = [&entry](Count count) { return plainCount(entry.counts[count]); };
    for (const CountDescription& part : kCountTable) {
        if (!part.within || report::describe(*part.within).within != Count::Pupils ||
            !columns.has(part.count) || !columns.has(*part.within))
            continue;
        const auto pupils = plain(Count::Pupils);
        const auto among = plain(part.count);
        const auto whole = plain(*part.within);
        std::uint64_t shares = 0;
        bool counted = pupils && among && whole;
        for (const CountDescription& share : kCountTable) {
            if (share.within != Count::Pupils)
                continue;
            const auto n = plain(share.count);
            counted = counted && n;
            shares += n.value_or(0);
        }
        if (counted && shares != *pupils && shares + *among == *pupils)
            entry.counts[*part.within] = QString::number(*whole + *among);
    }
}

// A count's text as a sum takes it: digits, or nothing for a count a class
// may lack.
std::optional<std::uint64_t> summand(const QString& text, Count count)
{
    if (text.trimmed().isEmpty())
        return report::describe(count).absentMeans;
    return plainCount(text);
}

class Parser {
public:
    Parser(const Rows& rows, const QStringList& names, Mode mode, const QList<ColumnUse>* placed)
        : rows_(rows), names_(names), mode_(mode), placed_(placed)
    {
        for (const QString& name : names)
            keys_ << classKey(name);
    }

    Outcome run()
    {
        csv::Row row;
        while (fetch(row)) {
            if (row.isEmpty())
                continue;
            anything_ = true;
            width_ = std::max(width_, row.cells.size());
            guarded([&] {
                if (columns_)
                    take(row);
                else
                    above(row);
            });
        }
        guarded([&] { endOfRows(); });
        finishColumns();
        return std::move(out_);
    }

private:
    bool fetch(csv::Row& row)
    {
        if (held_) {
            row = std::move(*held_);
            held_.reset();
            return true;
        }
        return rows_.next(row);
    }

    // In Collect mode a fault is noted and the reading goes on.
    template <class Step>
    void guarded(Step step)
    {
        if (mode_ == Mode::Refuse) {
            step();
            return;
        }
        try {
            step();
        } catch (const Error& e) {
            out_.stops << QString::fromStdString(e.message());
        }
    }

    [[noreturn]] void unsure(const QString& message) { throw Unsure(message.toStdString()); }

    void above(const csv::Row& row)
    {
        const QList<LabelText> labels = labelsIn(row);
        if (!labels.isEmpty()) {
            for (const LabelText& label : labels) {
                const bool subject = label.label == Label::Subject;
                int& labelRow = subject ? subjectRow_ : teacherRow_;
                if (labelRow > 0)
                    fail(rowAt(row.number) +
                         QStringLiteral("вторая строка «%1», первая — строка %2.")
                             .arg(subject ? subjectLabel() : teacherLabel())
                             .arg(labelRow));
                (subject ? out_.entries.subject : out_.entries.teacher) = label.text;
                labelRow = row.number;
            }
            out_.labelRows << row.number;
            return;
        }
        if (isHeading(row, keys_)) {
            heading(row);
            return;
        }
        if (isTitle(row, keys_))
            return;
        QList<ColumnUse> uses;
        for (int column = 0; column < kUnheadedCells; ++column)
            uses << ColumnUse(column);
        setColumns(byPosition(), uses, {});
        take(row);
    }

    void heading(const csv::Row& row)
    {
        HeadingRead read = readHeading(row, nullptr, rows_.merges);
        out_.headingRows << row.number;
        // A heading may go on in the row under it; this program's own never
        // does, and one complete by itself only where that leaves it so.
        csv::Row next;
        while (!read.columns.own && fetch(next)) {
            if (next.isEmpty())
                continue;
            const bool complete = read.problems.isEmpty();
            HeadingRead both;
            if (isSubHeading(row, next, rows_.merges, keys_, !complete) &&
                (both = readHeading(row, &next, rows_.merges),
                 !complete || both.problems.isEmpty())) {
                read = std::move(both);
                out_.headingRows << next.number;
                width_ = std::max(width_, next.cells.size());
            } else {
                held_ = std::move(next);
            }
            break;
        }
        out_.headings = read.texts;
        for (const HeadingMeaning& meaning : read.meanings)
            out_.unsure << (meaning.kind == HeadingMeaning::Kind::Unsure ? meaning.why : QString());
        setColumns(read.columns, read.uses, read.problems);
    }

    void setColumns(const Columns& found, QList<ColumnUse> uses, const QStringList& problems)
    {
        out_.uses = std::move(uses);
        if (placed_) {
            Columns placed = placedColumns(found.headingRow);
            // Placed as the program takes them, the columns read as found.
            bool same = true;
            for (qsizetype i = 0; i < std::max(placed_->size(), out_.uses.size()); ++i)
                same = same &&
                    placed_->value(i, ColumnUse::None) == out_.uses.value(i, ColumnUse::None);
            columns_ = same ? found : placed;
            return;
        }
        columns_ = found;
        if (!problems.isEmpty()) {
            if (mode_ == Mode::Refuse)
                unsure(problems.front());
            out_.stops << problems;
        }
    }

    // The columns as the teacher placed them; what is placed twice, or
    // not at all, stops the table.
    Columns placedColumns(int headingRow)
    {
        Columns columns;
        columns.at.fill(-1);
        columns.headingRow = headingRow;
        columns.placed = true;
        for (qsizetype i = 0; i < placed_->size(); ++i) {
            const ColumnUse use = (*placed_)[i];
            if (use == ColumnUse::None)
                continue;
            const int column = int(use);
            if (columns.at[column] >= 0) {
                out_.stops << QStringLiteral("«%1» — два столбца, %2 и %3: оставьте «%1» одному "
                                             "из них.")
                                  .arg(useName(use), columnName(int(columns.at[column]) + 1),
                                       columnName(int(i) + 1));
                continue;
            }
            columns.at[column] = i;
        }
        bool missing = false;
        for (int column = 0; column < kColumns; ++column) {
            if (columns.at[column] >= 0 ||
                (column != ClassColumn && report::describe(countAt(column)).absentMeans))
                continue;
            missing = true;
            out_.stops << QStringLiteral("Нет столбца «%1»: выберите его в списке над столбцом.")
                              .arg(columnHeading(column));
        }
        // Why the program did not take a heading for the column missing.
        for (qsizetype i = 0; missing && i < out_.unsure.size(); ++i) {
            if (!out_.unsure[i].isEmpty() && placed_->value(i, ColumnUse::None) == ColumnUse::None)
                out_.stops << QStringLiteral("%1: %2; что в нем, программа не угадывает.")
                                  .arg(columnNamed(i, out_.headings.value(i)), out_.unsure[i]);
        }
        return columns;
    }

    // A row under the columns: a class, totals, or nothing under them.
    void take(const csv::Row& row)
    {
        const Columns& columns = *columns_;
        if (columns.headingRow == 0 && !columns.placed)
            checkWidth(row, kUnheadedCells, QStringLiteral("класс и пять полей"));
        else if (row.cells.size() < columns.width())
            fail(rowAt(row.number) +
                 QStringLiteral("не хватает ячеек: есть %1 из %2 (%3).")
                     .arg(row.cells.size())
                     .arg(columns.width())
                     .arg(columns.headingRow > 0
                              ? QStringLiteral("по заголовку в строке %1").arg(columns.headingRow)
                              : QStringLiteral("по столбцам, которые выбраны")));
        if (std::none_of(columns.at.begin(), columns.at.end(),
                         [&row](qsizetype at) { return holds(row, at); }))
            return;
        if (!columns.own) {
            if (pending_) {
                const csv::Row before = *std::exchange(pending_, std::nullopt);
                addClass(before);
            }
            if (!classes_.isEmpty() && namesTotals(row)) {
                checkTotals(row, true);
                return;
            }
            if (classes_.size() >= 2 && mayBeTotals(row)) {
                pending_ = row;
                return;
            }
        }
        addClass(row);
    }

    QString classCell(const csv::Row& row) const
    {
        const qsizetype at = columns_->at[ClassColumn];
        return at >= 0 && at < row.cells.size() ? row.cells[at] : QString();
    }

    // «Итого» in the class cell, or in the first cell left of it under no
    // count («№»).
    bool namesTotals(const csv::Row& row) const
    {
        const qsizetype first = firstHeld(row);
        return totalLabel(classCell(row)) ||
            (first < columns_->at[ClassColumn] &&
             std::find(columns_->at.begin(), columns_->at.end(), first) == columns_->at.end() &&
             totalLabel(row.cells[first]));
    }

    // A row of no class below the classes with numbers under every count a
    // class must have: totals, or a class without a name, which its sums
    // tell once it is the last.
    bool mayBeTotals(const csv::Row& row) const
    {
        const qsizetype at = columns_->at[ClassColumn];
        if (holds(row, at) || coveredFromAbove(row.number, at))
            return false;
        for (const Count count : report::kCounts) {
            if (!report::describe(count).absentMeans &&
                (!columns_->has(count) || !plainCount(row.cells[columns_->at[columnOf(count)]])))
                return false;
        }
        return true;
    }

    // The cell is part of a range merged from a row above (a class's name
    // over two rows).
    bool coveredFromAbove(int row, qsizetype column) const
    {
        if (column < 0)
            return false;
        const std::optional<CellRange> range = RowMerges(rows_.merges, row).at(column);
        return range && range->firstRow < row;
    }

    struct Sum {
        Count count;
        std::uint64_t written, classes;
    };

    // Each count the totals and every class give in digits, with both sums;
    // none when `whole` asks for every count and one cannot be summed.
    std::optional<QList<Sum>> sums(const csv::Row& row, bool whole) const
    {
        QList<Sum> found;
        for (const Count count : report::kCounts) {
            if (!columns_->has(count))
                continue;
            const qsizetype at = columns_->at[columnOf(count)];
            std::optional<std::uint64_t> written = row.cells[at].trimmed().isEmpty() && !whole
                ? std::nullopt
                : summand(row.cells[at], count);
            std::optional<std::uint64_t> classes = 0;
            for (const report::PerCount<QString>& texts : classes_) {
                const std::optional<std::uint64_t> n = summand(texts[count], count);
                classes = classes && n ? std::optional(*classes + *n) : std::nullopt;
            }
            if (written && classes)
                found << Sum {count, *written, *classes};
            else if (whole)
                return std::nullopt;
        }
        return found;
    }

    // Totals that match the classes are passed over; totals that do not are
    // a slip the teacher is shown, not a class.
    void checkTotals(const csv::Row& row, bool named)
    {
        const std::optional<QList<Sum>> found = sums(row, !named);
        if (!found) {
            addClass(row);
            return;
        }
        QStringList differ;
        for (const Sum& sum : *found) {
            if (sum.written == sum.classes)
                continue;
            differ << QStringLiteral("%1 — %2, а у классов вместе %3")
                          .arg(QString::fromUtf8(report::describe(sum.count).words))
                          .arg(sum.written)
                          .arg(sum.classes);
            out_.disagreeing << parsing::Disagreement {
                row.number, int(columns_->at[columnOf(sum.count)]), sum.written, sum.classes};
        }
        if (differ.isEmpty()) {
            out_.totals << TotalRow {row.number, !found->isEmpty()};
            return;
        }
        const QString message = named ? rowAt(row.number) +
                QStringLiteral("итоги «%1» не сходятся с классами выше: %2.")
                    .arg(csv::shown(classCell(row).trimmed().isEmpty() ? row.cells[firstHeld(row)]
                                                                       : classCell(row)),
                         differ.join(QStringLiteral("; ")))
                                      : rowAt(row.number) +
                QStringLiteral("в строке нет класса, а ее числа не сходятся с классами выше "
                               "(%1): если это итоги, исправьте их, если класс — впишите его "
                               "название.")
                    .arg(differ.join(QStringLiteral("; ")));
        if (mode_ == Mode::Refuse)
            unsure(message);
        out_.stops << message;
    }

    void addClass(const csv::Row& row)
    {
        const Columns& columns = *columns_;
        ClassEntry entry;
        const QString name = classCell(row);
        if (const QString key = classKey(name); !key.isEmpty()) {
            entry.classIndex = int(keys_.indexOf(key));
            if (entry.classIndex < 0)
                fail(rowAt(row.number) +
                     QStringLiteral("класса «%1» нет в списке. ").arg(csv::shown(name)) +
                     listed(names_));
        }
        for (const Count count : report::kCounts) {
            if (columns.has(count))
                entry.counts[count] = row.cells[columns.at[columnOf(count)]];
        }
        // A class cell of a guarded blank names no class: the row gives nothing.
        if (unused(entry))
            return;
        if (out_.entries.classes.size() == report::kMaxClasses)
            fail(rowAt(row.number) +
                 QStringLiteral("в таблице больше %1 классов.").arg(report::kMaxClasses));
        classes_ << entry.counts;
        if (!columns.own)
            countPartsIn(entry, columns);
        out_.entries.classes.append(entry);
        out_.classRows << row.number;
    }

    void endOfRows()
    {
        if (pending_) {
            const csv::Row last = *std::exchange(pending_, std::nullopt);
            checkTotals(last, false);
        }
        if (!anything_)
            fail(QStringLiteral("Таблица пуста."));
        if (out_.entries.classes.isEmpty())
            fail(QStringLiteral("В таблице нет ни одной строки класса."));
    }

    // Every column of the rows read has a use, «Не использовать» where the
    // heading named none.
    void finishColumns()
    {
        while (out_.uses.size() < width_)
            out_.uses << ColumnUse::None;
        while (out_.headings.size() < out_.uses.size())
            out_.headings << QString();
        while (out_.unsure.size() < out_.uses.size())
            out_.unsure << QString();
    }

    const Rows& rows_;
    const QStringList& names_;
    const Mode mode_;
    const QList<ColumnUse>* placed_;
    QStringList keys_;
    Outcome out_;
    std::optional<Columns> columns_;            // set where the classes begin
    std::optional<csv::Row> held_;              // fetched ahead, read next
    std::optional<csv::Row> pending_;           // a row that may be the totals
    QList<report::PerCount<QString>> classes_;  // the classes' texts as written
    qsizetype width_ = 0;
    bool anything_ = false;
    int subjectRow_ = 0;
    int teacherRow_ = 0;
};

}  // namespace

QString subjectLabel() { return QStringLiteral("Предмет"); }
QString teacherLabel() { return QStringLiteral("Учитель"); }

Outcome readRows(const Rows& rows, const QStringList& names, Mode mode,
                 const QList<ColumnUse>* placed)
{
    return Parser(rows, names, mode, placed).run();
}

}  // namespace entries::parsing

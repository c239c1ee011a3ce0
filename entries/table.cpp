#include "table.h"

#include "csv.h"
#include "files/files.h"
#include "workbook.h"

#include <QHash>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

namespace entries {

namespace {

using report::Count;
using report::CountDescription;
using report::kCountTable;

// The class, then a column for each count.
enum Column { ClassColumn = 0 };
constexpr int kColumns = 1 + int(report::kCountsPerClass);
constexpr int columnOf(Count count) { return 1 + int(count); }
constexpr Count countAt(int column) { return report::kCounts[column - 1]; }

// A row without headings: the class and the counts a slot has fields for.
constexpr int kUnheadedCells = 1 + int(report::kTypedCounts.size());
constexpr int kLabelRowCells = 2;

QString subjectLabel() { return QStringLiteral("Предмет"); }
QString teacherLabel() { return QStringLiteral("Учитель"); }

[[noreturn]] void fail(const QString& message) { throw Error(message.toStdString()); }

QString rowAt(int row) { return QStringLiteral("Строка %1: ").arg(row); }

QString cellAt(int row, qsizetype cell)
{
    return QStringLiteral("Строка %1, ячейка %2: ").arg(row).arg(cell + 1);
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

// Quotes of every kind a keyboard or a word processor puts in.
bool quote(QChar c) { return QStringView(u"\"'`«»„“”‘’‚‹›").contains(c); }

// Labels and headings with case, blanks, "ё", quotes and a closing ":" or
// "." ignored: a spreadsheet's user may well write "Учитель:" or "На «5»".
QString wordKey(const QString& text)
{
    QString key = text.toCaseFolded();
    key.replace(u'ё', u'е');
    key.removeIf(quote);
    key = key.simplified();
    while (key.endsWith(u':') || key.endsWith(u'.'))
        key = key.chopped(1).trimmed();
    return key;
}

// The first cell that holds something; a row passed to it has one.
qsizetype firstHeld(const csv::Row& row)
{
    qsizetype i = 0;
    while (i < row.cells.size() && !row.holds(i))
        ++i;
    return i;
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

const QHash<QString, int>& headingColumns()
{
    static const QHash<QString, int> columns = [] {
        QHash<QString, int> byKey;
        const QList<QStringList>& words = knownHeadings();
        for (int column = 0; column < kColumns; ++column) {
            for (const QString& word : words[column]) {
                Q_ASSERT(!byKey.contains(wordKey(word)));
                byKey.insert(wordKey(word), column);
            }
        }
        return byKey;
    }();
    return columns;
}

std::optional<int> headingColumn(const QString& text)
{
    const auto found = headingColumns().constFind(wordKey(text));
    if (found == headingColumns().cend())
        return std::nullopt;
    return *found;
}

QString columnHeading(int column)
{
    return column == ClassColumn ? knownHeadings()[ClassColumn].front()
                                 : columnHeadings()[column - 1];
}

// Where each column is in a class row (-1: the table has none): by the heading
// row, else in the order of the file this program writes.
struct Columns {
    std::array<qsizetype, kColumns> at {};
    int headingRow = 0;  // none: by position
    // The heading row is one this program writes: its counts are as typed.
    bool own = false;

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
// bare numbers "5" … "2" anywhere, but holds no class name first.
bool isHeading(const csv::Row& row, const QStringList& keys)
{
    if (classLike(row.cells[firstHeld(row)], keys))
        return false;
    for (qsizetype i = 0; i < row.cells.size(); ++i) {
        if (row.holds(i) && !number(row.cells[i]) && headingColumn(row.cells[i]))
            return true;
    }
    return false;
}

Columns readHeading(const csv::Row& row)
{
    Columns columns;
    columns.at.fill(-1);
    columns.headingRow = row.number;
    QStringList unknown;
    bool ownWords = true;
    for (qsizetype i = 0; i < row.cells.size(); ++i) {
        if (!row.holds(i))
            continue;
        const QString& cell = row.cells[i];
        const std::optional<int> column = headingColumn(cell);
        if (!column) {
            unknown << QStringLiteral("ячейка %1 «%2»").arg(i + 1).arg(csv::shown(cell));
            continue;
        }
        if (columns.at[*column] >= 0)
            fail(cellAt(row.number, i) +
                 QStringLiteral("заголовок «%1» — снова столбец «%2», а он уже есть в ячейке %3.")
                     .arg(csv::shown(cell), columnHeading(*column))
                     .arg(columns.at[*column] + 1));
        columns.at[*column] = i;
        ownWords = ownWords && cell == columnHeading(*column);
    }
    // Classes are often written without a heading over them.
    if (columns.at[ClassColumn] < 0 && !row.holds(0) &&
        std::find(columns.at.begin(), columns.at.end(), 0) == columns.at.end())
        columns.at[ClassColumn] = 0;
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
        fail(message);
    }
    // Its own headings, each once, in the order it writes them.
    qsizetype last = -1;
    for (const qsizetype at : columns.at) {
        if (at < 0)
            continue;
        ownWords = ownWords && at > last;
        last = at;
    }
    columns.own = ownWords && unknown.isEmpty() && row.holds(columns.at[ClassColumn]);
    return columns;
}

bool isLabel(const csv::Row& row, const QString& label)
{
    return wordKey(row.cells.front()) == wordKey(label);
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

// The class row under the columns; nothing when it holds nothing in them.
std::optional<ClassEntry> classRow(const csv::Row& row, const Columns& columns,
                                   const QStringList& names, const QStringList& keys)
{
    if (columns.headingRow == 0)
        checkWidth(row, kUnheadedCells, QStringLiteral("класс и пять полей"));
    else if (row.cells.size() < columns.width())
        fail(rowAt(row.number) +
             QStringLiteral("не хватает ячеек: есть %1 из %2 (по заголовку в строке %3).")
                 .arg(row.cells.size())
                 .arg(columns.width())
                 .arg(columns.headingRow));
    if (std::none_of(columns.at.begin(), columns.at.end(),
                     [&row](qsizetype at) { return at >= 0 && row.holds(at); }))
        return std::nullopt;

    ClassEntry entry;
    const QString& name = row.cells[columns.at[ClassColumn]];
    if (const QString key = classKey(name); !key.isEmpty()) {
        entry.classIndex = int(keys.indexOf(key));
        if (entry.classIndex < 0)
            fail(rowAt(row.number) +
                 QStringLiteral("класса «%1» нет в списке. ").arg(csv::shown(name)) +
                 listed(names));
    }
    for (const Count count : report::kCounts) {
        if (columns.has(count))
            entry.counts[count] = row.cells[columns.at[columnOf(count)]];
    }
    // A class cell of a guarded blank names no class: the row gives nothing.
    if (unused(entry))
        return std::nullopt;
    if (!columns.own)
        countPartsIn(entry, columns);
    return entry;
}

Entries parse(const RowSource& next, const QStringList& names)
{
    QStringList keys;
    for (const QString& name : names)
        keys << classKey(name);

    Entries entries;
    std::optional<Columns> columns;  // set where the classes begin
    bool anything = false;
    int subjectRow = 0;
    int teacherRow = 0;
    csv::Row row;
    while (next(row)) {
        if (row.isEmpty())
            continue;
        anything = true;
        if (!columns) {
            const auto label = [&row](std::optional<QString>& text, int& labelRow,
                                      const QString& name) {
                if (labelRow > 0)
                    fail(rowAt(row.number) +
                         QStringLiteral("вторая строка «%1», первая — строка %2.")
                             .arg(name)
                             .arg(labelRow));
                checkWidth(row, kLabelRowCells, QStringLiteral("название и текст"));
                text = row.cells[1];
                labelRow = row.number;
            };
            if (isLabel(row, subjectLabel())) {
                label(entries.subject, subjectRow, subjectLabel());
                continue;
            }
            if (isLabel(row, teacherLabel())) {
                label(entries.teacher, teacherRow, teacherLabel());
                continue;
            }
            if (isHeading(row, keys)) {
                columns = readHeading(row);
                continue;
            }
            if (isTitle(row, keys))
                continue;
            columns = byPosition();
        }
        const std::optional<ClassEntry> entry = classRow(row, *columns, names, keys);
        if (!entry)
            continue;
        if (entries.classes.size() == report::kMaxClasses)
            fail(rowAt(row.number) +
                 QStringLiteral("в таблице больше %1 классов.").arg(report::kMaxClasses));
        entries.classes.append(*entry);
    }
    if (!anything)
        fail(QStringLiteral("Таблица пуста."));
    if (entries.classes.isEmpty())
        fail(QStringLiteral("В таблице нет ни одной строки класса."));
    return entries;
}

Entries parse(const csv::Decoded& decoded, const QStringList& names)
{
    csv::Reader reader(decoded, csv::detectSeparator(decoded.text));
    return parse([&reader](csv::Row& row) { return reader.next(row); }, names);
}

// Why a text cannot be kept in a cell, as the end of a sentence; nothing when
// it can.
std::optional<QString> unsavable(const QString& text)
{
    if (text.size() > kMaxTextLength)
        return QStringLiteral("текст длиннее %1 знаков").arg(kMaxTextLength);
    if (!text.isValidUtf16())
        return QStringLiteral("непарный суррогатный знак");
    for (const QChar c : text) {
        if (csv::forbidden(c))
            return QStringLiteral("управляющий символ ") + csv::characterCode(c);
    }
    return std::nullopt;
}

void checkSavable(const QString& text, const QString& where)
{
    if (const auto why = unsavable(text))
        fail(QStringLiteral("В поле «%1» %2.").arg(where, *why));
}

QString lowerFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

const QString kPasteFailed = QStringLiteral("Не удалось вставить таблицу.");
const QString kCellsFailed = QStringLiteral("Не удалось вставить ячейки.");

[[noreturn]] void failWith(const QString& lead, const QString& why) { fail(lead + u'\n' + why); }

void refuseOversizedPaste(qsizetype bytes, const QString& lead)
{
    if (bytes > kMaxPasteBytes)
        failWith(lead,
                 QStringLiteral("В буфере обмена больше %1 текста, а таблица классов "
                                "намного меньше.")
                     .arg(files::sizeText(kMaxPasteBytes)));
}

}  // namespace

const QStringList& columnHeadings()
{
    static const QStringList headings = [] {
        QStringList list;
        for (const CountDescription& d : kCountTable)
            list << QString::fromUtf8(d.fileHeading);
        return list;
    }();
    return headings;
}

const QList<QStringList>& knownHeadings()
{
    static const QList<QStringList> words = [] {
        QList<QStringList> list {{QStringLiteral("Класс"), QStringLiteral("Классы")}};
        for (const CountDescription& d : kCountTable) {
            QStringList count {QString::fromUtf8(d.fileHeading)};
            for (const char* heading : d.otherHeadings) {
                if (heading)
                    count << QString::fromUtf8(heading);
            }
            list << count;
        }
        return list;
    }();
    return words;
}

QString classKey(const QString& name)
{
    // Latin letters that a reader cannot tell from a Cyrillic one.
    static const QHash<QChar, QChar> lookalikes {
        {u'A', u'А'}, {u'a', u'а'}, {u'C', u'С'}, {u'c', u'с'}, {u'E', u'Е'}, {u'e', u'е'},
        {u'H', u'Н'}, {u'K', u'К'}, {u'k', u'к'}, {u'M', u'М'}, {u'O', u'О'}, {u'o', u'о'},
        {u'P', u'Р'}, {u'p', u'р'}, {u'T', u'Т'}, {u'X', u'Х'}, {u'x', u'х'}, {u'y', u'у'},
    };
    QString text = name;
    for (QChar& c : text)
        c = lookalikes.value(c, c);
    text = text.toCaseFolded();
    text.replace(u'ё', u'е');
    for (QChar& c : text) {
        if (quote(c) || c == u'-' || c == u'–' || c == u'—' || c == u'.')
            c = u' ';
    }
    QString key;
    for (const QString& word : text.simplified().split(u' ', Qt::SkipEmptyParts)) {
        if (word != u"класс" && word != u"кл")
            key += word;
    }
    // Written together: "5аКласс".
    if (key.size() > 5 && key.endsWith(u"класс"))
        key.chop(5);
    return key;
}

void checkSomethingToSave(const Entries& entries)
{
    if (std::all_of(entries.classes.begin(), entries.classes.end(), unused))
        fail(QStringLiteral("Сохранять нечего: ни в одном классе не выбран класс и не "
                            "заполнено ни одно поле."));
}

QByteArray writeTable(const Entries& entries, const QStringList& names)
{
    if (entries.classes.size() > report::kMaxClasses)
        throw std::invalid_argument("entries: more than 14 classes");
    for (const auto& [text, label] : {std::pair(&entries.subject, subjectLabel()),
                                      std::pair(&entries.teacher, teacherLabel())}) {
        if (*text)
            checkSavable(**text, label);
    }
    for (qsizetype i = 0; i < entries.classes.size(); ++i) {
        const ClassEntry& entry = entries.classes[i];
        if (entry.classIndex < -1 || entry.classIndex >= names.size())
            throw std::invalid_argument("entries: class index outside the list");
        for (const Count count : report::kCounts)
            checkSavable(entry.counts[count],
                         QStringLiteral("Класс %1: %2")
                             .arg(i + 1)
                             .arg(lowerFirst(columnHeadings()[columnOf(count) - 1])));
    }
    checkSomethingToSave(entries);

    // A count the slots have no field for has a column only where some class
    // has one: a file with none is the file written before it was kept.
    QList<Count> written;
    for (const CountDescription& d : kCountTable) {
        if (d.typed ||
            std::any_of(entries.classes.begin(), entries.classes.end(),
                        [&d](const ClassEntry& entry) {
                            return !report::countsNothing(entry.counts[d.count].toStdString());
                        }))
            written << d.count;
    }
    const qsizetype width = 1 + written.size();

    QString text;
    const auto writeRow = [&text, width](QStringList cells) {
        while (cells.size() < width)
            cells << QString();
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (i > 0)
                text += u';';
            text += csv::writeCell(cells[i]);
        }
        text += QStringLiteral("\r\n");
    };
    if (entries.subject)
        writeRow({subjectLabel(), *entries.subject});
    if (entries.teacher)
        writeRow({teacherLabel(), *entries.teacher});
    QStringList heading {columnHeading(ClassColumn)};
    for (const Count count : written)
        heading << columnHeading(columnOf(count));
    writeRow(heading);
    // An unused slot has no row: an empty row would read as nothing at all.
    for (const ClassEntry& entry : entries.classes) {
        if (unused(entry))
            continue;
        QStringList cells {entry.classIndex < 0 ? QString() : names[entry.classIndex]};
        for (const Count count : written)
            cells << entry.counts[count];
        writeRow(cells);
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

Entries readTable(QByteArrayView bytes, const QStringList& names, const QString& decimalSeparator)
{
    if (workbook::looksLikeWorkbook(bytes))
        return readSheets(workbook::read(bytes, decimalSeparator).sheets, names);
    return parse(csv::decode(bytes), names);
}

Entries readRows(const RowSource& next, const QStringList& names) { return parse(next, names); }

QList<ClassEntry> readPastedTable(QByteArrayView bytes, const QStringList& names)
{
    refuseOversizedPaste(bytes.size(), kPasteFailed);
    try {
        return parse(csv::decode(bytes), names).classes;
    } catch (const Error& e) {
        failWith(kPasteFailed, QString::fromStdString(e.message()));
    }
}

QList<ClassEntry> readPastedTable(const QString& text, const QStringList& names)
{
    // No UTF-8 text is shorter in bytes than in UTF-16 units.
    refuseOversizedPaste(text.size(), kPasteFailed);
    return readPastedTable(QByteArrayView(text.toUtf8()), names);
}

QList<ClassEntry> readPastedCells(const QList<QStringList>& rows, const QStringList& names)
{
    qsizetype size = 0;
    for (const QStringList& cells : rows) {
        for (const QString& cell : cells)
            size += QStringView(cell).toUtf8().size() + 1;
    }
    refuseOversizedPaste(size, kPasteFailed);
    qsizetype next = 0;
    try {
        return parse(
                   [&](csv::Row& row) {
                       if (next == rows.size())
                           return false;
                       row = csv::Row {int(next) + 1, {}, {}};
                       for (const QString& cell : rows[next]) {
                           csv::checkCell(cell, row.number, int(row.cells.size()) + 1);
                           row.append(cell);
                       }
                       ++next;
                       return true;
                   },
                   names)
            .classes;
    } catch (const Error& e) {
        failWith(kPasteFailed, QString::fromStdString(e.message()));
    }
}

CellBlock readCellBlock(const QString& text, int maxRows, int maxColumns)
{
    if (maxRows < 1 || maxColumns < 1)
        throw std::invalid_argument("readCellBlock: no room");
    refuseOversizedPaste(text.size(), kCellsFailed);
    refuseOversizedPaste(QStringView(text).toUtf8().size(), kCellsFailed);

    CellBlock block;
    int rowCount = 0;
    int blankLinesAtEnd = 0;
    try {
        const csv::Decoded decoded {text, csv::Encoding::Utf8, false};
        csv::Reader reader(decoded, u'\t');
        csv::Row row;
        while (reader.next(row)) {
            blankLinesAtEnd = row.isBlankLine() ? blankLinesAtEnd + 1 : 0;
            if (++rowCount <= maxRows)
                block.append(row.cells);
        }
    } catch (const Error& e) {
        failWith(kCellsFailed, QString::fromStdString(e.message()));
    }
    // A line break or two after the block ends it, and adds no row.
    rowCount -= blankLinesAtEnd;
    block.resize(std::min(rowCount, maxRows));
    if (rowCount == 0)
        failWith(kCellsFailed, QStringLiteral("В буфере обмена нет ни одной ячейки."));
    if (rowCount > maxRows)
        failWith(kCellsFailed,
                 QStringLiteral("Число строк в блоке — %1, а классов на экране от этого "
                                "до последнего — %2.")
                     .arg(rowCount)
                     .arg(maxRows));
    const qsizetype width = block.front().size();
    for (qsizetype r = 1; r < block.size(); ++r) {
        if (block[r].size() != width)
            failWith(kCellsFailed,
                     QStringLiteral("Строка %1: число ячеек в ней — %2, а в первой строке — %3; "
                                    "блок должен быть прямоугольным.")
                         .arg(r + 1)
                         .arg(block[r].size())
                         .arg(width));
    }
    if (width > maxColumns)
        failWith(kCellsFailed,
                 QStringLiteral("Число столбцов в блоке — %1, а полей от этого до конца строки "
                                "— %2.")
                     .arg(width)
                     .arg(maxColumns));
    return block;
}

}  // namespace entries

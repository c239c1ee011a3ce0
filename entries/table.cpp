#include "table.h"

#include "csv.h"
#include "files/files.h"

#include <QHash>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

namespace entries {

namespace {

constexpr int kClassRowCells = 1 + kFieldCount;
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

enum Column { ClassColumn = 0 };  // then 1 + Field
constexpr int kColumns = 1 + kFieldCount;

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

QString columnName(int column)
{
    return column == ClassColumn ? knownHeadings()[ClassColumn].front()
                                 : columnHeadings()[column - 1];
}

// Where each of the six is in a class row: by the heading row, else in the
// order of the file this program writes.
struct Columns {
    std::array<qsizetype, kColumns> at {0, 1, 2, 3, 4, 5};
    int headingRow = 0;  // none: by position

    qsizetype width() const { return *std::max_element(at.begin(), at.end()) + 1; }
};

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
                     .arg(csv::shown(cell), columnName(*column))
                     .arg(columns.at[*column] + 1));
        columns.at[*column] = i;
    }
    // Classes are often written without a heading over them.
    if (columns.at[ClassColumn] < 0 && !row.holds(0) &&
        std::find(columns.at.begin(), columns.at.end(), 0) == columns.at.end())
        columns.at[ClassColumn] = 0;
    for (int column = 0; column < kColumns; ++column) {
        if (columns.at[column] >= 0)
            continue;
        QStringList examples;
        for (const QString& word : knownHeadings()[column].mid(0, 3))
            examples << u'«' + word + u'»';
        QString message = rowAt(row.number) +
            QStringLiteral("в заголовке нет столбца «%1» (подойдет заголовок %2).")
                .arg(columnName(column), examples.join(QStringLiteral(", ")));
        constexpr qsizetype kMostNamed = 3;
        if (!unknown.isEmpty())
            message += QStringLiteral(" Заголовки, которых программа не знает: %1.")
                           .arg(csv::firstOf(unknown, kMostNamed));
        fail(message);
    }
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

// The class row under the columns; nothing when it holds nothing in them.
std::optional<ClassEntry> classRow(const csv::Row& row, const Columns& columns,
                                   const QStringList& names, const QStringList& keys)
{
    if (columns.headingRow == 0)
        checkWidth(row, kClassRowCells, QStringLiteral("класс и пять полей"));
    else if (row.cells.size() < columns.width())
        fail(rowAt(row.number) +
             QStringLiteral("не хватает ячеек: есть %1 из %2 (по заголовку в строке %3).")
                 .arg(row.cells.size())
                 .arg(columns.width())
                 .arg(columns.headingRow));
    if (std::none_of(columns.at.begin(), columns.at.end(),
                     [&row](qsizetype at) { return row.holds(at); }))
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
    for (int f = 0; f < kFieldCount; ++f)
        entry.fields[f] = row.cells[columns.at[1 + f]];
    // A class cell of a guarded blank names no class: the row gives nothing.
    if (unused(entry))
        return std::nullopt;
    return entry;
}

// Rows one by one, from a text or from cells read already.
using RowSource = std::function<bool(csv::Row&)>;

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
            columns = Columns {};
        }
        const std::optional<ClassEntry> entry = classRow(row, *columns, names, keys);
        if (!entry)
            continue;
        if (entries.classes.size() == kMaxClasses)
            fail(rowAt(row.number) +
                 QStringLiteral("в таблице больше %1 классов.").arg(kMaxClasses));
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
    static const QStringList headings {
        QStringLiteral("Количество человек в классе"),
        QStringLiteral("Учащихся на 5"),
        QStringLiteral("Учащихся на 4"),
        QStringLiteral("Учащихся на 3"),
        QStringLiteral("Неуспевающих"),
    };
    return headings;
}

const QList<QStringList>& knownHeadings()
{
    // Each grade by its number, "на" its number, its name; "2" is failing.
    static const QList<QStringList> words {
        {QStringLiteral("Класс"), QStringLiteral("Классы")},
        {QStringLiteral("Количество человек в классе"), QStringLiteral("Всего"),
         QStringLiteral("Учащихся"), QStringLiteral("Всего учащихся"), QStringLiteral("Кол-во"),
         QStringLiteral("Количество"), QStringLiteral("Количество учащихся"),
         QStringLiteral("Кол-во учащихся"), QStringLiteral("Число учащихся")},
        {QStringLiteral("Учащихся на 5"), QStringLiteral("5"), QStringLiteral("На 5"),
         QStringLiteral("Отлично"), QStringLiteral("Отл")},
        {QStringLiteral("Учащихся на 4"), QStringLiteral("4"), QStringLiteral("На 4"),
         QStringLiteral("Хорошо"), QStringLiteral("Хор")},
        {QStringLiteral("Учащихся на 3"), QStringLiteral("3"), QStringLiteral("На 3"),
         QStringLiteral("Удовлетворительно"), QStringLiteral("Удовл")},
        {QStringLiteral("Неуспевающих"), QStringLiteral("2"), QStringLiteral("Н/у"),
         QStringLiteral("На 2"), QStringLiteral("Учащихся на 2"), QStringLiteral("Неуспевающие"),
         QStringLiteral("Неудовлетворительно"), QStringLiteral("Неуд")},
    };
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
    if (entries.classes.size() > kMaxClasses)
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
        for (int f = 0; f < kFieldCount; ++f)
            checkSavable(
                entry.fields[f],
                QStringLiteral("Класс %1: %2").arg(i + 1).arg(lowerFirst(columnHeadings()[f])));
    }
    checkSomethingToSave(entries);

    QString text;
    const auto writeRow = [&text](QStringList cells) {
        while (cells.size() < kClassRowCells)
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
    writeRow(QStringList {knownHeadings()[ClassColumn].front()} + columnHeadings());
    // An unused slot has no row: an empty row would read as nothing at all.
    for (const ClassEntry& entry : entries.classes) {
        if (unused(entry))
            continue;
        QStringList cells {entry.classIndex < 0 ? QString() : names[entry.classIndex]};
        for (const QString& field : entry.fields)
            cells << field;
        writeRow(cells);
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

Entries readTable(QByteArrayView bytes, const QStringList& names)
{
    return parse(csv::decode(bytes), names);
}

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

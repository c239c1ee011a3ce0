#include "table.h"

#include "csv.h"

#include <optional>
#include <stdexcept>

namespace entries {

namespace {

constexpr int kClassRowCells = 1 + kFieldCount;
constexpr int kHeaderRowCells = 2;

QString subjectLabel() { return QStringLiteral("Предмет"); }
QString teacherLabel() { return QStringLiteral("Учитель"); }
QString classHeading() { return QStringLiteral("Класс"); }

// Labels, headings and class names are matched with blanks and case ignored:
// a spreadsheet's user may well retype "5А  класс".
QString key(const QString& text) { return text.simplified().toCaseFolded(); }

[[noreturn]] void fail(const QString& message) { throw Error(message.toStdString()); }

QString rowAt(int row) { return QStringLiteral("Строка %1: ").arg(row); }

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
            fail(QStringLiteral("Строка %1, ячейка %2: лишняя ячейка, в этой строке их %3 (%4).")
                     .arg(row.number)
                     .arg(i + 1)
                     .arg(width)
                     .arg(which));
    }
}

bool labelled(const csv::Row& row, const QString& label)
{
    return key(row.cells.front()) == key(label);
}

// The first row of the class part is a heading when its first cell names no
// class and begins with "Класс" ("Класс", "Классы", "КЛАСС").
bool isHeading(const csv::Row& row, const QStringList& keys)
{
    const QString first = key(row.cells.front());
    return !keys.contains(first) && first.startsWith(key(classHeading()));
}

ClassEntry classRow(const csv::Row& row, const QStringList& keys)
{
    checkWidth(row, kClassRowCells, QStringLiteral("класс и пять полей"));
    ClassEntry entry;
    const QString name = row.cells.front();
    if (!key(name).isEmpty()) {
        entry.classIndex = int(keys.indexOf(key(name)));
        if (entry.classIndex < 0)
            fail(rowAt(row.number) +
                 QStringLiteral("класса «%1» нет в списке.").arg(csv::shown(name)));
    }
    for (int f = 0; f < kFieldCount; ++f)
        entry.fields[f] = row.cells[1 + f];
    return entry;
}

enum class Kind { File, Paste };

// Rows one by one, with lines that hold nothing at all passed over.
class Rows {
public:
    Rows(const csv::Decoded& decoded, QChar separator) : reader_(decoded, separator) { }

    bool next()
    {
        while (reader_.next(row)) {
            if (!row.isBlankLine())
                return true;
        }
        return false;
    }
    // The next row that holds something: rows of empty cells passed over too.
    bool nextFilled()
    {
        while (next()) {
            if (!row.isEmpty())
                return true;
        }
        return false;
    }

    csv::Row row;

private:
    csv::Reader reader_;
};

Entries parse(const csv::Decoded& decoded, const QStringList& names, Kind kind)
{
    QStringList keys;
    for (const QString& name : names)
        keys << key(name);

    Rows rows(decoded, csv::detectSeparator(decoded.text));
    if (!rows.nextFilled())
        fail(QStringLiteral("Таблица пуста."));

    Entries entries;
    const QString pair = QStringLiteral("название и текст");
    if (kind == Kind::File && !labelled(rows.row, subjectLabel()))
        fail(rowAt(rows.row.number) +
             QStringLiteral("это не таблица классов этой программы: первой должна идти строка "
                            "«Предмет»."));
    if (labelled(rows.row, subjectLabel())) {
        checkWidth(rows.row, kHeaderRowCells, pair);
        entries.subject = rows.row.cells[1];
        const int subjectRow = rows.row.number;
        if (!rows.nextFilled())
            fail(rowAt(subjectRow) +
                 QStringLiteral("после строки «Предмет» нет строки «Учитель»."));
        if (!labelled(rows.row, teacherLabel()))
            fail(rowAt(rows.row.number) +
                 QStringLiteral("здесь должна быть строка «Учитель» (после «Предмет»)."));
        checkWidth(rows.row, kHeaderRowCells, pair);
        entries.teacher = rows.row.cells[1];
        if (!rows.nextFilled())
            fail(QStringLiteral("В таблице нет ни одной строки класса."));
    }

    // rows.row is the first row of the class part.
    bool pending = !isHeading(rows.row, keys);
    // Rows of empty cells stand for slots with nothing chosen or typed; past
    // the last slot they are passed over, as long as nothing follows.
    while (pending || rows.next()) {
        pending = false;
        const csv::Row& row = rows.row;
        if (entries.classes.size() == kMaxClasses) {
            if (row.isEmpty())
                continue;
            fail(rowAt(row.number) +
                 QStringLiteral("в таблице больше %1 классов.").arg(kMaxClasses));
        }
        entries.classes.append(row.isEmpty() ? ClassEntry {} : classRow(row, keys));
    }
    // A block copied from a spreadsheet often takes in empty rows below it.
    if (kind == Kind::Paste) {
        while (!entries.classes.isEmpty() && entries.classes.back() == ClassEntry {})
            entries.classes.removeLast();
    }
    if (entries.classes.isEmpty())
        fail(QStringLiteral("В таблице нет ни одной строки класса."));
    return entries;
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
                     .arg(QStringLiteral("64 КБ")));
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

QByteArray writeTable(const Entries& entries, const QStringList& names)
{
    if (entries.classes.isEmpty() || entries.classes.size() > kMaxClasses)
        throw std::invalid_argument("entries: 1 to 14 classes");
    checkSavable(entries.subject, subjectLabel());
    checkSavable(entries.teacher, teacherLabel());
    for (qsizetype i = 0; i < entries.classes.size(); ++i) {
        const ClassEntry& entry = entries.classes[i];
        if (entry.classIndex < -1 || entry.classIndex >= names.size())
            throw std::invalid_argument("entries: class index outside the list");
        for (int f = 0; f < kFieldCount; ++f)
            checkSavable(
                entry.fields[f],
                QStringLiteral("Класс %1: %2").arg(i + 1).arg(lowerFirst(columnHeadings()[f])));
    }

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
    writeRow({subjectLabel(), entries.subject});
    writeRow({teacherLabel(), entries.teacher});
    writeRow(QStringList {classHeading()} + columnHeadings());
    for (const ClassEntry& entry : entries.classes) {
        QStringList cells {entry.classIndex < 0 ? QString() : names[entry.classIndex]};
        for (const QString& field : entry.fields)
            cells << field;
        writeRow(cells);
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

Entries readTable(QByteArrayView bytes, const QStringList& names)
{
    return parse(csv::decode(bytes), names, Kind::File);
}

QList<ClassEntry> readPastedTable(QByteArrayView bytes, const QStringList& names)
{
    refuseOversizedPaste(bytes.size(), kPasteFailed);
    try {
        return parse(csv::decode(bytes), names, Kind::Paste).classes;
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

// Any bytes as an entries file, a pasted table and a pasted block of cells:
// each reader gives entries it could save and read back unchanged, or its
// own error with a message of the expected form; nothing else escapes. The
// classes a file gives read the same again from a teacher's table of them,
// its columns in another order under other headings, with a column the
// program does not keep and empty rows between.

#include "entries/csv.h"
#include "entries/table.h"
#include "input.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <numeric>
#include <random>

namespace {

QString messageOf(const entries::Error& e) { return QString::fromStdString(e.message()); }

bool startsWithOneOf(const QString& message, std::initializer_list<const char16_t*> starts)
{
    for (const char16_t* start : starts) {
        if (message.startsWith(QStringView(start)))
            return true;
    }
    return false;
}

void checkClasses(const QList<entries::ClassEntry>& classes)
{
    fuzz::check(!classes.isEmpty() && classes.size() <= entries::kMaxClasses,
                "a table of " + std::to_string(classes.size()) + " classes was read");
    for (const entries::ClassEntry& entry : classes) {
        fuzz::check(entry.classIndex >= -1 && entry.classIndex < entries::classNames().size(),
                    "class index " + std::to_string(entry.classIndex));
        for (const QString& field : entry.fields)
            fuzz::check(field.size() <= entries::kMaxTextLength, "a field longer than a line edit");
    }
}

// The classes as a teacher's table: the six columns in an order drawn from
// the input, each under a heading of its own drawn from the words known for
// it (in capitals, or its last word in quotes), a column of notes among them,
// an empty row after each class.
QByteArray teachersTable(const QList<entries::ClassEntry>& classes, QByteArrayView bytes)
{
    std::minstd_rand draw(qHash(bytes));
    std::array<int, 7> order;  // 6 is the notes
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), draw);
    const QChar separator = QStringView(u";,\t")[int(draw() % 3)];

    QStringList heading;
    for (const int column : order) {
        if (column == 6) {
            heading << QStringLiteral("Примечание");
            continue;
        }
        const QStringList& words = entries::knownHeadings()[column];
        QString word = words[int(draw() % words.size())];
        switch (draw() % 3) {
        case 0:
            word = word.toUpper();
            break;
        case 1: {
            const qsizetype last = word.lastIndexOf(u' ') + 1;
            word = word.first(last) + u'«' + word.sliced(last) + u'»';
            break;
        }
        default:
            break;
        }
        heading << word;
    }
    const auto row = [separator](const QStringList& cells) {
        QStringList written;
        for (const QString& cell : cells)
            written << entries::csv::writeCell(cell);
        return written.join(separator) + QStringLiteral("\r\n");
    };
    QString text = row(heading);
    const QString empty = QString(separator).repeated(6) + QStringLiteral("\r\n");
    for (const entries::ClassEntry& entry : classes) {
        QStringList cells;
        for (const int column : order) {
            if (column == 6)
                cells << QStringLiteral("x");
            else if (column == 0)
                cells << (entry.classIndex < 0 ? QString()
                                               : entries::classNames()[entry.classIndex]);
            else
                cells << entry.fields[column - 1];
        }
        text += row(cells) + empty;
    }
    return text.toUtf8();
}

void checkFile(QByteArrayView bytes)
{
    entries::Entries read;
    try {
        read = entries::readTable(bytes);
    } catch (const entries::Error& e) {
        const QString message = messageOf(e);
        // A workbook's messages too, its sheets' led by their names.
        fuzz::check(
            startsWithOneOf(message,
                            {u"Строка ", u"Таблица пуста.", u"В таблице нет ", u"Это документ PDF",
                             u"Текст", u"Книга ", u"Это ", u"Лист «", u"В книге ", u"На листе «",
                             u"Ни на одном ", u"Таблица классов есть ", u"Файл больше "}) &&
                message.endsWith(u'.'),
            "readTable: " + e.message());
        return;
    }
    checkClasses(read.classes);
    for (const entries::ClassEntry& entry : read.classes)
        fuzz::check(!entries::unused(entry), "an empty row was read as a class");
    QByteArray written;
    try {
        written = entries::writeTable(read);
    } catch (const entries::Error& e) {
        fuzz::fail("what was read cannot be written: " + e.message());
    }
    fuzz::check(entries::readTable(written) == read, "written and read again, the entries differ");

    const QByteArray table = teachersTable(read.classes, bytes);
    try {
        fuzz::check(entries::readTable(table).classes == read.classes,
                    "under other headings in another order, the classes differ: " +
                        table.toStdString());
    } catch (const entries::Error& e) {
        fuzz::fail("the classes under other headings cannot be read: " + e.message() + "\n" +
                   table.toStdString());
    }
}

void checkPaste(QByteArrayView bytes)
{
    try {
        checkClasses(entries::readPastedTable(bytes));
    } catch (const entries::Error& e) {
        fuzz::check(messageOf(e).startsWith(u"Не удалось вставить таблицу.\n"),
                    "readPastedTable: " + e.message());
    }
}

void checkBlock(QByteArrayView bytes)
{
    constexpr int kRows = 3;
    constexpr int kColumns = 4;
    try {
        const entries::CellBlock block =
            entries::readCellBlock(QString::fromUtf8(bytes), kRows, kColumns);
        fuzz::check(!block.isEmpty() && block.size() <= kRows, "a block of wrong height");
        for (const QStringList& row : block)
            fuzz::check(row.size() == block.front().size() && row.size() <= kColumns,
                        "a block of wrong width");
    } catch (const entries::Error& e) {
        fuzz::check(messageOf(e).startsWith(u"Не удалось вставить ячейки.\n"),
                    "readCellBlock: " + e.message());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    checkFile(bytes);
    checkPaste(bytes);
    checkBlock(bytes);
    return 0;
}

// Any bytes as an entries file, a pasted table and a pasted block of cells:
// each reader gives entries it could save and read back unchanged (but for a
// column of zeros of a count the slots have no field for, which is not
// written), or its own error with a message of the expected form; nothing
// else escapes. The classes a file gives read the same again from a
// teacher's table of them, its columns in another order under other
// headings, with a column the program does not keep and empty rows between,
// the pupils not graded added to the failing where only that adds up, and a
// last class without a name read as the totals of those above it where its
// counts are their sums.

#include "application.h"
#include "entries/csv.h"
#include "entries/reading.h"
#include "entries/table.h"
#include "entries/workbook.h"
#include "input.h"
#include "report/counts.h"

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
    fuzz::check(!classes.isEmpty() && classes.size() <= report::kMaxClasses,
                "a table of " + std::to_string(classes.size()) + " classes was read");
    for (const entries::ClassEntry& entry : classes) {
        fuzz::check(entry.classIndex >= -1 && entry.classIndex < entries::classNames().size(),
                    "class index " + std::to_string(entry.classIndex));
        for (const QString& field : entry.counts)
            fuzz::check(field.size() <= entries::kMaxTextLength, "a field longer than a line edit");
    }
}

constexpr int kCountColumns = int(report::kCountsPerClass);
constexpr int kNotes = 1 + kCountColumns;  // after the class and the counts

// The classes as a teacher's table: the class, every count and a column of
// notes in an order drawn from the input, each under a heading of its own
// drawn from the words known for it (in capitals, or its last word in
// quotes), an empty row after each class.
QByteArray teachersTable(const QList<entries::ClassEntry>& classes, QByteArrayView bytes)
{
    std::minstd_rand draw(qHash(bytes));
    std::array<int, kNotes + 1> order;
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), draw);
    const QChar separator = QStringView(u";,\t")[int(draw() % 3)];

    QStringList heading;
    for (const int column : order) {
        if (column == kNotes) {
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
    const QString empty = QString(separator).repeated(kNotes) + QStringLiteral("\r\n");
    for (const entries::ClassEntry& entry : classes) {
        QStringList cells;
        for (const int column : order) {
            if (column == kNotes)
                cells << QStringLiteral("x");
            else if (column == 0)
                cells << (entry.classIndex < 0 ? QString()
                                               : entries::classNames()[entry.classIndex]);
            else
                cells << entry.counts[report::kCounts[column - 1]];
        }
        text += row(cells) + empty;
    }
    return text.toUtf8();
}

// A count in ASCII digits alone, up to 15 of them.
std::optional<std::uint64_t> inDigits(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 15)
        return std::nullopt;
    std::uint64_t n = 0;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = 10 * n + (c.unicode() - u'0');
    }
    return n;
}

// The classes as a teacher's table of them reads: where pupils, grades,
// failing and not graded are in digits and add up only with the not graded
// beside the failing, the failing become their sum.
QList<entries::ClassEntry> readAsTeachersTable(QList<entries::ClassEntry> classes)
{
    using report::Count;
    for (entries::ClassEntry& entry : classes) {
        const auto n = [&entry](Count count) { return inDigits(entry.counts[count]); };
        const auto pupils = n(Count::Pupils), g5 = n(Count::Graded5), g4 = n(Count::Graded4),
                   g3 = n(Count::Graded3), failing = n(Count::Failing),
                   notGraded = n(Count::NotGraded);
        if (!(pupils && g5 && g4 && g3 && failing && notGraded))
            continue;
        const std::uint64_t graded = *g5 + *g4 + *g3 + *failing;
        if (graded != *pupils && graded + *notGraded == *pupils)
            entry.counts[Count::Failing] = QString::number(*failing + *notGraded);
    }
    return classes;
}

enum class Last { Class, Totals, Refused };

// How a teacher's table reads its last class where it has no name and two
// classes or more stand above it: as their totals where every count is in
// digits in it (an empty one a class may lack 0) and in every class above,
// passed over where each is their sum and refused where one is not; else
// as a class.
Last lastAsTotals(const QList<entries::ClassEntry>& classes)
{
    if (classes.size() < 3 || classes.back().classIndex != -1)
        return Last::Class;
    bool differ = false;
    for (const report::CountDescription& d : report::kCountTable) {
        const auto value = [&d](const QString& text) -> std::optional<std::uint64_t> {
            if (text.trimmed().isEmpty())
                return d.absentMeans;
            return inDigits(text);
        };
        const std::optional<std::uint64_t> written = value(classes.back().counts[d.count]);
        if (!written)
            return Last::Class;
        std::uint64_t sum = 0;
        for (qsizetype i = 0; i + 1 < classes.size(); ++i) {
            const std::optional<std::uint64_t> n = value(classes[i].counts[d.count]);
            if (!n)
                return Last::Class;
            sum += *n;
        }
        differ = differ || sum != *written;
    }
    return differ ? Last::Refused : Last::Totals;
}

// The entries as their file reads back: a count the slots have no field for
// and no class has a column of its own only where some class has one.
entries::Entries asWritten(entries::Entries e)
{
    for (const report::CountDescription& d : report::kCountTable) {
        if (d.typed)
            continue;
        const bool some = std::any_of(e.classes.begin(), e.classes.end(), [&d](const auto& c) {
            return !report::countsNothing(c.counts[d.count].toStdString());
        });
        for (entries::ClassEntry& c : e.classes)
            c.counts[d.count] = some ? c.counts[d.count] : QString();
    }
    return e;
}

// Read whole, every fault a stop, a text table stops exactly where the
// reader refuses it, or has a fault of its text past the one the reader
// stopped at; placed as the program takes it, it reads as the reader does.
void checkWhole(QByteArrayView bytes, const std::optional<entries::Entries>& read,
                const QString& refused = {})
{
    if (entries::workbook::looksLikeWorkbook(bytes))
        return;
    entries::TableReading::Table table;
    try {
        const entries::csv::Decoded decoded = entries::csv::decode(bytes);
        entries::csv::Reader reader(decoded, entries::csv::detectSeparator(decoded.text));
        entries::csv::Row row;
        while (reader.next(row)) {
            if (!row.isEmpty())
                table.rows << row;
        }
    } catch (const entries::Error& e) {
        fuzz::check(!read, "the text failed only once read whole: " + e.message());
        return;
    }
    const entries::parsing::Outcome taken =
        entries::parsing::readRows({[&table, next = qsizetype(0)](entries::csv::Row& row) mutable {
                                        if (next == table.rows.size())
                                            return false;
                                        row = table.rows[next++];
                                        return true;
                                    },
                                    {}},
                                   entries::classNames(), entries::parsing::Mode::Collect);
    const entries::parsing::Outcome guess = entries::place(table, taken.uses);
    if (read) {
        fuzz::check(guess.stops.isEmpty(),
                    "read, yet placed as taken it stops: " + guess.stops.join(u'\n').toStdString());
        fuzz::check(guess.entries == *read, "placed as taken, the entries differ");
    } else {
        fuzz::check(taken.stops.value(0) == refused,
                    "read whole, it stops first elsewhere than the reader: " +
                        taken.stops.value(0).toStdString());
        fuzz::check(!guess.stops.isEmpty(), "refused, yet placed as taken nothing stops it");
    }
}

void checkFile(QByteArrayView bytes)
{
    entries::Entries read;
    try {
        read = entries::readTable(bytes);
        checkWhole(bytes, read);
    } catch (const entries::Error& e) {
        const QString message = messageOf(e);
        checkWhole(bytes, std::nullopt, message);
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
    fuzz::check(entries::readTable(written) == asWritten(read),
                "written and read again, the entries differ");

    const QByteArray table = teachersTable(read.classes, bytes);
    const Last last = lastAsTotals(read.classes);
    QList<entries::ClassEntry> expected = readAsTeachersTable(read.classes);
    if (last == Last::Totals)
        expected.removeLast();
    try {
        const QList<entries::ClassEntry> classes = entries::readTable(table).classes;
        fuzz::check(last != Last::Refused,
                    "totals that do not match were read: " + table.toStdString());
        fuzz::check(classes == expected,
                    "under other headings in another order, the classes differ: " +
                        table.toStdString());
    } catch (const entries::Unsure& e) {
        fuzz::check(last == Last::Refused && messageOf(e).startsWith(u"Строка "),
                    "the classes under other headings cannot be read: " + e.message() + "\n" +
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

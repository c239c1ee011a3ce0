/*
 * Turns class tables into entries and entries back into a semicolon-separated text. Files, pasted
 * text and pasted cells are each made into a source of rows, and parse reads them strictly, in
 * Refuse mode; a workbook goes through readSheets instead, which picks the sheet. writeTable
 * checks everything before it builds any output. readCellBlock stands apart: it only cuts
 * tab-separated text into a rectangle of cells and gives them no meaning. The paste functions put
 * a lead line before the reason of a failure.
 */
#include "table.h"

#include "csv.h"
#include "files/files.h"
#include "tableparse.h"
#include "words.h"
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

[[noreturn]] void fail(const QString& message) { throw Error(message.toStdString()); }

Entries parse(const RowSource& next, const QStringList& names)
{
    // Rows from a text or from pasted cells carry no merged ranges, hence the empty second member.
    return parsing::readRows({next, {}}, names, parsing::Mode::Refuse).entries;
}

Entries parse(const csv::Decoded& decoded, const QStringList& names)
{
    csv::Reader reader(decoded, csv::detectSeparator(decoded.text));
    // The source refers to a reader in this frame, which is enough because parse takes all its
    // rows before it returns.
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
    // Called outside the try blocks of the paste functions: its message has the lead line already,
    // and their handlers would add it a second time.
    if (bytes > kMaxPasteBytes)
        failWith(lead,
                 QStringLiteral("В буфере обмена больше %1 текста, а таблица классов "
                                "намного меньше.")
                     .arg(files::sizeText(kMaxPasteBytes)));
}

}  // namespace

// Reduces a class name to a key that is equal for its different spellings. «5-А класс» becomes "5
// а класс", loses the word and gives "5а", as do "5 А" and "5а." A name made only of separators
// and the word «класс» gives an empty key.
QString classKey(const QString& name)
{
    // Latin letters that a reader cannot tell from a Cyrillic one.
    static const QHash<QChar, QChar> lookalikes {
        {u'A', u'А'}, {u'a', u'а'}, {u'C', u'С'}, {u'c', u'с'}, {u'E', u'Е'}, {u'e', u'е'},
        {u'H', u'Н'}, {u'K', u'К'}, {u'k', u'к'}, {u'M', u'М'}, {u'O', u'О'}, {u'o', u'о'},
        {u'P', u'Р'}, {u'p', u'р'}, {u'T', u'Т'}, {u'X', u'Х'}, {u'x', u'х'}, {u'y', u'у'},
    };
    QString text = name;
    // Must come before the case folding: Latin H stands in the table only as a capital, so a
    // folded "h" would find no Cyrillic match.
    for (QChar& c : text)
        c = lookalikes.value(c, c);
    text = text.toCaseFolded();
    // After folding, this one replacement covers the capital letter too.
    text.replace(u'ё', u'е');
    for (QChar& c : text) {
        if (quoteMark(c) || c == u'-' || c == u'–' || c == u'—' || c == u'.')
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

// A subject or a teacher alone is not enough to save. An empty list of classes is refused as well,
// since all_of holds for it.
void checkSomethingToSave(const Entries& entries)
{
    if (std::all_of(entries.classes.begin(), entries.classes.end(), unused))
        fail(QStringLiteral("Сохранять нечего: ни в одном классе не выбран класс и не "
                            "заполнено ни одно поле."));
}

// Throws std::invalid_argument for entries a caller should not have built, and Error, with a
// message naming the field, for a text that cannot be stored.
QByteArray writeTable(const Entries& entries, const QStringList& names)
{
    if (entries.classes.size() > report::kMaxClasses)
        throw std::invalid_argument("entries: more than 14 classes");
    // The pairs hold pointers to the optionals, so one star reaches the optional and two reach its
    // text.
    for (const auto& [text, label] : {std::pair(&entries.subject, parsing::subjectLabel()),
                                      std::pair(&entries.teacher, parsing::teacherLabel())}) {
        if (*text)
            checkSavable(**text, label);
    }
    for (qsizetype i = 0; i < entries.classes.size(); ++i) {
        const ClassEntry& entry = entries.classes[i];
        // -1 stands for a class not chosen and is written as an empty cell. The row loop below
        // indexes names relying on this check.
        if (entry.classIndex < -1 || entry.classIndex >= names.size())
            throw std::invalid_argument("entries: class index outside the list");
        // Goes over all counts, including those that get no column below. The field's name follows
        // a colon in the message, hence its lowered first letter.
        for (const Count count : report::kCounts)
            checkSavable(
                entry.counts[count],
                QStringLiteral("Класс %1: %2").arg(i + 1).arg(lowerFirst(useName(useOf(count)))));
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
    // One column for the class and one for each count written. The heading and the rows both
    // follow the order of written, which keeps each count under its own name.
    const qsizetype width = 1 + written.size();

    QString text;
    const auto writeRow = [&text, width](QStringList cells) {
        // Pads short rows so that the table stays rectangular: with three counts the width is 4,
        // and the subject's row of two cells gets two empty ones.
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
        writeRow({parsing::subjectLabel(), *entries.subject});
    if (entries.teacher)
        writeRow({parsing::teacherLabel(), *entries.teacher});
    QStringList heading {useName(ColumnUse::Class)};
    for (const Count count : written)
        heading << useName(useOf(count));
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
    // The UTF-8 byte order mark lets a spreadsheet recognise the encoding; without it Cyrillic
    // text may be shown in a legacy code page.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

Entries readTable(QByteArrayView bytes, const QStringList& names, const QString& decimalSeparator)
{
    // The bytes decide, not a file name. The decimal separator matters only for a workbook, whose
    // numbers are turned into text; a text table is read as written.
    if (workbook::looksLikeWorkbook(bytes))
        return readSheets(workbook::read(bytes, decimalSeparator).sheets, names);
    return parse(csv::decode(bytes), names);
}

QList<ClassEntry> readPastedTable(QByteArrayView bytes, const QStringList& names)
{
    refuseOversizedPaste(bytes.size(), kPasteFailed);
    try {
        // Only the classes are returned; a subject or a teacher found in the pasted text is
        // dropped.
        return parse(csv::decode(bytes), names).classes;
    } catch (const Error& e) {
        failWith(kPasteFailed, QString::fromStdString(e.message()));
    }
}

QList<ClassEntry> readPastedTable(const QString& text, const QStringList& names)
{
    // No UTF-8 text is shorter in bytes than in UTF-16 units.
    refuseOversizedPaste(text.size(), kPasteFailed);
    // The other overload checks the exact size in bytes: a Cyrillic letter takes two, so such a
    // text reaches the bound at about half as many characters. The temporary bytes live until the
    // call returns.
    return readPastedTable(QByteArrayView(text.toUtf8()), names);
}

QList<ClassEntry> readPastedCells(const QList<QStringList>& rows, const QStringList& names)
{
    qsizetype size = 0;
    for (const QStringList& cells : rows) {
        // The extra byte for each cell stands for its separator, so even a great many empty cells
        // reach the bound.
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
                       // Rows are numbered from 1 in the order pasted, so that messages can name
                       // them.
                       row = csv::Row {int(next) + 1, {}, {}};
                       for (const QString& cell : rows[next]) {
                           // These cells do not come through csv::Reader, so each is checked here.
                           // The cell is not appended yet, so the size plus one is its own column,
                           // from 1.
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

// Reads a block to be laid over the fields from one cell on, with maxRows and maxColumns the room
// left there. A block that does not fit is refused whole, never cut.
CellBlock readCellBlock(const QString& text, int maxRows, int maxColumns)
{
    if (maxRows < 1 || maxColumns < 1)
        throw std::invalid_argument("readCellBlock: no room");
    // The count of UTF-16 units costs nothing and stops a huge text before it is encoded for the
    // exact check.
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
            // Starts again at each row with content, so that after the loop only the blank lines
            // at the very end are counted.
            blankLinesAtEnd = row.isBlankLine() ? blankLinesAtEnd + 1 : 0;
            // Rows past maxRows are counted for the message but not kept.
            if (++rowCount <= maxRows)
                block.append(row.cells);
        }
    } catch (const Error& e) {
        failWith(kCellsFailed, QString::fromStdString(e.message()));
    }
    // A line break or two after the block ends it, and adds no row.
    rowCount -= blankLinesAtEnd;
    // Drops kept rows that were blank lines at the end. With room for 3, two rows and a blank line
    // give a count of 3, then 2, and the block shrinks to 2; five full rows keep 3 and are refused
    // below with the count 5.
    block.resize(std::min(rowCount, maxRows));
    // Also ensures that block.front() below exists.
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
    // The first row's width speaks for the whole block only after the loop above has found all
    // rows equal.
    if (width > maxColumns)
        failWith(kCellsFailed,
                 QStringLiteral("Число столбцов в блоке — %1, а полей от этого до конца строки "
                                "— %2.")
                     .arg(width)
                     .arg(maxColumns));
    return block;
}

}  // namespace entries

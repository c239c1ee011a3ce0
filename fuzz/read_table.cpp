// Any bytes as an entries file, a pasted table and a pasted block of cells:
// each reader gives entries it could save and read back unchanged, or its
// own error with a message of the expected form; nothing else escapes.

#include "entries/table.h"
#include "input.h"

#include <QByteArrayView>
#include <QString>

#include <initializer_list>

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

void checkFile(QByteArrayView bytes)
{
    entries::Entries read;
    try {
        read = entries::readTable(bytes);
    } catch (const entries::Error& e) {
        const QString message = messageOf(e);
        fuzz::check(startsWithOneOf(message,
                                    {u"Строка ", u"Таблица пуста.", u"В таблице нет ",
                                     u"Это книга ", u"Текст в кодировке UTF-16"}) &&
                        message.endsWith(u'.'),
                    "readTable: " + e.message());
        return;
    }
    checkClasses(read.classes);
    QByteArray written;
    try {
        written = entries::writeTable(read);
    } catch (const entries::Error& e) {
        fuzz::fail("what was read cannot be written: " + e.message());
    }
    fuzz::check(entries::readTable(written) == read, "written and read again, the entries differ");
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

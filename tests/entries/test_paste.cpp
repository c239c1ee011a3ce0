// A table pasted from a spreadsheet, read by the same parser as a file, and
// a block of cells pasted into the fields.
#include "entries/table.h"
#include "support.h"

#include <gtest/gtest.h>

namespace {

using entries::ClassEntry;
using entries::readCellBlock;
using entries::readPastedTable;
using entries_test::messageOf;

// The number is a position in the class list, where 5а класс is 0 and 6б класс is 3. The texts
// follow as pupils, graded 5, graded 4, graded 3 and failing, kept as they were typed: "12,5" and
// "=1+2" are neither converted nor worked out.
const QList<ClassEntry> kTwoClasses {{0, {"25", "5", "10", "7", "3"}},
                                     {3, {"28", "4", "12,5", "9", "=1+2"}}};

TEST(PastedTable, ComesWithOrWithoutAHeadingInAnySeparator)
{
    // The apostrophe before =1+2 is the guard that the reader takes off, so kTwoClasses holds the
    // text without it.
    const QString rows = QStringLiteral("5а класс\t25\t5\t10\t7\t3\n"
                                        "6б класс\t28\t4\t12,5\t9\t'=1+2\n");
    // Each text must come out as the same two classes. Where the heading puts the lowest grade
    // first, the cells are reversed too: 25, 3, 7, 10, 5 is read back as 25, 5, 10, 7, 3. The
    // separator cases put 12,5 in quotes, since a bare comma would split it in two where the comma
    // is the separator.
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"rows alone", rows},
        {"no line end after the last", rows.chopped(1)},
        {"CRLF", QString(rows).replace(u'\n', QStringLiteral("\r\n"))},
        {"a heading", QStringLiteral("Класс\tВсего\t5\t4\t3\t2\n") + rows},
        {"a heading with the lowest grade first, an empty row between the classes",
         QStringLiteral("Класс\tВсего\tНа «2»\tНа «3»\tНа «4»\tНа «5»\n"
                        "5а класс\t25\t3\t7\t10\t5\n\t\t\t\t\t\n"
                        "6б класс\t28\t'=1+2\t9\t12,5\t4\n")},
        {"a title, the class names as teachers write them",
         QStringLiteral(
             "Успеваемость\n5 «А»\t25\t5\t10\t7\t3\n6-Б класс\t28\t4\t12,5\t9\t'=1+2\n")},
        {"the file's header part and heading",
         QStringLiteral("Предмет\tХимия\t\t\t\t\nУчитель\tПетров\t\t\t\t\n"
                        "Класс\tВсего\tНа 5\tНа 4\tНа 3\tНеуспевающих\n") +
             rows},
        {"empty rows below it", rows + QStringLiteral("\t\t\t\t\t\n\t\t\t\t\t\n\n")},
        {"semicolons",
         QString(rows)
             .replace(u'\t', u';')
             .replace(QStringLiteral("12,5"), QStringLiteral("\"12,5\""))},
        {"commas",
         QString(rows)
             .replace(u'\t', u',')
             .replace(QStringLiteral("12,5"), QStringLiteral("\"12,5\""))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readPastedTable(c.text), kTwoClasses);
        // The overload for bytes has to agree with the one for text. The temporary from toUtf8()
        // lives until the whole expression ends, so the view stays valid during the call.
        EXPECT_EQ(readPastedTable(QByteArrayView(c.text.toUtf8())), kTwoClasses);
    }
}

TEST(PastedTable, EmptyRowsArePassedOverAndARowWithoutAClassIsKept)
{
    // A row of nothing but blanks counts as empty too. The row with 6 to 10 has no class but does
    // have values, so it is kept with the index -1 rather than dropped, and no pasted value is
    // lost.
    EXPECT_EQ(
        readPastedTable(QStringLiteral("\t\t\t\t\t\n5а класс\t1\t2\t3\t4\t5\n\t\t\t\t\t\n"
                                       " \t \t\t\t\t\n\t6\t7\t8\t9\t10\n\t\t\t\t\t\n")),
        QList<ClassEntry>({{0, {"1", "2", "3", "4", "5"}}, {-1, {"6", "7", "8", "9", "10"}}}));
}

// An HTML table's cells, read already: as a text table's, the guard taken off
// and every cell checked.
TEST(PastedTable, CellsReadAlreadyAreReadAsATable)
{
    // The heading decides the columns here as well: 25, 3, 7, 10, 5 under the lowest grade first
    // becomes 25, 5, 10, 7, 3.
    EXPECT_EQ(entries::readPastedCells({{"Класс", "Всего", "На «2»", "На «3»", "На «4»", "На «5»"},
                                        {"", "", "", "", "", ""},
                                        {"5а класс", "25", "3", "7", "10", "5"},
                                        {"6б класс", "28", "'=1+2", "9", "12,5", "4"}}),
              kTwoClasses);
    const QString lead = QStringLiteral("Не удалось вставить таблицу.\n");
    EXPECT_EQ(messageOf([] { entries::readPastedCells({}); }), lead + "Таблица пуста.");
    // Rows and cells are counted from 1 in messages, so the bad third string of the only row is
    // "ячейка 3".
    EXPECT_EQ(messageOf([] {
                  entries::readPastedCells({{"5а класс", "1", "2\x07", "3", "4", "5"}});
              }),
              lead + "Строка 1, ячейка 3: в ячейке управляющий символ U+0007.");
    // 5з is not in the class list either, yet the message is about the missing cells: the length
    // of a row is judged before its class is looked up.
    EXPECT_EQ(messageOf([] {
                  entries::readPastedCells({{"5а класс", "1", "2", "3", "4", "5"}, {"5з"}});
              }),
              lead + "Строка 2: не хватает ячеек: есть 1 из 6 (класс и пять полей).");
    // The bound on size holds for ready cells too: 70000 digits are 70000 bytes, over the 65536 of
    // 64 KiB.
    EXPECT_EQ(messageOf([] { entries::readPastedCells({{QString(70000, u'1')}}); }),
              lead + "В буфере обмена больше 64 КБ текста, а таблица классов намного меньше.");
}

TEST(PastedTable, FaultsSayThatNothingWasPastedAndWhere)
{
    // The same class fifteen times: a repeated class is no fault in itself, and the fifteenth row
    // is refused only for exceeding the fourteen a table may have.
    QString fifteen;
    for (int i = 0; i < 15; ++i)
        fifteen += QStringLiteral("5а класс\t1\t2\t3\t4\t5\n");
    const QString lead = QStringLiteral("Не удалось вставить таблицу.\n");
    // The message column leaves out the lead, which the loop adds. A lone "25" is reported as a
    // row with 1 cell of 6, while a line of words ends in the message that there is no class row.
    const struct {
        const char* name;
        QString text, message;
    } cases[] = {
        {"nothing", QString(), QStringLiteral("Таблица пуста.")},
        {"only empty rows", QStringLiteral("\t\t\t\t\t\n\n"), QStringLiteral("Таблица пуста.")},
        {"a heading alone", QStringLiteral("Класс\tВсего\t5\t4\t3\t2\n"),
         QStringLiteral("В таблице нет ни одной строки класса.")},
        {"text that is no table", QStringLiteral("Добрый день!\n"),
         QStringLiteral("В таблице нет ни одной строки класса.")},
        {"a class not in the list",
         QStringLiteral("5а класс\t1\t2\t3\t4\t5\n5з класс\t1\t2\t3\t4\t5"),
         QStringLiteral("Строка 2: класса «5з класс» нет в списке. В списке: 5а класс, 5б класс, "
                        "6а класс, 6б класс, 7а класс, 7б класс, 8а класс, 8б класс, 9а класс, "
                        "9б класс, 10а класс, 10б класс, 11а класс, 11б класс.")},
        {"a heading whose class column is headed otherwise",
         QStringLiteral("Наименование\tВсего\t5\t4\t3\t2\n5а класс\t1\t2\t3\t4\t5"),
         QStringLiteral("Строка 1: в заголовке нет столбца «Класс» (подойдет заголовок «Класс», "
                        "«Классы»). Заголовки, которых программа не знает: ячейка 1 "
                        "«Наименование».")},
        {"a heading with the graded 4 twice",
         QStringLiteral("Класс\tВсего\t5\tХорошо\tНа 4\t2\n5а класс\t1\t2\t3\t4\t5"),
         QStringLiteral("Строка 1, ячейка 5: заголовок «На 4» — снова столбец «Учащихся на 4», а "
                        "он уже есть в ячейке 4.")},
        {"one cell", QStringLiteral("25"),
         QStringLiteral("Строка 1: не хватает ячеек: есть 1 из 6 (класс и пять полей).")},
        {"the counts without the class", QStringLiteral("25\t5\t10\t7\t3\n"),
         QStringLiteral("Строка 1: не хватает ячеек: есть 5 из 6 (класс и пять полей).")},
        {"fifteen classes", fifteen, QStringLiteral("Строка 15: в таблице больше 14 классов.")},
        {"a control character", QStringLiteral("5а класс\t1\t2\x07\t3\t4\t5"),
         QStringLiteral("Строка 1, ячейка 3: в ячейке управляющий символ U+0007.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(messageOf([&] { readPastedTable(c.text); }), lead + c.message);
    }
}

TEST(PastedTable, MoreThan64KiBIsRefusedUnread)
{
    const QString rows = QStringLiteral("5а класс\t1\t2\t3\t4\t5\n");
    // Measured in UTF-8, where a Cyrillic letter takes two bytes: the row is 19 characters but 25
    // bytes. Padding worked out from the characters would overshoot the limit by 6 bytes.
    const qsizetype rowBytes = rows.toUtf8().size();
    // Blank lines after the rows read as nothing.
    const QString atLimit = rows + QString(entries::kMaxPasteBytes - rowBytes, u'\n');
    // Exactly kMaxPasteBytes is still accepted; the bound is inclusive.
    EXPECT_EQ(readPastedTable(atLimit).size(), 1);
    const QString message = QStringLiteral("Не удалось вставить таблицу.\nВ буфере обмена больше "
                                           "64 КБ текста, а таблица классов намного меньше.");
    // The byte added is one more blank line, which would read as nothing, so the refusal comes
    // from the size alone.
    EXPECT_EQ(messageOf([&] { readPastedTable(atLimit + u'\n'); }), message);
    EXPECT_EQ(messageOf([&] { readPastedTable(QByteArrayView((atLimit + u'\n').toUtf8())); }),
              message);
    // Two bytes a letter: the bound is on the bytes, not the letters.
    EXPECT_EQ(messageOf([&] { readPastedTable(QString(40000, u'я')); }), message);
}

TEST(CellBlock, IsTheRectangleASpreadsheetCopied)
{
    using Block = entries::CellBlock;
    // Line ends after the block add no rows, but an empty line between two values of one column is
    // a cell: "25\n\n30\n" gives three rows. In a quoted cell tabs and line ends are part of the
    // text, and a doubled quote stands for one. Just one apostrophe is taken off as the guard, so
    // '' leaves '.
    const struct {
        const char* name;
        QString text;
        Block block;
    } cases[] = {
        {"two rows of three",
         QStringLiteral("1\t2\t3\n4\t5\t6\n"),
         {{"1", "2", "3"}, {"4", "5", "6"}}},
        {"no line end, CRLF", QStringLiteral("1\t2\r\n3\t4"), {{"1", "2"}, {"3", "4"}}},
        {"one cell and its line end", QStringLiteral("25\n"), {{"25"}}},
        {"an empty cell of one column", QStringLiteral("25\n\n30\n"), {{"25"}, {""}, {"30"}}},
        {"line ends after the block", QStringLiteral("1\t2\n\n\n"), {{"1", "2"}}},
        {"quoted cells",
         QStringLiteral("\"a\tb\"\t\"c\nd\"\t\"\"\"\"\n"),
         {{"a\tb", "c\nd", "\""}}},
        {"the guard taken off", QStringLiteral("'=1+2\t''\n"), {{"=1+2", "'"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Room for 14 rows and 5 columns is more than any case here needs, so the limits play no
        // part in these results.
        EXPECT_EQ(readCellBlock(c.text, 14, 5), c.block);
    }
}

TEST(CellBlock, FaultsSayThatNothingWasPastedAndWhy)
{
    // A block of cells has its own first line, different from the one for a pasted table.
    const QString lead = QStringLiteral("Не удалось вставить ячейки.\n");
    const struct {
        const char* name;
        QString text;
        // The room left from the cell where the paste begins: rows down to the last class on the
        // screen, columns to the end of the row. A block that is larger is refused whole, not cut
        // to fit.
        int rows, columns;
        QString message;
    } cases[] = {
        {"nothing", QString(), 3, 5, QStringLiteral("В буфере обмена нет ни одной ячейки.")},
        {"more rows than slots below", QStringLiteral("1\n2\n3\n"), 2, 5,
         QStringLiteral("Число строк в блоке — 3, а классов на экране от этого до последнего — "
                        "2.")},
        {"more columns than fields to the right", QStringLiteral("1\t2\t3\n"), 3, 2,
         QStringLiteral("Число столбцов в блоке — 3, а полей от этого до конца строки — 2.")},
        {"rows of unequal length", QStringLiteral("1\t2\n3\n"), 3, 5,
         QStringLiteral("Строка 2: число ячеек в ней — 1, а в первой строке — 2; блок должен "
                        "быть прямоугольным.")},
        {"a control character", QStringLiteral("1\t2\x1b\n"), 3, 5,
         QStringLiteral("Строка 1, ячейка 2: в ячейке управляющий символ U+001B.")},
        {"a quote left open", QStringLiteral("1\t\"2\n"), 3, 5,
         QStringLiteral("Строка 1, ячейка 2: кавычка в начале ячейки так и не закрыта.")},
        {"more than 64 KiB", QString(70000, u'1'), 3, 5,
         QStringLiteral("В буфере обмена больше 64 КБ текста, а таблица классов намного "
                        "меньше.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An open quote is reported at the cell where it starts, not at the end of the text where
        // it is found missing.
        EXPECT_EQ(messageOf([&] { readCellBlock(c.text, c.rows, c.columns); }), lead + c.message);
    }
}

}  // namespace

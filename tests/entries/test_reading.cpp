// A table as Open reads it: at once where the program is sure of it, else as
// read for the teacher to place, and read again with the columns placed.
#include "entries/file.h"
#include "entries/reading.h"
#include "entries/table.h"
#include "support.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using entries::ClassEntry;
using entries::ColumnUse;
using entries::OpenedTable;
using entries::TableReading;
using entries_test::messageOf;
using entries_test::with;
using report::Count;

const QList<ClassEntry> kClasses {entries_test::kFifthA, entries_test::kSixthB};

TableReading unsure(const QByteArray& bytes)
{
    auto read = entries::readForOpening(bytes);
    EXPECT_TRUE(std::holds_alternative<TableReading>(read)) << bytes.toStdString();
    return std::holds_alternative<TableReading>(read) ? std::get<TableReading>(read)
                                                      : TableReading {};
}

// What the program is sure of opens at once, its totals with it.
TEST(Reading, WhatTheProgramIsSureOfOpensAtOnce)
{
    const auto read =
        entries::readForOpening("Класс;Учащихся в классе;Оценки;;;\n;;5;4;3;2\n5а;25;6;10;7;2\n"
                                "6б;28;4;12;9;3\nИтого;53;10;22;16;5\n");
    ASSERT_TRUE(std::holds_alternative<OpenedTable>(read));
    EXPECT_EQ(std::get<OpenedTable>(read), (OpenedTable {{{}, {}, kClasses}, {{5, true}}}));
}

// Unsure, the table is read whole as it is: its rows, what each column is
// taken for, and what stops it.
TEST(Reading, ATableTheProgramIsUnsureOfIsReadWhole)
{
    const TableReading reading =
        unsure("Предмет: Химия\n\nКласс;Всего;5;Хорошисты;3;2;Примечание\n5а;25;6;10;7;2;\n"
               "6б;28;4;12;9;3;болели\n");
    EXPECT_EQ(reading.why,
              QStringLiteral("Строка 3: в заголовке нет столбца «Учащихся на 4» (подойдет "
                             "заголовок «Учащихся на 4», «4», «На 4»). Заголовки, которых "
                             "программа не знает: ячейка 4 «Хорошисты», ячейка 7 «Примечание»."));
    ASSERT_EQ(reading.tables.size(), 1);
    const TableReading::Table& table = reading.tables.front();
    EXPECT_EQ(table.sheet, QString());
    EXPECT_EQ(table.width, 7);
    ASSERT_EQ(table.rows.size(), 4);  // the empty row left out
    EXPECT_EQ(table.rows[1].number, 3);
    EXPECT_EQ(table.guess.uses,
              (QList<ColumnUse> {ColumnUse::Class, entries::useOf(report::Count::Pupils),
                                 entries::useOf(report::Count::Graded5), ColumnUse::None,
                                 entries::useOf(report::Count::Graded3),
                                 entries::useOf(report::Count::Failing), ColumnUse::None}));
    EXPECT_EQ(table.guess.headings.value(3), QStringLiteral("Хорошисты"));
    EXPECT_EQ(table.guess.unsure.value(3),
              QStringLiteral("так называют и учащихся на 4, и учащихся на 4 и 5 вместе"));
    EXPECT_EQ(table.guess.labelRows, QList<int> {1});
    EXPECT_EQ(table.guess.headingRows, QList<int> {3});
    EXPECT_EQ(table.guess.classRows, (QList<int> {4, 5}));
    EXPECT_EQ(table.guess.entries.subject, QStringLiteral("Химия"));
}

// Placed as the program takes them, the columns read as the refusing reader
// reads them; placed by the teacher, as the teacher says.
TEST(Reading, ColumnsPlacedByTheTeacher)
{
    const TableReading reading =
        unsure("Класс;Всего;5;Хорошисты;3;2;Примечание\n5а;25;6;10;7;2;\n6б;28;4;12;9;3;x\n");
    const TableReading::Table& table = reading.tables.front();
    QList<ColumnUse> uses = table.guess.uses;
    const struct {
        const char* name;
        int column;
        ColumnUse use;
        QStringList stops;
    } steps[] = {
        {"as the program takes them",
         -1,
         ColumnUse::None,
         {QStringLiteral("Нет столбца «Учащихся на 4»: выберите его в списке над столбцом."),
          QStringLiteral("Столбец D «Хорошисты»: так называют и учащихся на 4, и учащихся на 4 и "
                         "5 вместе; что в нем, программа не угадывает.")}},
        // What the counts then are is the report's to judge.
        {"the notes as the graded 4", 6, entries::useOf(report::Count::Graded4), {}},
        {"and back",
         6,
         ColumnUse::None,
         {QStringLiteral("Нет столбца «Учащихся на 4»: выберите его в списке над столбцом."),
          QStringLiteral("Столбец D «Хорошисты»: так называют и учащихся на 4, и учащихся на 4 и "
                         "5 вместе; что в нем, программа не угадывает.")}},
        {"two columns of the graded 5",
         3,
         entries::useOf(report::Count::Graded5),
         {QStringLiteral("«Учащихся на 5» — два столбца, C и D: оставьте «Учащихся на 5» одному "
                         "из них."),
          QStringLiteral("Нет столбца «Учащихся на 4»: выберите его в списке над столбцом.")}},
        {"«Хорошисты» the graded 4", 3, entries::useOf(report::Count::Graded4), {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.column >= 0)
            uses[step.column] = step.use;
        const entries::parsing::Outcome placed = entries::place(table, uses);
        EXPECT_EQ(placed.stops, step.stops);
        if (step.use == entries::useOf(report::Count::Graded4) && step.column == 6) {
            EXPECT_EQ(placed.entries.classes,
                      (QList<ClassEntry> {{0, {"25", "6", "", "7", "2"}},
                                          {3, {"28", "4", "x", "9", "3"}}}));
        }
        EXPECT_EQ(placed.uses, table.guess.uses);  // the program's take stays as it was
    }
    EXPECT_EQ(entries::place(table, uses).entries.classes, kClasses);
    // Another class column: each row's class is looked for there.
    uses[0] = ColumnUse::None;
    uses[6] = ColumnUse::Class;
    const QStringList stops = entries::place(table, uses).stops;
    ASSERT_EQ(stops.size(), 1);
    EXPECT_TRUE(stops[0].startsWith(QStringLiteral("Строка 3: класса «x» нет в списке.")));
}

// Every table read whole that the refusing reader reads gives the same,
// placed as the program takes it; every one it refuses stops, with its
// message first.
TEST(Reading, PlacedAsTakenItReadsAsTheReaderDoes)
{
    const QByteArray tables[] = {
        "Класс;Количество человек в классе;Учащихся на 5;Учащихся на 4;Учащихся на 3;"
        "Неуспевающих;Не аттестовано\n5а класс;25;5;10;6;2;2\n",
        "Класс;Всего;5;4;3;2;Н/а\n5а;25;5;10;6;2;2\n",
        "5а класс;25;6;10;7;2\n;;;;;\n6б класс;28;4;12;9;3\n",
        "Класс;Всего;5;4;3;2\n5а;25;6;10;7;2\n6б;28;4;12;9;3\nИтого;53;10;22;16;5\n",
        "Класс;Всего;5;Отлично;4;3;2\n5а;25;6;6;10;7;2\n",
        "Класс;Всего;5;4;3;2\n5з;25;6;10;7;2\n",
        "Класс;Всего;5;4;3;2\n5а;25;6;10;7;2\n6б;28;4;12;9;3\nИтого;54;10;22;16;5\n",
    };
    for (const QByteArray& table : tables) {
        SCOPED_TRACE(table.toStdString());
        const entries::csv::Decoded decoded = entries::csv::decode(table);
        entries::csv::Reader reader(decoded, entries::csv::detectSeparator(decoded.text));
        TableReading::Table whole;
        entries::csv::Row row;
        while (reader.next(row)) {
            if (!row.isEmpty())
                whole.rows << row;
        }
        const entries::parsing::Outcome taken = entries::parsing::readRows(
            {[&, next = qsizetype(0)](entries::csv::Row& r) mutable {
                 return next < whole.rows.size() && (r = whole.rows[next++], true);
             },
             {}},
            entries::classNames(), entries::parsing::Mode::Collect);
        const entries::parsing::Outcome placed = entries::place(whole, taken.uses);
        const QString refused = messageOf([&] { entries::readTable(table); });
        if (refused == u"no error") {
            EXPECT_TRUE(taken.stops.isEmpty());
            EXPECT_TRUE(placed.stops.isEmpty()) << placed.stops.join(u'\n').toStdString();
            EXPECT_EQ(placed.entries, entries::readTable(table));
        } else {
            EXPECT_EQ(taken.stops.value(0), refused);
            EXPECT_FALSE(placed.stops.isEmpty());
        }
    }
}

// A book of class tables on two sheets gives both to choose from; a book
// whose one class table the program is unsure of, that one.
TEST(Reading, SheetsToChooseFrom)
{
    for (const char* format : {"xlsx", "ods", "xls"}) {
        SCOPED_TRACE(format);
        const TableReading two = unsure(entries_test::fixtureBytes(
            QStringLiteral("book-two-tables.%1").arg(QString::fromLatin1(format))));
        ASSERT_EQ(two.tables.size(), 2);
        EXPECT_EQ(two.tables[0].sheet, QStringLiteral("1 четверть"));
        EXPECT_EQ(two.tables[1].sheet, QStringLiteral("2 четверть"));
        EXPECT_TRUE(
            two.why.startsWith(QStringLiteral("Таблица классов есть на нескольких листах")));
        EXPECT_EQ(entries::place(two.tables[1], two.tables[1].guess.uses).entries.classes,
                  QList<ClassEntry>({{0, {"25", "7", "10", "6", "2"}}}));
    }
}

TEST(Reading, ATableTooLargeToShowIsRefusedWithWhy)
{
    QByteArray table = "Класс;Всего;5;Хорошисты;3;2\n";
    const QByteArray wide = "5а;25;6;10;7;2" + QByteArray(100, ';') + "\n";
    while (table.size() < 3 * entries::kMostShownCells)
        table += wide;
    EXPECT_THROW(entries::readForOpening(table), entries::Unsure);
}

// Open tells a file's table the program is unsure of from one it refuses;
// elsewhere, such a table is refused as Unsure, the file named.
TEST(Reading, OpenTellsAnUnsureFileFromARefusedOne)
{
    QTemporaryDir dir;
    const QString unsureFile = dir.filePath(QStringLiteral("классы.csv"));
    const QString wrongFile = dir.filePath(QStringLiteral("ошибка.csv"));
    entries_test::writeFile(unsureFile, "Класс;Всего;5;Хорошисты;3;2\n5а;25;6;10;7;2\n");
    entries_test::writeFile(wrongFile, "Класс;Всего;5;4;3;2\n5з;25;6;10;7;2\n");
    EXPECT_TRUE(std::holds_alternative<TableReading>(entries::openTable(unsureFile)));
    EXPECT_THROW(entries::openEntries(unsureFile), entries::Unsure);
    EXPECT_TRUE(messageOf([&] { entries::openEntries(unsureFile); })
                    .startsWith(QStringLiteral("Не удалось открыть файл «%1».\nСтрока 1: в "
                                               "заголовке нет столбца «Учащихся на 4»")
                                    .arg(unsureFile)));
    EXPECT_TRUE(messageOf([&] { entries::openTable(wrongFile); })
                    .startsWith(QStringLiteral("Не удалось открыть файл «%1».\nСтрока 2: класса "
                                               "«5з» нет в списке.")
                                    .arg(wrongFile)));
    try {
        entries::openEntries(wrongFile);
    } catch (const entries::Unsure&) {
        ADD_FAILURE() << "a class not in the list is no table to place";
    } catch (const entries::Error&) {
    }
}

}  // namespace

// A teacher's headings by their words: each kind of column by the words
// teachers write, in any order and form; the headings that could mean two
// things not guessed; a heading over two rows; the tables they head.
#include "entries/headings.h"
#include "entries/table.h"
#include "support.h"

#include <gtest/gtest.h>

namespace {

using entries::ClassEntry;
using entries::ColumnUse;
using entries::HeadingMeaning;
using entries_test::messageOf;
using entries_test::with;
using report::Count;
using Kind = HeadingMeaning::Kind;

std::string describe(const HeadingMeaning& m)
{
    const char* kinds[] = {"names", "other", "group", "unsure", "unknown"};
    std::string text = kinds[int(m.kind)];
    if (m.names())
        text += " " + entries::useName(m.use).toStdString();
    return text;
}

TEST(HeadingWords, EachColumnByTheWordsTeachersWrite)
{
    const struct {
        const char* heading;
        ColumnUse use;
    } cases[] = {
        {"Класс", ColumnUse::Class},
        {"Название класса", ColumnUse::Class},
        {"Наименование класса", ColumnUse::Class},
        {"КЛАССЫ:", ColumnUse::Class},
        {"Учащихся в классе", entries::useOf(report::Count::Pupils)},
        {"Кол-во человек", entries::useOf(report::Count::Pupils)},
        {"Число учеников", entries::useOf(report::Count::Pupils)},
        {"Обучающихся", entries::useOf(report::Count::Pupils)},
        {"По списку", entries::useOf(report::Count::Pupils)},
        {"Кол-во учащихся по списку", entries::useOf(report::Count::Pupils)},
        {"Списочный состав", entries::useOf(report::Count::Pupils)},
        {"Количество учеников в классе", entries::useOf(report::Count::Pupils)},
        {"Всего обучающихся", entries::useOf(report::Count::Pupils)},
        {"Кол. чел.", entries::useOf(report::Count::Pupils)},
        {"Численность", entries::useOf(report::Count::Pupils)},
        {"Кол-во «5»", entries::useOf(report::Count::Graded5)},
        {"Оценка 5", entries::useOf(report::Count::Graded5)},
        {"Оценки «5»", entries::useOf(report::Count::Graded5)},
        {"Учеников на 5", entries::useOf(report::Count::Graded5)},
        {"5 (отлично)", entries::useOf(report::Count::Graded5)},
        {"Отличники", entries::useOf(report::Count::Graded5)},
        {"Кол-во пятерок", entries::useOf(report::Count::Graded5)},
        {"На «4»", entries::useOf(report::Count::Graded4)},
        {"Отметка 4", entries::useOf(report::Count::Graded4)},
        {"Кол-во четверок", entries::useOf(report::Count::Graded4)},
        {"Хорошо (4)", entries::useOf(report::Count::Graded4)},
        {"«3»", entries::useOf(report::Count::Graded3)},
        {"Удовл.", entries::useOf(report::Count::Graded3)},
        {"Уд", entries::useOf(report::Count::Graded3)},
        {"Троечники", entries::useOf(report::Count::Graded3)},
        {"Оценка 2", entries::useOf(report::Count::Failing)},
        {"Не успевают", entries::useOf(report::Count::Failing)},
        {"Неусп.", entries::useOf(report::Count::Failing)},
        {"Неуспевающих (на 2)", entries::useOf(report::Count::Failing)},
        {"Двоечники", entries::useOf(report::Count::Failing)},
        {"Н/а", entries::useOf(report::Count::NotGraded)},
        {"Не аттест.", entries::useOf(report::Count::NotGraded)},
        {"Неаттестованных", entries::useOf(report::Count::NotGraded)},
        {"Н/А (не аттестовано)", entries::useOf(report::Count::NotGraded)},
        {"Не атт.", entries::useOf(report::Count::NotGraded)},
        {"Осв.", entries::useOf(report::Count::Exempt)},
        {"Освобождены", entries::useOf(report::Count::Exempt)},
        {"Освобожденных", entries::useOf(report::Count::Exempt)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        const HeadingMeaning meaning = entries::headingMeaning(QString::fromUtf8(c.heading));
        EXPECT_EQ(describe(meaning), describe({Kind::Names, c.use, false, {}}));
    }
}

// What could mean two things is not guessed, with why; a rate, a number or
// notes name no count («% на 5» is no count of pupils); words the program
// does not know make the heading unknown, whatever else it says («2
// четверть»).
TEST(HeadingWords, WhatCouldMeanTwoThingsIsNotGuessed)
{
    const struct {
        const char* heading;
        Kind kind;
        const char* why;
    } cases[] = {
        {"Хорошисты", Kind::Unsure, "так называют и учащихся на 4, и учащихся на 4 и 5 вместе"},
        {"Кол-во хорошистов", Kind::Unsure,
         "так называют и учащихся на 4, и учащихся на 4 и 5 вместе"},
        {"Успевают", Kind::Unsure, "так называют учащихся на 5, 4 и 3 вместе, а не одну оценку"},
        {"Успевающих", Kind::Unsure, "так называют учащихся на 5, 4 и 3 вместе, а не одну оценку"},
        {"Аттестовано", Kind::Unsure, "так называют всех учащихся с оценкой, а не одну оценку"},
        {"На 4 и 5", Kind::Unsure,
         "в нем названо сразу несколько столбцов: «Учащихся на 5», «Учащихся на 4»"},
        {"Отлично и хорошо", Kind::Unsure,
         "в нем названо сразу несколько столбцов: «Учащихся на 5», «Учащихся на 4»"},
        {"Неуспевающих (н/а)", Kind::Unsure,
         "в нем названо сразу несколько столбцов: «Неуспевающих», «Не аттестовано»"},
        {"Количество оценок", Kind::Unsure, "не сказано, каких оценок"},
        {"Оценки", Kind::Group, ""},
        {"Отметки:", Kind::Group, ""},
        {"Успеваемость, %", Kind::Other, ""},
        // A rate by its name alone, though its word begins as «Успевают» does.
        {"Успеваемость", Kind::Other, ""},
        {"% на 5", Kind::Other, ""},
        {"Качество знаний", Kind::Other, ""},
        {"Средний балл", Kind::Other, ""},
        {"СОУ", Kind::Other, ""},
        {"№ п/п", Kind::Other, ""},
        {"Примечание", Kind::Other, ""},
        {"2 четверть", Kind::Unknown, ""},
        {"1", Kind::Unknown, ""},
        {"25", Kind::Unknown, ""},
        {"5 класс", Kind::Unknown, ""},
        {"Количество классов", Kind::Unknown, ""},
        {"Название", Kind::Unknown, ""},
        {"Итог", Kind::Unknown, ""},
        {"на", Kind::Unknown, ""},
        {"", Kind::Unknown, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        const HeadingMeaning meaning = entries::headingMeaning(QString::fromUtf8(c.heading));
        EXPECT_EQ(meaning.kind, c.kind) << describe(meaning);
        EXPECT_EQ(meaning.why, QString::fromUtf8(c.why));
    }
}

// Every heading the table lists names its own column by its words, and is
// known as listed: the words and the list never disagree.
TEST(HeadingWords, EveryListedHeadingNamesItsColumnByItsWords)
{
    const QList<QStringList>& known = entries::knownHeadings();
    ASSERT_EQ(known.size(), entries::kColumnUses - 1);
    for (qsizetype column = 0; column < known.size(); ++column) {
        for (const QString& heading : known[column]) {
            for (const QString& written :
                 {heading, heading.toUpper() + u':', u'«' + heading + u'»'}) {
                SCOPED_TRACE(written.toStdString());
                const HeadingMeaning meaning = entries::headingMeaning(written);
                EXPECT_EQ(describe(meaning), describe({Kind::Names, ColumnUse(column), true, {}}));
                EXPECT_TRUE(meaning.listed);
            }
        }
    }
    // Found by words, a heading is not listed.
    EXPECT_FALSE(entries::headingMeaning(QStringLiteral("Учащихся в классе")).listed);
}

TEST(HeadingWords, AHeadingOverTwoRows)
{
    const struct {
        const char *upper, *lower;
        Kind kind;
        ColumnUse use;
    } cases[] = {
        {"Оценки", "5", Kind::Names, entries::useOf(report::Count::Graded5)},
        {"Оценки", "«2»", Kind::Names, entries::useOf(report::Count::Failing)},
        {"Количество оценок", "4", Kind::Names, entries::useOf(report::Count::Graded4)},
        {"Количество учащихся", "всего", Kind::Names, entries::useOf(report::Count::Pupils)},
        {"Количество учащихся", "на 3", Kind::Names, entries::useOf(report::Count::Graded3)},
        {"Неуспевающих", "всего", Kind::Names, entries::useOf(report::Count::Failing)},
        {"Класс", "", Kind::Names, ColumnUse::Class},
        {"", "н/а", Kind::Names, entries::useOf(report::Count::NotGraded)},
        {"5", "%", Kind::Other, ColumnUse::None},
        // «Всего» over a row of grades: the pupils, or a heading over them.
        {"Всего", "5", Kind::Unsure, ColumnUse::None},
        {"Всего", "Н/а", Kind::Unsure, ColumnUse::None},
        {"Оценки", "четверть", Kind::Unknown, ColumnUse::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.upper) + " / " + c.lower);
        const HeadingMeaning meaning =
            entries::headingMeaning(QString::fromUtf8(c.upper), QString::fromUtf8(c.lower));
        EXPECT_EQ(meaning.kind, c.kind) << describe(meaning);
        EXPECT_EQ(meaning.use, c.use);
    }
}

TEST(HeadingWords, TotalsByTheirLabel)
{
    for (const char* label : {"Итого", "ИТОГО:", "Всего", "По школе", "Общее", "Всего по школе",
                              "Итого по классам", " итого "})
        EXPECT_TRUE(entries::totalLabel(QString::fromUtf8(label))) << label;
    for (const char* label : {"", "5а", "Итоговая", "Общество", "Всего учащихся", "Школа"})
        EXPECT_FALSE(entries::totalLabel(QString::fromUtf8(label))) << label;
}

const QList<ClassEntry> kClasses {entries_test::kFifthA, entries_test::kSixthB};

// Tables headed by words the list does not hold open as the list's do.
TEST(HeadingTables, TablesHeadedByWordsOpenAtOnce)
{
    const struct {
        const char* name;
        QByteArray table;
        QList<ClassEntry> classes;
    } cases[] = {
        {"words of every kind",
         "Название класса;Учащихся в классе;Кол-во «5»;Оценка 4;На «3»;Не успевают\n"
         "5а;25;6;10;7;2\n6б;28;4;12;9;3\n",
         kClasses},
        {"in another order, with the pupils not graded",
         "Н/а;Неусп.;Удовл.;Отметка 4;Отличники;По списку;Класс\n0;2;7;10;6;25;5а\n"
         "1;3;9;12;4;28;6б\n",
         {with(entries_test::kFifthA, {{Count::NotGraded, "0"}}),
          with(entries_test::kSixthB, {{Count::NotGraded, "1"}})}},
        {"a heading over two rows, as a spreadsheet saves merged cells",
         "Класс;Учащихся в классе;Оценки;;;\n;;5;4;3;2\n5а;25;6;10;7;2\n6б;28;4;12;9;3\n",
         kClasses},
        {"the same with a percentage under each grade",
         "Класс;Кол-во человек;5;;4;;3;;2;\n;;кол-во;%;кол-во;%;кол-во;%;кол-во;%\n"
         "5а;25;6;24;10;40;7;28;2;8\n6б;28;4;14;12;43;9;32;3;11\n",
         {}},
        {"rates and a column that could mean two things passed over",
         "Класс;Учащихся;5;4;3;2;Хорошисты;Успеваемость, %;Качество, %\n"
         "5а;25;6;10;7;2;16;92;64\n6б;28;4;12;9;3;16;89;57\n",
         kClasses},
        // A listed heading wins over words: «Не успевают» beside «2» is
        // passed over, as it was before there were words.
        {"a listed heading first",
         "Класс;Всего;5;4;3;2;Не успевают\n5а;25;6;10;7;2;x\n"
         "6б;28;4;12;9;3;y\n",
         kClasses},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<ClassEntry> read = entries::readTable(c.table).classes;
        if (c.classes.isEmpty()) {
            // «кол-во» under each grade; «%» under it no count.
            EXPECT_EQ(read, kClasses);
        } else {
            EXPECT_EQ(read, c.classes);
        }
    }
}

// A title of words that could head a column is a title; a row of two
// headings of words is a heading.
TEST(HeadingTables, OneCellIsATitleUnlessTheListHoldsIt)
{
    EXPECT_EQ(entries::readTable("Количество учащихся по классам\n5а;25;6;10;7;2\n").classes,
              QList<ClassEntry>({entries_test::kFifthA}));
    EXPECT_EQ(messageOf([] { entries::readTable("Учащихся в классе;Класс\n25;5а\n"); }),
              QStringLiteral("Строка 1: в заголовке нет столбца «Учащихся на 5» (подойдет "
                             "заголовок «Учащихся на 5», «5», «На 5»)."));
}

// What the words cannot decide makes the table one the program is unsure
// of: Open shows it; the other readers refuse it with why.
TEST(HeadingTables, WhatTheWordsCannotDecideIsUnsure)
{
    const struct {
        const char* name;
        QByteArray table;
        QString message;
    } cases[] = {
        {"a grade under a word that could mean two things",
         "Класс;Всего;5;Хорошисты;3;2\n5а;25;6;10;7;2\n",
         QStringLiteral("Строка 1: в заголовке нет столбца «Учащихся на 4» (подойдет заголовок "
                        "«Учащихся на 4», «4», «На 4»). Заголовки, которых программа не знает: "
                        "ячейка 4 «Хорошисты».")},
        {"two headings of words for one column",
         "Класс;Учащихся в классе;Обучающихся;5;4;3;2\n5а;25;25;6;10;7;2\n",
         QStringLiteral("Строка 1: заголовки «Учащихся в классе» (ячейка 2) и «Обучающихся» "
                        "(ячейка 3) — каждый может быть столбцом «Количество человек в классе», "
                        "а какой из них он, программа не угадывает.")},
        // Saved without its merge, «Всего» heads one column: the pupils'.
        {"«Всего» over a row of grades", "Класс;Всего;;;\n;5;4;3;2\n5а;6;10;7;2\n",
         QStringLiteral("Строка 1: в заголовке нет столбца «Учащихся на 5» (подойдет заголовок "
                        "«Учащихся на 5», «5», «На 5»).")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            entries::readTable(c.table);
            ADD_FAILURE() << "read";
        } catch (const entries::Unsure& e) {
            EXPECT_EQ(QString::fromStdString(e.message()), c.message);
        }
    }
}

// Merged cells of a sheet head each column they cover: «Оценки» merged over
// «5» … «2», the class and the pupils each merged down over both rows.
TEST(HeadingTables, ASheetsMergedHeadingHeadsEachColumnUnderIt)
{
    using entries::SheetCell;
    const auto text = [](int column, const char* t) {
        return SheetCell {column, SheetCell::Kind::Text, QString::fromUtf8(t)};
    };
    const auto row = [&](int number, std::initializer_list<const char*> cells) {
        entries::SheetRow r {number, {}};
        int column = 0;
        for (const char* cell : cells) {
            ++column;
            if (*cell)
                r.cells << text(column, cell);
        }
        return r;
    };
    entries::Sheet sheet {
        QStringLiteral("Лист1"),
        {row(1, {"Класс", "Учащихся в классе", "Оценки"}), row(2, {"", "", "5", "4", "3", "2"}),
         row(3, {"5а", "25", "6", "10", "7", "2"}), row(4, {"6б", "28", "4", "12", "9", "3"}),
         row(5, {"Итого", "53", "10", "22", "16", "5"})},
        {{1, 1, 2, 1}, {1, 2, 2, 2}, {1, 3, 1, 6}}};
    EXPECT_EQ(entries::readSheets({sheet}).classes, kClasses);
    // «Всего» merged over the grades could be the pupils' column: not guessed.
    sheet.rows[0] = row(1, {"Класс", "Учащихся в классе", "Всего"});
    EXPECT_THROW(entries::readSheets({sheet}), entries::Unsure);
}

}  // namespace

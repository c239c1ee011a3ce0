// The totals under a teacher's class table: a check of the classes above,
// passed over where they match and shown where they do not; a row that is
// no totals stays a class.
#include "entries/table.h"
#include "entries/tableparse.h"
#include "support.h"

#include <gtest/gtest.h>

namespace {

using entries::ClassEntry;
using entries_test::messageOf;
using entries_test::with;
using report::Count;
namespace parsing = entries::parsing;

const QByteArray kHeading = "Класс;Всего;5;4;3;2\n";
const QByteArray kRows = "5а;25;6;10;7;2\n6б;28;4;12;9;3\n";
const QList<ClassEntry> kClasses {entries_test::kFifthA, entries_test::kSixthB};

// The table as the window would read it: every fault a stop.
parsing::Outcome collected(const QByteArray& table)
{
    const entries::csv::Decoded decoded = entries::csv::decode(table);
    entries::csv::Reader reader(decoded, entries::csv::detectSeparator(decoded.text));
    return parsing::readRows({[&reader](entries::csv::Row& row) { return reader.next(row); }, {}},
                             entries::classNames(), parsing::Mode::Collect);
}

TEST(Totals, ThatMatchTheClassesArePassedOver)
{
    const struct {
        const char* name;
        QByteArray table;
        QList<ClassEntry> classes;
        QList<parsing::TotalRow> totals;
    } cases[] = {
        {"«Итого»", kHeading + kRows + "Итого;53;10;22;16;5\n", kClasses, {{4, true}}},
        {"«ВСЕГО:» and empty rows after",
         kHeading + kRows + "ВСЕГО:;53;10;22;16;5\n;;;;;\n\n",
         kClasses,
         {{4, true}}},
        {"«По школе»", kHeading + kRows + "По школе;53;10;22;16;5\n", kClasses, {{4, true}}},
        {"«Общее»", kHeading + kRows + "Общее;53;10;22;16;5\n", kClasses, {{4, true}}},
        {"of one class",
         kHeading + "5а;25;6;10;7;2\nИтого;25;6;10;7;2\n",
         {entries_test::kFifthA},
         {{3, true}}},
        {"«Итого» in the «№» column",
         "№;Класс;Всего;5;4;3;2\n1;5а;25;6;10;7;2\n2;6б;28;4;12;9;3\n"
         "Итого:;;53;10;22;16;5\n",
         kClasses,
         {{4, true}}},
        {"a row with no class, last", kHeading + kRows + ";53;10;22;16;5\n", kClasses, {{4, true}}},
        {"no class, the pupils not graded empty for none",
         "Класс;Всего;5;4;3;2;Н/а\n5а;25;6;10;7;2;\n6б;28;4;12;9;3;1\n;53;10;22;16;5;1\n",
         {entries_test::kFifthA, with(entries_test::kSixthB, {{Count::NotGraded, "1"}})},
         {{4, true}}},
        {"without a heading", kRows + "Итого;53;10;22;16;5\n", kClasses, {{3, true}}},
        // The failing written beside the not graded, as the classes' are.
        {"the not graded beside the failing",
         "Класс;Всего;5;4;3;2;Н/а\n5а;25;6;10;7;1;1\n6б;28;4;12;9;3;0\nИтого;53;10;22;16;4;1\n",
         {with(entries_test::kFifthA, {{Count::NotGraded, "1"}}),
          with(entries_test::kSixthB, {{Count::NotGraded, "0"}})},
         {{4, true}}},
        // Named totals with nothing that can be summed: no class either.
        {"totals of texts", kHeading + kRows + "Итого;—;—;—;—;—\n", kClasses, {{4, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(entries::readTable(c.table).classes, c.classes);
        const parsing::Outcome outcome = collected(c.table);
        EXPECT_EQ(outcome.totals, c.totals);
        EXPECT_TRUE(outcome.stops.isEmpty()) << outcome.stops.join(u'\n').toStdString();
    }
    // Fourteen classes and their totals.
    QByteArray fourteen = kHeading;
    for (int i = 0; i < 14; ++i)
        fourteen += "5а;1;1;0;0;0\n";
    EXPECT_EQ(entries::readTable(fourteen + "Итого;14;14;0;0;0\n").classes.size(), 14);
    EXPECT_EQ(entries::readTable(fourteen + ";14;14;0;0;0\n").classes.size(), 14);
}

// Totals that do not match are a slip the program does not guess past:
// Open shows the table with the cells that disagree, the other readers
// refuse it saying where.
TEST(Totals, ThatDoNotMatchAreShownNotGuessed)
{
    const struct {
        const char* name;
        QByteArray table;
        QString message;
        QList<parsing::Disagreement> cells;
    } cases[] = {
        {"one count",
         kHeading + kRows + "Итого;53;11;22;16;5\n",
         QStringLiteral("Строка 4: итоги «Итого» не сходятся с классами выше: учащихся на 5 — "
                        "11, а у классов вместе 10."),
         {{4, 2, 11, 10}}},
        {"two counts",
         kHeading + kRows + "Всего;54;10;22;16;4\n",
         QStringLiteral("Строка 4: итоги «Всего» не сходятся с классами выше: количество человек "
                        "в классе — 54, а у классов вместе 53; неуспевающих — 4, а у классов "
                        "вместе 5."),
         {{4, 1, 54, 53}, {4, 5, 4, 5}}},
        {"no class: totals with a slip, or a class without its name",
         kHeading + kRows + ";52;10;22;16;5\n",
         QStringLiteral("Строка 4: в строке нет класса, а ее числа не сходятся с классами выше "
                        "(количество человек в классе — 52, а у классов вместе 53): если это "
                        "итоги, исправьте их, если класс — впишите его название."),
         {{4, 1, 52, 53}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(entries::readTable(c.table), entries::Unsure);
        EXPECT_EQ(messageOf([&] { entries::readTable(c.table); }), c.message);
        EXPECT_EQ(messageOf([&] { entries::readPastedTable(QByteArrayView(c.table)); }),
                  QStringLiteral("Не удалось вставить таблицу.\n") + c.message);
        const parsing::Outcome outcome = collected(c.table);
        EXPECT_EQ(outcome.stops, QStringList {c.message});
        EXPECT_EQ(outcome.disagreeing, c.cells);
        EXPECT_EQ(outcome.entries.classes, kClasses);
    }
}

// A row of no class is a class, as it always was, where it cannot be
// totals: in this program's own file, amid the classes, under one class,
// with a count that is no number in digits, or a class's count that
// cannot be summed.
TEST(Totals, ARowThatCannotBeTotalsStaysAClass)
{
    const ClassEntry unnamed {-1, {"53", "10", "22", "16", "5"}};
    const struct {
        const char* name;
        QByteArray table;
        QList<ClassEntry> classes;
    } cases[] = {
        {"this program's own file",
         "Класс;Количество человек в классе;Учащихся на 5;Учащихся на 4;Учащихся на 3;"
         "Неуспевающих\n5а класс;25;6;10;7;2\n6б класс;28;4;12;9;3\n;53;10;22;16;5\n",
         {entries_test::kFifthA, entries_test::kSixthB, unnamed}},
        {"amid the classes",
         kHeading + "5а;25;6;10;7;2\n;53;10;22;16;5\n6б;28;4;12;9;3\n",
         {entries_test::kFifthA, unnamed, entries_test::kSixthB}},
        {"under one class",
         kHeading + "5а;25;6;10;7;2\n;25;6;10;7;2\n",
         {entries_test::kFifthA, {-1, {"25", "6", "10", "7", "2"}}}},
        {"a count not in digits",
         kHeading + kRows + ";53;10;22;16;5,0\n",
         {entries_test::kFifthA, entries_test::kSixthB, {-1, {"53", "10", "22", "16", "5,0"}}}},
        {"a class's count that cannot be summed",
         kHeading + "5а;25;6;10;7;2\n6б;28;4;12;9;три\n;53;10;22;16;5\n",
         {entries_test::kFifthA, {3, {"28", "4", "12", "9", "три"}}, unnamed}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(entries::readTable(c.table).classes, c.classes);
        EXPECT_TRUE(collected(c.table).totals.isEmpty());
    }
}

// The subject and the teacher above the table, in one cell or two.
TEST(Labels, TheSubjectAndTeacherInAnyCellForm)
{
    const QByteArray table = kHeading + kRows;
    const struct {
        const char* name;
        QByteArray above;
        std::optional<QString> subject, teacher;
    } cases[] = {
        {"a colon in one cell", "Предмет: Химия\nУчитель: Иванова А. А.\n", QStringLiteral("Химия"),
         QStringLiteral("Иванова А. А.")},
        {"dashes", "Предмет - Химия;;;\nУчитель — Иванова А. А.\n", QStringLiteral("Химия"),
         QStringLiteral("Иванова А. А.")},
        {"both in one row", "Предмет: Химия;;;Учитель – Иванова А. А.\n", QStringLiteral("Химия"),
         QStringLiteral("Иванова А. А.")},
        {"other words for them", "Дисциплина: Химия\nПреподаватель: Иванова А. А.\n",
         QStringLiteral("Химия"), QStringLiteral("Иванова А. А.")},
        {"one form and the other", "Предмет:;Химия\nУчитель — Иванова А. А.\n",
         QStringLiteral("Химия"), QStringLiteral("Иванова А. А.")},
        // A title is no subject, though it names one.
        {"a title", "Отчет по химии\nУспеваемость по химии за 1 четверть\n", std::nullopt,
         std::nullopt},
        {"a title and the teacher", "Отчет по химии\nУчитель: Иванова А. А.\n", std::nullopt,
         QStringLiteral("Иванова А. А.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(entries::readTable(c.above + table),
                  (entries::Entries {c.subject, c.teacher, kClasses}));
    }
    EXPECT_EQ(messageOf([&] { entries::readTable("Предмет: Химия\nПредмет: Физика\n" + table); }),
              QStringLiteral("Строка 2: вторая строка «Предмет», первая — строка 1."));
}

}  // namespace

// A class list counted by its marks: the e-journals' rules, the marks the
// program cannot count, and the teacher's decisions that let a class be
// counted after all.
#include "entries/markcount.h"
#include "lists.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using entries::marks::Mark;
using lists_test::counts;

// A list of nine: every kind of mark once or twice.
const QString kClass = QStringLiteral("ФИО;Год\n"
                                      "Аникин Антон;5\n"
                                      "Борисова Белла;4\n"
                                      "Васин Виктор;4\n"
                                      "Глебова Галина;3\n"
                                      "Дронов Денис;2\n"
                                      "Ершова Елена;н/а\n"
                                      "Жуков Женя;осв\n"
                                      "Зайцева Зоя;\n"
                                      "Ильин Илья;1\n");

TEST(CountMarks, ByTheJournalsRules)
{
    // readList parses the text as a whole file, and the first class is copied out, so the list
    // outlives the temporary Reading that at(0) refers into.
    const entries::marks::ClassList list = lists_test::readList(kClass).classes.at(0);
    // Column 0 is the column offered first, here the only one. The arguments of counts run:
    // pupils, fives, fours, threes, failing, not graded, exempt, without a mark, left out; those
    // not given count as 0. A pupil with н/а therefore adds to both the failing and the not
    // graded, and stays among the pupils.
    const entries::marks::Tally tally = entries::marks::count(list, 0);
    // Pupils 9 − exempt 1 − no mark 1; failing: 2, 1 and н/а.
    EXPECT_EQ(tally.counts, counts(7, 1, 2, 1, 3, 1, 1, 1));
    EXPECT_TRUE(tally.complete());
    // Pupils are named by their index from 0, not by row: index 7 is Зайцева Зоя, whom the text
    // below calls row 9, since the heading takes row 1.
    EXPECT_EQ(tally.withoutMark, QList<qsizetype> {7});
    const auto texts = entries::marks::countTexts(tally);
    // The texts exist only for a complete tally, so the pointer is checked before it is used. They
    // are the first seven counts; those without a mark and those left out do not appear in them.
    ASSERT_TRUE(texts);
    EXPECT_EQ(QStringList(texts->begin(), texts->end()),
              QStringList({"7", "1", "2", "1", "3", "1", "1"}));
    EXPECT_EQ(entries::marks::withoutMarkText(list, tally),
              QStringLiteral("Без оценки в столбце «Год»: строка 9 — среди учащихся этот ученик "
                             "не считается."));
    EXPECT_TRUE(entries::marks::stopText(list, tally).isEmpty());
}

TEST(CountMarks, AMarkNotCountedStopsTheClassUntilTheTeacherDecides)
{
    entries::marks::ClassList list = lists_test::readList(QStringLiteral("№;ФИО;1 четверть\n"
                                                                         "1;Аникин Антон;5\n"
                                                                         "2;Борисова Белла;зач\n"
                                                                         "3;Васин Виктор;4\n"
                                                                         "4;;3\n"
                                                                         "5;Глебова Галина;5/4\n"
                                                                         "6;Дронов Денис;\n"))
                                         .classes.at(0);
    using entries::marks::Problem;
    using entries::marks::Stop;
    entries::marks::Tally tally = entries::marks::count(list, 0);
    // Problems hold pupil indexes in list order, while the messages speak of rows: indexes 1, 3
    // and 4 are rows 3, 5 and 6. The empty cell of index 5 is no problem; it only adds to those
    // without a mark.
    EXPECT_EQ(tally.problems,
              QList<Problem>({{1, Stop::UnknownMark}, {3, Stop::NoName}, {4, Stop::UnknownMark}}));
    // A stopped tally still carries what could be counted: the 5 and the 4 make two pupils. The 3
    // in the row without a name is kept out until the teacher decides on it.
    EXPECT_EQ(tally.counts, counts(2, 1, 1, 0, 0, 0, 0, 1));
    EXPECT_FALSE(entries::marks::countTexts(tally));
    EXPECT_EQ(entries::marks::stopText(list, tally),
              QStringLiteral("Класс не переносится в отчет: в столбце «1 четверть» не учтены "
                             "строки 3, 5, 6 — поставьте этим ученикам оценку или не учитывайте "
                             "их."));
    EXPECT_EQ(entries::marks::problemText(list, tally, tally.problems[0]),
              QStringLiteral("Строка 3, ячейка 3 («1 четверть»): «зач» — такую оценку программа "
                             "не считает: поставьте ученику оценку или не учитывайте его."));
    EXPECT_EQ(entries::marks::problemText(list, tally, tally.problems[1]),
              QStringLiteral("Строка 5, ячейка 3 («1 четверть»): оценка есть, а имени ученика в "
                             "строке нет: не учитывайте строку или поставьте оценку сами."));

    // «зач» becomes a 5, the row without a name is left out, «5/4» a 4, and
    // the pupil with no mark gets н/а.
    entries::marks::giveMark(list, 1, 0, Mark::Five);
    // Decisions change the list, not the tally, so the class has to be counted again before the
    // result shows them.
    entries::marks::leaveOut(list, 3);
    entries::marks::giveMark(list, 4, 0, Mark::Four);
    entries::marks::giveMark(list, 5, 0, Mark::NotGraded);
    tally = entries::marks::count(list, 0);
    EXPECT_TRUE(tally.complete());
    // Five pupils: two fives (one given), two fours (one given) and the given н/а, which also
    // makes the single failing one. The last 1 is the row left out.
    EXPECT_EQ(tally.counts, counts(5, 2, 2, 0, 1, 1, 0, 0, 1));
    const auto texts = entries::marks::countTexts(tally);
    ASSERT_TRUE(texts);
    EXPECT_EQ(QStringList(texts->begin(), texts->end()),
              QStringList({"5", "2", "2", "0", "1", "1", "0"}));

    // Taken back, each decision counts the cell again.
    entries::marks::takeBackMark(list, 1, 0);
    // The third argument set to false undoes leaving a row out. Its cell then counts as it was
    // read, so the row without a name stops the class again.
    entries::marks::leaveOut(list, 3, false);
    entries::marks::takeBackMark(list, 5, 0);
    tally = entries::marks::count(list, 0);
    EXPECT_EQ(tally.problems, QList<Problem>({{1, Stop::UnknownMark}, {3, Stop::NoName}}));
    // The 4 given to index 4 was not taken back. Pupils are therefore index 0 with a 5 and indexes
    // 2 and 4 with fours, and index 5 is without a mark once more.
    EXPECT_EQ(tally.counts, counts(3, 1, 2, 0, 0, 0, 0, 1));
    // A row without a name counts where the teacher gives its mark; exempt
    // and left out take a pupil out of the pupils alike.
    entries::marks::giveMark(list, 3, 0, Mark::Three);
    entries::marks::giveMark(list, 1, 0, Mark::Exempt);
    entries::marks::leaveOut(list, 0);
    tally = entries::marks::count(list, 0);
    EXPECT_TRUE(tally.complete());
    // Three pupils remain: the fours of indexes 2 and 4 and the given 3. Index 1 is exempt, index
    // 5 has no mark and index 0 is left out, and none of these three is among the pupils.
    EXPECT_EQ(tally.counts, counts(3, 0, 2, 1, 0, 0, 1, 1, 1));
}

TEST(CountMarks, AGivenMarkBelongsToItsColumnAndALeftOutPupilToNone)
{
    entries::marks::ClassList list =
        lists_test::readList(QStringLiteral("ФИО;1 четверть;2 четверть\n"
                                            "Аникин Антон;зач;5\n"
                                            "Борисова Белла;4;4\n"))
            .classes.at(0);
    // The column indexes used below follow the order offered, not the order in the file: 0 is the
    // second quarter and 1 the first. If that order changed, the decisions below would fall on the
    // wrong column.
    ASSERT_EQ(lists_test::headings(list), QStringList({"2 четверть", "1 четверть"}));
    entries::marks::giveMark(list, 0, 1, Mark::Three);
    // The 3 given in column 1 must not show here: the second quarter still has its 5 and its 4.
    EXPECT_EQ(entries::marks::count(list, 0).counts, counts(2, 1, 1, 0, 0));
    EXPECT_EQ(entries::marks::count(list, 1).counts, counts(2, 0, 1, 1, 0));
    // leaveOut takes no column, so the pupil goes from both counts below, each with one left out.
    entries::marks::leaveOut(list, 1);
    EXPECT_EQ(entries::marks::count(list, 0).counts, counts(1, 1, 0, 0, 0, 0, 0, 0, 1));
    EXPECT_EQ(entries::marks::count(list, 1).counts, counts(1, 0, 0, 1, 0, 0, 0, 0, 1));
}

TEST(CountMarks, DecisionsOutsideTheListAreRefused)
{
    entries::marks::ClassList list =
        lists_test::readList(QStringLiteral("ФИО;Год\nАникин Антон;5\n")).classes.at(0);
    // These three describe the state of a cell and are not marks a teacher can give; the indexes
    // are valid, so the mark alone causes the refusal.
    for (const Mark mark : {Mark::Empty, Mark::Unknown, Mark::Unsaved})
        EXPECT_THROW(entries::marks::giveMark(list, 0, 0, mark), std::invalid_argument);
    // With one pupil and one mark column, 0 is the only valid index for either; 1 is the first
    // past the end.
    EXPECT_THROW(entries::marks::giveMark(list, 1, 0, Mark::Five), std::out_of_range);
    EXPECT_THROW(entries::marks::giveMark(list, 0, 1, Mark::Five), std::out_of_range);
    EXPECT_THROW(entries::marks::takeBackMark(list, -1, 0), std::out_of_range);
    EXPECT_THROW(entries::marks::leaveOut(list, 1), std::out_of_range);
    EXPECT_THROW(entries::marks::count(list, 1), std::out_of_range);
    // The refused calls must leave the list as it was: still one pupil with a 5.
    EXPECT_EQ(entries::marks::count(list, 0).counts, counts(1, 1, 0, 0, 0));
}

}  // namespace

// Pupils' lists read into classes: lists as e-journals export them and as
// teachers keep them, each with the counts it gives; the words of headings;
// where a class is found; each bad input with its message; and pupils' names
// kept out of every message.
#include "entries/markcount.h"
#include "entries/pupillist.h"
#include "lists.h"
#include "support.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

#include <optional>

namespace {

using entries::marks::ClassFrom;
using entries::marks::ClassList;
using entries::marks::Counts;
using entries::marks::Reading;
using lists_test::counts;
using lists_test::readBook;
using lists_test::readList;

// Names the source of the class for EXPECT_STREQ, so that a failure reads "line" against "file
// name". A value without a case gives "?", which would make two unknown sources look equal.
const char* fromName(ClassFrom from)
{
    switch (from) {
    case ClassFrom::Column:
        return "column";
    case ClassFrom::Line:
        return "line";
    case ClassFrom::SheetName:
        return "sheet name";
    case ClassFrom::FileName:
        return "file name";
    case ClassFrom::Nowhere:
        return "nowhere";
    }
    return "?";
}

// The class names' indexes.
constexpr int k5a = 0, k5b = 1, k6a = 2, k6b = 3, k7a = 4, k7b = 5, k8b = 7, k9a = 8, k9b = 9;

// An e-journal's export of a subject's final marks: a title block, «№»,
// «ФИО», the four quarters and the year (the third quarter the last with
// marks), a row of averages and a signature line under the pupils.
const QString kJournal = QStringLiteral("Итоговые отметки;;;;;;\n"
                                        "Класс: 7Б;;;;;;\n"
                                        "Предмет: Алгебра;;;;;;\n"
                                        "Учитель: Иванова А. А.;;;;;;\n"
                                        ";;;;;;\n"
                                        "№;ФИО;1 четверть;2 четверть;3 четверть;4 четверть;Год\n"
                                        "1;Аникин Антон;5;5;4;;\n"
                                        "2;Борисова Белла;4;4;4;;\n"
                                        "3;Васин Виктор;3;н/а;3;;\n"
                                        "4;Глебова Галина;осв;осв;осв;;\n"
                                        "5;Дронов Денис;2;3;;;\n"
                                        "6;Ершова Елена;4;5;5;;\n"
                                        ";Средний балл;3,6;4,25;4;;\n"
                                        "Учитель: ____________;;;;;;\n");

// Each case runs a whole reading: the table is split into classes, each class gets its source and
// its mark columns, and the default column is counted. For the journal that column is the third
// quarter: 4, 4, 3, осв, empty and 5 give four pupils, one exempt and one without a mark.
TEST(PupilsList, ListsAsJournalsExportThemAndTeachersKeepThemGiveTheirCounts)
{
    // What one class of a reading must come to. The order of headings matters, since the counts
    // are taken from the first of them.
    struct Expected {
        int classIndex;
        ClassFrom from;
        QStringList headings;  // as offered, the default first
        Counts counts;         // by the default
    };
    // Each sheet is a pair of name and text, and an empty name stands for a plain text table. In
    // the «Класс» column case the empty cell takes the class above it, so Борисова is in 7а, and
    // "7 «Б»" and "7б" are one class. In the repeated heading case the second heading and the date
    // line are no pupils, though a name with a colon is, which makes three.
    const struct {
        const char* name;
        QList<std::pair<QString, QString>> sheets;
        // Used for the class only where nothing closer to the pupils names one: "7а.csv" decides
        // nothing in the case with a «Класс» column, while "Алгебра 5а.csv" gives the class in the
        // one with a repeated heading.
        QString fileName;
        QList<Expected> classes;
    } cases[] = {
        {"an e-journal's export with a title block",
         {{QString(), kJournal}},
         "Алгебра.csv",
         {{k7b,
           ClassFrom::Line,
           {"3 четверть", "2 четверть", "1 четверть", "4 четверть", "Год"},
           counts(4, 1, 2, 1, 0, 0, 1, 1)}}},
        {"a gradebook with a sheet per class and a sheet of something else",
         {{"5а", "Ученик;I четв.;II четв.\nАникин Антон;5;4\nБорисова Белла;3;н/а\n"},
          {"Итоги", "Всего;;\n;12;\n"},
          {"6 Б", "Ученик;I четв.;II четв.\nВасин Виктор;4;4\nГлебова Галина;2;осв\n"},
          {"7А класс", "Ученик;I четв.;II четв.\nДронов Денис;5;\n"}},
         "Журнал 2023.xlsx",
         {{k5a, ClassFrom::SheetName, {"II четв.", "I четв."}, counts(2, 0, 1, 0, 1, 1)},
          {k6b, ClassFrom::SheetName, {"II четв.", "I четв."}, counts(1, 0, 1, 0, 0, 0, 1)},
          {k7a, ClassFrom::SheetName, {"I четв.", "II четв."}, counts(1, 1, 0, 0, 0)}}},
        {"a class teacher's list with subjects as columns",
         {{QString(),
           "Класс: 9А\n"
           "Ф.И.О.;Русский язык;Алгебра;Физика;Физкультура;Средний балл;Пропуски\n"
           "Аникин Антон;5;4;4;зач;4,33;2\n"
           "Борисова Белла;4;4;5;зач;4,33;5\n"
           "Васин Виктор;3;2;3;зач;2,67;3\n"}},
         QString(),
         {{k9a, ClassFrom::Line, {"Русский язык", "Алгебра", "Физика"}, counts(3, 1, 1, 1, 0)}}},
        {"a «Класс» column of two classes, a merged cell left empty",
         {{QString(),
           "№;Класс;Фамилия, имя;Год\n"
           "1;7а;Аникин Антон;5\n"
           "2;;Борисова Белла;4\n"
           "3;7 «Б»;Васин Виктор;3\n"
           "4;7б;Глебова Галина;2\n"}},
         "7а.csv",
         {{k7a, ClassFrom::Column, {"Год"}, counts(2, 1, 1, 0, 0)},
          {k7b, ClassFrom::Column, {"Год"}, counts(2, 0, 0, 1, 1)}}},
        {"surname and name apart, periods numbered under a merged heading",
         {{QString(),
           "№;Фамилия;Имя;Четверти;;;;Год\n"
           ";;;1;2;3;4;\n"
           "1;Аникин;Антон;5;4;;;\n"
           "2;Борисова;Белла;4;4;;;\n"}},
         "/home/teacher/Документы/8Б.csv",
         {{k8b,
           ClassFrom::FileName,
           {"Четверти 2", "Четверти 1", "Четверти 3", "Четверти 4", "Год"},
           counts(2, 0, 2, 0, 0)}}},
        {"two lists one under the other, each with its lines",
         {{QString(),
           "Класс: 5а\nПредмет: История\nФИО;Год\n"
           "Аникин Антон;5\nБорисова Белла;4\n\n"
           "Класс: 5б\nФИО;Год\nВасин Виктор;3\n"}},
         QString(),
         {{k5a, ClassFrom::Line, {"Год"}, counts(2, 1, 1, 0, 0)},
          {k5b, ClassFrom::Line, {"Год"}, counts(1, 0, 0, 1, 0)}}},
        {"a class's name over its pupils",
         {{QString(),
           "ФИО;1 полугодие;2 полугодие\n6а\nАникин Антон;5;4\n"
           "6б класс\nБорисова Белла;3;3\n"}},
         QString(),
         {{k6a, ClassFrom::Line, {"2 полугодие", "1 полугодие"}, counts(1, 0, 1, 0, 0)},
          {k6b, ClassFrom::Line, {"2 полугодие", "1 полугодие"}, counts(1, 0, 0, 1, 0)}}},
        {"the heading repeated on a page, a colon in a pupil's cell",
         {{QString(),
           "ФИО;Год\nАникин Антон;5\nБорисова Белла: перевод;4\nФИО;Год\n"
           "Васин Виктор;3\nДата: 25.05.2024\n"}},
         "Алгебра 5а.csv",
         {{k5a, ClassFrom::FileName, {"Год"}, counts(3, 1, 1, 1, 0)}}},
        {"tab-separated, the year, the exam and the final mark",
         {{QString(),
           "Обучающийся\tГодовая\tЭкзамен\tИтоговая\n"
           "Аникин Антон\t4\t5\t5\nБорисова Белла\t3\t\t3\n"}},
         "Химия 9Б.txt",
         {{k9b, ClassFrom::FileName, {"Итоговая", "Экзамен", "Годовая"}, counts(2, 1, 0, 1, 0)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Reading reading = readBook(c.sheets, c.fileName);
        // An assertion, not an expectation: the loop below indexes the reading's classes by the
        // expected number and would run past the end of a shorter list.
        ASSERT_EQ(reading.classes.size(), c.classes.size());
        for (qsizetype i = 0; i < c.classes.size(); ++i) {
            SCOPED_TRACE(i);
            const ClassList& list = reading.classes[i];
            const Expected& expected = c.classes[i];
            EXPECT_EQ(list.classIndex, expected.classIndex);
            EXPECT_STREQ(fromName(list.classFrom), fromName(expected.from));
            EXPECT_EQ(lists_test::headings(list), expected.headings);
            // Index 0 is the default column. In the list with a column per subject this is
            // «Русский язык»: 5, 4 and 3 give three pupils with one of each.
            const entries::marks::Tally tally = entries::marks::count(list, 0);
            EXPECT_EQ(tally.counts, expected.counts);
            // Marks the program cannot count stop a class only in the column counted. The «зач»
            // under «Физкультура» stops nothing, as that column is not offered at all.
            EXPECT_TRUE(tally.complete());
        }
    }
}

TEST(PupilsList, TheTitleBlockAndWhatIsPassedOverAreKept)
{
    // As the journal's page saves it for a spreadsheet: Windows-1251.
    QStringEncoder windows1251("windows-1251");
    // Calling the encoder gives a helper object that encodes only when converted, so the type is
    // written out here; auto would keep the helper instead of the bytes.
    const QByteArray bytes = windows1251(kJournal);
    // Only the bytes and a file name are passed, so the reader has to find out the encoding
    // itself.
    const Reading reading = entries::marks::readText(bytes, QStringLiteral("Алгебра.csv"));
    ASSERT_EQ(reading.classes.size(), 1);
    const ClassList& list = reading.classes[0];
    EXPECT_EQ(list.subject, QStringLiteral("Алгебра"));
    EXPECT_EQ(list.teacher, QStringLiteral("Иванова А. А."));
    // Rows are numbered from 1 and blank ones count too: three title lines, the teacher and the
    // blank line put the heading on row 6, and the class stands on row 2.
    EXPECT_EQ(list.headingRow, 6);
    EXPECT_EQ(list.classRow, 2);
    EXPECT_TRUE(list.sheet.isEmpty());
    // The row of averages is reported, as it could be taken for a pupil. The signature line on row
    // 14 is passed over without a note.
    EXPECT_EQ(list.notes, QStringList {"Строка 13: итоговая строка таблицы, не ученик."});
    EXPECT_EQ(entries::marks::classSource(list), QStringLiteral("Класс указан в строке 2."));
    ASSERT_EQ(list.pupils.size(), 6);
    // The heading is row 6 and the pupils start on row 7, so the third of them, index 2, is on row
    // 9. Messages use this row, while decisions and tallies use the index.
    EXPECT_EQ(list.pupils[2].row, 9);
    EXPECT_EQ(list.pupils[2].name, QStringLiteral("Васин Виктор"));
    // By the second quarter: н/а among the failing, осв out of the pupils.
    EXPECT_EQ(entries::marks::count(list, 1).counts, counts(5, 2, 1, 1, 1, 1, 1, 0));

    // Two cells a label, a dash between, and a sheet named in the notes.
    const Reading labelled = readBook(
        {{"Отметки", "Предмет;Геометрия\nУчитель — Петров П. П.;;\nФИО;Год\nАникин Антон;5\n"},
         {"Лист2", "Примечания\n"}});
    // Guards the indexing below, and shows that the sheet without a list adds no class.
    ASSERT_EQ(labelled.classes.size(), 1);
    EXPECT_EQ(labelled.classes[0].subject, QStringLiteral("Геометрия"));
    EXPECT_EQ(labelled.classes[0].teacher, QStringLiteral("Петров П. П."));
    // A skipped sheet belongs to no class, so its note is kept with the reading and not in a
    // class's own notes.
    EXPECT_EQ(labelled.notes, QStringList {"Лист «Лист2» пропущен: на нем нет списка учеников."});
    // Without a subject line the subject is unset, which differs from being an empty text.
    EXPECT_FALSE(readList(QStringLiteral("ФИО;Год\nАникин Антон;5\n")).classes[0].subject);
}

// Choosing the wrong separator would not always fail outright: the table could still split, but
// into other cells. Each text is therefore checked by its pupils and its marks.
TEST(PupilsList, TheSeparatorIsTheOneOnTheMostLines)
{
    // Commas a spreadsheet saving with ";" leaves unquoted, and the other way
    // round.
    for (const char* text :
         {"Учебный год: 2023/2024, класс: 7Б;;\nФамилия, имя;Год;Средний балл\n"
          "Аникин Антон;5;4,5\nБорисова Белла;4;4,0\n",
          "Фамилия, имя\tГод\nАникин Антон\t5\nБорисова Белла\t4\n",
          "ФИО,Год,Примечание\n\"Аникин, Антон\",5,болел; справка\nБорисова Белла,4,\n"}) {
        // In the first text both the comma and the semicolon stand on all four lines, so the
        // number of lines alone does not part them, and the semicolon still has to win. In the
        // others the right one is on three lines and its rival on one.
        SCOPED_TRACE(text);
        // The empty file name gives no help, so the separator must come from the text alone.
        const Reading reading = entries::marks::readText(text, QString());
        ASSERT_EQ(reading.classes.size(), 1);
        // In the last text the comma inside the quoted name must not split the cell, or the 5
        // would move out of its column and the count below would change.
        EXPECT_EQ(reading.classes[0].pupils.size(), 2);
        EXPECT_EQ(entries::marks::count(reading.classes[0], 0).counts, counts(2, 1, 1, 0, 0));
    }
}

// Columns with marks come first: periods from the latest to the earliest, then subjects as they
// stand in the table. Columns without marks follow in table order. With marks under the first two
// quarters only, the offer is 2, 1, 3, 4 and the year.
TEST(PupilsList, MarkColumnsOfferTheLastPeriodWithMarksFirst)
{
    const struct {
        QStringList headings;
        // One character for each heading, in the same order; a string of another length would
        // shift the cells against their headings.
        QString marked;  // "x" under a heading that has marks
        QStringList offered;
    } cases[] = {
        {{"1 четверть", "2 четверть", "3 четверть", "4 четверть", "Год"},
         "xx...",
         {"2 четверть", "1 четверть", "3 четверть", "4 четверть", "Год"}},
        {{"1 четверть", "2 четверть", "3 четверть", "4 четверть", "Год"},
         "xxxxx",
         {"Год", "4 четверть", "3 четверть", "2 четверть", "1 четверть"}},
        {{"I полугодие", "II полугодие", "Год", "Экзамен", "Итоговая"},
         "xxx.x",
         {"Итоговая", "Год", "II полугодие", "I полугодие", "Экзамен"}},
        {{"1 ч.", "2 ч.", "1 полугодие"}, "xxx", {"1 полугодие", "2 ч.", "1 ч."}},
        {{"1 триместр", "2 триместр", "3 триместр"},
         "x..",
         {"1 триместр", "2 триместр", "3 триместр"}},
        {{"Алгебра", "1 четверть", "Геометрия"}, "xxx", {"1 четверть", "Алгебра", "Геометрия"}},
        {{"IV", "III", "II", "I"}, "..xx", {"II", "I", "IV", "III"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headings.join(u' ').toStdString() + " " + c.marked.toStdString());
        QString marks;
        // A dot gives an empty cell, not a missing one, so the later marks stay under their own
        // headings: "..xx" becomes ";;;4;4".
        for (const QChar m : c.marked)
            marks += m == u'x' ? QStringLiteral(";4") : QStringLiteral(";");
        // Both pupils get the same cells, so a column has either marks for both or none at all.
        const Reading reading = readList(QStringLiteral("ФИО;") + c.headings.join(u';') +
                                         QStringLiteral("\nАникин Антон") + marks +
                                         QStringLiteral("\nБорисова Белла") + marks);
        EXPECT_EQ(lists_test::headings(reading.classes.at(0)), c.offered);
    }
}

// A row right under the heading can be its second half or already a pupil. It is a heading when it
// completes a period, as 1 and 2 do under «Оценки за четверть»; under a heading that needs no
// completing it is a row of marks.
TEST(PupilsList, ASecondHeadingRowOnlyCompletesPeriods)
{
    const struct {
        const char* text;
        QStringList headings;
        qsizetype pupils;
    } cases[] = {
        {"№;ФИО;Оценки за четверть;;\n;;1;2\n1;Аникин Антон;5;4\n",
         {"Оценки за четверть 2", "Оценки за четверть 1"},
         1},
        {";ФИО;;\n;;1 полугодие;2 полугодие\n;Аникин Антон;5;4\n",
         {"2 полугодие", "1 полугодие"},
         1},
        // A row without a name under a heading of its own is a row of marks.
        {"ФИО;Год\n;зач\nАникин Антон;5\n", {"Год"}, 2},
        {"ФИО;Алгебра\n;1\nАникин Антон;5\n", {"Алгебра"}, 2},
    };
    // The last two cases expect two pupils from one name: the row without a name is kept as a
    // pupil, so that its mark is not lost without a word. Counting it then stops the class until
    // the teacher decides.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The literals are UTF-8, so they are converted explicitly. The first heading has a merged
        // cell, and its words must carry over to the empty cell beside it to give «Оценки за
        // четверть 2».
        const ClassList list = readList(QString::fromUtf8(c.text)).classes.at(0);
        EXPECT_EQ(lists_test::headings(list), c.headings);
        EXPECT_EQ(list.pupils.size(), c.pupils);
    }
}

// The numbers serve only to sort periods by when they end: 30 for each quarter, and a half-year or
// a trimester just after the quarter it follows. So the first half-year, 61, comes after the
// second quarter, 60, and the year, the exam and the final mark come last as 130, 140 and 150.
TEST(PupilsList, PeriodsAreKnownByTheirWords)
{
    const struct {
        const char* heading;
        // Without a value the heading is no period, as with a subject, a bare "5", a period number
        // that does not exist or two periods in one heading. «Четверть» without a number has none
        // either; a second heading row has to supply it.
        std::optional<int> order;
    } cases[] = {
        {"1 четверть", 30},
        {"I четв.", 30},
        {"1ч", 30},
        {"2 ч.", 60},
        {"2-я четверть", 60},
        {"Вторая четверть", 60},
        {"Четверть 3", 90},
        {"Оценка за 3 четверть", 90},
        {"Итоговая за 1 четверть", 30},
        {"IV", 120},
        {"4", 120},
        {"1 полугодие", 61},
        {"II полугодие", 121},
        {"2 п/г", 121},
        {"1 триместр", 42},
        {"3 трим.", 122},
        {"Год", 130},
        {"Годовая", 130},
        {"за год", 130},
        {"Годовая оценка", 130},
        {"Экзамен", 140},
        {"Экз.", 140},
        {"Экзаменационная", 140},
        {"Итоговая", 150},
        {"Итоговая отметка", 150},
        {"Четверть", std::nullopt},
        {"5 четверть", std::nullopt},
        {"3 полугодие", std::nullopt},
        {"4 триместр", std::nullopt},
        {"2023 год", std::nullopt},
        {"1 год", std::nullopt},
        {"1 четверть 2 полугодие", std::nullopt},
        {"1 2", std::nullopt},
        {"5", std::nullopt},
        {"01.09", std::nullopt},
        {"Алгебра", std::nullopt},
        {"Средний балл", std::nullopt},
        {"Оценка", std::nullopt},
        {"", std::nullopt},
    };
    // The heading is added to the failure message, as the two numbers alone would not tell which
    // case went wrong.
    for (const auto& c : cases)
        EXPECT_EQ(entries::marks::periodOrder(QString::fromUtf8(c.heading)), c.order) << c.heading;
}

// Only a heading that stands for a whole name passes. «Фамилия» alone fails here, although a
// reading does accept surname and name in columns of their own; that is decided from the row as a
// whole and not by this check.
TEST(PupilsList, ThePupilsColumnIsKnownByItsWords)
{
    // The words around a noun matter: «Список учащихся» heads a list of pupils, while «Учащихся»
    // alone heads a number in a class table and must be refused in the second loop.
    for (const char* heading :
         {"ФИО", "Ф.И.О.", "ф. и. о.", "«ФИО»", "Ученик", "Ученики", "Обучающийся", "Учащиеся",
          "Фамилия, имя", "Фамилия Имя Отчество", "Фамилия, имя, отчество", "Фамилия и имя",
          "Фамилия И.О.", "ФИО ученика", "Ф.И. обучающегося", "Список учащихся", "ФИО учащихся"})
        EXPECT_TRUE(entries::marks::pupilsHeading(QString::fromUtf8(heading))) << heading;
    // A part of a name, what counts pupils in a class table, and others.
    for (const char* heading :
         {"Фамилия", "Имя", "Отчество", "Учащихся", "Всего учащихся", "Количество учеников",
          "Класс", "Учитель", "ФИО учителя", "1 четверть", "№", ""})
        EXPECT_FALSE(entries::marks::pupilsHeading(QString::fromUtf8(heading))) << heading;
}

// The place nearest the pupils wins. A place that names nothing, such as "Класс: ______", passes
// the search on, but one that names a class the program lacks ends it: with "Класс: 4А" the sheet
// «5а» is not used, since that would put the marks in the wrong class.
TEST(PupilsList, TheClassIsFoundInTheColumnTheLinesTheSheetTheFileInThatOrder)
{
    // The same short list in each case, so only the lines above it, the sheet and the file differ.
    const QString list = QStringLiteral("ФИО;Год\nАникин Антон;5\n");
    const struct {
        const char* name;
        QString lines;  // above the list
        QString sheet;
        QString fileName;
        // -1 means no class was settled, either because none was named, because the file names
        // two, or because the one named is not on the program's list. The source tells these
        // apart.
        int classIndex;
        ClassFrom from;
        QString written;
        QString source;
    } cases[] = {
        {"a line", "Класс: 7Б\n", "5а", "6б.csv", k7b, ClassFrom::Line, "",
         "Класс указан в строке 1."},
        {"a line in two cells", "Класс;7 «Б»\n", "5а", "6б.csv", k7b, ClassFrom::Line, "",
         "Класс указан в строке 1."},
        {"a line naming a class the list lacks", "Класс: 4А\n", "5а", "6б.csv", -1, ClassFrom::Line,
         "4А", "В строке 1 указан класс «4А», которого нет в списке: выберите класс."},
        {"the sheet", "Класс: ______\n", "5 А", "6б.csv", k5a, ClassFrom::SheetName, "",
         "Класс взят из названия листа «5 А»."},
        {"the sheet «5А класс»", "", "5А класс", "6б.csv", k5a, ClassFrom::SheetName, "",
         "Класс взят из названия листа «5А класс»."},
        {"the file", "", "Лист1", "/home/u/Алгебра 6Б.xlsx", k6b, ClassFrom::FileName, "",
         "Класс взят из названия файла."},
        {"a file naming two", "", "Лист1", "7а и 7б.csv", -1, ClassFrom::Nowhere, "",
         "Класс не указан ни в списке, ни в названии листа или файла: выберите класс."},
        {"nowhere", "Отметки за год\n", "", "отметки.csv", -1, ClassFrom::Nowhere, "",
         "Класс не указан ни в списке, ни в названии файла: выберите класс."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The extra lines go above the list and so shift its rows; the class line itself stays on
        // row 1, as the source texts say.
        const Reading reading = readBook({{c.sheet, c.lines + list}}, c.fileName);
        ASSERT_EQ(reading.classes.size(), 1);
        const ClassList& found = reading.classes[0];
        EXPECT_EQ(found.classIndex, c.classIndex);
        EXPECT_STREQ(fromName(found.classFrom), fromName(c.from));
        // The written name is kept only when it matches no class, for the message to quote; for a
        // class that was found it stays empty.
        EXPECT_EQ(found.classWritten, c.written);
        EXPECT_EQ(entries::marks::classSource(found), c.source);
    }
    // The line says 7Б, yet the column decides for each row. No pupil is left under the line's
    // class, so only the two classes of the column come out.
    const Reading column = readList(QStringLiteral("Класс: 7Б\nКласс;ФИО;Год\n9Б;Аникин Антон;5\n"
                                                   "4в;Борисова Белла;4\n"));
    ASSERT_EQ(column.classes.size(), 2);
    EXPECT_EQ(column.classes[0].classIndex, k9b);
    EXPECT_EQ(entries::marks::classSource(column.classes[0]),
              QStringLiteral("Класс взят из столбца «Класс»."));
    // The name is quoted as the cell has it, in lower case, with the row where it first stands:
    // the class line and the heading take rows 1 and 2, so the second pupil is on row 4.
    EXPECT_EQ(entries::marks::classSource(column.classes[1]),
              QStringLiteral("В столбце «Класс» (строка 4) указан класс «4в», которого нет в "
                             "списке: выберите класс."));
}

// n rows of pupils, numbered from the row after `first`.
QString pupils(int n, const QString& mark = QStringLiteral("5"))
{
    // Names differ by number only and have no class or subject words in them, so the limits on
    // rows are what the tests below run into.
    QString rows;
    for (int i = 0; i < n; ++i)
        rows += QStringLiteral("Ученик Номер%1;%2\n").arg(i + 1).arg(mark);
    return rows;
}

// Whole messages are compared, row and cell numbers included, because they are all the teacher has
// to find the place by. The sizes are built from the program's constants, but the messages hold
// the numbers 14, 64, 100 and 1400 in words, so changing a limit means changing the texts here.
TEST(PupilsList, EachBadInputGetsItsMessage)
{
    const QString heading = QStringLiteral("ФИО;Год\n");
    // The program's fourteen classes and one it does not know, a pupil each. With the heading on
    // row 1 the fifteenth class starts on row 16. An unknown class counts towards the limit too.
    QString fifteen = QStringLiteral("Класс;ФИО;Год\n");
    for (const QString& name : entries::classNames() + QStringList {"4а"})
        fifteen += name + QStringLiteral(";Аникин Антон;5\n");
    // One column more than allowed, 65 in all. Each gets a 5, because a subject is taken for a
    // mark column only when marks stand under it.
    QString manyColumns = QStringLiteral("ФИО");
    QString manyMarks = QStringLiteral("Аникин Антон");
    for (int i = 1; i <= entries::marks::kMaxMarkColumns + 1; ++i) {
        manyColumns += QStringLiteral(";Предмет%1").arg(i);
        manyMarks += QStringLiteral(";5");
    }
    // The loop runs to 1400 inclusive, so 1401 rows follow the heading and the last is row 1402.
    // The classes take turns, 100 rows each, so that last row is also the 101st of the first
    // class. The message expected is the one for the whole list, so that bound has to be checked
    // before the bound of a class.
    QString manyRows = QStringLiteral("Класс;ФИО;Год\n");
    for (int i = 0; i <= report::kMaxClasses * entries::marks::kMaxPupils; ++i)
        manyRows += entries::classNames()[i % report::kMaxClasses] +
            QStringLiteral(";Ученик Номер%1;4\n").arg(i);

    const struct {
        const char* name;
        QList<std::pair<QString, QString>> sheets;
        QString message;
        // True where the table is no pupils' list at all, which is thrown as NotAList. A list that
        // is recognised but has a fault must throw something else, so that a caller can tell the
        // two apart.
        bool notAList;
    } cases[] = {
        {"a class table",
         {{QString(), "Класс;Учащихся;На 5;На 4;На 3;Неуспевающих\n5а;25;5;10;7;3\n"}},
         "В таблице нет списка учеников: строки заголовка со столбцом «ФИО», «Ученик» или "
         "«Фамилия, имя» и столбцами оценок.",
         true},
        {"an entries file",
         {{QString(),
           "Предмет;Химия\nУчитель;Петров П. П.\nКласс;Количество человек в "
           "классе;Учащихся на 5;Учащихся на 4;Учащихся на 3;Неуспевающих\n"
           "5а класс;25;5;10;7;3\n"}},
         "В таблице нет списка учеников: строки заголовка со столбцом «ФИО», «Ученик» или "
         "«Фамилия, имя» и столбцами оценок.",
         true},
        {"an empty table",
         {{QString(), ""}},
         "В таблице нет списка учеников: строки заголовка со столбцом «ФИО», «Ученик» или "
         "«Фамилия, имя» и столбцами оценок.",
         true},
        {"a workbook without a list",
         {{"Лист1", "Итоги\n"}, {"Лист2", ""}},
         "Ни на одном листе нет списка учеников: строки заголовка со столбцом «ФИО», «Ученик» "
         "или «Фамилия, имя» и столбцами оценок.",
         true},
        {"no mark column",
         {{"7а", "№;ФИО;Дата рождения;Физкультура\n1;Аникин Антон;01.02.2010;зач\n"}},
         "Лист «7а», строка 1: в заголовке нет столбца с оценками: ни периода («1 четверть», "
         "«Год»), ни предмета, под которым стоят оценки. Под этими заголовками оценок нет: "
         "ячейка 4 «Физкультура».",
         false},
        {"the pupils' column alone",
         {{QString(), "Список учащихся\nАникин Антон\n"}},
         "Строка 1: в списке учеников нет столбца с оценками: в строке заголовка рядом со "
         "столбцом имен нет ни одного другого.",
         false},
        {"two pupils' columns",
         {{QString(), "ФИО;Год;Ученик;Год\nАникин Антон;5;Борисова Белла;4\n"}},
         "Строка 1: два столбца с именами учеников — ячейки 1 («ФИО») и 3 («Ученик»); на листе "
         "должен быть один список.",
         false},
        {"a whole name and a part of one",
         {{QString(), "Фамилия;ФИО;Год\nАникин;Аникин Антон;5\n"}},
         "Строка 1: два столбца с именами учеников — ячейки 1 («Фамилия») и 2 («ФИО»); на "
         "листе должен быть один список.",
         false},
        {"a part twice",
         {{QString(), "Фамилия;Имя;Фамилия;Год\nАникин;Антон;Аникин;5\n"}},
         "Строка 1: два столбца с именами учеников — ячейки 1 («Фамилия») и 3 («Фамилия»); на "
         "листе должен быть один список.",
         false},
        {"fifteen classes",
         {{QString(), fifteen}},
         "Строка 16: здесь начинается 15-й класс, а в отчете их не больше 14.",
         false},
        {"fifteen classes over sheets",
         [] {
             // One sheet for each class, so no single sheet is over the limit: the classes have to
             // be counted across the whole book. The class starts at its first pupil, hence row 2
             // and not the heading's row.
             QList<std::pair<QString, QString>> book;
             for (const QString& name : entries::classNames() + QStringList {"4а"})
                 book.append({name, QStringLiteral("ФИО;Год\nАникин Антон;5\n")});
             return book;
         }(),
         "Лист «4а», строка 2: здесь начинается 15-й класс, а в отчете их не больше 14.", false},
        {"a class of 101",
         {{"5а", heading + pupils(entries::marks::kMaxPupils + 1)}},
         "Лист «5а», строка 102: в классе больше 100 учеников, столько в одном классе не "
         "бывает. Если в списке несколько классов, добавьте столбец «Класс» или строку с "
         "названием класса перед его учениками.",
         false},
        {"more rows than fourteen classes hold",
         {{QString(), manyRows}},
         "Строка 1402: в списке больше 1400 строк учеников — больше, чем в 14 классах по 100.",
         false},
        {"too many mark columns",
         {{QString(), manyColumns + u'\n' + manyMarks + u'\n'}},
         "Строка 1: столбцов с оценками больше 64, в списке класса их намного меньше.",
         false},
        {"a heading with no pupil under it",
         {{QString(), "Класс: 5а\n№;ФИО;1 четверть\n1;;\n2;;\n"}},
         "Строка 2: под заголовком списка нет ни одного ученика.",
         false},
        {"a quote left open",
         {{QString(), "ФИО;Год\nАникин Антон;\"5\n"}},
         "Строка 2, ячейка 2: кавычка в начале ячейки так и не закрыта.",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set from inside the lambda, so it has to be declared anew for each case; otherwise one
        // NotAList would mark all the cases after it.
        bool notAList = false;
        // messageOf runs the lambda and gives the text of what it threw. The type is lost on the
        // way, so the lambda notes it first.
        const QString message = entries_test::messageOf([&] {
            try {
                readBook(c.sheets);
            } catch (const entries::marks::NotAList&) {
                notAList = true;
                // Thrown on unchanged, since messageOf can give the message only if the exception
                // leaves the lambda.
                throw;
            }
        });
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(notAList, c.notAList);
    }

    // Just inside the bounds.
    EXPECT_EQ(readList(heading + pupils(entries::marks::kMaxPupils)).classes.at(0).pupils.size(),
              entries::marks::kMaxPupils);
    // Fourteen classes are allowed and the fifteenth is refused above; the two together pin the
    // limit from both sides.
    QString fourteen = QStringLiteral("Класс;ФИО;Год\n");
    for (const QString& name : entries::classNames())
        fourteen += name + QStringLiteral(";Аникин Антон;5\n");
    EXPECT_EQ(readList(fourteen).classes.size(), report::kMaxClasses);
    // A workbook refused by the text layer.
    EXPECT_EQ(entries_test::messageOf([] { entries::marks::readText("PK\x03\x04", QString()); }),
              QStringLiteral("Это книга электронной таблицы (xlsx, xls или ods), а не текст CSV: "
                             "сохраните ее в электронной таблице как «Текст CSV» и откройте "
                             "снова."));
}

// A formula without a result is treated by where it stands. In a mark cell it becomes a problem
// the teacher can settle by giving a mark; in a class cell it stops the reading, as there is no
// telling which class the pupil belongs to.
TEST(PupilsList, AFormulaWithoutItsSavedResultIsAMarkToGiveOrAClassCellToFix)
{
    // Rows as a workbook gives them: a cell "?" is a formula whose result
    // the book does not hold, an empty text no cell at all.
    const auto book = [](const QList<QStringList>& rows) {
        // The sheet is built by hand, because a text table has no way to write a formula whose
        // result is missing.
        entries::Sheet sheet {QStringLiteral("7а"), {}, {}};
        for (qsizetype r = 0; r < rows.size(); ++r) {
            // Rows and cells are numbered from 1, as in the messages. The reference stays valid
            // while the row is filled, since the next row is added only in the next round.
            entries::SheetRow& row = sheet.rows.emplace_back(entries::SheetRow {int(r) + 1, {}});
            for (qsizetype c = 0; c < rows[r].size(); ++c) {
                const QString& text = rows[r][c];
                // Kept as a cell of its own kind. Were it left out like an empty text, the pupil
                // would merely count as having no mark, and the lost one would go unnoticed.
                if (text == u"?")
                    row.cells.append({int(c) + 1, entries::SheetCell::Kind::Uncomputed, {}});
                else if (!text.isEmpty())
                    row.cells.append({int(c) + 1, entries::SheetCell::Kind::Text, text});
            }
        }
        return entries::marks::readSheets({sheet}, QString());
    };

    ClassList list = book({{"ФИО", "Год", "Алгебра"},
                           {"Аникин Антон", "5", "4"},
                           {"Борисова Белла", "?", "5"},
                           {"Васин Виктор", "4", "?"}})
                         .classes.at(0);
    // «Алгебра» is offered although one of its cells is a formula, because it holds other marks as
    // well; the year comes first as a period.
    ASSERT_EQ(lists_test::headings(list), QStringList({"Год", "Алгебра"}));
    EXPECT_EQ(list.pupils[1].marks[0].read, entries::marks::Mark::Unsaved);
    const entries::marks::Tally tally = entries::marks::count(list, 0);
    // Only index 1 is a problem. The formula of index 2 is in the other column and does not touch
    // the count of the year.
    ASSERT_EQ(tally.problems,
              QList<entries::marks::Problem>({{1, entries::marks::Stop::UnsavedFormula}}));
    EXPECT_EQ(entries::marks::problemText(list, tally, tally.problems[0]),
              QStringLiteral("Лист «7а», строка 3, ячейка 2 («Год»): в ячейке формула, результат "
                             "которой не сохранен в файле: поставьте ученику оценку или "
                             "пересчитайте и сохраните файл в электронной таблице."));
    // A given mark takes the place of the formula, and the 5, the given 4 and the read 4 count as
    // three pupils.
    entries::marks::giveMark(list, 1, 0, entries::marks::Mark::Four);
    EXPECT_EQ(entries::marks::count(list, 0).counts, counts(3, 1, 2, 0, 0));

    // A subject column of formulas alone holds no marks it can show.
    EXPECT_EQ(lists_test::headings(
                  book({{"ФИО", "Год", "Алгебра"}, {"Аникин Антон", "5", "?"}}).classes.at(0)),
              QStringList {"Год"});
    // The list is thrown away on purpose: only the message of the failure is wanted, and it names
    // the sheet, the row and the cell to mend.
    EXPECT_EQ(entries_test::messageOf([&] {
                  book({{"Класс", "ФИО", "Год"}, {"?", "Аникин Антон", "5"}});
              }),
              QStringLiteral("Лист «7а», строка 2, ячейка 1: в ячейке класса формула, результат "
                             "которой не сохранен в файле: откройте его в электронной таблице, "
                             "пересчитайте и сохраните снова."));
}

// A list with every place where a name could slip into a message: a mark
// the program cannot count, a formula, no mark, a long name, an average row,
// a class not in the list.
QString namedList(const QStringList& names)
{
    // The four names go in through one call of arg, which fills all the places in a single pass,
    // so a name with a percent sign and a digit in it could not swallow the next one.
    return QStringLiteral("Класс: 4В\n№;ФИО;1 четверть;2 четверть\n"
                          "1;%1;зач;5\n2;%2;;4\n3;%3;5/4;\n4;%4;н/а;осв\n"
                          ";Средний балл;4,5;4,5\n")
        .arg(names[0], names[1], names[2], names[3]);
}

// Two checks support each other: no text may hold the start of a name, and a list with other names
// must give the same texts. The second also catches what the first cannot, such as a text that
// changes with a name's length or a single letter.
TEST(PupilsList, NoMessageHoldsAPupilsName)
{
    // The last name is far over the length limit, and the third starts with a single letter and a
    // blank, so unusual names are tried as well as plain ones.
    const QStringList names {"Щукина Ярослава", "Эйхман Юлиан", "Ъ Ёжиков Фёдор",
                             QStringLiteral("Ь").repeated(10000)};
    // The last name is again too long, at the same place as in the first list; otherwise only one
    // of the two would get the note about a long name and the texts would differ for that reason.
    const QStringList others {"Аникин Антон", "Борисова Белла", "Васин Виктор",
                              QStringLiteral("Ы").repeated(10000)};
    const Reading reading = readBook({{"Отметки", namedList(names)}}, "отметки.csv");
    const QStringList texts = lists_test::everyText(reading);
    // A name cut short in a message would not be found whole, so only its first 60 characters are
    // looked for. The smaller of the two sizes is taken because first must not be asked for more
    // than the name has.
    for (const QString& text : texts) {
        for (const QString& name : names)
            EXPECT_FALSE(text.contains(name.first(std::min<qsizetype>(name.size(), 60))))
                << text.toStdString();
    }
    // The long name is kept, cut, for the window.
    ASSERT_EQ(reading.classes.size(), 1);
    const ClassList& list = reading.classes[0];
    // The limit of 200 characters and the ellipsis that marks the cut, 201 in all. The note
    // checked below tells of the cut by row and does not quote the name.
    EXPECT_EQ(list.pupils[3].name.size(), entries::marks::kMaxNameLength + 1);
    EXPECT_TRUE(list.pupils[3].name.endsWith(u'…'));
    EXPECT_TRUE(list.notes.contains(QStringLiteral(
        "Лист «Отметки», строка 6: имя ученика длиннее 200 знаков, в окне видно его начало.")));
    // Other names give the very same texts: none of them depends on a name.
    EXPECT_EQ(lists_test::everyText(readBook({{"Отметки", namedList(others)}}, "отметки.csv")),
              texts);

    // Messages that stop a reading near a name name the row alone.
    QString tooMany = QStringLiteral("ФИО;Год\n");
    // Counts to the limit inclusive, so 101 pupils are written, one more than a class may have.
    for (int i = 0; i <= entries::marks::kMaxPupils; ++i)
        tooMany += names[0] + QStringLiteral(" %1;5\n").arg(i);
    // Three refusals that arise right beside a name: a class too large, two columns of pupils and
    // a list whose only other column holds no marks.
    for (const QString& text :
         {tooMany, QStringLiteral("ФИО;Ученик\n") + names[0] + u';' + names[1] + u'\n',
          QStringLiteral("ФИО;Пол\n") + names[0] + QStringLiteral(";ж\n")}) {
        const QString message = entries_test::messageOf([&] { readList(text); });
        // Checked first, because a text read without any error would hold no name either and would
        // pass the loop below while showing nothing.
        EXPECT_NE(message, QStringLiteral("no error"));
        for (const QString& name : names)
            EXPECT_FALSE(message.contains(name.first(std::min<qsizetype>(name.size(), 60))))
                << message.toStdString();
    }
}

}  // namespace

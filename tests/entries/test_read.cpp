// Reading a table: the encodings, separators, quoting and line ends it
// takes, and for each bad input the exact message, which names the row and
// cell. Opening a file: the faults of the file itself.
#include "entries/file.h"
#include "entries/table.h"
#include "support.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using entries::ClassEntry;
using entries::Entries;
using entries_test::messageOf;
using entries_test::with;
using report::Count;

// UTF-8 bytes of three rows, subject, teacher and heading, with the last line end included so that
// a test can append class rows directly. The first appended row is therefore row 4 in the messages
// expected below, and after one valid class row the next one is row 5.
const QByteArray kHeader = "Предмет;Химия\r\nУчитель;Петров П. П.\r\n"
                           "Класс;Всего;На 5;На 4;На 3;Неуспевающих\r\n";

// Bytes with NULs in them, as written.
template <std::size_t N>
QByteArray raw(const char (&bytes)[N])
{
    // N counts the terminating NUL the compiler adds to a literal, so N - 1 drops that one and
    // keeps the NULs inside. Built from a plain pointer, the array would end at the first NUL and
    // the binary cases would lose their point.
    return QByteArray(bytes, N - 1);
}

// The expected result for tables whose subject and teacher are those of kHeader, so a test needs
// to spell out just the classes. A table without those two rows must not be compared with it,
// because a missing row reads as no value.
Entries chemistry(QList<ClassEntry> classes)
{
    return {QStringLiteral("Химия"), QStringLiteral("Петров П. П."), classes};
}

// The encoder is looked up by name, which for a code page such as this one depends on the
// converters Qt was built with. This helper does not check that the lookup worked; the test of
// other code pages does so with isValid().
QByteArray windows1251(const QString& text)
{
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

// UTF-16 without its mark, little-endian (or big-endian).
QByteArray utf16(const QString& text, bool bigEndian = false)
{
    // Splits each 16-bit unit by hand, so the result does not depend on the byte order of the
    // machine. П is U+041F, which gives 1F 04, or 04 1F when bigEndian is set. Surrogates are not
    // checked or replaced, and the case with a lone 0xD800 needs that half to reach the reader
    // unchanged.
    QByteArray bytes;
    for (const QChar c : text) {
        const char low = char(c.unicode() & 0xFF);
        const char high = char(c.unicode() >> 8);
        bytes.append(bigEndian ? high : low);
        bytes.append(bigEndian ? low : high);
    }
    return bytes;
}

// Runs one table through three separators and seven byte forms, 21 readings in all, and expects
// the same Entries from each. A difference thus points to the decoding or the cell splitting, not
// to the data.
TEST(ReadTable, TakesTheEncodingsSeparatorsQuotesAndLineEndsOfSpreadsheets)
{
    // The second class holds what is hard to split: a comma, a semicolon, an empty cell and a line
    // break inside a cell. Whichever of comma or semicolon is the separator, one quoted cell
    // contains it. The counts stay text as typed, so "a;b" is kept here without complaint.
    const Entries expected =
        chemistry({{0, {"25", "5", "10", "7", "3"}}, {13, {"30", "12,5", "a;b", "", "x\ny"}}});
    // %1 stands for the separator and is filled in with replace(), not arg(). arg() accepts
    // markers of two digits and would take %125 for marker 12 followed by 5, while replace() turns
    // it into the separator followed by 25.
    const QString table = QStringLiteral("Предмет%1Химия%1%1%1%1\n"
                                         "Учитель%1Петров П. П.%1%1%1%1\n"
                                         "Класс%1Всего%1На 5%1На 4%1На 3%1Неуспевающих\n"
                                         "5а класс%125%15%110%17%13\n"
                                         "\"11б класс\"%130%1\"12,5\"%1\"a;b\"%1%1\"x\ny\"\n");
    for (const QString separator : {";", ",", "\t"}) {
        const QString text = QString(table).replace(QStringLiteral("%1"), separator);
        QString crlf = text;
        // The first replace also reaches the line break inside the quoted cell, so the second puts
        // that one back to a bare \n. Without it the cell would hold x\r\ny, while the expected
        // entry has x\ny.
        crlf.replace(u'\n', QStringLiteral("\r\n")).replace(QStringLiteral("x\r\ny"), "x\ny");
        const struct {
            const char* name;
            QByteArray bytes;
        } forms[] = {
            {"UTF-8", text.toUtf8()},
            {"UTF-8 with its mark", "\xEF\xBB\xBF" + text.toUtf8()},
            {"UTF-8, CRLF", crlf.toUtf8()},
            {"Windows-1251", windows1251(text)},
            {"Windows-1251, CRLF", windows1251(crlf)},
            {"UTF-16 with its mark", "\xFF\xFE" + utf16(crlf)},
            {"UTF-16 big-endian with its mark", "\xFE\xFF" + utf16(text, true)},
        };
        for (const auto& form : forms) {
            // Names the separator and the byte form in a failure, since the same EXPECT_EQ line
            // runs for all the combinations.
            SCOPED_TRACE(separator.toStdString() + " " + form.name);
            EXPECT_EQ(entries::readTable(form.bytes), expected);
        }
    }
}

TEST(ReadTable, ClassNamesAsTeachersWriteThemAndLabelsWithAColon)
{
    // Surrounding blanks, capitals and a colon must not hide a label. There is no heading row, so
    // the cells after the class name are taken in the fixed order of the counts.
    const QByteArray header = "  ПРЕДМЕТ: ;Химия\nучитель:;Петров П. П.\n";
    // The index is the place in the default list, which has two classes to a grade starting at 5а:
    // 10б is 11 and 11б is 13. "5a" and "5A класс" are typed with a Latin letter and still give 0.
    // Quotes in the middle of a cell belong to the name, whereas the last name is a quoted cell
    // whose line break counts as a blank.
    const struct {
        const char* name;
        int index;
    } names[] = {
        {"5а", 0},       {"5А", 0},        {"5 а", 0},       {"5 «А»", 0},   {"5 \"а\"", 0},
        {"5а класс", 0}, {"5-А класс", 0}, {"5А  КЛАСС", 0}, {"5аКласс", 0}, {"5а кл.", 0},
        {"5a", 0},       {"5A класс", 0},  {"10 б", 11},     {"11Б", 13},    {"\"11б\nкласс\"", 13},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.name);
        EXPECT_EQ(entries::readTable(header + n.name + ";1;2;3;4;5\n"),
                  chemistry({{n.index, {"1", "2", "3", "4", "5"}}}));
    }
}

TEST(ReadTable, TheHeadingRowMayBeMissingAndTheListIsAParameter)
{
    // Without a heading row the class comes first and the five counts follow. 5б is second in the
    // default list, hence index 1.
    EXPECT_EQ(entries::readTable("Предмет;Химия\nУчитель;Петров П. П.\n5б класс;1;2;3;4;5\n"),
              chemistry({{1, {"1", "2", "3", "4", "5"}}}));
    // A list passed as the second argument takes the place of the default one, and the index
    // refers to it: "2 курс" is at place 1 here. The heading still says «Класс», so the heading
    // words do not change with the list.
    const QStringList names {QStringLiteral("1 курс"), QStringLiteral("2 курс")};
    EXPECT_EQ(entries::readTable(kHeader + "2 курс;1;2;3;4;5\r\n", names),
              chemistry({{1, {"1", "2", "3", "4", "5"}}}));
}

// A file of the class table alone, or with a title above it: the subject and
// the teacher are there when their rows are, each on its own, in either order.
TEST(ReadTable, TitlesAndLabelsAboveTheTableAreReadOrPassedOver)
{
    // The heading gives the grades as bare digits. It stays the same in all the cases, so the rows
    // put above it are the one thing that varies.
    const QByteArray table = "Класс;Всего;5;4;3;2\r\n5а класс;25;6;10;7;2\r\n";
    const QList<ClassEntry> classes {{0, {"25", "6", "10", "7", "2"}}};
    const struct {
        const char* name;
        QByteArray above;
        // No value means there was no such row; an empty string means the row was there with a
        // blank cell. The last case holds an empty QString for the subject and nullopt for the
        // teacher, and the comparison keeps the two apart.
        std::optional<QString> subject, teacher;
    } cases[] = {
        {"nothing", "", std::nullopt, std::nullopt},
        {"a title", "Успеваемость за 1 четверть;;;;;\r\n", std::nullopt, std::nullopt},
        {"titles, labels with colons, empty rows between",
         "Отчет учителя\r\n2024/25 учебный год\r\n;;\r\nПредмет:;Химия\r\n\r\nУчитель:;Петров\r\n",
         QStringLiteral("Химия"), QStringLiteral("Петров")},
        {"the teacher first", "Учитель;Петров\r\nПредмет;Химия\r\n", QStringLiteral("Химия"),
         QStringLiteral("Петров")},
        {"only the teacher, after a title", "Школа № 5\r\nУчитель;Петров;;\r\n", std::nullopt,
         QStringLiteral("Петров")},
        {"an empty subject", "Предмет;;;;;\r\n", QString(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(entries::readTable(c.above + table), (Entries {c.subject, c.teacher, classes}));
    }
}

TEST(ReadTable, EmptyRowsAreNeverClasses)
{
    // Indexes 0 and 3 are 5а and 6б in the default list. Two classes with different counts show
    // that skipping an empty row neither drops a neighbour nor moves its cells.
    const QList<ClassEntry> two {{0, {"1", "2", "3", "4", "5"}}, {3, {"6", "7", "8", "9", "10"}}};
    // These rows have no line end, so each case chooses what stands between and after them,
    // including a last row that ends with the input.
    const QByteArray rows[] = {"5а класс;1;2;3;4;5", "6б класс;6;7;8;9;10"};
    // Emptiness is judged by more than zero length: blanks, tabs, quoted blanks and cells holding
    // a lone apostrophe count as empty too. In the numbered table the row "2;;;;;;" has text, but
    // under «№», a column that is not kept, so it is no class either.
    const struct {
        const char* name;
        QByteArray table;
    } cases[] = {
        {"below the table", kHeader + rows[0] + "\r\n" + rows[1] + "\r\n;;;;;\r\n;;;;;\r\n"},
        {"between the heading and the classes", kHeader + ";;;;;\r\n" + rows[0] + "\r\n" + rows[1]},
        {"between two classes, of blanks and blank lines",
         kHeader + rows[0] + "\r\n\r\n ; ;\t;;  ;\r\n;;;\r\n" + rows[1] + "\r\n"},
        {"quoted empty and blank cells", kHeader + rows[0] + "\n\"\";\" \";\"\";;;\n" + rows[1]},
        {"apostrophes of nothing", kHeader + rows[0] + "\n';;;;;'\n" + rows[1]},
        {"numbered rows waiting for classes",
         "№;Класс;Всего;5;4;3;2\n1;" + rows[0] + "\n2;;;;;;\n3;" + rows[1] + "\n4;;;;;;\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares just the classes, because the numbered table has no subject or teacher rows.
        EXPECT_EQ(entries::readTable(c.table).classes, two);
    }
    // Fourteen classes with empty rows between and after them.
    QByteArray fourteen = kHeader;
    // Adds 14 class rows and 14 empty ones. The limit of 14 classes must count classes, not rows,
    // or this table would be refused. The same class is repeated, so the reader must also accept
    // duplicates.
    for (int i = 0; i < 14; ++i)
        fourteen += "5а класс;1;2;3;4;5\r\n;;;;;\r\n";
    EXPECT_EQ(entries::readTable(fourteen + ";;;;;\r\n").classes.size(), 14);
}

// The same three classes, counted as pupils 25, 6 graded 5, 10 graded 4, 7
// graded 3 and 2 failing (and so on), in the layouts of teachers' tables.
TEST(ReadTable, TheHeadingRowDecidesTheColumns)
{
    // The counts are in the order of the entry: pupils, graded 5, 4, 3, then failing. In each
    // class the last four add up to the first, as in 6 + 10 + 7 + 2 = 25, whatever order the
    // table's columns have.
    const QList<ClassEntry> classes {{0, {"25", "6", "10", "7", "2"}},
                                     {3, {"28", "4", "12", "9", "3"}},
                                     {12, {"30", "10", "12", "6", "2"}}};
    // The second layout lists the grades upwards, so its row 25;2;7;10;6 must come out as 25, 6,
    // 10, 7, 2. A blank heading can stand over the class column, and surplus cells beyond the
    // headings are ignored, as with «итого» in the last table. Without a heading row such surplus
    // cells are an error instead.
    const struct {
        const char* name;
        QString table;
    } cases[] = {
        {"this program's own",
         "Класс;Количество человек в классе;Учащихся на 5;Учащихся на 4;Учащихся на 3;"
         "Неуспевающих\n5а класс;25;6;10;7;2\n6б класс;28;4;12;9;3\n11а класс;30;10;12;6;2\n"},
        {"the lowest grade first",
         "Класс; Всего учащихся; На «2»; На «3»; На «4»; На «5»\n5а класс;25;2;7;10;6\n"
         "6б класс;28;3;9;12;4\n11а класс;30;2;6;12;10\n"},
        {"grades by name, a number and columns not kept",
         "№;Класс;Всего;Отлично;Хорошо;Удовлетворительно;Неуспевающие;Успеваемость, %;"
         "Примечание\n1;5а;25;6;10;7;2;92;\n2;6б;28;4;12;9;3;89,3;болели\n"
         "3;11а;30;10;12;6;2;93,3;\n"},
        {"the class last, failing as «н/у», capitals and colons",
         "КОЛ-ВО:\tН/У\t5\t4\t3\tКЛАСС:\n25\t2\t6\t10\t7\t5а класс\n28\t3\t4\t12\t9\t6б класс\n"
         "30\t2\t10\t12\t6\t11а класс\n"},
        {"quotes of every kind, the class column without a heading",
         ",Учащихся,на \"5\",на '4',на „3“,на «2»\n5а,25,6,10,7,2\n6б,28,4,12,9,3\n"
         "11а,30,10,12,6,2\n"},
        {"cells under no heading after the table",
         "Класс;Количество;5;4;3;2\n5а;25;6;10;7;2;;итого\n6б;28;4;12;9;3\n11а;30;10;12;6;2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(entries::readTable(c.table.toUtf8()).classes, classes);
    }
}

// Each heading the table knows, as it is written, in capitals with a colon,
// and with its last word in quotes, finds its column wherever it stands: the
// columns here are written in reverse, so no position can stand in for it.
TEST(ReadTable, EveryKnownHeadingFindsItsColumnAsTeachersWriteIt)
{
    // One list of accepted spellings per column, the class first and then the counts. The code
    // below relies on the counts coming in the same order as report::kCounts.
    const QList<QStringList>& known = entries::knownHeadings();
    // An assertion that stops the test, since the column number below indexes both this list and
    // values; if their sizes differed, an index could run past the end.
    ASSERT_EQ(known.size(), 1 + qsizetype(report::kCountsPerClass));
    QStringList values {"5а класс"};
    ClassEntry expected {0, {}};
    for (const report::Count count : report::kCounts) {
        // The size is taken before the append, so the first count gets "1", the second "2" and so
        // on. Each count's value equals its column number, and a count put in the wrong column
        // shows up as the wrong number.
        values << QString::number(values.size());
        expected.counts[count] = values.back();
    }
    for (qsizetype column = 0; column < known.size(); ++column) {
        for (const QString& word : known[column]) {
            // The start of the last word. For «Учащихся на 5» the last blank is at 11, so last is
            // 12 and just the 5 goes into quotes. With no blank, lastIndexOf() gives -1, last
            // becomes 0 and the whole word is quoted.
            const qsizetype last = word.lastIndexOf(u' ') + 1;
            for (const QString& written :
                 {word, word.toUpper() + u':',
                  word.first(last) + QStringLiteral("«") + word.sliced(last) + u'»'}) {
                SCOPED_TRACE(written.toStdString());
                QStringList heading, row;
                // Builds heading and row together from the last column to the first, so that they
                // stay matched and the class ends up last. Only the column under test gets the
                // spelling being tried; the others use their first known one. The index is signed,
                // which the test c >= 0 needs in order to end the loop.
                for (qsizetype c = known.size() - 1; c >= 0; --c) {
                    heading << (c == column ? written : known[c].front());
                    row << values[c];
                }
                // The row has no line end after it, so this also depends on the last row being
                // closed by the end of the input.
                EXPECT_EQ(entries::readTable((heading.join(u';') + u'\n' + row.join(u';')).toUtf8())
                              .classes,
                          QList<ClassEntry>({expected}));
            }
        }
    }
}

// A teacher's table may count the pupils not graded among the failing, as
// this program does, or beside them: the counts tell which. Among them when
// graded and failing add up to the pupils, beside them when they add up only
// with them (the failing then become the sum); anything else is read as
// written, for the counts mark to show. The counts need a column each, and
// whole numbers in digits.
TEST(ReadTable, PupilsNotGradedBesideTheFailingOrAmongThem)
{
    // value(0) gives a default entry when no class was read, so such a failure shows as a failed
    // comparison instead of an access past the end of the list.
    const auto read = [](const QByteArray& heading, const QByteArray& row) {
        return entries::readTable(heading + "\r\n" + row + "\r\n").classes.value(0);
    };
    // The graded pupils are fixed at 5 + 10 + 6 = 21 of 25, which leaves 4. The arguments alone
    // decide whether the counts add up.
    const auto classA = [](const char* failing, const char* notGraded) {
        return with({0, {"25", "5", "10", "6", failing}}, {{Count::NotGraded, notGraded}});
    };
    // In the first case 21 + 4 = 25, so the failing stay 4. In the second 21 + 2 + 2 = 25, so they
    // become 4. In the third the sums are 22 and 24, and 1 stays. "2,0" is no whole number in
    // digits and is left alone; the exempt are not added even though 21 + 2 + 2 fits. The checks
    // after the loop take cases[1] and cases[2] by position, so keep these in place.
    const struct {
        const char* name;
        QByteArray heading;
        QByteArray row;
        ClassEntry read;
    } cases[] = {
        {"«2», among", "Класс;Всего;5;4;3;2;Н/а", "5а;25;5;10;6;4;2", classA("4", "2")},
        {"«2», beside", "Класс;Всего;5;4;3;2;Н/а", "5а;25;5;10;6;2;2", classA("4", "2")},
        {"«2», neither", "Класс;Всего;5;4;3;2;Н/а", "5а;25;5;10;6;1;2", classA("1", "2")},
        {"«Неуспевающие», among", "Класс;Всего;Отл;Хор;Удовл;Неуспевающие;Не аттестованы",
         "5а;25;5;10;6;3;3", classA("3", "3")},
        {"«Неуспевающие», beside", "Н/а;Неуспевающие;Удовл;Хор;Отл;Всего;Класс", "3;1;6;10;5;25;5а",
         classA("4", "3")},
        {"«Неуспевающие», neither", "Класс;Всего;Отл;Хор;Удовл;Неуспевающие;Не аттест.",
         "5а;25;5;10;6;1;2", classA("1", "2")},
        {"none not graded", "Класс;Всего;5;4;3;2;Н/а", "5а;25;5;10;6;4;", classA("4", "")},
        {"not in digits", "Класс;Всего;5;4;3;2;Н/а", "5а;25;5;10;6;2,0;2", classA("2,0", "2")},
        {"the exempt are apart", "Класс;Всего;5;4;3;2;Осв.", "5а;25;5;10;6;2;2",
         with({0, {"25", "5", "10", "6", "2"}}, {{Count::Exempt, "2"}})},
        {"its headings but the class's",
         ";Количество человек в классе;Учащихся на 5;Учащихся на 4;"
         "Учащихся на 3;Неуспевающих;Не аттестовано",
         "5а класс;25;5;10;6;2;2", classA("4", "2")},
        // This program's own headings: its failing are as typed.
        {"its own file",
         "Класс;Количество человек в классе;Учащихся на 5;Учащихся на 4;Учащихся на 3;"
         "Неуспевающих;Не аттестовано",
         "5а класс;25;5;10;6;2;2", classA("2", "2")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read(c.heading, c.row), c.read);
    }
    // What is read as written is what the counts mark shows.
    const report::NumberFormat comma(",");
    // Passes one entry through reportEntries() and checkCounts(), the steps that give the counts
    // mark its text. An empty string stands for counts that agree.
    const auto mark = [&comma](const ClassEntry& entry) {
        const auto mismatch = report::checkCounts(
            entries::reportEntries({{}, {}, {entry}}).classes.front().counts, comma);
        return mismatch ? report::mismatchMessage(*mismatch) : std::string();
    };
    // Here 21 graded + 1 failing = 22, less than 25. The next line keeps the sum right, 21 + 4 =
    // 25, and breaks the other rule, as 5 not graded cannot be among 4 failing. The last one was
    // read with failing raised to 4, so both rules hold.
    EXPECT_EQ(mark(cases[2].read), "Сумма оценок и неуспевающих (22) меньше числа учащихся (25)");
    EXPECT_EQ(mark(classA("4", "5")), "Не аттестовано (5) больше, чем неуспевающих (4)");
    EXPECT_EQ(mark(cases[1].read), "");
}

TEST(ReadTable, AHeadingThatContradictsItselfRefusesTheTable)
{
    // Starts with a line end to close the heading it is appended to. Its seven cells do not match
    // each heading's width, yet the messages expected are about the heading, so that must be
    // judged before the class rows.
    const QByteArray rows = "\n5а класс;25;6;10;7;2;1\n";
    // Rows and cells are counted from 1, rows above the heading included: a subject row on top
    // makes it row 2. At most three unknown headings are listed, so «Номер», the fourth, becomes
    // an ellipsis. In the last case the failing column is the seventh, so a class row needs seven
    // cells even though «Примечание» is not kept.
    const struct {
        const char* name;
        QByteArray table;
        QString message;
    } cases[] = {
        {"two columns of graded 5", "Класс;Всего;5;Отлично;4;3;2" + rows,
         QStringLiteral("Строка 1, ячейка 4: заголовок «Отлично» — снова столбец «Учащихся на 5», "
                        "а он уже есть в ячейке 3.")},
        {"two columns of pupils", "Предмет;Химия\nКласс;Всего;На 5;На 4;На 3;Н/у;Кол-во" + rows,
         QStringLiteral("Строка 2, ячейка 7: заголовок «Кол-во» — снова столбец «Количество "
                        "человек в классе», а он уже есть в ячейке 2.")},
        {"two columns of classes", "Класс;Всего;5;4;3;2;Классы" + rows,
         QStringLiteral("Строка 1, ячейка 7: заголовок «Классы» — снова столбец «Класс», а он "
                        "уже есть в ячейке 1.")},
        {"no failing column", "Класс;Всего;5;4;3" + rows,
         QStringLiteral("Строка 1: в заголовке нет столбца «Неуспевающих» (подойдет заголовок "
                        "«Неуспевающих», «2», «Н/у»).")},
        {"a grade in words the table does not know", "Класс;Всего;5;Хорошисты;3;2;Итог" + rows,
         QStringLiteral("Строка 1: в заголовке нет столбца «Учащихся на 4» (подойдет заголовок "
                        "«Учащихся на 4», «4», «На 4»). Заголовки, которых программа не знает: "
                        "ячейка 4 «Хорошисты», ячейка 7 «Итог».")},
        {"a heading over the classes that is not «Класс»",
         "Название;Всего;5;4;3;2;Код;Шифр;Номер" + rows,
         QStringLiteral("Строка 1: в заголовке нет столбца «Класс» (подойдет заголовок «Класс», "
                        "«Классы»). Заголовки, которых программа не знает: ячейка 1 «Название», "
                        "ячейка 7 «Код», ячейка 8 «Шифр», ….")},
        {"a heading with the class alone", "Класс;;;;;\n5а класс;25;6;10;7;2\n",
         QStringLiteral("Строка 1: в заголовке нет столбца «Количество человек в классе» "
                        "(подойдет заголовок «Количество человек в классе», «Всего», "
                        "«Учащихся»).")},
        {"a class row shorter than the heading", "Класс;Всего;5;4;3;Примечание;2\n5а;25;6;10;7\n",
         QStringLiteral("Строка 2: не хватает ячеек: есть 5 из 7 (по заголовку в строке 1).")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(messageOf([&] { entries::readTable(c.table); }), c.message);
    }
}

// Gives count copies of one valid row, each with its line end. The rows add to the row number of
// whatever follows: after kHeader and 15 of them the last is row 18.
QByteArray classRows(int count)
{
    QByteArray rows;
    for (int i = 0; i < count; ++i)
        rows += "5а класс;1;2;3;4;5\r\n";
    return rows;
}

TEST(ReadTable, EachBadInputGetsItsMessage)
{
    // The end of the message for an unknown class, naming the whole default list in order. It is
    // joined to the part that differs, so a change to the default list has to be made here too.
    const QString kListed =
        QStringLiteral("В списке: 5а класс, 5б класс, 6а класс, 6б класс, 7а класс, 7б класс, "
                       "8а класс, 8б класс, 9а класс, 9б класс, 10а класс, 10б класс, 11а класс, "
                       "11б класс.");
    // A valid row placed before or after a fault. After kHeader it is row 4 and pushes the faulty
    // row to 5, which shows that the row number is really counted.
    const QByteArray good = "5а класс;25;5;10;7;3\r\n";
    // A line break inside quotes does not start a new row, so the class after the cell "2\n5" is
    // in row 5. In the picture, \r\n and \n put the NUL in row 3; the control character \x1a in
    // row 2 is not what gets reported, so the NUL check must come first. Likewise a wrong number
    // of cells is reported before an unknown class, as the row with «5з» alone shows.
    const struct {
        const char* name;
        // A hex escape takes in all the hex digits after it, so the literal with the NUL is split:
        // "\x00" followed directly by 0 would be read as one longer escape. A mark at the start of
        // the bytes binds the reader: text marked as UTF-8 that turns out to be Windows-1251 is
        // refused, whereas the same bytes unmarked would be tried in that code page.
        QByteArray bytes;
        // The expected text in full, so any change of wording has to be made here as well. Long
        // input is cut in it: of the name of 100 letters 40 are shown, followed by an ellipsis.
        // The long cell has 32768 characters, one over the limit.
        QString message;
    } cases[] = {
        {"nothing", "", QStringLiteral("Таблица пуста.")},
        {"only blank lines and empty cells", "\r\n\n;;;;\r\n", QStringLiteral("Таблица пуста.")},
        {"another table", "Имя;Возраст\r\nИван;12\r\n",
         QStringLiteral("Строка 1: не хватает ячеек: есть 2 из 6 (класс и пять полей).")},
        {"a letter", "Добрый день!\r\nВысылаю отчет.\r\n",
         QStringLiteral("В таблице нет ни одной строки класса.")},
        {"a subject alone", "Предмет;Химия\r\n",
         QStringLiteral("В таблице нет ни одной строки класса.")},
        {"no class rows", kHeader, QStringLiteral("В таблице нет ни одной строки класса.")},
        {"a second subject", "Предмет;Химия\r\nУчитель;Петров\r\nПредмет:;Физика\r\n" + good,
         QStringLiteral("Строка 3: вторая строка «Предмет», первая — строка 1.")},
        {"fifteen classes", kHeader + classRows(15),
         QStringLiteral("Строка 18: в таблице больше 14 классов.")},
        {"a class not in the list", kHeader + good + "5з класс;25;5;10;7;3\r\n",
         QStringLiteral("Строка 5: класса «5з класс» нет в списке. ") + kListed},
        {"a class not in the list, alone in its row", kHeader + "5з\r\n",
         QStringLiteral("Строка 4: не хватает ячеек: есть 1 из 6 (по заголовку в строке 3).")},
        {"a Latin b, which could be б or в", kHeader + "5b;25;5;10;7;3\r\n",
         QStringLiteral("Строка 4: класса «5b» нет в списке. ") + kListed},
        {"a total row that does not match the classes", kHeader + good + "Итого;26;5;10;7;3\r\n",
         QStringLiteral("Строка 5: итоги «Итого» не сходятся с классами выше: количество "
                        "человек в классе — 26, а у классов вместе 25.")},
        {"a long class name, shown cut", kHeader + QByteArray(100, 'x') + ";1;2;3;4;5\r\n",
         QStringLiteral("Строка 4: класса «%1…» нет в списке. ").arg(QString(40, u'x')) + kListed},
        {"too few cells", "Учитель;Петров\r\n5а класс;25;5;10;7\r\n",
         QStringLiteral("Строка 2: не хватает ячеек: есть 5 из 6 (класс и пять полей).")},
        {"too many cells", "Учитель;Петров\r\n5а класс;25;5;10;7;3;;1\r\n",
         QStringLiteral("Строка 2, ячейка 8: лишняя ячейка, в этой строке их 6 (класс и пять "
                        "полей).")},
        {"a header row too short", "Предмет\r\nУчитель;Петров\r\n",
         QStringLiteral("Строка 1: не хватает ячеек: есть 1 из 2 (название и текст).")},
        {"a header row too long", "Предмет;Химия;Физика\r\n",
         QStringLiteral("Строка 1, ячейка 3: лишняя ячейка, в этой строке их 2 (название и "
                        "текст).")},
        {"a quote left open", kHeader + "5а класс;\"25;5;10;7;3\r\n",
         QStringLiteral("Строка 4, ячейка 2: кавычка в начале ячейки так и не закрыта.")},
        {"text after a closing quote", kHeader + "5а класс;\"25\"5;5;10;7;3\r\n",
         QStringLiteral("Строка 4, ячейка 2: после закрывающей кавычки идет текст, а не "
                        "разделитель.")},
        {"rows counted as a spreadsheet shows them",
         kHeader + "5а класс;\"2\n5\";5;10;7;3\r\n5з класс;25;5;10;7;3\r\n",
         QStringLiteral("Строка 5: класса «5з класс» нет в списке. ") + kListed},
        {"a control character", kHeader + "5а класс;25;\x01;10;7;3\r\n",
         QStringLiteral("Строка 4, ячейка 3: в ячейке управляющий символ U+0001.")},
        {"a DEL character", kHeader + "5а класс;25;5;10;7\x7f;3\r\n",
         QStringLiteral("Строка 4, ячейка 5: в ячейке управляющий символ U+007F.")},
        {"a C1 control character in UTF-8", kHeader + "5а класс;25;5;10;7;3\xC2\x85\r\n",
         QStringLiteral("Строка 4, ячейка 6: в ячейке управляющий символ U+0085.")},
        {"a NUL byte",
         kHeader +
             raw("5а класс;25;5;1\x00"
                 "0;7;3\r\n"),
         QStringLiteral("Строка 4: двоичные данные (нулевой байт), это не текст таблицы.")},
        {"a picture", raw("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR"),
         QStringLiteral("Строка 3: двоичные данные (нулевой байт), это не текст таблицы.")},
        {"the start of an xlsx or ods book", raw("PK\x03\x04\x14\x00\x06\x00"),
         QStringLiteral("Книга xlsx или ods повреждена, прочитать ее не удалось. Если "
                        "электронная таблица ее открывает, сохраните ее там заново и откройте "
                        "снова.")},
        {"the start of an xls book", raw("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\x00\x00"),
         QStringLiteral("Книга xls повреждена, прочитать ее не удалось. Если электронная таблица "
                        "ее открывает, сохраните ее там заново и откройте снова.")},
        {"a PDF, such as the report saved beside the entries",
         raw("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n"),
         QStringLiteral("Это документ PDF, а не таблица с данными: выберите файл данных (CSV), "
                        "сохраненный командой «Сохранить данные…», или таблицу классов.")},
        {"marked as UTF-16, a half character at the end",
         "\xFF\xFE" + utf16(QString::fromUtf8(kHeader + "5а класс;25;5;10;7;3")) + "\x33",
         QStringLiteral("Строка 4, ячейка 6: текст отмечен как UTF-16, но эти байты — не "
                        "UTF-16.")},
        {"marked as UTF-16, half of a surrogate pair",
         "\xFF\xFE" +
             utf16(QString::fromUtf8(kHeader) + QStringLiteral("5а класс;25;") + QChar(0xD800) +
                   QStringLiteral(";10;7;3")),
         QStringLiteral("Строка 4, ячейка 3: текст отмечен как UTF-16, но эти байты — не "
                        "UTF-16.")},
        {"marked as UTF-8, yet Windows-1251",
         "\xEF\xBB\xBF" + kHeader + windows1251(QStringLiteral("5а класс;25;5;10;7;3\r\n")),
         QStringLiteral("Строка 4, ячейка 1: текст отмечен как UTF-8, но эти байты — не UTF-8.")},
        {"marked as UTF-8, a character cut off at the end",
         "\xEF\xBB\xBF" + kHeader + "5а класс;25;5;10;7;3\xD0",
         QStringLiteral("Строка 4, ячейка 6: текст отмечен как UTF-8, но эти байты — не UTF-8.")},
        {"neither UTF-8 nor Windows-1251",
         windows1251(QString::fromUtf8(kHeader)) + "5\xE0 \xEA\xEB\xE0\xF1\xF1;2\x98;5;10;7;3\r\n",
         QStringLiteral("Строка 4, ячейка 2: байты не в UTF-8 и не в Windows-1251.")},
        {"a cell longer than a line edit holds",
         kHeader + "5а класс;" + QByteArray(32768, '1') + ";5;10;7;3\r\n",
         QStringLiteral("Строка 4, ячейка 2: в ячейке больше 32767 знаков.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(messageOf([&] { entries::readTable(c.bytes); }), c.message);
    }
}

// A text in another Cyrillic code page is told by how Windows-1251 reads its
// letters, and read in the code page that reads it as Russian; a text in
// Windows-1251 with every sign a Russian text uses opens as Windows-1251.
TEST(ReadTable, AnotherCodePageIsReadAndWindows1251StillOpens)
{
    // Long headings, names and class rows give the reader enough Russian letters to tell the code
    // pages apart by. ASCII signs such as digits and separators look the same in all of them and
    // cannot help.
    const QString table = QStringLiteral(
        "Предмет;Химия\r\nУчитель;Петрова А. А.\r\n"
        "Класс;Всего;Отлично;Хорошо;Удовлетворительно;Неуспевающих\r\n5а класс;25;6;10;7;2\r\n"
        "6б класс;28;4;12;9;3\r\n");
    const Entries expected {QStringLiteral("Химия"),
                            QStringLiteral("Петрова А. А."),
                            {{0, {"25", "6", "10", "7", "2"}}, {3, {"28", "4", "12", "9", "3"}}}};
    for (const char* codePage : {"MacCyrillic", "KOI8-R", "IBM866", "ISO-8859-5"}) {
        SCOPED_TRACE(codePage);
        QStringEncoder encoder(codePage);
        // Stops the test if Qt has no converter of this name. Going on with an invalid encoder
        // would show up as a reading fault that has nothing to do with the reader.
        ASSERT_TRUE(encoder.isValid());
        EXPECT_EQ(entries::readTable(QByteArray(encoder.encode(table))), expected);
    }
    // The advice that ends both messages below, whether the code page was recognised or not.
    const QString saveAgain =
        QStringLiteral("сохраните таблицу как CSV в кодировке UTF-8 или Windows-1251 и откройте "
                       "снова.");
    // UTF-8 with one byte that is not, read as Windows-1251: no code page
    // reads it as Russian.
    EXPECT_EQ(messageOf([&] { entries::readTable(table.toUtf8() + "\xFF"); }),
              QStringLiteral("Текст не в UTF-8 и не в Windows-1251, а в кодировке, которую "
                             "программа не читает: ") +
                  saveAgain);
    // KOI8-R reads it far better than Windows-1251 does, but with signs no
    // Russian text has.
    QStringEncoder koi8("KOI8-R");
    // The two bytes are appended after encoding, behind the last line end. Unlike the message
    // before, this one names the code page, because it was recognised although the text does not
    // read cleanly in it.
    EXPECT_EQ(
        messageOf([&] { entries::readTable(QByteArray(koi8.encode(table)) + "\x95\x95"); }),
        QStringLiteral("Текст, похоже, в кодировке KOI8-R, но и в ней читается с ошибками: ") +
            saveAgain);
    // A byte ISO-8859-5 gives to no letter.
    QStringEncoder iso("ISO-8859-5");
    // One byte per letter puts the seven letters of the label at 0 to 6, the separator at 7 and Х
    // at 8. Position 9 is thus inside the second cell, which is the cell the message names. The
    // message also gives the code page chosen, ISO-8859-5, in place of Windows-1251.
    const QByteArray control = QByteArray(iso.encode(table)).insert(9, '\x85');
    EXPECT_EQ(messageOf([&] { entries::readTable(control); }),
              QStringLiteral("Строка 1, ячейка 2: байты не в UTF-8 и не в ISO-8859-5."));

    // Quotes of several kinds, a dash, an ellipsis, № and Ё lie outside the main run of Russian
    // letters in Windows-1251. They must not tip the choice towards another code page, and the
    // quoted grades in the heading must still find their columns.
    const QString typographic =
        QStringLiteral("Предмет;«Химия» — 8 ч. № 5…\r\nУчитель;ЁЛКИНА Ё. Ё.\r\n"
                       "Класс;Всего;На „5“;На “4”;На ‘3’;Неуспевающих\r\n5а класс;25;6;10;7;2\r\n");
    EXPECT_EQ(entries::readTable(windows1251(typographic)),
              (Entries {QStringLiteral("«Химия» — 8 ч. № 5…"),
                        QStringLiteral("ЁЛКИНА Ё. Ё."),
                        {{0, {"25", "6", "10", "7", "2"}}}}));
}

// The tests that need real files. gtest builds a new fixture for each test, so every one starts
// with an empty directory, which QTemporaryDir removes again when the fixture is destroyed.
class OpenEntries : public ::testing::Test {
protected:
    // Only joins the names; nothing is created. That lets a test also name a file that does not
    // exist.
    QString path(const QString& name) const { return dir.filePath(name); }
    static QString failure(const QString& path, const QString& cause)
    {
        // Both values go into one arg() call, which fills the markers in a single pass. With two
        // calls in a row, a percent sign and a digit in the path could be taken for a marker.
        return QStringLiteral("Не удалось открыть файл «%1»: %2.").arg(path, cause);
    }
    QTemporaryDir dir;
};

TEST_F(OpenEntries, FaultsOfTheFileItselfNameTheFileAndTheCause)
{
    QDir(dir.path()).mkdir(QStringLiteral("папка.csv"));
    entries_test::writeFile(path(QStringLiteral("пустой.csv")), {});
    // Opening a pipe for reading waits until something opens it for writing, and nothing here
    // does. The kind of file therefore has to be checked before it is opened, or this test would
    // hang instead of failing.
    ASSERT_EQ(mkfifo(path(QStringLiteral("канал.csv")).toLocal8Bit().constData(), 0600), 0);
    // One byte over the limit, all separators. Were it read, it would be a table of empty cells
    // with a different message, so the expected text shows that the size was what decided.
    entries_test::writeFile(path(QStringLiteral("большой.csv")),
                            QByteArray(entries::kMaxFileBytes + 1, ';'));
    // «нет.csv» is deliberately never created. The empty file has a message of its own here, not
    // the «Таблица пуста.» that readTable() gives for empty bytes.
    const struct {
        QString name, cause;
    } cases[] = {
        {QStringLiteral("папка.csv"), QStringLiteral("это папка, а не файл")},
        {QStringLiteral("нет.csv"),
         QStringLiteral("файла нет: его переместили, переименовали или удалили")},
        {QStringLiteral("канал.csv"), QStringLiteral("это не обычный файл")},
        {QStringLiteral("большой.csv"), QStringLiteral("файл больше 1 МБ")},
        {QStringLiteral("пустой.csv"), QStringLiteral("файл пуст")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(messageOf([&] { entries::openEntries(path(c.name)); }),
                  failure(path(c.name), c.cause));
    }
}

// A file the system lists but cannot read (root may read any file on a
// disk, so the test takes one that no one can).
TEST_F(OpenEntries, AFileThatCannotBeReadSaysSo)
{
    // On Linux this is the memory of the process itself, shown as a regular file of size 0.
    // Reading from its start fails, as nothing is mapped at address 0. The reader must not take
    // the size 0 for an empty file, or the message would name the wrong cause.
    const QString unreadable = QStringLiteral("/proc/self/mem");
    const QString message = messageOf([&] { entries::openEntries(unreadable); });
    // Checks the text up to the opening bracket and leaves the detail after it open.
    EXPECT_TRUE(message.startsWith(
        QStringLiteral("Не удалось открыть файл «%1»: файл не удалось прочитать (")
            .arg(unreadable)))
        << message.toStdString();
}

TEST_F(OpenEntries, AFileOfTheLimitOpensAndOneByteMoreIsRefusedUnread)
{
    const QByteArray table = kHeader + classRows(3);
    // Blank lines at the end read as nothing.
    QByteArray atLimit = table + QByteArray(entries::kMaxFileBytes - table.size(), '\n');
    const QString file = path(QStringLiteral("данные.csv"));
    entries_test::writeFile(file, atLimit);
    EXPECT_EQ(entries::openEntries(file).classes.size(), 3);
    // The byte added is one more blank line, which would not change the table. The refusal can
    // therefore come from the size alone, and the limit itself is still allowed.
    entries_test::writeFile(file, atLimit + '\n');
    EXPECT_EQ(messageOf([&] { entries::openEntries(file); }),
              failure(file, QStringLiteral("файл больше 1 МБ")));
}

TEST_F(OpenEntries, FaultsInsideTheFileFollowTheFileName)
{
    const QString file = path(QStringLiteral("данные.csv"));
    // The header takes rows 1 to 3 and the valid class row 4, so the unknown class is in row 5.
    entries_test::writeFile(file, kHeader + classRows(1) + "5з класс;25;5;10;7;3\r\n");
    // For a fault in the contents the file name ends its own line and the message of readTable()
    // follows on the next, whereas a fault of the file itself comes after a colon. Only the start
    // is compared, as the full list of classes is checked with readTable() above.
    EXPECT_TRUE(messageOf([&] { entries::openEntries(file); })
                    .startsWith(QStringLiteral("Не удалось открыть файл «%1».\nСтрока 5: класса "
                                               "«5з класс» нет в списке. В списке: 5а класс,")
                                    .arg(file)));
}

}  // namespace

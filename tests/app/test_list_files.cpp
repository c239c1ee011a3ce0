// Pupils' lists as teachers bring them, read from the files LibreOffice
// wrote (tests/entries/fixtures/regenerate) and from the clipboard: each
// class found where the list says it, the columns offered, and the counts
// each must give; each file of another kind or beyond a bound with its
// message, and no message holding a pupil's name.
#include "app/marks/listfiles.h"
#include "entries/markcount.h"
#include "entries/support.h"

#include <QFile>
#include <QMimeData>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using entries::marks::ClassFrom;
using entries::marks::Counts;
using entries::marks::Reading;
using entries_test::fixture;
using entries_test::messageOf;

// Pupils, graded 5, 4, 3, failing, н/а, exempt, without a mark.
Counts counts(int pupils, int g5, int g4, int g3, int failing, int notGraded = 0, int exempt = 0,
              int withoutMark = 0)
{
    // The order is that of the fields in Counts; the ninth, which has no parameter, is expected to
    // be 0 throughout. In the counts expected below the pupils are the sum of 5, 4, 3 and failing,
    // the not graded are already among the failing, and the exempt and those without a mark stay
    // outside: 8 = 2 + 3 + 1 + 2 for the journal, whose list has 10 rows.
    return {pupils, g5, g4, g3, failing, notGraded, exempt, withoutMark, 0};
}

QStringList headings(const entries::marks::ClassList& list)
{
    // The order of the columns is kept, since their place in the list is also the index that count
    // takes.
    QStringList texts;
    for (const entries::marks::MarkColumn& column : list.columns)
        texts << column.heading;
    return texts;
}

// The class names' indexes.
constexpr int k5a = 0, k6a = 2, k6b = 3, k7a = 4, k7b = 5, k9a = 8;

// What one class of a file must give. The rows below fill it by position, so a field added or
// moved here changes the meaning of each of them.
struct Expected {
    int classIndex;
    ClassFrom from;
    QString sheet;
    QStringList headings;  // as offered, the one counted by default first
    Counts counts;         // by that one
};

// An e-journal's export: the third quarter the last with marks.
const Expected kJournal {k7b,
                         ClassFrom::Line,
                         "list-journal",
                         {"3 четверть", "2 четверть", "1 четверть", "4 четверть", "Год"},
                         counts(8, 2, 3, 1, 2, 1, 1, 1)};
// The gradebook's sheets by the second quarter; «Сведения» passed over.
const QList<Expected> kGradebook {
    {k5a, ClassFrom::SheetName, "5а", {"2 четверть", "1 четверть"}, counts(6, 2, 2, 1, 1, 1, 1, 1)},
    {k6b, ClassFrom::SheetName, "6 Б", {"2 четверть", "1 четверть"}, counts(7, 3, 1, 1, 2)},
    {k7a,
     ClassFrom::SheetName,
     "7А класс",
     {"2 четверть", "1 четверть"},
     counts(5, 1, 2, 1, 1, 1, 1)},
};

TEST(ListFiles, ListsAsJournalsAndTeachersSaveThemGiveTheirCounts)
{
    // The same expected value serves several formats of one list, so a reader that differs for
    // xls, ods or xlsx shows up as a difference between rows. An absent subject or teacher means
    // the list must report none, which is not the same as an empty text.
    const struct {
        const char* file;
        QList<Expected> classes;
        std::optional<QString> subject;
        std::optional<QString> teacher;
    } cases[] = {
        {"list-journal.xlsx", {kJournal}, "Алгебра", "Иванова А. А."},
        {"list-journal.xls", {kJournal}, "Алгебра", "Иванова А. А."},
        {"list-subjects.xlsx",
         {{k9a,
           ClassFrom::Line,
           "list-subjects",
           {"Русский язык", "Алгебра", "Физика"},
           counts(4, 1, 2, 1, 0)}},
         std::nullopt,
         std::nullopt},
        {"list-gradebook.xlsx", kGradebook, std::nullopt, std::nullopt},
        {"list-gradebook.ods", kGradebook, std::nullopt, std::nullopt},
        {"list-gradebook.xls", kGradebook, std::nullopt, std::nullopt},
        {"list-page.html",
         {{k6a,
           ClassFrom::Line,
           QString(),
           {"Четверти 2", "Четверти 1", "Четверти 3", "Четверти 4", "Год"},
           counts(4, 1, 2, 0, 1, 1, 1, 1)}},
         "История",
         "Смирнова О. В."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Reading reading = app::readListFile(fixture(c.file), QStringLiteral(","));
        // Stops here when the number of classes differs, as the loop below indexes both lists by
        // the same number.
        ASSERT_EQ(reading.classes.size(), c.classes.size());
        for (qsizetype i = 0; i < c.classes.size(); ++i) {
            SCOPED_TRACE(i);
            const entries::marks::ClassList& list = reading.classes[i];
            const Expected& expected = c.classes[i];
            EXPECT_EQ(list.classIndex, expected.classIndex);
            EXPECT_EQ(list.classFrom, expected.from);
            EXPECT_EQ(list.sheet, expected.sheet);
            EXPECT_EQ(headings(list), expected.headings);
            // Index 0 is the column offered first, which need not be the first in the sheet: for
            // the journal it is the third quarter, as the fourth and the year hold no marks.
            const entries::marks::Tally tally = entries::marks::count(list, 0);
            EXPECT_EQ(tally.counts, expected.counts);
            EXPECT_TRUE(tally.complete());
            // Subject and teacher are given once for a file, so each class found in it must carry
            // the same ones.
            EXPECT_EQ(list.subject, c.subject);
            EXPECT_EQ(list.teacher, c.teacher);
        }
    }
}

TEST(ListFiles, WhatStopsAColumnIsListedWithItsRowAndCell)
{
    // The journal's second quarter: «4/5» in row 16; the year: no mark at all.
    const Reading journal = app::readListFile(fixture("list-journal.xlsx"), QStringLiteral(","));
    const entries::marks::ClassList& list = journal.classes.at(0);
    // Index 1 is the second quarter by the order offered, while the message below names cell 4,
    // its place in the sheet's row. The two numberings must not be mixed.
    const entries::marks::Tally second = entries::marks::count(list, 1);
    ASSERT_EQ(second.problems.size(), 1);
    EXPECT_EQ(
        entries::marks::problemText(list, second, second.problems[0]),
        QStringLiteral("Лист «list-journal», строка 16, ячейка 4 («2 четверть»): «4/5» — такую "
                       "оценку программа не считает: поставьте ученику оценку или не "
                       "учитывайте его."));
    // Index 4 is the year. An empty column is no problem to report: all 10 rows of the list are
    // counted as without a mark and none as a pupil, so the other counts stay 0.
    EXPECT_EQ(entries::marks::count(list, 4).counts, counts(0, 0, 0, 0, 0, 0, 0, 10));

    // A formula whose result the file did not keep: a row to give a mark.
    const Reading uncomputed =
        app::readListFile(fixture("list-uncomputed.xlsx"), QStringLiteral(","));
    const entries::marks::Tally year = entries::marks::count(uncomputed.classes.at(0), 0);
    ASSERT_EQ(year.problems.size(), 1);
    EXPECT_EQ(year.problems[0].why, entries::marks::Stop::UnsavedFormula);
    // A problem holds the index of its pupil in the list, not a row number; the row to show is
    // looked up through that pupil, here row 4.
    EXPECT_EQ(uncomputed.classes[0].pupils[year.problems[0].pupil].row, 4);
}

TEST(ListFiles, FilesOfAnotherKindOrBeyondTheirBoundSayWhy)
{
    QTemporaryDir dir;
    // Writes one file and gives back its full path. The QFile closes when the lambda ends, so the
    // bytes are on disk before the path is used. The check is an EXPECT because an ASSERT returns
    // without a value, which a lambda returning a string cannot do.
    const auto write = [&dir](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return dir.filePath(name);
    };
    // This opening, with its line break, belongs to files that were opened and turned out to hold
    // no list, or to be of another kind. The messages for size and emptiness go on after a colon
    // on the same line and are written out in full below.
    const QString lead = QStringLiteral("Не удалось открыть файл «%1».\n");
    const QString classTable = write("классы.csv",
                                     "Класс;Учащихся;На 5;На 4;На 3;Неуспевающих\n"
                                     "5а;25;5;10;7;3\n");
    const QString page = write("страница.html", "<html><body><p>Добрый день!</p></body></html>");
    const QString menu = write("меню.html", "<html><table><tr><td>Главная<td>Новости</table>");
    // The tag's six bytes on top of the full bound make the file just too large, and the rest is
    // blanks, so only its size can be the reason for refusing it.
    const QString big = write("большая.html", "<html>" + QByteArray(app::kMaxListPageBytes, ' '));
    const QString empty = write("пустой.csv", "");
    // The flag says whether the error must be a NotAList, which a caller can catch apart from the
    // rest. It is true for files that were read and hold no list of pupils, and false where the
    // kind of file, its size or its emptiness stops the reading earlier.
    const struct {
        QString path;
        QString message;
        bool notAList;
    } cases[] = {
        {classTable,
         lead.arg(classTable) +
             "В таблице нет списка учеников: строки заголовка со столбцом "
             "«ФИО», «Ученик» или «Фамилия, имя» и столбцами оценок.",
         true},
        {page, lead.arg(page) + "На странице нет ни одной таблицы, а в ней — списка учеников.",
         true},
        {menu,
         lead.arg(menu) +
             "Ни в одной таблице страницы нет списка учеников: строки заголовка "
             "со столбцом «ФИО», «Ученик» или «Фамилия, имя» и столбцами оценок.",
         true},
        {fixture("not-a-book.docx"),
         lead.arg(fixture("not-a-book.docx")) +
             "Это текстовый документ (docx), а не таблица: выберите книгу электронной таблицы "
             "(xlsx, ods или xls) или таблицу CSV.",
         false},
        {big, QStringLiteral("Не удалось открыть файл «%1»: файл больше 4 МБ.").arg(big), false},
        {empty, QStringLiteral("Не удалось открыть файл «%1»: файл пуст.").arg(empty), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        bool notAList = false;
        EXPECT_EQ(messageOf([&] {
                      // The inner handler only notes the type and throws the same exception on, so
                      // messageOf still receives it with its text. Any other error passes by and
                      // leaves the flag false.
                      try {
                          app::readListFile(c.path, QStringLiteral(","));
                      } catch (const entries::marks::NotAList&) {
                          notAList = true;
                          throw;
                      }
                  }),
                  c.message);
        EXPECT_EQ(notAList, c.notAList);
    }
}

QMimeData* clipboard(const QString& text, const QString& html)
{
    // The caller owns the object returned. A null string leaves its format off the clipboard
    // altogether, while an empty but not null one would still be set, so the tests pass QString()
    // to say that a format is absent.
    auto* data = new QMimeData;
    if (!text.isNull())
        data->setText(text);
    if (!html.isNull())
        data->setHtml(html);
    return data;
}

TEST(ListFiles, AListOnTheClipboardIsReadFromItsTextOrElseItsHtml)
{
    // A page of two pupils, one with a 5 and one with «н/а». The second is counted both as failing
    // and as not graded, so the expected counts are 2 pupils, one 5, one failing and one not
    // graded.
    const QString journal = QStringLiteral("<table><tr><td>ФИО<td>Год<tr><td>Аникин Антон<td>5"
                                           "<tr><td>Борисова Белла<td>н/а</table>");
    // The text is tried first and is enough when it holds a list. In the last case there is text,
    // but the browser has run the cells together into one line without a heading row, so the HTML
    // beside it must be used instead of reporting the text as faulty.
    const struct {
        const char* name;
        QString text;
        QString html;
        Counts counts;
    } cases[] = {
        {"cells copied from a spreadsheet",
         "Класс: 7а\nФИО\tГод\nАникин Антон\t5\n"
         "Борисова Белла\t4\n",
         QString(), counts(2, 1, 1, 0, 0)},
        {"a journal's table copied from a browser", QString(), journal, counts(2, 1, 0, 0, 1, 1)},
        {"a browser's text of no list beside its table", "ФИО Год Аникин Антон 5", journal,
         counts(2, 1, 0, 0, 1, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QMimeData> data(clipboard(c.text, c.html));
        const Reading reading = app::pastedLists(data.get());
        ASSERT_EQ(reading.classes.size(), 1);
        EXPECT_EQ(entries::marks::count(reading.classes[0], 0).counts, c.counts);
    }

    const QString lead = QStringLiteral("Не удалось вставить список учеников.\n");
    // Each row holds a bare pointer that the loop below takes over, so no two rows may share an
    // object. The HTML of the last row is over its bound by its blanks alone, 1024 × 1024 + 1 of
    // them, before the tag is added.
    const struct {
        const char* name;
        QMimeData* data;
        QString message;
    } faults[] = {
        {"nothing", new QMimeData,
         lead +
             "Буфер обмена пуст: скопируйте список учеников в электронной таблице или на "
             "странице журнала и вставьте снова."},
        {"a class table", clipboard("5а\t25\t5\t10\t7\t3\n", QString()),
         lead +
             "В таблице нет списка учеников: строки заголовка со столбцом «ФИО», «Ученик» "
             "или «Фамилия, имя» и столбцами оценок."},
        {"a list with no mark column", clipboard("ФИО\tПол\nАникин Антон\tм\n", QString()),
         lead +
             "Строка 1: в заголовке нет столбца с оценками: ни периода («1 четверть», «Год»), "
             "ни предмета, под которым стоят оценки."},
        {"HTML beyond its bound", clipboard(QString(), QString(1024 * 1024 + 1, u' ') + "<p>"),
         lead + "В буфере обмена больше 1 МБ HTML, а список учеников намного меньше."},
    };
    for (const auto& c : faults) {
        SCOPED_TRACE(c.name);
        // Takes ownership of this row's data, which is deleted at the end of the turn; the row's
        // pointer must not be used after that.
        const std::unique_ptr<QMimeData> data(c.data);
        EXPECT_EQ(messageOf([&] { app::pastedLists(data.get()); }).toStdString(),
                  c.message.toStdString());
    }
}

}  // namespace

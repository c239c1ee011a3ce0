// The counting the window «Подсчёт оценок» shows, apart from it: the
// classes found and the pupils of one as models that Qt's own tester finds
// sound through every change; the teacher's marks and pupils left out
// counted; what stops the classes from going into the report, cause by
// cause; the entries they give, names nowhere in them.
#include "app/marks/markscount.h"
#include "app/marks/pupilsmodel.h"
#include "entries/support.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

namespace {

using app::FoundClass;
using app::MarksCount;
using app::PupilsModel;
using entries::marks::Reading;

// The class names' indexes.
constexpr int k7a = 4, k7b = 5;

// Puts the text through the list reader as one UTF-8 sheet. The sheet name is a null string unless
// a test passes one, as for «5а», which later shows in the words about that list.
Reading readList(const QString& text, const QString& sheet = QString())
{
    return entries::marks::readSheets(
        {entries::marks::textSheet({text, entries::csv::Encoding::Utf8, false}, sheet)}, QString());
}

// A journal's export of 7Б: the second quarter stopped by «зач», the first
// complete; a pupil without a mark, one exempt, one not graded.
const QString kJournal = QStringLiteral("Класс: 7Б\nПредмет: Алгебра\nУчитель: Иванова А. А.\n"
                                        "№;ФИО;1 четверть;2 четверть\n"
                                        "1;Аникин Антон;5;5\n"
                                        "2;Борисова Белла;4;зач\n"
                                        "3;Васин Виктор;3;н/а\n"
                                        "4;Глебова Галина;осв;осв\n"
                                        "5;Дронов Денис;2;\n");

// Reads the export afresh on each call, so no test inherits another's choices. The file name given
// here is the one the expected texts quote in brackets.
QList<FoundClass> journal() { return app::foundClasses(readList(kJournal), "журнал.csv"); }

// The tester's complaints, which it gives as warnings.
QStringList complaints;

// Qt takes a plain function pointer as its message handler, so the function can hold no state of
// its own and writes to the list at namespace level. While it is installed nothing is printed.
void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Debug and info messages are dropped, since Qt or a platform plugin may send them without any
    // fault in a model. Warnings and graver messages are kept.
    if (type != QtDebugMsg && type != QtInfoMsg)
        complaints << message;
}

// Walks both models through filling, choosing, editing and emptying while a tester listens to each
// one's signals. A wrong row count or a missing reset then shows up as a warning, even where the
// direct expectations pass.
TEST(MarksCount, BothModelsPassQtsTesterThroughEveryChange)
{
    // The list outlives a single run of the test, so it is emptied first; otherwise a repeated run
    // would report old warnings again.
    complaints.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
    {
        // The inner block ends before the handler is put back, so warnings given while the objects
        // are destroyed are collected too. Destruction runs in reverse: the testers go first, then
        // the pupils, then the count they were built on.
        MarksCount count;
        PupilsModel pupils(count);
        // In this mode a broken model rule becomes a Qt warning, which the handler collects, and
        // the walk goes on to its end. The fatal mode would stop the process at the first one.
        QAbstractItemModelTester classesTester(
            &count, QAbstractItemModelTester::FailureReportingMode::Warning);
        QAbstractItemModelTester pupilsTester(
            &pupils, QAbstractItemModelTester::FailureReportingMode::Warning);
        QList<FoundClass> found = journal();
        found << app::foundClasses(readList("ФИО;Год\nЕршова Елена;4\n", "5а"), "книга.xlsx");
        count.setClasses(found);
        EXPECT_EQ(count.rowCount(), 2);
        pupils.showClass(0);
        EXPECT_EQ(pupils.rowCount(), 5);
        EXPECT_EQ(pupils.columnCount(), PupilsModel::kColumns);
        // Changes the marks column while its class is on show, so the pupils' table has to follow
        // a change it did not start itself.
        count.chooseColumn(0, 1);
        EXPECT_TRUE(pupils.setData(pupils.index(1, PupilsModel::Counted), "4"));
        EXPECT_TRUE(
            pupils.setData(pupils.index(4, PupilsModel::LeftOut), Qt::Checked, Qt::CheckStateRole));
        // Both refusals must return false: «зач» is no mark that counts, and the name column is
        // not for editing. An empty text in the same cell is accepted just below.
        EXPECT_FALSE(pupils.setData(pupils.index(1, PupilsModel::Counted), "зач"));
        EXPECT_FALSE(pupils.setData(pupils.index(1, PupilsModel::Name), "Другое имя"));
        EXPECT_TRUE(pupils.setData(pupils.index(1, PupilsModel::Counted), QString()));
        count.chooseClass(0, -1);
        pupils.showClass(1);
        EXPECT_EQ(pupils.rowCount(), 1);
        count.giveMark(0, 0, entries::marks::Mark::Three);  // a class not shown
        // Takes away the classes while the second one is on show. The pupils' table must drop to
        // no rows rather than keep an index into an empty list.
        count.setClasses({});
        EXPECT_EQ(pupils.rowCount(), 0);
        count.setClasses(journal());
        pupils.showClass(-1);
    }
    // Put back before the final check, so that later tests print their messages as usual.
    qInstallMessageHandler(previous);
    // Compared with an empty list rather than by size, so that a failure prints the warnings
    // themselves.
    EXPECT_EQ(complaints, QStringList());
}

TEST(MarksCount, ThePupilsTableShowsEachMarkAndHowItCounts)
{
    MarksCount count;
    PupilsModel pupils(count);
    count.setClasses(journal());
    pupils.showClass(0);
    count.chooseColumn(0, 0);  // the second quarter, offered first
    // Turns each answer into text, which suits words but hides whether a value exists at all.
    // Backgrounds, tooltips and check states are therefore asked for directly.
    const auto cell = [&](int row, int column, int role = Qt::DisplayRole) {
        return pupils.data(pupils.index(row, column), role).toString();
    };
    EXPECT_EQ(pupils.headerData(PupilsModel::Cell, Qt::Horizontal).toString(), "2 четверть");
    // The list row is the line of the source text, counted from one. Four lines come before the
    // pupils, so the pupil at index 0 has row 5 and the stopping one at index 1 has row 6.
    const struct {
        int row;
        QString listRow, name, shown, counted;
        bool stopping;
    } rows[] = {
        {0, "5", "Аникин Антон", "5", "5", false},
        {1, "6", "Борисова Белла", "зач", "не считается", true},
        {2, "7", "Васин Виктор", "н/а", "н/а", false},
        {3, "8", "Глебова Галина", "осв", "осв (не среди учащихся)", false},
        {4, "9", "Дронов Денис", "", "без оценки", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(cell(r.row, PupilsModel::Row), r.listRow);
        EXPECT_EQ(cell(r.row, PupilsModel::Name), r.name);
        EXPECT_EQ(cell(r.row, PupilsModel::Cell), r.shown);
        EXPECT_EQ(cell(r.row, PupilsModel::Counted), r.counted);
        // The mark of a stopping row is tested from both sides: the background and the tooltip
        // must be there for row 6 and absent for the other four, «н/а» and the empty cell
        // included.
        EXPECT_EQ(pupils.index(r.row, PupilsModel::Name).data(Qt::BackgroundRole).isValid(),
                  r.stopping);
        EXPECT_EQ(pupils.index(r.row, PupilsModel::Counted).data(Qt::ToolTipRole).isValid(),
                  r.stopping);
    }
    // A reader hears the row, the name, the column and why the row stops.
    EXPECT_EQ(cell(1, PupilsModel::Counted, Qt::AccessibleTextRole),
              "Строка 6, Борисова Белла, Считается: не считается. Строка 6, ячейка 4 («2 "
              "четверть»): «зач» — такую оценку программа не считает: поставьте ученику "
              "оценку или не учитывайте его.");
    EXPECT_EQ(cell(4, PupilsModel::Cell, Qt::AccessibleTextRole),
              "Строка 9, Дронов Денис, 2 четверть: пусто");
    EXPECT_EQ(cell(4, PupilsModel::LeftOut, Qt::AccessibleTextRole),
              "Строка 9, Дронов Денис, Не учитывать: нет");

    // The teacher's mark in place of «зач», and a pupil left out.
    ASSERT_TRUE(pupils.setData(pupils.index(1, PupilsModel::Counted), "Н/А"));
    // The mark typed in capitals comes back in small letters. Only the shown text says that it was
    // given by hand; the edit role below holds the bare mark, so the editor does not open with the
    // added words.
    EXPECT_EQ(cell(1, PupilsModel::Counted), "н/а (поставлена)");
    EXPECT_EQ(cell(1, PupilsModel::Counted, Qt::EditRole), "н/а");
    EXPECT_FALSE(pupils.index(1, PupilsModel::Name).data(Qt::BackgroundRole).isValid());
    ASSERT_TRUE(
        pupils.setData(pupils.index(0, PupilsModel::LeftOut), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(cell(0, PupilsModel::Counted), "не учитывается");
    EXPECT_EQ(pupils.index(0, PupilsModel::LeftOut).data(Qt::CheckStateRole), Qt::Checked);
    // Борисова and Васин, both «н/а», are the 2 pupils counted, and they make the 2 failing and
    // the 2 not graded. The three ones at the end are Глебова exempt, Дронов without a mark and
    // Аникин left out; none of them is in the first number.
    EXPECT_EQ(count.tally(0).counts, (entries::marks::Counts {2, 0, 0, 0, 2, 2, 1, 1, 1}));
    EXPECT_TRUE(pupils.flags(pupils.index(0, PupilsModel::Counted)) & Qt::ItemIsEditable);
    EXPECT_TRUE(pupils.flags(pupils.index(0, PupilsModel::LeftOut)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(pupils.flags(pupils.index(0, PupilsModel::Name)) & Qt::ItemIsEditable);
}

TEST(MarksCount, WhatStopsTheTransferIsSaidCauseByCause)
{
    // Makes n lists of one pupil each, with class names taken in turn from the first 14. With n =
    // 15 the last list repeats the first name, so the text expected for that case also shows that
    // too many classes is said before a class found twice.
    const auto classes = [](int n) {
        QList<FoundClass> found;
        for (int i = 0; i < n; ++i)
            found << app::foundClasses(
                readList(QStringLiteral("Класс: %1\nФИО;Год\nАникин Антон;5\n")
                             .arg(entries::classNames()[i % 14])),
                "список.csv");
        return found;
    };
    // Each case gives the classes, a choice made after they are set, and the whole stopping text.
    // An empty text means that the transfer may go ahead.
    const struct {
        const char* name;
        QList<FoundClass> found;
        std::function<void(MarksCount&)> choose;
        QString stop;
    } cases[] = {
        {"nothing found",
         {},
         [](MarksCount&) {},
         "Переносить нечего: ни одного класса не найдено."},
        {"more classes than a report holds", classes(15), [](MarksCount&) {},
         "Найдено классов: 15, а в отчете их не больше 14. Откройте меньше файлов."},
        {"a class not chosen", journal(), [](MarksCount& c) { c.chooseClass(0, -1); },
         "Класс 1 из списка (журнал.csv): не выбрано, какой это класс. Выберите его в списке "
         "«Класс»."},
        {"one class in two lists", classes(2), [](MarksCount& c) { c.chooseClass(1, 0); },
         "5а класс найден в двух списках (список.csv и список.csv), а в отчете класс один раз. "
         "Выберите для одного из них другой класс в списке «Класс»."},
        {"a row that stops the column", journal(), [](MarksCount&) {},
         "7б класс (журнал.csv): Класс не переносится в отчет: в столбце «2 четверть» не учтена "
         "строка 6 — поставьте этому ученику оценку или не учитывайте его."},
        {"a column with no pupil counted", journal(),
         [](MarksCount& c) {
             // The first quarter has no «зач», so no row stops it. With all five pupils left out,
             // the only cause remaining is that nobody is counted.
             c.chooseColumn(0, 1);
             for (qsizetype p = 0; p < 5; ++p)
                 c.leaveOut(0, p, true);
         },
         "7б класс (журнал.csv): в столбце «1 четверть» нет ни одного ученика с оценкой. "
         "Выберите другой столбец."},
        {"fourteen classes that can be counted", classes(14), [](MarksCount&) {}, ""},
        {"the stopping row given a mark", journal(),
         [](MarksCount& c) { c.giveMark(0, 1, entries::marks::Mark::Four); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MarksCount count;
        count.setClasses(c.found);
        c.choose(count);
        EXPECT_EQ(count.transferStop().toStdString(), c.stop.toStdString());
        // The text and the entries must agree: entries() throws a logic_error whenever there is a
        // stopping text, so a caller has to ask transferStop() first.
        if (c.stop.isEmpty())
            EXPECT_NO_THROW(count.entries());
        else
            EXPECT_THROW(count.entries(), std::logic_error);
    }
}

TEST(MarksCount, TheClassesGiveEntriesOfCountsAlone)
{
    MarksCount count;
    QList<FoundClass> found = journal();
    found << app::foundClasses(readList("Предмет: Алгебра\nФИО;Год\nЕршова Елена;4\n"
                                        "Жуков Захар;н/а\nЗайцева Зоя;осв\n",
                                        "5а"),
                               "книга.xlsx");
    count.setClasses(found);
    count.chooseColumn(0, 1);  // the first quarter: 5, 4, 3, осв, 2
    // The teacher's choice wins over the class named by the sheet: the list is then shown as 7а,
    // while its origin still reads «5а».
    count.chooseClass(1, k7a);
    // Five pupils less the exempt one make 4. The 2 counts as failing, but not among those not
    // graded.
    EXPECT_EQ(count.countsWords(0).toStdString(),
              "Количество человек в классе: 4, учащихся на 5: 1, учащихся на 4: 1, учащихся на "
              "3: 1, неуспевающих: 1, из них не аттестовано: 0, освобождено: 1, без оценки: 0.");
    EXPECT_EQ(count.data(count.index(1)).toString().toStdString(),
              "7а класс — книга.xlsx, лист «5а»");

    const entries::Entries entries = count.entries();
    EXPECT_EQ(entries.subject, QStringLiteral("Алгебра"));
    // Only the first list names a teacher, and that is enough: a list that is silent does not
    // clear the name.
    EXPECT_EQ(entries.teacher, QStringLiteral("Иванова А. А."));
    ASSERT_EQ(entries.classes.size(), 2);
    EXPECT_EQ(entries.classes[0], (entries::ClassEntry {k7b, {"4", "1", "1", "1", "1", "0", "1"}}));
    // Ершова has a 4, Жуков «н/а» and Зайцева is exempt. That gives 2 pupils, one on 4, one
    // failing who is also the one not graded, and one exempt.
    EXPECT_EQ(entries.classes[1], (entries::ClassEntry {k7a, {"2", "0", "1", "0", "1", "1", "1"}}));

    // Lists that name different subjects give none; no text of it names a pupil.
    found[1].list.subject = QStringLiteral("Геометрия");
    // Setting the classes again brings back the column offered first, whose «зач» would make
    // entries() throw. The first quarter is therefore chosen once more.
    count.setClasses(found);
    count.chooseColumn(0, 1);
    EXPECT_FALSE(count.entries().subject);
    QStringList texts {count.transferStop()};
    for (qsizetype i = 0; i < count.size(); ++i)
        texts << count.countsWords(i) << count.data(count.index(int(i))).toString()
              << count.data(count.index(int(i)), Qt::AccessibleTextRole).toString();
    for (const QString& text : texts)
        for (const char* name : {"Аникин", "Борисова", "Ершова", "Жуков"})
            EXPECT_FALSE(text.contains(QString::fromUtf8(name))) << text.toStdString();
}

}  // namespace

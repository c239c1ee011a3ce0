// Where a teacher starts counting marks: Ctrl+O of a pupils' list, the
// windows' menu item for several lists at once, and Ctrl+Shift+V of a list,
// each into the window «Подсчёт оценок», while a class table opens and
// pastes as it always has; «Перенести в отчёт» then puts the classes on the
// data-entry window as Open does, all or nothing, and «Далее» makes their
// report; Escape there changes nothing; and no pupil's name reaches the
// entries file, the report's copy or its PDF.
#include "app/accessibility/announce.h"
#include "app/dialogs/exportdialogs.h"
#include "app/session/entriesmodel.h"
#include "app/session/session.h"
#include "entries/file.h"
#include "report_fixture.h"
#include "support/announcements.h"
#include "support/exportdialogs.h"
#include "support/personal.h"
#include "support/poppler.h"
#include "support/reader_events.h"
#include "support/screen.h"
#include "windows/Unit2.h"
#include "windows/markswindow.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using namespace testing_support;
using report::Count;

// Answers Open and Save with the paths set.
class Paths : public app::EntriesDialogs {
public:
    QString save, open;
    QString savePath(const QString&) override { return save; }
    QString openPath(const QString&) override { return open; }
};

// Picks the files given in the marks window's open dialog, and notes that
// it was asked.
class Picked : public app::MarksDialogs {
public:
    QStringList paths;
    int asked = 0;
    QStringList listPaths(const QString&) override
    {
        ++asked;
        return paths;
    }
};

// A table the program is unsure of: a test here expects none.
class NoPlacing : public app::TableReadingDialogs {
public:
    QStringList asked;
    std::optional<entries::OpenedTable> placeTable(const QString& fileName,
                                                   const entries::TableReading&) override
    {
        asked << fileName;
        return std::nullopt;
    }
};

const QString kCountMarks = QStringLiteral("Подсчитать оценки по списку учеников…");

class EntryPointsTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        auto paths = std::make_unique<Paths>();
        answers = paths.get();
        entry()->useDialogs(std::move(paths));
        auto placing = std::make_unique<NoPlacing>();
        placer = placing.get();
        entry()->useTableReading(std::move(placing));
        auto picking = std::make_unique<Picked>();
        picked = picking.get();
        marks().useDialogs(std::move(picking));
    }

    static TForm2* entry() { return static_cast<TForm2*>(Form2); }
    static MarksForm& marks() { return windows().marks(); }
    static app::EntriesModel& model() { return windows().session().entries(); }

    static QString fixture(const char* name)
    {
        return QDir(QStringLiteral(USP_ENTRIES_FIXTURES)).filePath(QString::fromUtf8(name));
    }

    QString write(const QString& name, const QString& text) const
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return dir.filePath(name);
    }

    // The welcome window shown and active, as «В начало» leaves it.
    static void toWelcome()
    {
        chooseMenu(Form2, QStringLiteral("N3"));
        activate(Form1);
    }

    // The window's own context menu, its item for counting marks chosen by
    // keyboard: the Menu key, Up to the last item, Enter.
    static void chooseCountMarks(app::FormBase* form)
    {
        QMenu* menu = contextMenu(form->client(), QContextMenuEvent::Keyboard);
        ASSERT_TRUE(menu);
        QTest::keyClick(menu, Qt::Key_Up);
        ASSERT_TRUE(menu->activeAction());
        ASSERT_EQ(menu->activeAction()->text(), kCountMarks);
        QTest::keyClick(menu, Qt::Key_Return);
        settle();
    }

    // The class and the seven counts of slot i as the entries hold them.
    static QStringList slotEntries(int slot)
    {
        const entries::ClassEntry& entry = model().slot(slot);
        QStringList texts {entry.classIndex < 0 ? QStringLiteral("—")
                                                : entries::classNames()[entry.classIndex]};
        for (const QString& count : entry.counts.values)
            texts << count;
        return texts;
    }

    static QPushButton* transferButton()
    {
        return find<QPushButton>(&marks(), QStringLiteral("MarksTransfer"));
    }

    // «Перенести в отчёт» pressed by keyboard, as the teacher reaches it.
    static void pressTransfer()
    {
        marks().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&marks()));
        transferButton()->setFocus();
        QTest::keyClick(transferButton(), Qt::Key_Space);
        settle();
    }

    QTemporaryDir dir;
    Paths* answers = nullptr;
    NoPlacing* placer = nullptr;
    Picked* picked = nullptr;
};

TEST_F(EntryPointsTest, OpenOfAListCountsItAndATableOpensAsBefore)
{
    header(QStringLiteral("Физика"), QStringLiteral("Иванова И. И."));
    enter({{0, {"25", "5", "10", "7", "3"}}});
    const QString csvList = write(QStringLiteral("Алгебра 8б.csv"),
                                  QStringLiteral("№;ФИО;1 четверть;2 четверть\n1;Аникин Антон;5;4\n"
                                                 "2;Борисова Белла;3;н/а\n"));
    const QString table = write(QStringLiteral("классы.csv"),
                                QStringLiteral("Класс;Учащихся;На 5;На 4;На 3;"
                                               "Неуспевающих\n7а;20;2;8;6;4\n"));
    const QString own = dir.filePath(QStringLiteral("данные.csv"));
    entries::saveEntries({QStringLiteral("Химия"), {}, {{3, {"20", "4", "8", "6", "2"}}}}, own);
    const QString letter =
        write(QStringLiteral("письмо.csv"), QStringLiteral("Dear teacher,\nhello"));

    const struct {
        QString path;
        int classes;      // counted in the marks window; -1: not a list
        QString opened;   // the first slot's class after Open; empty: nothing opened
        QString message;  // the error box's, in part; empty: none
    } cases[] = {
        {fixture("list-gradebook.xlsx"), 3, {}, {}},
        {fixture("list-gradebook.ods"), 3, {}, {}},
        {fixture("list-gradebook.xls"), 3, {}, {}},
        {fixture("list-journal.xlsx"), 1, {}, {}},
        {fixture("list-journal.xls"), 1, {}, {}},
        {fixture("list-page.html"), 1, {}, {}},
        {fixture("list-subjects.xlsx"), 1, {}, {}},
        {csvList, 1, {}, {}},
        // A list that cannot be read says why in the list's words.
        {write(QStringLiteral("два.csv"),
               QStringLiteral("ФИО;Год;Ученик;Год\nЯкимова Яна;5;Юрьев "
                              "Юлий;4\n")),
         -1,
         {},
         QStringLiteral("два столбца с именами учеников")},
        // The program's own file and a class table, as before.
        {own, -1, QStringLiteral("6б класс"), {}},
        {table, -1, QStringLiteral("7а класс"), {}},
        {write(QStringLiteral("химия.csv"),
               QStringLiteral("Класс;Всего;5;Хорошисты;3;2\n5а;25;6;10;7;2\n")),
         -1,
         {},
         {}},
        // Neither: the table's message, as before.
        {letter, -1, {}, QStringLiteral("В таблице нет ни одной строки класса.")},
        {fixture("not-a-book.docx"), -1, {}, QStringLiteral("Это текстовый документ (docx)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        activate(Form2);
        const QStringList before = screen();
        answers->open = c.path;
        placer->asked.clear();
        const QStringList boxes = boxesAfter(Qt::Key_O);
        if (c.message.isEmpty()) {
            EXPECT_EQ(boxes, QStringList());
        } else {
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_TRUE(
                boxes[0].startsWith(QStringLiteral("Не удалось открыть файл «%1»").arg(c.path)))
                << boxes[0].toStdString();
            EXPECT_TRUE(boxes[0].contains(c.message)) << boxes[0].toStdString();
        }
        EXPECT_EQ(marks().isVisible(), c.classes > 0);
        if (c.classes > 0) {
            EXPECT_EQ(marks().counting().size(), c.classes);
            // Nothing of the report's entries changes until the transfer.
            EXPECT_EQ(changes(before, screen()), QString());
            EXPECT_EQ(placer->asked, QStringList());
            marks().reject();
        } else if (!c.opened.isEmpty()) {
            EXPECT_EQ(list(1)->currentText(), c.opened);
        } else if (c.message.isEmpty()) {
            // A table the program is unsure of goes to be placed, as before.
            EXPECT_EQ(placer->asked, QStringList {QFileInfo(c.path).fileName()});
        } else {
            EXPECT_EQ(changes(before, screen()), QString());
        }
        settle();
    }

    // And from the welcome window, which stays while the marks are counted.
    toWelcome();
    answers->open = fixture("list-gradebook.xlsx");
    EXPECT_EQ(boxesAfter(Qt::Key_O), QStringList());
    EXPECT_TRUE(marks().isVisible());
    EXPECT_EQ(visibleMainWindows(), QStringList {"Form1"});
    marks().reject();
}

TEST_F(EntryPointsTest, TheMenuItemCountsSeveralListsFromEitherWindow)
{
    picked->paths = {fixture("list-gradebook.xlsx"), fixture("list-page.html")};
    chooseCountMarks(Form2);
    EXPECT_EQ(picked->asked, 1);
    ASSERT_TRUE(marks().isVisible());
    EXPECT_EQ(marks().counting().size(), 4);
    EXPECT_EQ(marks().counting().place(3), "list-page.html");
    marks().reject();
    settle();

    toWelcome();
    picked->paths = {fixture("list-journal.xls"), fixture("list-subjects.xlsx")};
    chooseCountMarks(Form1);
    EXPECT_EQ(picked->asked, 2);
    ASSERT_TRUE(marks().isVisible());
    EXPECT_EQ(marks().counting().size(), 2);
    marks().reject();
    settle();

    // Cancelled, nothing opens; a file that holds no list is said so.
    const QStringList before = screen();
    picked->paths.clear();
    chooseCountMarks(Form1);
    EXPECT_FALSE(marks().isVisible());
    picked->paths = {write(QStringLiteral("классы.csv"),
                           QStringLiteral("Класс;Учащихся;На 5;На 4;На 3;Неуспевающих\n"
                                          "7а;20;2;8;6;4\n"))};
    const std::vector<SeenBox> boxes = collectBoxes([this] { chooseCountMarks(Form1); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("В таблице нет списка учеников")))
        << boxes[0].text.toStdString();
    EXPECT_FALSE(marks().isVisible());
    EXPECT_EQ(changes(before, screen()), QString());
}

TEST_F(EntryPointsTest, PasteOfAListCountsItAndAClassTablePastesAsBefore)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    trackBar()->setFocus();
    settle();

    // A list as a spreadsheet copies its cells.
    QStringList before = screen();
    clipboard->setText(QStringLiteral("Класс: 8а\nФИО\t1 четверть\nАникин Антон\t5\n"
                                      "Борисова Белла\tн/а\n"));
    EXPECT_EQ(boxesAfter(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier), QStringList());
    ASSERT_TRUE(marks().isVisible());
    EXPECT_EQ(marks().counting().place(0), "буфер обмена");
    EXPECT_EQ(marks().counting().title(0), "8а класс");
    EXPECT_EQ(changes(before, screen()), QString());
    marks().reject();
    settle();

    // A journal page's table as a browser copies it: HTML and its text.
    auto page = std::make_unique<QMimeData>();
    page->setHtml(QStringLiteral("<table><tr><td>№</td><td>Ученик</td><td>2 четв.</td></tr>"
                                 "<tr><td>1</td><td>Аникин Антон</td><td>4</td></tr></table>"));
    page->setText(QStringLiteral("№ Ученик 2 четв.\n1 Аникин Антон 4"));
    clipboard->setMimeData(page.release());
    Form2->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2));
    trackBar()->setFocus();
    EXPECT_EQ(boxesAfter(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier), QStringList());
    ASSERT_TRUE(marks().isVisible());
    EXPECT_EQ(marks().counting().size(), 1);
    marks().reject();
    settle();

    // A class table pastes as it always has.
    Form2->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2));
    trackBar()->setFocus();
    clipboard->setText(QStringLiteral("7б класс\t28\t6\t11\t9\t2\n"));
    EXPECT_EQ(boxesAfter(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier), QStringList());
    EXPECT_FALSE(marks().isVisible());
    EXPECT_EQ(list(1)->currentText(), "7б класс");
    EXPECT_EQ(field(1, Count::Pupils)->text(), "28");

    // What is neither keeps the table's message, a list that cannot be read
    // gives its own, and nothing changes.
    before = screen();
    const struct {
        QString text;
        QString message;
    } faults[] = {
        {QStringLiteral("Dear teacher,\nhello\n"), QStringLiteral("Не удалось вставить таблицу.")},
        {QString(), QStringLiteral("Не удалось вставить таблицу.")},
        {QStringLiteral("ФИО\tГод\tУченик\tГод\nЯкимова Яна\t5\tЮрьев Юлий\t4\n"),
         QStringLiteral("Не удалось вставить список учеников.\nСтрока 1: два столбца с именами "
                        "учеников")},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.text.toStdString());
        if (f.text.isEmpty())
            clipboard->clear();
        else
            clipboard->setText(f.text);
        const QStringList boxes = boxesAfter(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].startsWith(f.message)) << boxes[0].toStdString();
        EXPECT_FALSE(boxes[0].contains(QStringLiteral("Якимова")));
        EXPECT_FALSE(marks().isVisible());
        EXPECT_EQ(changes(before, screen()), QString());
    }
}

TEST_F(EntryPointsTest, TheTransferPutsTheClassesOnTheEntryWindowAsOpenDoes)
{
    // Something typed before, which the transfer replaces whole, as Open
    // replaces it.
    header(QStringLiteral("Физика"), QStringLiteral("Иванова И. И."));
    enter({{1, {"1", "1", "1", "1", "1"}},
           {2, {"2", "2", "2", "2", "2"}},
           {8, {"3", "3", "3", "3", "3"}},
           {9, {"4", "4", "4", "4", "4"}}});
    toWelcome();
    const QString journal = write(QStringLiteral("журнал.csv"),
                                  QStringLiteral("Предмет: Алгебра\nУчитель: Петрова А. А.\n"
                                                 "Класс: 6а\nФИО;1 четверть;2 четверть\n"
                                                 "Аникин Антон;5;5\nБорисова Белла;4;н/а\n"
                                                 "Волков Виктор;3;осв\nГусева Галина;2;4\n"));
    answers->open = journal;
    ReaderEvents events;
    AnnouncementTime time;
    EXPECT_EQ(boxesAfter(Qt::Key_O), QStringList());
    ASSERT_TRUE(marks().isVisible());
    pressTransfer();

    EXPECT_FALSE(marks().isVisible());
    EXPECT_EQ(visibleMainWindows(), QStringList {"Form2"});
    // The slider, each class chosen and its fields filled, н/а and осв
    // kept; the slots beyond emptied.
    EXPECT_EQ(trackBar()->value(), 1);
    EXPECT_EQ(list(1)->currentText(), "6а класс");
    EXPECT_EQ(slotEntries(1), (QStringList {"6а класс", "3", "1", "1", "0", "1", "1", "1"}));
    EXPECT_EQ(field(1, Count::Pupils)->text(), "3");
    EXPECT_EQ(field(1, Count::Failing)->text(), "1");
    EXPECT_TRUE(shown(field(1, Count::Failing)));
    EXPECT_EQ(slotEntries(2), (QStringList {"—", "", "", "", "", "", "", ""}));
    // The subject and teacher the list says.
    EXPECT_EQ(edit(Form1, 1)->text(), "Алгебра");
    EXPECT_EQ(edit(Form1, 2)->text(), "Петрова А. А.");
    // Confirmed as Open confirms a file, once the fields have filled, with
    // no pupil's name.
    time.pass(app::kFloodBase + 4 * app::kFloodPerSlot);
    QStringList said = events.announced();
    ASSERT_FALSE(said.isEmpty());
    EXPECT_EQ(said.constLast(), "Оценки перенесены в отчёт, классов: 1");
    for (const QString& words : said)
        EXPECT_FALSE(words.contains(QStringLiteral("Аникин"))) << words.toStdString();

    // «Далее» makes the report of the counts: 3 pupils, one graded 5, one
    // graded 4, one failing (not graded), one exempt left out.
    activate(Form2);
    EXPECT_EQ(build(1), QStringList());
    EXPECT_EQ(block(1), (Block {"6а класс", "3", "67", "1", "67", "2", "0"}));
    EXPECT_EQ(testing_support::label(Form3, design::kSubject)->caption(), "Алгебра");
}

TEST_F(EntryPointsTest, ATransferWhileTheReportIsShownLeavesTheDataEntryWindowAlone)
{
    enter({{1, {"25", "5", "10", "7", "3"}}});
    picked->paths = {fixture("list-gradebook.xlsx")};
    chooseCountMarks(Form2);
    ASSERT_TRUE(marks().isVisible());
    // The window is no modal one: the teacher may make a report meanwhile.
    activate(Form2);
    EXPECT_EQ(build(1), QStringList());
    EXPECT_EQ(visibleMainWindows(), QStringList {"Form3"});
    pressTransfer();
    EXPECT_EQ(visibleMainWindows(), QStringList {"Form2"});
    EXPECT_EQ(list(1)->currentText(), "5а класс");
}

// The gradebook a teacher keeps in Calc, its second quarter counted by hand.
// 5а: 30 pupils, one exempt and one without a mark, so 28; 7 fives, 12
// fours, 6 threes, one 2 and two not graded, so 3 failing. Success 25/28 =
// 89 %, quality 19/28 = 68 %; average (35 + 48 + 18 + 2) / (28 − 2) = 3,96;
// СОУ (700 + 768 + 216 + 16 + 14) / 28 = 61.
TEST_F(EntryPointsTest, AGradebookMadeInCalcGoesIntoTheReportAsAHandCountGivesIt)
{
    toWelcome();
    answers->open = fixture("list-teacher-gradebook.xlsx");
    EXPECT_EQ(boxesAfter(Qt::Key_O), QStringList());
    ASSERT_TRUE(marks().isVisible());
    ASSERT_EQ(marks().counting().size(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
        const app::FoundClass& found = marks().counting().at(i);
        EXPECT_EQ(found.list.columns.at(found.column).heading, "2 четверть");
    }
    pressTransfer();
    EXPECT_EQ(slotEntries(1), (QStringList {"5а класс", "28", "7", "12", "6", "3", "2", "1"}));
    EXPECT_EQ(slotEntries(2), (QStringList {"6б класс", "29", "8", "10", "5", "6", "1", "1"}));
    EXPECT_EQ(slotEntries(3), (QStringList {"7а класс", "29", "6", "9", "9", "5", "2", "1"}));

    activate(Form2);
    EXPECT_EQ(build(3), QStringList());
    EXPECT_EQ(block(1), (Block {"5а класс", "28", "89", "3", "68", "19", "6"}));
    EXPECT_EQ(block(2), (Block {"6б класс", "29", "79", "6", "62", "18", "5"}));
    EXPECT_EQ(block(3), (Block {"7а класс", "29", "83", "5", "52", "15", "9"}));
    activate(Form3);
    EXPECT_EQ(boxesAfter(Qt::Key_C), QStringList());
    const QString copied = QGuiApplication::clipboard()->text();
    for (const char* row : {"5а класс\t3,96\t61\t2\t1", "Общее\t3,79\t58\t5\t3"})
        EXPECT_TRUE(copied.contains(QString::fromUtf8(row))) << row;
}

TEST_F(EntryPointsTest, AllOrNothingAndEscapeChangesNothing)
{
    header(QStringLiteral("Физика"), QStringLiteral("Иванова И. И."));
    enter({{1, {"25", "5", "10", "7", "3"}}});
    const QStringList before = screen();

    // A class with a mark that cannot be counted stops every class: the
    // button is off, and pressed anyway it hands nothing on.
    answers->open = fixture("list-uncomputed.xlsx");
    EXPECT_EQ(boxesAfter(Qt::Key_O), QStringList());
    ASSERT_TRUE(marks().isVisible());
    EXPECT_FALSE(transferButton()->isEnabled());
    marks().transfer();
    EXPECT_TRUE(marks().isVisible());
    EXPECT_EQ(changes(before, screen()), QString());

    // Escape: the window closes and everything stays as it was.
    marks().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&marks()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(marks().isVisible());
    EXPECT_EQ(changes(before, screen()), QString());

    // «Отмена» of a list that could go in, reached from the menu.
    picked->paths = {fixture("list-gradebook.xlsx")};
    activate(Form2);
    chooseCountMarks(Form2);
    ASSERT_TRUE(marks().isVisible());
    ASSERT_TRUE(transferButton()->isEnabled());
    QTest::mouseClick(find<QPushButton>(&marks(), QStringLiteral("MarksCancel")), Qt::LeftButton);
    settle();
    EXPECT_FALSE(marks().isVisible());
    EXPECT_EQ(changes(before, screen()), QString());
}

TEST_F(EntryPointsTest, ThePupilsNamesReachNoFileCopyOrPdfOfTheReport)
{
    const QString names =
        write(QStringLiteral("Алгебра 6а.csv"),
              QStringLiteral("Предмет: Алгебра\nУчитель: Иванова И. И.\n"
                             "ФИО;Год\n%1;5\n%2;4\n%3;н/а\n%4;осв\n")
                  .arg(kUnusualNames[0], kUnusualNames[1], kUnusualNames[2], kUnusualNames[3]));
    answers->open = names;
    EXPECT_EQ(boxesAfter(Qt::Key_O), QStringList());
    pressTransfer();
    ASSERT_EQ(visibleMainWindows(), QStringList {"Form2"});
    activate(Form2);

    // The entries saved, the report made, copied and saved as a PDF, each
    // through the window's own keys.
    answers->save = dir.filePath(QStringLiteral("данные.csv"));
    EXPECT_EQ(boxesAfter(Qt::Key_S), QStringList());
    EXPECT_EQ(build(1), QStringList());
    activate(Form3);
    Answers& exports = answerDialogs(*static_cast<TForm3*>(Form3));
    const QString pdf = dir.filePath(QStringLiteral("отчет.pdf"));
    exports.path = [&](const QString&) { return pdf; };
    EXPECT_EQ(boxesAfter(Qt::Key_C), QStringList());
    EXPECT_EQ(boxesAfter(Qt::Key_S), QStringList());
    const QMimeData* copy = QGuiApplication::clipboard()->mimeData();
    QFile saved(answers->save);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    expectNoNames({{"the entries file", QString::fromUtf8(saved.readAll())},
                   {"the copy's text", copy->text()},
                   {"the copy's HTML", copy->html()},
                   {"the PDF", pdfText(pdf, QStringLiteral("-raw"))}},
                  QStringLiteral("6а класс"), kUnusualNames);
}

}  // namespace

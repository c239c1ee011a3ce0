// The teacher's entries kept and brought back through the windows: «Сохранить
// данные…» and «Открыть данные…» in the welcome and data-entry windows'
// context menus and on their keys, a table pasted with Ctrl+Shift+V, and a
// block of cells pasted with Ctrl+V into a field. What is brought in looks
// exactly as if typed and chosen; what fails to read changes nothing on any
// window. The file dialogs are answered in the tests' place through the
// data-entry window's dialog seam, or shown and answered as a user would.
#include "app/accessibility/announce.h"
#include "app/dialogs/filedialogs.h"
#include "app/session/clipboardtable.h"
#include "app/shell/navigation.h"
#include "entries/file.h"
#include "entries/table.h"
#include "report_fixture.h"
#include "support/announcements.h"
#include "support/printing.h"
#include "support/reader_events.h"
#include "support/screen.h"
#include "windows/Unit2.h"
#include "windows/windowset.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QUrl>

namespace {

using namespace testing_support;
using report::Count;

// Answers saving's and opening's questions in place of the dialogs and
// notes what they proposed; by default it cancels.
class Answers : public app::EntriesDialogs {
public:
    QString save, open;  // the answers
    QStringList proposed;

    QString savePath(const QString& proposedPath) override
    {
        proposed << proposedPath;
        return save;
    }
    QString openPath(const QString& folder) override
    {
        proposed << folder;
        return open;
    }
};

// Three classes as a teacher types them; the third with a leading zero.
const std::vector<ClassRow> kThreeClasses = {{0, {"25", "5", "10", "7", "3"}},
                                             {6, {"4", "0,5", "1,25", "2,5", "1"}},
                                             {13, {"030", "10", "12", "6", "2"}}};

class EntriesWindowsTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        answers = &answerDialogs();
    }

    static TForm2* entry() { return static_cast<TForm2*>(Form2); }

    // The tests answer the dialogs from here on.
    static Answers& answerDialogs()
    {
        auto made = std::make_unique<Answers>();
        Answers& installed = *made;
        entry()->useDialogs(std::move(made));
        return installed;
    }

    // Keys as the user presses them where the focus is.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QApplication::processEvents();
    }

    // The program ended and started again: a fresh set of windows, the
    // welcome window active, its dialogs answered by the test.
    void restart()
    {
        // The same desktop, so the same number format.
        const report::NumberFormat format = windows().numberFormat();
        recreateWindows();
        useNumberFormat(format);
        answers = &answerDialogs();
        app::showWindow(Form1);
        activate(Form1);
    }

    static void clipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

    // The subject and the name, on the welcome window and in the report's
    // header alike.
    static void expectHeader(const QString& subject, const QString& teacher)
    {
        EXPECT_EQ(edit(Form1, 1)->text(), subject);
        EXPECT_EQ(edit(Form1, 2)->text(), teacher);
        EXPECT_EQ(testing_support::label(Form3, design::kSubject)->caption(), subject);
        EXPECT_EQ(testing_support::label(Form3, design::kTeacher)->caption(), teacher);
    }

    // Class k in slot i, its texts pasted as they are (no key types a line
    // break into a field, nor a letter into slot 1).
    static void fillSlot(int slot, int k, const QStringList& texts)
    {
        reveal(slot, k);
        for (const Count f : report::kTypedCounts)
            field(slot, f)->insert(texts[static_cast<int>(f)]);
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    Answers* answers = nullptr;
};

TEST_F(EntriesWindowsTest, SavedEntriesOpenInANewRunAsTheSameScreenAndTheSameReport)
{
    header(QStringLiteral("Физика 7/8"), QStringLiteral("Иванова И. И."));
    enter(kThreeClasses);
    const QStringList typed = screen();
    ASSERT_TRUE(build(3).isEmpty());
    const QStringList report = screen();
    backToEntry();

    answers->save = path(QStringLiteral("физика.csv"));
    EXPECT_EQ(boxesAfter(Qt::Key_S), QStringList {});
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    EXPECT_EQ(
        answers->proposed,
        QStringList {
            QDir(app::documentsFolder()).filePath(QStringLiteral("Физика 7_8 %1.csv").arg(today))});
    ASSERT_TRUE(QFile::exists(answers->save));

    restart();
    answers->open = path(QStringLiteral("физика.csv"));
    EXPECT_EQ(boxesAfter(Qt::Key_O), QStringList {});
    EXPECT_EQ(answers->proposed, QStringList {app::documentsFolder()});
    // Shown as after the welcome window's "Далее", nothing computed yet.
    EXPECT_EQ(visibleMainWindows(), QStringList {"Form2"});
    activate(Form2);
    const QStringList opened = screen();
    EXPECT_EQ(changes(typed, opened), QString());
    EXPECT_TRUE(testing_support::label(Form3, design::blockFigure(1, app::Figure::Count))
                    ->caption()
                    .isEmpty());

    EXPECT_TRUE(build(3).isEmpty());
    EXPECT_EQ(changes(report, screen()), QString());
}

TEST_F(EntriesWindowsTest, TextsComeBackExactlyAsTyped)
{
    header(QStringLiteral("=Алгебра; \"геометрия\""), QStringLiteral("@Петров\u200f"));
    chooseClassCount(4);
    // Formula starts, separators, quotes, markup, a line break, a
    // right-to-left mark, text that is no number; a slot with texts whose
    // class was then cleared, and one with a class and nothing typed.
    fillSlot(1, 0, {"25", "12 ", "+3", "-1", "=1+2"});
    fillSlot(2, 13, {"a;b", "\"8\"", "<b>9</b>", "две\nстроки", "'7"});
    fillSlot(3, 4, {"\u202e12", "\t5", "0,5", "", "x"});
    list(3)->setCurrentIndex(-1);
    reveal(4, 2);
    const QStringList typed = screen();

    const QString file = path(QStringLiteral("данные.csv"));
    answers->save = file;
    EXPECT_EQ(boxesAfter(Qt::Key_S), QStringList {});
    restart();
    answers->open = file;
    EXPECT_EQ(boxesAfter(Qt::Key_O), QStringList {});
    EXPECT_EQ(changes(typed, screen()), QString());
}

TEST_F(EntriesWindowsTest, OpenEmptiesTheSlotsTheFileDoesNotFillAndSetsTheHeader)
{
    entries::Entries kept {QStringLiteral("Химия"), QStringLiteral("Сидорова С. С."), {}};
    // An unused slot between the two is left out of the file.
    kept.classes = {{3, {"20", "4", "8", "6", "2"}}, {}, {-1, {"", "", "", "", " "}}};
    const QString file = path(QStringLiteral("химия.csv"));
    entries::saveEntries(kept, file);

    header(QStringLiteral("Физика"), QStringLiteral("Иванова И. И."));
    enter({{0, {"25", "5", "10", "7", "3"}},
           {1, {"24", "5", "10", "7", "2"}},
           {2, {"23", "5", "10", "7", "1"}},
           {5, {"22", "5", "10", "7", "0"}}});
    answers->open = file;
    EXPECT_EQ(boxesAfter(Qt::Key_O), QStringList {});

    expectHeader(QStringLiteral("Химия"), QStringLiteral("Сидорова С. С."));
    EXPECT_EQ(trackBar()->value(), 2);
    EXPECT_EQ(label(Form2, design::kCountDisplay)->caption(), "2");
    EXPECT_TRUE(shown(next(2)));
    EXPECT_FALSE(shown(next(4)));
    EXPECT_EQ(list(1)->currentText(), "6б класс");
    EXPECT_EQ(field(1, Count::Graded4)->text(), "8");
    // Slot 2: the third of the file, closed up; no class, only a blank typed.
    EXPECT_EQ(list(2)->currentIndex(), -1);
    EXPECT_TRUE(list(2)->currentText().isEmpty());
    EXPECT_EQ(field(2, Count::Failing)->text(), " ");
    // Slots 3 and 4 are emptied, so a larger count brings back nothing old.
    for (const int slot : {2, 3, 4}) {
        for (const Count f : report::kTypedCounts) {
            if (slot != 2 || f != Count::Failing) {
                EXPECT_TRUE(field(slot, f)->text().isEmpty()) << slot;
            }
            EXPECT_TRUE(shown(field(slot, f))) << slot;
        }
    }
    applyClassCount(4);
    EXPECT_TRUE(list(3)->currentText().isEmpty());
    EXPECT_TRUE(list(4)->currentText().isEmpty());
}

TEST_F(EntriesWindowsTest, OpenFromTheWelcomeWindowLeadsToTheEntryWindow)
{
    entries::Entries kept {QStringLiteral("Химия"), QString(), {{-1, {"", "1", "", "", ""}}}};
    entries::saveEntries(kept, path(QStringLiteral("химия.csv")));
    chooseMenu(Form2, QStringLiteral("N3"));
    activate(Form1);
    // With the focus in a field, as the teacher types the subject.
    edit(Form1, 1)->setFocus();
    answers->open = path(QStringLiteral("химия.csv"));
    EXPECT_EQ(boxesAfter(Qt::Key_O), QStringList {});
    EXPECT_EQ(visibleMainWindows(), QStringList {"Form2"});
    EXPECT_EQ(edit(Form1, 1)->text(), "Химия");
    EXPECT_EQ(edit(Form1, 2)->text(), "");
    // Texts without a class are not left out of sight.
    EXPECT_TRUE(shown(field(1, Count::Graded5)));
    EXPECT_EQ(field(1, Count::Graded5)->text(), "1");
    EXPECT_TRUE(shown(list(1)));
    EXPECT_FALSE(shown(list(2)));
}

TEST_F(EntriesWindowsTest, AFileWithAnyFaultShowsWhyAndChangesNothing)
{
    header(QStringLiteral("Физика"), QStringLiteral("Иванова И. И."));
    enter(kThreeClasses);
    ASSERT_TRUE(build(3).isEmpty());
    backToEntry();
    trackBar()->setFocus();
    QTest::keyClick(trackBar(), Qt::Key_Right);  // the count display shows 4

    const QByteArray heading = "Предмет;Химия;;;;\r\nУчитель;Петров;;;;\r\n"
                               "Класс;Количество;На 5;На 4;На 3;Неуспевающих\r\n";
    const auto write = [this](const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    };
    const auto workbook = [](const char* name) {
        QFile file(QDir(QStringLiteral(USP_ENTRIES_FIXTURES)).filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll();
    };
    QDir(dir.path()).mkdir(QStringLiteral("папка.csv"));
    const struct {
        QString path, message;
    } cases[] = {
        {write("письмо.csv", "Dear teacher,\nhello"), "В таблице нет ни одной строки класса."},
        {write("класс.csv", heading + "5а класс;1;1;1;1;1\r\n5з класс;25;5;10;7;3\r\n"),
         "Строка 5: класса «5з класс» нет в списке."},
        {write("ячейки.csv", "Предмет;Химия\r\n5а класс;1;1;1;1;1;7\r\n"),
         "Строка 2, ячейка 7: лишняя ячейка"},
        // Workbooks that cannot be opened, whatever their names. (A table the
        // program is unsure of is shown for placing: test_table_reading.)
        {write("пароль.xlsx", workbook("book-encrypted.xlsx")), "Книга защищена паролем"},
        {write("документ.xlsx", workbook("not-a-book.docx")), "Это текстовый документ (docx)"},
        {write("поврежден.xls", workbook("book-damaged.xls")), "Книга xls повреждена"},
        {write("много.csv", heading + QByteArray("5а класс;1;1;1;1;1\r\n").repeated(15)),
         "Строка 18: в таблице больше 14 классов."},
        {write("двоичный.csv", QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11)), "двоичные данные"},
        // Windows-1251 but for a byte it leaves undefined.
        {write("кодировка.csv",
               QStringEncoder("windows-1251")(QString::fromUtf8(heading)) +
                   "5\xe0 \xea\xeb\xe0\xf1\xf1;\x98;1;1;1;1\r\n"),
         "Строка 4, ячейка 2: байты не в UTF-8 и не в Windows-1251."},
        {write("большой.csv", QByteArray(entries::kMaxFileBytes + 1, ';')), "файл больше 1 МБ"},
        {write("пустой.csv", {}), "файл пуст"},
        {path("папка.csv"), "это папка, а не файл"},
        {path("нет.csv"), "файла нет"},
    };
    const QStringList before = screen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        answers->open = c.path;
        const QStringList boxes = boxesAfter(Qt::Key_O);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Не удалось открыть файл «%1»").arg(c.path)))
            << boxes[0].toStdString();
        EXPECT_TRUE(boxes[0].contains(c.message)) << boxes[0].toStdString();
        EXPECT_EQ(changes(before, screen()), QString());
    }

    // And from the welcome window, which stays.
    chooseMenu(Form2, QStringLiteral("N3"));
    activate(Form1);
    answers->open = cases[1].path;
    EXPECT_EQ(boxesAfter(Qt::Key_O).size(), 1);
    EXPECT_EQ(visibleMainWindows(), QStringList {"Form1"});
    EXPECT_EQ(edit(Form1, 1)->text(), "Физика");
}

TEST_F(EntriesWindowsTest, SaveProposesTheSubjectAndDateThenTheFolderLastUsed)
{
    // Nothing to save before the count "Добавить": no question is asked.
    answers->save = path(QStringLiteral("рано.csv"));
    EXPECT_EQ(boxesAfter(Qt::Key_S), QStringList {});
    EXPECT_TRUE(answers->proposed.isEmpty());
    // Nor with classes shown but no class chosen and nothing typed: it says so.
    applyClassCount(2);
    EXPECT_EQ(boxesAfter(Qt::Key_S),
              QStringList {"Сохранять нечего: ни в одном классе не выбран класс и не заполнено "
                           "ни одно поле."});
    EXPECT_TRUE(answers->proposed.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(answers->save));

    header(QStringLiteral("Алгебра"), QString());
    enter({kThreeClasses[0]});
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const QString name = QStringLiteral("Алгебра %1.csv").arg(today);
    QDir(dir.path()).mkdir(QStringLiteral("осень"));
    answers->save = path(QStringLiteral("осень/первый.csv"));
    EXPECT_EQ(boxesAfter(Qt::Key_S), QStringList {});
    answers->save.clear();  // cancelled: nothing written
    EXPECT_EQ(boxesAfter(Qt::Key_S), QStringList {});
    answers->open = path(QStringLiteral("осень/первый.csv"));
    EXPECT_EQ(boxesAfter(Qt::Key_O), QStringList {});
    EXPECT_EQ(answers->proposed,
              (QStringList {QDir(app::documentsFolder()).filePath(name),
                            path(QStringLiteral("осень/") + name), path(QStringLiteral("осень"))}));
    EXPECT_EQ(QDir(path(QStringLiteral("осень"))).entryList(QDir::Files),
              QStringList {"первый.csv"});

    // A save that fails names the file and the cause and leaves no file.
    const QString missing = path(QStringLiteral("нет"));
    answers->save = missing + QStringLiteral("/данные.csv");
    const QStringList boxes = boxesAfter(Qt::Key_S);
    EXPECT_EQ(boxes,
              QStringList {QStringLiteral("Не удалось сохранить файл «%1»: папки «%2» нет.")
                               .arg(answers->save, missing)});
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(EntriesWindowsTest, TheStandardDialogsAskWhereTheFileGoesAndComesFrom)
{
    entry()->useDialogs(nullptr);
    header(QStringLiteral("Алгебра"), QString());
    enter({kThreeClasses[0]});
    const QString name =
        QStringLiteral("Алгебра %1.csv").arg(QDate::currentDate().toString(Qt::ISODate));
    QStringList seen;
    const auto answer = [&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_TRUE(dialog) << modal->objectName().toStdString();
        seen << dialog->objectName();
        if (dialog->acceptMode() == QFileDialog::AcceptSave) {
            EXPECT_EQ(dialog->defaultSuffix(), "csv");
            EXPECT_EQ(dialog->nameFilters(), QStringList {"Таблица CSV (*.csv)"});
            EXPECT_EQ(dialog->selectedFiles().value(0),
                      QDir(app::documentsFolder()).filePath(name));
        } else {
            EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
            EXPECT_EQ(dialog->nameFilters(),
                      (QStringList {"Таблицы, книги и списки (*.csv *.xlsx *.ods *.xls *.tsv "
                                    "*.txt *.html *.htm)",
                                    "Таблица CSV (*.csv)",
                                    "Книга электронной таблицы (*.xlsx *.ods *.xls)",
                                    "Страница журнала (*.html *.htm)",
                                    "Текст с табуляциями (*.tsv *.txt)", "Все файлы (*)"}));
            EXPECT_EQ(QDir(dialog->directory()).absolutePath(),
                      QDir(app::documentsFolder()).absolutePath());
        }
        dialog->reject();
    };
    const QStringList before = screen();
    EXPECT_EQ(answerModals([] { press(Qt::Key_S); }, answer), 1);
    activate(Form2);
    EXPECT_EQ(answerModals([] { press(Qt::Key_O); }, answer), 1);
    EXPECT_EQ(seen, (QStringList {"SaveEntriesDialog", "OpenEntriesDialog"}));
    EXPECT_FALSE(QFileInfo::exists(QDir(app::documentsFolder()).filePath(name)));
    EXPECT_EQ(changes(before, screen()), QString());
}

TEST_F(EntriesWindowsTest, APastedTableSetsTheCountAndFillsTheSlotsByItsHeading)
{
    header(QStringLiteral("Физика"), QStringLiteral("Иванова И. И."));
    enter({{0, {"1", "1", "1", "1", "1"}},
           {1, {"2", "2", "2", "2", "2"}},
           {2, {"3", "3", "3", "3", "3"}},
           {3, {"4", "4", "4", "4", "4"}}});
    // As a spreadsheet copies a school form: the lowest grade first, tabs, an
    // empty row between the classes, a cell with a formula start kept as text.
    clipboard(QStringLiteral("Класс\tВсего\tНа «2»\tНа «3»\tНа «4»\tНа «5»\n"
                             "7б класс\t28\t2\t9\t11\t6\n"
                             "\t\t\t\t\t\n"
                             "11А КЛАСС\t30\t'-5\t10\t12\t3\n"));
    field(2, Count::Graded3)->setFocus();  // a field does not keep the keys
    EXPECT_EQ(boxesAfter(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier), QStringList {});
    EXPECT_EQ(trackBar()->value(), 2);
    EXPECT_EQ(label(Form2, design::kCountDisplay)->caption(), "2");
    EXPECT_TRUE(shown(next(2)));
    EXPECT_EQ(list(1)->currentText(), "7б класс");
    EXPECT_EQ(list(2)->currentText(), "11а класс");
    EXPECT_EQ(field(1, Count::Pupils)->text(), "28");
    EXPECT_EQ(field(1, Count::Graded5)->text(), "6");
    EXPECT_EQ(field(1, Count::Failing)->text(), "2");
    EXPECT_EQ(field(2, Count::Failing)->text(), "-5");
    EXPECT_TRUE(field(3, Count::Pupils)->text().isEmpty());
    // Only the data-entry window: the welcome window and the header keep theirs.
    EXPECT_EQ(edit(Form1, 1)->text(), "Физика");
    EXPECT_EQ(testing_support::label(Form3, design::kSubject)->caption(), "Физика");

    // The report is the one of the counts typed in the program's own order.
    field(2, Count::Failing)->setText(QStringLiteral("5"));
    ASSERT_EQ(build(2), QStringList {});
    const std::vector<Block> pasted {block(1), block(2)};
    backToEntry();
    enter({{5, {"28", "6", "11", "9", "2"}}, {12, {"30", "3", "12", "10", "5"}}});
    ASSERT_EQ(build(2), QStringList {});
    EXPECT_EQ((std::vector<Block> {block(1), block(2)}), pasted);
    backToEntry();

    // A faulty table names the row and changes nothing.
    const QStringList before = screen();
    clipboard(QStringLiteral("7б класс\t28\t6\t11\t9\t2\n5з класс\t1\t1\t1\t1\t1\n"));
    const QStringList boxes = boxesAfter(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(
        "Не удалось вставить таблицу.\nСтрока 2: класса «5з класс» нет в списке. В списке: "))
        << boxes[0].toStdString();
    clipboard(QString(entries::kMaxPasteBytes + 1, u'1'));
    EXPECT_EQ(boxesAfter(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier).size(), 1);
    EXPECT_EQ(changes(before, screen()), QString());
}

// A table copied from a web page or a word processor comes as HTML alone;
// what holds no table says what it holds, and changes nothing.
TEST_F(EntriesWindowsTest, ATableOnTheClipboardAsHtmlAlonePastesAndNothingElseDoes)
{
    const auto paste = [](QMimeData* data) {
        QGuiApplication::clipboard()->setMimeData(data);
        return boxesAfter(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    };
    const auto html = [](const QString& markup) {
        auto* data = new QMimeData;
        data->setHtml(markup);
        return data;
    };
    trackBar()->setFocus();
    EXPECT_EQ(
        paste(html(QStringLiteral(
            "<html><body><table border=1>"
            "<tr><td colspan=3>Успеваемость &lt;b&gt;</td><td></td><td></td><td></td></tr>"
            "<tr><th>Класс</th><th>Всего</th><th>На &laquo;5&raquo;</th><th>На 4</th>"
            "<th>На 3</th><th>Н/у</th></tr>"
            "<tr><td>5 <b>А</b></td><td> 25 </td><td>5</td><td>10</td><td>7</td><td>3</td></tr>"
            "<tr><td>&nbsp;</td><td></td><td></td><td></td><td></td><td></td></tr>"
            "<tr><td>6б</td><td>28</td><td>4</td><td>12</td><td>9</td><td>'=1+2</td></tr>"
            "</table></body></html>"))),
        QStringList {});
    EXPECT_EQ(trackBar()->value(), 2);
    EXPECT_EQ(list(1)->currentText(), "5а класс");
    EXPECT_EQ(field(1, Count::Pupils)->text(), "25");
    EXPECT_EQ(field(1, Count::Failing)->text(), "3");
    EXPECT_EQ(list(2)->currentText(), "6б класс");
    EXPECT_EQ(field(2, Count::Failing)->text(), "=1+2");

    const QString lead = QStringLiteral("Не удалось вставить таблицу.\n");
    const QStringList before = screen();
    auto* picture = new QMimeData;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    picture->setImageData(image);
    auto* file = new QMimeData;
    file->setUrls({QUrl::fromLocalFile(path(QStringLiteral("данные.csv")))});
    auto* other = new QMimeData;
    other->setData(QStringLiteral("application/octet-stream"), "\x01\x02");
    const struct {
        const char* name;
        QMimeData* data;
        QString message;
    } cases[] = {
        {"nothing", new QMimeData,
         "Буфер обмена пуст: скопируйте таблицу классов в электронной таблице и вставьте снова."},
        {"a picture", picture, "В буфере обмена изображение, а не таблица."},
        {"a file", file,
         "В буфере обмена файл, а не таблица: файл с данными открывается командой «Открыть "
         "данные…» (Ctrl+O)."},
        {"data of another kind", other, "В буфере обмена нет ни текста, ни таблицы."},
        {"HTML of text, not a table", html(QStringLiteral("<p>Добрый день!</p>")),
         "В таблице нет ни одной строки класса."},
        {"HTML over its bound, refused unread", html(QString(app::kMaxPastedHtml + 1, u' ')),
         "В буфере обмена больше 1 МБ HTML, а таблица классов намного меньше."},
        {"an HTML table with a class not in the list",
         html(QStringLiteral("<table><tr><td>5з</td><td>1</td><td>1</td><td>1</td><td>1</td>"
                             "<td>1</td></tr></table>")),
         "Строка 1: класса «5з» нет в списке. В списке: 5а класс, 5б класс, 6а класс, 6б класс, "
         "7а класс, 7б класс, 8а класс, 8б класс, 9а класс, 9б класс, 10а класс, 10б класс, "
         "11а класс, 11б класс."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(paste(c.data), QStringList {lead + c.message});
        EXPECT_EQ(changes(before, screen()), QString());
    }
}

// A file of the class table alone, as a teacher's spreadsheet saves it: the
// subject and the name on screen stay, and the report's header has them, as
// after the welcome window's "Далее".
TEST_F(EntriesWindowsTest, OpenOfAClassTableAloneLeavesTheSubjectAndTeacherAsTheyAre)
{
    header(QStringLiteral("Физика"), QStringLiteral("Иванова И. И."));
    enter(kThreeClasses);
    ASSERT_TRUE(build(3).isEmpty());
    backToEntry();
    const QString file = path(QStringLiteral("классы.csv"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QStringEncoder("windows-1251")(
            QStringLiteral("Класс;Всего;На «2»;На «3»;На «4»;На «5»\r\n"
                           "7б класс;28;2;9;11;6\r\n;;;;;\r\n;;;;;\r\n")));
    }
    answers->open = file;
    EXPECT_EQ(boxesAfter(Qt::Key_O), QStringList {});
    expectHeader(QStringLiteral("Физика"), QStringLiteral("Иванова И. И."));
    EXPECT_EQ(trackBar()->value(), 1);
    EXPECT_EQ(list(1)->currentText(), "7б класс");
    EXPECT_EQ(field(1, Count::Graded5)->text(), "6");
    EXPECT_EQ(field(1, Count::Failing)->text(), "2");

    // Typed on the welcome window, not yet taken on by its "Далее": opened
    // from there, the file takes the texts into the header all the same.
    chooseMenu(Form2, QStringLiteral("N3"));
    activate(Form1);
    edit(Form1, 1)->setText(QStringLiteral("Химия"));
    EXPECT_EQ(boxesAfter(Qt::Key_O), QStringList {});
    EXPECT_EQ(visibleMainWindows(), QStringList {"Form2"});
    expectHeader(QStringLiteral("Химия"), QStringLiteral("Иванова И. И."));

    // A file with the teacher alone changes the teacher alone.
    entries::saveEntries(
        {std::nullopt, QStringLiteral("Петров П. П."), {{0, {"1", "1", "0", "0", "0"}}}}, file);
    EXPECT_EQ(boxesAfter(Qt::Key_O), QStringList {});
    expectHeader(QStringLiteral("Химия"), QStringLiteral("Петров П. П."));
}

TEST_F(EntriesWindowsTest, CtrlVOfABlockFillsTheFieldsToTheRightAndTheSlotsBelow)
{
    enter({{0, {"1", "1", "1", "1", "1"}},
           {1, {"2", "2", "2", "2", "2"}},
           {2, {"3", "3", "3", "3", "3"}}});
    QLineEdit* middle = field(2, Count::Graded4);
    middle->setFocus();
    clipboard(QStringLiteral("40\t30\r\n41\t\"3\t1\"\r\n"));
    EXPECT_EQ(boxesAfter(Qt::Key_V), QStringList {});
    EXPECT_EQ(field(2, Count::Graded5)->text(), "2");
    EXPECT_EQ(field(2, Count::Graded4)->text(), "40");
    EXPECT_EQ(field(2, Count::Graded3)->text(), "30");
    EXPECT_EQ(field(2, Count::Failing)->text(), "2");
    EXPECT_EQ(field(3, Count::Graded4)->text(), "41");
    EXPECT_EQ(field(3, Count::Graded3)->text(), "3\t1");
    EXPECT_EQ(field(1, Count::Graded4)->text(), "1");

    // A block larger than the room from the field says so and changes nothing.
    const QStringList before = screen();
    clipboard(QStringLiteral("1\t2\n3\t4\n5\t6\n"));
    EXPECT_EQ(boxesAfter(Qt::Key_V),
              QStringList {"Не удалось вставить ячейки.\nЧисло строк в блоке — 3, а классов на "
                           "экране от этого до последнего — 2."});
    field(2, Count::Failing)->setFocus();
    clipboard(QStringLiteral("1\t2\n"));
    EXPECT_EQ(boxesAfter(Qt::Key_V).size(), 1);
    EXPECT_EQ(changes(before, screen()), QString());

    // One cell pastes its text where the cursor is, without the line break;
    // text that is no block pastes as a field pastes it, Shift+Insert alike.
    QLineEdit* pupils = field(1, Count::Pupils);
    pupils->setFocus();
    pupils->setCursorPosition(1);
    clipboard(QStringLiteral("25\r\n"));
    press(Qt::Key_V);
    EXPECT_EQ(pupils->text(), "125");
    clipboard(QStringLiteral("\"4\"\n"));
    pupils->selectAll();
    press(Qt::Key_V);
    EXPECT_EQ(pupils->text(), "4");
    // Slot 1 takes only digits typed; a paste is not typed and stays as pasted.
    clipboard(QStringLiteral("1,5 "));
    press(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(pupils->text(), "41,5 ");
    type(pupils, QStringLiteral("x7"));
    EXPECT_EQ(pupils->text(), "41,5 7");
}

TEST_F(EntriesWindowsTest, CtrlVFillsSlotsBelowThatHaveNoClassYetAndShowsTheirFields)
{
    applyClassCount(3);
    reveal(1, 0);
    field(1, Count::Pupils)->setFocus();
    clipboard(QStringLiteral("25\t5\t10\t7\t3\n26\t6\t11\t8\t1\n"));
    EXPECT_EQ(boxesAfter(Qt::Key_V), QStringList {});
    EXPECT_EQ(field(2, Count::Failing)->text(), "1");
    EXPECT_TRUE(shown(field(2, Count::Failing)));
    EXPECT_FALSE(shown(field(3, Count::Pupils)));
}

TEST_F(EntriesWindowsTest, ContextMenusHoldTheItemsBesideTheDesignedMenuBars)
{
    const auto itemsOf = [](QMenu* menu) {
        QStringList items;
        for (QAction* action : menu->actions())
            items << (action->isSeparator()
                          ? QStringLiteral("—")
                          : action->text() + u' ' + action->shortcut().toString());
        return items;
    };
    const auto barOf = [](app::FormBase* form) {
        QStringList items;
        for (QAction* action : form->menuBar()->actions())
            items << action->text();
        return items;
    };
    const QString countMarks = QStringLiteral("Подсчитать оценки по списку учеников… ");
    const QStringList entryItems {"Открыть данные… Ctrl+O",
                                  "Сохранить данные… Ctrl+S",
                                  "—",
                                  "Вставить таблицу Ctrl+Shift+V",
                                  "—",
                                  countMarks};

    applyClassCount(2);
    reveal(1, 0);
    const struct {
        const char* what;
        QWidget* widget;
        QContextMenuEvent::Reason reason;
    } requests[] = {
        {"background", Form2->client(), QContextMenuEvent::Mouse},
        {"a caption", caption(1, Count::Graded5), QContextMenuEvent::Mouse},
        {"a button", slotAdd(2), QContextMenuEvent::Mouse},
        {"Menu key on the track bar", trackBar(), QContextMenuEvent::Keyboard},
    };
    for (const auto& r : requests) {
        QMenu* menu = contextMenu(r.widget, r.reason, QPoint(2, 2));
        ASSERT_TRUE(menu) << r.what;
        EXPECT_EQ(menu->objectName(), "EntriesMenu") << r.what;
        EXPECT_EQ(itemsOf(menu), entryItems) << r.what;
        menu->close();
        QApplication::processEvents();
    }
    // A field keeps its own menu; the menu bar is not the background.
    QMenu* own = contextMenu(field(1, Count::Pupils), QContextMenuEvent::Mouse, QPoint(2, 2));
    ASSERT_TRUE(own);
    EXPECT_NE(own->objectName(), "EntriesMenu");
    own->close();
    QApplication::processEvents();
    EXPECT_FALSE(contextMenu(Form2->menuBar(), QContextMenuEvent::Mouse, QPoint(300, 5)));

    // An item chosen from the menu does its work.
    clipboard(QStringLiteral("9а класс\t1\t2\t3\t4\t5\n"));
    QMenu* menu = contextMenu(Form2->client(), QContextMenuEvent::Mouse, QPoint(2, 2));
    ASSERT_TRUE(menu);
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(menu->actions().value(3)).center());
    QApplication::processEvents();
    EXPECT_EQ(list(1)->currentText(), "9а класс");

    chooseMenu(Form2, QStringLiteral("N3"));
    activate(Form1);
    QMenu* welcome = contextMenu(Form1->client(), QContextMenuEvent::Mouse, QPoint(2, 2));
    ASSERT_TRUE(welcome);
    EXPECT_EQ(itemsOf(welcome), (QStringList {"Открыть данные… Ctrl+O", "—", countMarks}));
    welcome->close();
    QApplication::processEvents();

    EXPECT_EQ(barOf(Form1), (QStringList {"Инструкция", "О программе"}));
    EXPECT_EQ(barOf(Form2), (QStringList {"Инструкция", "О программе", "В начало"}));
    // Save and paste are the data-entry window's alone.
    answers->save = path(QStringLiteral("данные.csv"));
    press(Qt::Key_S);
    press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(answers->proposed.isEmpty());
    EXPECT_EQ(edit(Form1, 1)->text(), QString());
}

TEST_F(EntriesWindowsTest, TheMenuKeyOpensTheMenuOnAnItemThatTheReaderSpeaks)
{
    ReaderEvents events;
    // Before the count "Добавить" there is nothing to save: the keys start
    // on the first item that can be chosen and pass over the one that cannot.
    QMenu* menu = contextMenu(trackBar(), QContextMenuEvent::Keyboard);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(menu->activeAction());
    EXPECT_EQ(menu->activeAction()->objectName(), "OpenEntries");
    EXPECT_EQ(events.names(QAccessible::Focus, QAccessible::MenuItem),
              QStringList {"Открыть данные…"});
    QTest::keyClick(menu, Qt::Key_Down);
    EXPECT_EQ(menu->activeAction()->objectName(), "PasteTable");
    menu->close();
    QApplication::processEvents();

    // The mouse points at the item it wants: none is current before it moves.
    menu = contextMenu(Form2->client(), QContextMenuEvent::Mouse, QPoint(2, 2));
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->activeAction());
    menu->close();
    QApplication::processEvents();

    // Enter then chooses the item, here on the welcome window.
    entries::saveEntries({QStringLiteral("Химия"), {}, {{3, {"20", "4", "8", "6", "2"}}}},
                         path(QStringLiteral("химия.csv")));
    answers->open = path(QStringLiteral("химия.csv"));
    chooseMenu(Form2, QStringLiteral("N3"));
    activate(Form1);
    menu = contextMenu(Form1->client(), QContextMenuEvent::Keyboard);
    ASSERT_TRUE(menu);
    QTest::keyClick(menu, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(visibleMainWindows(), QStringList {"Form2"});
    EXPECT_EQ(list(1)->currentText(), "6б класс");
}

}  // namespace

TEST_F(EntriesWindowsTest, WhatFillsOrWritesOutOfTheReadersSightIsConfirmedAndNothingElseIs)
{
    header(QStringLiteral("Физика"), QStringLiteral("Иванова И. И."));
    enter(kThreeClasses);
    field(1, Count::Pupils)->setFocus();
    ReaderEvents events;
    // Time for the confirmations' waits stands still until the test moves it.
    AnnouncementTime time;

    answers->save = path(QStringLiteral("физика.csv"));
    EXPECT_EQ(boxesAfter(Qt::Key_S), QStringList {});
    clipboard(QStringLiteral("7б класс\t28\t6\t11\t9\t2\n8а класс\t20\t2\t8\t6\t4\n"));
    EXPECT_EQ(boxesAfter(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier), QStringList {});
    clipboard(QStringLiteral("1\t2\t3\n4\t5\t6\n"));
    EXPECT_EQ(boxesAfter(Qt::Key_V), QStringList {});
    answers->open = answers->save;
    EXPECT_EQ(boxesAfter(Qt::Key_O), QStringList {});
    // One cell is pasted as a field pastes text, which the reader speaks.
    clipboard(QStringLiteral("7\n"));
    EXPECT_EQ(boxesAfter(Qt::Key_V), QStringList {});
    // Cancelled, refused or failed: nothing to confirm.
    answers->save.clear();
    EXPECT_EQ(boxesAfter(Qt::Key_S), QStringList {});
    answers->save = dir.path();  // a folder cannot be written as a file
    EXPECT_EQ(boxesAfter(Qt::Key_S).size(), 1);
    clipboard(QStringLiteral("5з класс\t1\t1\t1\t1\t1\n"));
    EXPECT_EQ(boxesAfter(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier).size(), 1);
    clipboard(QStringLiteral("1\t2\n3\n"));
    EXPECT_EQ(boxesAfter(Qt::Key_V).size(), 1);
    answers->open.clear();
    EXPECT_EQ(boxesAfter(Qt::Key_O), QStringList {});
    answers->open = path(QStringLiteral("нет.csv"));
    EXPECT_EQ(boxesAfter(Qt::Key_O).size(), 1);

    // The save at once; the table of two classes over three slots waits
    // longer than the block of two rows pasted after it, which waits for it.
    const auto tableWait = app::kFloodBase + 3 * app::kFloodPerSlot;
    const auto cellsWait = app::kFloodBase + 2 * app::kFloodPerSlot;
    EXPECT_EQ(events.announced(), QStringList {QStringLiteral("Данные сохранены: физика.csv")});
    time.pass(cellsWait);
    EXPECT_EQ(events.announced().size(), 1);
    time.pass(tableWait - cellsWait);
    EXPECT_EQ(events.announced(),
              (QStringList {QStringLiteral("Данные сохранены: физика.csv"),
                            QStringLiteral("Таблица вставлена, классов: 2"),
                            QStringLiteral("Ячейки вставлены, строк: 2, столбцов: 3"),
                            QStringLiteral("Данные открыты: физика.csv")}));
    // And nothing more.
    EXPECT_EQ(app::waitingAnnouncements(), 0);
    EXPECT_EQ(QApplication::focusWidget(), field(1, Count::Pupils));
}

TEST_F(EntriesWindowsTest, AFilledTableIsConfirmedOnlyOnceTheFloodOfItsFieldsIsOver)
{
    QString table;
    for (const QString& name : entries::classNames())
        table += name + QStringLiteral("\t25\t5\t10\t7\t3\n");
    clipboard(table);
    trackBar()->setFocus();
    ReaderEvents events;
    AnnouncementTime time;
    EXPECT_EQ(boxesAfter(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier), QStringList {});
    // Hundreds of events at once: a reader drops what shows amid them.
    EXPECT_GT(events.seen().size(), 100U);
    EXPECT_EQ(events.announced(), QStringList {});
    // The wait grows with the slots filled.
    const auto wait = app::kFloodBase + 14 * app::kFloodPerSlot;
    time.pass(wait - std::chrono::milliseconds(1));
    EXPECT_EQ(events.announced(), QStringList {});
    time.pass(std::chrono::milliseconds(1));
    EXPECT_EQ(events.announced(), QStringList {"Таблица вставлена, классов: 14"});
}

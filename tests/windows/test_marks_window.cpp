// The window «Подсчёт оценок» as a teacher works it, by keyboard alone:
// pupils' lists opened (a gradebook of a sheet per class, an e-journal's
// export, several files at once), each class's column chosen, a mark given
// and a pupil left out in the pupils' table, the classes handed on by
// «Перенести в отчёт» as entries, or Escape leaving everything as it was;
// what a screen reader hears; each bad input's message or listed row; and
// the pupils' names kept out of the entries file, the report's copy and
// its PDF made from what the window hands on.
#include "app/accessibility/announce.h"
#include "app/marks/pupilsmodel.h"
#include "document/document.h"
#include "document/fromreport.h"
#include "document/module.h"
#include "entries/file.h"
#include "entries/support.h"
#include "report/arith.h"
#include "support/accessibility.h"
#include "support/announcements.h"
#include "support/forms.h"
#include "support/personal.h"
#include "support/poppler.h"
#include "support/reader_events.h"
#include "windows/markswindow.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

using namespace testing_support;
using app::PupilsModel;

// Picks the files it was given, as the teacher's choice in the dialog.
class Picked : public app::MarksDialogs {
public:
    explicit Picked(QStringList paths) : paths_(std::move(paths)) { }
    QStringList listPaths(const QString&) override { return paths_; }

private:
    QStringList paths_;
};

class MarksWindowTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        useNumberFormat(report::NumberFormat(","));
        form().setTransfer([this](const entries::Entries& entries) { handed.push_back(entries); });
    }

    static MarksForm& form() { return static_cast<MarksForm&>(windows().marks()); }
    template <class T = QWidget>
    static T* control(const char* name)
    {
        return find<T>(&form(), QString::fromLatin1(name));
    }
    static QListView* classes() { return control<QListView>("MarksClasses"); }
    static QComboBox* classBox() { return control<QComboBox>("MarksClass"); }
    static QComboBox* columnBox() { return control<QComboBox>("MarksColumn"); }
    static QTableView* table() { return control<QTableView>("MarksPupils"); }
    static QPushButton* transferButton() { return control<QPushButton>("MarksTransfer"); }
    static QString text(const char* label) { return control<QLabel>(label)->text(); }
    // The counts as the window shows them: pupils, 5, 4, 3, failing, н/а,
    // exempt, without a mark, left out.
    static QStringList counts()
    {
        QStringList shown;
        for (int i = 0; i < int(report::kCountsPerClass) + 2; ++i)
            shown << find<QLabel>(&form(), QStringLiteral("MarksCount%1").arg(i))
                         ->text()
                         .section(u' ', -1);
        return shown;
    }

    static void settle()
    {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }

    static void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key(key), modifiers);
        settle();
    }

    // The files opened and the window active, its first class chosen.
    void open(const QStringList& paths)
    {
        form().useDialogs(std::make_unique<Picked>(paths));
        form().countPickedFiles();
        settle();
        ASSERT_TRUE(form().isVisible());
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
        classes()->setFocus();
        settle();
    }

    static QString fixture(const char* name)
    {
        return entries_test::fixture(QString::fromUtf8(name));
    }

    QString write(const QString& name, const QString& text) const
    {
        const QString path = dir.filePath(name);
        entries_test::writeFile(path, text.toUtf8());
        return path;
    }

    QTemporaryDir dir;
    AnnouncementTime time;
    std::vector<entries::Entries> handed;
};

entries::ClassEntry counted(int k, std::initializer_list<const char*> texts)
{
    entries::ClassEntry entry {k, {}};
    std::size_t i = 0;
    for (const char* text : texts)
        entry.counts.values[i++] = QString::fromUtf8(text);
    return entry;
}

TEST_F(MarksWindowTest, AGradebookGoesIntoTheReportByKeyboardAlone)
{
    ReaderEvents events;
    open({fixture("list-gradebook.xlsx")});
    EXPECT_EQ(form().windowTitle(), "Подсчёт оценок");
    EXPECT_EQ(QApplication::focusWidget(), classes());
    ASSERT_EQ(form().counting().size(), 3);
    EXPECT_EQ(text("MarksProblems"),
              "list-gradebook.xlsx: Лист «Сведения» пропущен: на нем нет списка учеников.");
    EXPECT_EQ(classBox()->currentText(), "5а класс");
    EXPECT_EQ(columnBox()->currentText(), "2 четверть");
    EXPECT_EQ(counts(), QStringList({"6", "2", "2", "1", "1", "1", "1", "1", "0"}));
    EXPECT_TRUE(text("MarksStop").contains("Без оценки в столбце «2 четверть»: строка 8"));
    EXPECT_TRUE(transferButton()->isEnabled());
    time.pass(app::kFloodBase);
    EXPECT_EQ(events.announced().value(0),
              "Подсчёт оценок: найдено классов 3. Замечаний: 1, они "
              "над списком классов.");

    // The next class, then its column: the counts follow and are said.
    key(Qt::Key_Down);
    EXPECT_EQ(classBox()->currentText(), "6б класс");
    EXPECT_EQ(counts(), QStringList({"7", "3", "1", "1", "2", "0", "0", "0", "0"}));
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), classBox());
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), columnBox());
    key(Qt::Key_Down);
    EXPECT_EQ(columnBox()->currentText(), "1 четверть");
    EXPECT_EQ(counts(), QStringList({"7", "1", "3", "2", "1", "0", "0", "0", "0"}));
    time.pass(app::kFloodBase);
    EXPECT_EQ(events.announced().constLast().toStdString(),
              "Столбец «1 четверть». Количество человек в классе: 7, учащихся на 5: 1, учащихся "
              "на 4: 3, учащихся на 3: 2, неуспевающих: 1, из них не аттестовано: 0, "
              "освобождено: 0, без оценки: 0.");
    key(Qt::Key_Up);
    EXPECT_EQ(columnBox()->currentText(), "2 четверть");

    // Tab goes on through the pupils' table to the button, which hands the
    // classes on and closes the window.
    // No pupil's cell took a reader's focus while the classes and their
    // columns were chosen; the table's first mark does as it is reached,
    // and last, after the table itself.
    EXPECT_EQ(events.focusedCells(), QStringList());
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), table());
    EXPECT_EQ(table()->model()->rowCount(), 7);
    EXPECT_EQ(table()->currentIndex().column(), PupilsModel::Counted);
    const auto focused = events.of(QAccessible::Focus);
    ASSERT_FALSE(focused.empty());
    EXPECT_EQ(focused.back().role, QAccessible::Cell);
    EXPECT_EQ(focused.back().name.toStdString(), "Строка 2, Шубин Шамиль, Считается: 5");
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), transferButton());
    ASSERT_TRUE(handed.empty());
    key(Qt::Key_Space);
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed[0].classes,
              (QList<entries::ClassEntry> {counted(0, {"6", "2", "2", "1", "1", "1", "1"}),
                                           counted(3, {"7", "3", "1", "1", "2", "0", "0"}),
                                           counted(4, {"5", "1", "2", "1", "1", "1", "1"})}));
    EXPECT_FALSE(handed[0].subject);
    EXPECT_FALSE(form().isVisible());
    // The names went with the window.
    EXPECT_EQ(form().counting().size(), 0);
}

TEST_F(MarksWindowTest, ARowThatStopsTheClassIsGivenAMarkAndAPupilLeftOut)
{
    ReaderEvents events;
    open({fixture("list-journal.xls")});
    EXPECT_EQ(columnBox()->currentText(), "3 четверть");
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Down);  // the second quarter, where «4/5» stops the class
    EXPECT_EQ(columnBox()->currentText(), "2 четверть");
    EXPECT_FALSE(transferButton()->isEnabled());
    EXPECT_EQ(text("MarksTransferStop").toStdString(),
              "7б класс (list-journal.xls, лист «list-journal»): Класс не переносится в отчет: в "
              "столбце «2 четверть» не учтена строка 16 — поставьте этому ученику оценку или не "
              "учитывайте его.");
    const QModelIndex stopping = table()->model()->index(9, PupilsModel::Name);
    EXPECT_TRUE(stopping.data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(table()->model()->index(9, PupilsModel::Cell).data().toString(), "4/5");

    // The row reached by arrows, its mark chosen in the editor F2 opens.
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), table());
    for (int i = 0; i < 9; ++i)
        key(Qt::Key_Down);
    ASSERT_EQ(table()->currentIndex().row(), 9);
    ASSERT_EQ(table()->currentIndex().column(), PupilsModel::Counted);
    key(Qt::Key_F2);
    auto* editor = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->currentText(), "как в списке");
    key(Qt::Key_Down);  // 5
    key(Qt::Key_Down);  // 4
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), table());
    EXPECT_EQ(table()->currentIndex().data().toString(), "4 (поставлена)");
    EXPECT_TRUE(transferButton()->isEnabled());
    EXPECT_EQ(counts(), QStringList({"9", "3", "3", "2", "1", "1", "1", "0", "0"}));

    // A digit gives a mark on the row, Delete takes it back; Escape in the
    // editor leaves the mark and the window as they are.
    key(Qt::Key_3);
    EXPECT_EQ(table()->currentIndex().data().toString(), "3 (поставлена)");
    time.pass(app::kFloodBase);
    EXPECT_TRUE(events.announced().constLast().startsWith(
        "Строка 16: поставлена 3. Количество человек в классе: 9, учащихся на 5: 3, учащихся на "
        "4: 2, учащихся на 3: 3,"))
        << events.announced().constLast().toStdString();
    key(Qt::Key_Delete);
    EXPECT_EQ(table()->currentIndex().data().toString(), "не считается");
    key(Qt::Key_F2);
    key(Qt::Key_Down);
    key(Qt::Key_Escape);
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(table()->currentIndex().data().toString(), "не считается");

    // Space on the last column leaves the pupil out: the class can go.
    key(Qt::Key_Right);
    ASSERT_EQ(table()->currentIndex().column(), PupilsModel::LeftOut);
    key(Qt::Key_Space);
    EXPECT_EQ(table()->currentIndex().data(Qt::CheckStateRole), Qt::Checked);
    EXPECT_EQ(counts(), QStringList({"8", "3", "2", "2", "1", "1", "1", "0", "1"}));
    time.pass(app::kFloodBase);
    EXPECT_TRUE(events.announced().constLast().startsWith(
        "Строка 16: не учитывается. Количество человек в классе: 8,"))
        << events.announced().constLast().toStdString();
    // The same key takes the pupil back in, and Space once more leaves out.
    key(Qt::Key_Space);
    EXPECT_EQ(table()->currentIndex().data(Qt::CheckStateRole), Qt::Unchecked);
    EXPECT_FALSE(transferButton()->isEnabled());
    key(Qt::Key_Space);
    ASSERT_TRUE(transferButton()->isEnabled());
    QTest::mouseClick(transferButton(), Qt::LeftButton);
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed[0].subject, QStringLiteral("Алгебра"));
    EXPECT_EQ(handed[0].teacher, QStringLiteral("Иванова А. А."));
    EXPECT_EQ(handed[0].classes,
              (QList<entries::ClassEntry> {counted(5, {"8", "3", "2", "2", "1", "1", "1"})}));
}

TEST_F(MarksWindowTest, EscapeClosesAndNothingIsHandedOn)
{
    open({fixture("list-gradebook.ods"), fixture("list-page.html")});
    ASSERT_EQ(form().counting().size(), 4);
    EXPECT_EQ(form().counting().title(3), "6а класс");
    key(Qt::Key_Tab);
    key(Qt::Key_Down);  // 5а → 5б
    EXPECT_EQ(form().counting().at(0).classIndex, 1);
    key(Qt::Key_Escape);
    EXPECT_FALSE(form().isVisible());
    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(form().counting().size(), 0);
    // Opened again, it shows the files as they are, not the choice before.
    open({fixture("list-gradebook.ods")});
    EXPECT_EQ(classBox()->currentText(), "5а класс");
}

TEST_F(MarksWindowTest, EveryControlIsNamedForAScreenReaderAndTabGoesRoundThem)
{
    open({fixture("list-gradebook.xlsx")});
    EXPECT_EQ(accessibilityProblems(&form()), QStringList());
    // The lists are named by what they are and what they show.
    EXPECT_EQ(accessibleName(classBox()), "Класс: 5а класс");
    EXPECT_EQ(accessibleName(columnBox()), "Столбец оценок: 2 четверть");
    EXPECT_EQ(accessibleName(table()), "Ученики класса");
    EXPECT_EQ(accessibleName(classes()), "Найденные классы");
    EXPECT_EQ(classes()->currentIndex().data(Qt::AccessibleTextRole).toString().toStdString(),
              "5а класс, list-gradebook.xlsx, лист «5а». Количество человек в классе: 6, "
              "учащихся на 5: 2, учащихся на 4: 2, учащихся на 3: 1, неуспевающих: 1, из них не "
              "аттестовано: 1, освобождено: 1, без оценки: 1.");
    std::vector<QWidget*> round;
    for (int i = 0; i < 6; ++i) {
        round.push_back(QApplication::focusWidget());
        key(Qt::Key_Tab);
    }
    EXPECT_EQ(round,
              (std::vector<QWidget*> {classes(), classBox(), columnBox(), table(), transferButton(),
                                      control("MarksCancel")}));
    EXPECT_EQ(QApplication::focusWidget(), classes());
}

TEST_F(MarksWindowTest, SeveralFilesAtOnceAndThoseThatCannotBeReadNamed)
{
    const QString classTable =
        write("классы.csv", "Класс;Учащихся;На 5;На 4;На 3;Неуспевающих\n5а;25;5;10;7;3\n");
    open({fixture("list-journal.xlsx"), classTable, fixture("list-subjects.xlsx")});
    ASSERT_EQ(form().counting().size(), 2);
    EXPECT_EQ(text("MarksProblems").toStdString(),
              (QStringLiteral("Не удалось открыть файл «%1».\nВ таблице нет списка учеников: "
                              "строки заголовка со столбцом «ФИО», «Ученик» или «Фамилия, имя» "
                              "и столбцами оценок.")
                   .arg(classTable))
                  .toStdString());
    EXPECT_EQ(form().counting().title(1), "9а класс");

    // A class table alone is no list, for the caller to open as one; files
    // that cannot be read at all say so file by file; the window stays shut.
    form().hide();
    EXPECT_THROW(form().countFiles({classTable}), entries::marks::NotAList);
    const QString empty = write("пустой.csv", "");
    try {
        form().countFiles({empty, fixture("not-a-book.docx")});
        ADD_FAILURE() << "no error";
    } catch (const app::MarksError& e) {
        EXPECT_EQ(QString::fromStdString(e.message()).toStdString(),
                  (QStringLiteral("Не удалось открыть файл «%1»: файл пуст.\n\nНе удалось открыть "
                                  "файл «%2».\nЭто текстовый документ (docx), а не таблица: "
                                  "выберите книгу электронной таблицы (xlsx, ods или xls) или "
                                  "таблицу CSV.")
                       .arg(empty, fixture("not-a-book.docx")))
                      .toStdString());
    }
    EXPECT_FALSE(form().isVisible());
}

TEST_F(MarksWindowTest, AListOnTheClipboardIsCounted)
{
    QMimeData data;
    data.setText(
        QStringLiteral("Класс: 8а\nФИО\t1 четверть\nАникин Антон\t5\nБорисова Белла\t3\n"));
    form().countClipboard(&data);
    settle();
    ASSERT_TRUE(form().isVisible());
    EXPECT_EQ(form().counting().place(0), "буфер обмена");
    EXPECT_EQ(classBox()->currentText(), "8а класс");
    EXPECT_EQ(counts(), QStringList({"2", "1", "0", "1", "0", "0", "0", "0", "0"}));
}

// The pupils' names the bad inputs hold, and what Qt logs meanwhile.
QStringList logged;

void keepLog(QtMsgType, const QMessageLogContext&, const QString& message) { logged << message; }

TEST_F(MarksWindowTest, BadInputIsAMessageOrAListedRowAndNothingElse)
{
    const QString longName = QStringLiteral("Щ").repeated(10000);
    QString fiveHundred = QStringLiteral("Класс: 5а\nФИО;Год\n");
    for (int i = 1; i <= 500; ++i)
        fiveHundred += QStringLiteral("Ученик Номер%1;4\n").arg(i);
    const QString noMarks = write("без оценок.csv", "ФИО;Дата рождения\nЯкимова Яна;01.02.2010\n");
    const QString twoColumns =
        write("два списка.csv", "ФИО;Год;Ученик;Год\nЯкимова Яна;5;Юрьев Юлий;4\n");
    const QString many = write("500.csv", fiveHundred);
    const QString named = write("7а.csv", "ФИО;Год\n" + longName + ";5\nЯкимова Яна;4\n");
    const QStringList names {longName.first(60), "Якимова Яна", "Юрьев Юлий", "Ученик Номер"};
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);

    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepLog);
    const struct {
        const char* name;
        QStringList paths;
        QString message;  // empty: the window opens
    } cases[] = {
        {"no mark column",
         {noMarks},
         QStringLiteral("Не удалось открыть файл «%1».\nСтрока 1: в заголовке нет столбца с "
                        "оценками: ни периода («1 четверть», «Год»), ни предмета, под которым "
                        "стоят оценки.")
             .arg(noMarks)},
        {"two pupils' columns",
         {twoColumns},
         QStringLiteral("Не удалось открыть файл «%1».\nСтрока 1: два столбца с именами учеников "
                        "— ячейки 1 («ФИО») и 3 («Ученик»); на листе должен быть один список.")
             .arg(twoColumns)},
        {"500 pupils in a class",
         {many},
         QStringLiteral("Не удалось открыть файл «%1».\nСтрока 103: в классе больше 100 учеников, "
                        "столько в одном классе не бывает. Если в списке несколько классов, "
                        "добавьте столбец «Класс» или строку с названием класса перед его "
                        "учениками.")
             .arg(many)},
        {"a name of 10,000 characters", {named}, QString()},
        {"a formula whose result was not saved", {fixture("list-uncomputed.xlsx")}, QString()},
        {"more than 14 classes",
         {fixture("list-gradebook.xlsx"), fixture("list-gradebook.ods"),
          fixture("list-gradebook.xls"), fixture("list-gradebook.xlsx"),
          fixture("list-gradebook.ods")},
         QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form().hide();
        form().useDialogs(std::make_unique<Picked>(c.paths));
        QString message;
        try {
            form().countPickedFiles();
        } catch (const report::ReportError& e) {
            message = QString::fromStdString(e.message());
        }
        settle();
        EXPECT_EQ(message.toStdString(), c.message.toStdString());
        EXPECT_EQ(form().isVisible(), c.message.isEmpty());
        for (const QString& name : names)
            EXPECT_FALSE(message.contains(name));
    }
    // The window says what stops the last: more classes than a report holds.
    EXPECT_FALSE(transferButton()->isEnabled());
    EXPECT_EQ(text("MarksTransferStop"),
              "Найдено классов: 15, а в отчете их не больше 14. Откройте меньше файлов.");
    qInstallMessageHandler(previous);

    // The long name is shown cut, and said to be.
    open({named});
    EXPECT_EQ(table()->model()->index(0, PupilsModel::Name).data().toString().size(), 201);
    EXPECT_TRUE(
        text("MarksSource")
            .contains("Строка 2: имя ученика длиннее 200 знаков, в окне видно его начало."));
    // The formula's row is listed, the class stopped until it has a mark.
    open({fixture("list-uncomputed.xlsx")});
    EXPECT_EQ(table()->model()->index(1, PupilsModel::Counted).data().toString(), "не считается");
    EXPECT_EQ(table()->model()->index(1, PupilsModel::Cell).data().toString(),
              "формула без значения");
    EXPECT_FALSE(transferButton()->isEnabled());
    form().reject();

    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), before);
    for (const QString& line : logged)
        for (const QString& name : names)
            EXPECT_FALSE(line.contains(name)) << line.toStdString();
}

TEST_F(MarksWindowTest, ThePupilsNamesGoIntoNoEntriesFileCopyOrPdf)
{
    const QString list =
        write("Алгебра 6а.csv",
              QStringLiteral("Предмет: Алгебра\nУчитель: Иванова И. И.\n"
                             "ФИО;Год\n%1;5\n%2;4\n%3;н/а\n%4;осв\n")
                  .arg(kUnusualNames[0], kUnusualNames[1], kUnusualNames[2], kUnusualNames[3]));
    open({list, fixture("list-gradebook.xlsx")});
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_1);  // a mark given to the first pupil
    QTest::mouseClick(transferButton(), Qt::LeftButton);
    ASSERT_EQ(handed.size(), 1);
    const entries::Entries& entries = handed[0];
    ASSERT_EQ(entries.classes.size(), 4);
    EXPECT_EQ(entries.classes[0], counted(2, {"3", "0", "1", "0", "2", "1", "1"}));

    // The entries file, the report's copy as text and HTML, and its PDF.
    const QString file = dir.filePath("данные.csv");
    entries::saveEntries(entries, file);
    report::ShownReport shown;
    shown.setHeader(entries.subject->toStdString(), entries.teacher->toStdString());
    report::setArithmeticMode();
    shown.show(report::makeReport(entries::reportEntries(entries), report::NumberFormat(",")));
    const document::Report document = document::makeDocument(shown, QDate(2025, 5, 30));
    const QString pdf = dir.filePath("отчет.pdf");
    document::outputModule().savePdf(document, pdf);
    const std::unique_ptr<QMimeData> copy = document::clipboardData(document);
    // The gradebook's pupils too.
    expectNoNames({{"the entries file", QString::fromUtf8(entries_test::readFile(file))},
                   {"the copy's text", copy->text()},
                   {"the copy's HTML", copy->html()},
                   {"the PDF", pdfText(pdf, QStringLiteral("-raw"))}},
                  QStringLiteral("6а класс"),
                  kUnusualNames + QStringList {"Петров", "Сидорова", "Гусев"});
}

}  // namespace

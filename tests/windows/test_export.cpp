// The report leaving the results window: its context menu and keys copy it,
// print it and save it as a PDF, always as the window shows it at that moment.
// The dialogs are answered in the tests' place through the window's dialog
// seam, or shown and answered as a user would; one left to open would fail
// the test (ModalGuard).
#include "app/shell/navigation.h"
#include "document/document.h"
#include "report_fixture.h"
#include "support/exportdialogs.h"
#include "support/poppler.h"
#include "support/printing.h"
#include "support/tables.h"
#include "windows/Unit3.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>

namespace {

using namespace testing_support;

const QStringList kHeadings = {QStringLiteral("Класс"),
                               QStringLiteral("Кол-во учащихся"),
                               QStringLiteral("Учащиеся на 4 и 5"),
                               QStringLiteral("Учащиеся на 3"),
                               QStringLiteral("Неуспевающие"),
                               QStringLiteral("Успеваемость (%)"),
                               QStringLiteral("Качество (%)")};

// Three classes, one with fractions and one with a leading zero, as typed.
const std::vector<ClassRow> kThreeClasses = {{0, {"25", "5", "10", "7", "3"}},
                                             {6, {"4", "0,5", "1,25", "2,5", "1"}},
                                             {13, {"030", "10", "12", "6", "2"}}};

// Their rows as the labels show them: name, pupils, 4 and 5, 3, failing,
// success, quality.
const std::vector<QStringList> kThreeRows = {
    {"5а класс", "25", "15", "7", "3", "88", "60"},
    {"8а класс", "4", "1,75", "2,5", "1", "75", "44"},
    {"11б класс", "030", "22", "6", "2", "93", "73"},
    {"Общее", "59", "38,75", "15,5", "6", "85", "59"},
};

// Where the first save is proposed: the documents folder, else the home.
QString firstSaveFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// The report's text the way a spreadsheet takes it: lines of cells.
std::vector<QStringList> tsvCells(const QString& text)
{
    std::vector<QStringList> rows;
    for (const QString& line : text.split(u'\n'))
        rows.push_back(line.split(u'\t'));
    return rows;
}

class ExportTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
    }

    static TForm3* results() { return static_cast<TForm3*>(Form3); }

    // The test answers the dialogs from here on.
    static Answers& answerDialogs() { return testing_support::answerDialogs(*results()); }
    static QAction* item(const char* name) { return find<QAction>(Form3, name); }

    // The subject and the name typed on the welcome window; a subject with a
    // tab is pasted, since the tab key would leave the field.
    static void header(const QString& subject, const QString& teacher)
    {
        chooseMenu(Form2, QStringLiteral("N3"));
        QLineEdit* subjectField = edit(Form1, 1);
        if (subject.contains(u'\t')) {
            QGuiApplication::clipboard()->setText(subject);
            subjectField->setFocus();
            QTest::keyClick(subjectField, Qt::Key_V, Qt::ControlModifier);
        } else {
            type(subjectField, subject);
        }
        type(edit(Form1, 2), teacher);
        EXPECT_EQ(subjectField->text(), subject);
        click(button(Form1, 1));
        Form2->activateWindow();
        settle();
    }

    // A report through the windows, the results window then active.
    static QStringList make(const std::vector<ClassRow>& rows)
    {
        enter(rows);
        const QStringList boxes = build(static_cast<int>(rows.size()));
        Form3->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Form3));
        return boxes;
    }

    // A key as the user presses it on the active window.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QApplication::processEvents();
    }

    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
    static QString clipboardHtml() { return QGuiApplication::clipboard()->mimeData()->html(); }

    // Both clipboard forms hold the table: the heading row, then these rows.
    static void expectTable(const std::vector<QStringList>& rows)
    {
        const std::vector<QStringList> tsv = tsvCells(clipboardText());
        ASSERT_GE(tsv.size(), 6u);
        // The header lines (a stopped report's reason the fourth), a blank
        // line, the table up to the blank line before the measures, the
        // closing line end.
        const auto blank = std::find(tsv.begin() + 3, tsv.end(), QStringList {QString()});
        ASSERT_LE(blank - tsv.begin(), 4);
        EXPECT_EQ(tsv.back(), QStringList {QString()});
        const auto end = std::find(blank + 1, tsv.end(), QStringList {QString()});
        const std::vector<QStringList> table(blank + 1, end);
        ASSERT_FALSE(table.empty());
        EXPECT_EQ(table.front(), kHeadings);
        EXPECT_EQ(std::vector<QStringList>(table.begin() + 1, table.end()), rows);
        EXPECT_EQ(htmlTable(clipboardHtml()), table);
    }

    static QStringList headerLine(std::size_t line) { return tsvCells(clipboardText()).at(line); }

    // The rows of the measures table below the headings, copied from the
    // results window; both clipboard forms hold the same.
    static std::vector<QStringList> copiedMeasures()
    {
        Form3->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Form3));
        press(Qt::Key_C);
        const std::vector<QStringList> tsv = tsvCells(clipboardText());
        const auto title = std::find(tsv.begin(), tsv.end(),
                                     QStringList {QStringLiteral("Дополнительные показатели")});
        if (tsv.end() - title < 2) {
            ADD_FAILURE() << "no measures table";
            return {};
        }
        const std::vector<QStringList> rows(
            title + 2, std::find(title + 2, tsv.end(), QStringList {QString()}));
        const std::vector<std::vector<QStringList>> tables = htmlTables(clipboardHtml());
        EXPECT_EQ(tables.size(), 2u);
        if (tables.size() == 2) {
            EXPECT_EQ(std::vector<QStringList>(tables[1].begin() + 1, tables[1].end()), rows);
        }
        return rows;
    }

    QTemporaryDir dir;
};

TEST_F(ExportTest, CopyPutsBothFormsOnTheClipboardAsTheLabelsShowThem)
{
    header(QStringLiteral("Алгебра"), QStringLiteral("Иванова И. И."));
    ASSERT_TRUE(make(kThreeClasses).isEmpty());
    EXPECT_EQ(block(2), (Block {"8а класс", "4", "75", "1", "44", "1,75", "2,5"}));
    EXPECT_EQ(overall(), (QStringList {"59", "38,75", "15,5", "6", "85", "59"}));

    press(Qt::Key_C);
    expectTable(kThreeRows);
    EXPECT_EQ(headerLine(0), (QStringList {"Отчет по предмету:", "Алгебра"}));
    EXPECT_EQ(headerLine(1), (QStringList {"Учитель:", "Иванова И. И."}));
    EXPECT_EQ(headerLine(2), (QStringList {"Дата:", document::dateText(QDate::currentDate())}));
    const QString plain = [] {
        QTextDocument doc;
        doc.setHtml(clipboardHtml());
        return doc.toPlainText();
    }();
    EXPECT_TRUE(plain.contains(QStringLiteral("Отчет по предмету: Алгебра")));
    EXPECT_TRUE(plain.contains(QStringLiteral("Учитель: Иванова И. И.")));
}

TEST_F(ExportTest, OneClassHasNoOverallRow)
{
    ASSERT_TRUE(make({{2, {"8", "2", "3", "", "3"}}}).isEmpty());
    press(Qt::Key_C);
    expectTable({{"6а класс", "8", "5", "", "3", "62", "62"}});
    EXPECT_FALSE(clipboardHtml().contains(QStringLiteral("Общее")));
}

// A report made, then made again with a count that is no number: the
// screen keeps what the second report did not reach, as designed, but the
// copy says the report stopped and why, and holds only what it wrote.
TEST_F(ExportTest, StoppedReportIsCopiedWithWhyAndWithoutWhatItDidNotWrite)
{
    ASSERT_TRUE(make(kThreeClasses).isEmpty());
    backToEntry();
    retype(field(2, report::Count::Pupils), QStringLiteral("abc"));
    EXPECT_EQ(build(3), QStringList {"'abc' is not a valid floating point value."});
    Form3->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form3));
    // On screen, the earlier report's figures beside «abc».
    EXPECT_EQ(block(2), (Block {"8а класс", "abc", "75", "1", "44", "1,75", "2,5"}));
    EXPECT_EQ(overall(), (QStringList {"59", "38,75", "15,5", "6", "85", "59"}));

    press(Qt::Key_C);
    const QString why = QStringLiteral("Отчет остановлен ошибкой в классе 2 («8а класс»), поле "
                                       "«количество человек в классе»: 'abc' is not a valid "
                                       "floating point value.");
    EXPECT_EQ(headerLine(3),
              (QStringList {why, "Показатели, которые отчет не рассчитал, не приводятся."}));
    expectTable({{"5а класс", "25", "15", "", "3", "88", "60"},
                 {"8а класс", "abc", "", "", "", "", ""},
                 {"11б класс", "", "", "", "", "", ""},
                 {"Общее", "", "", "", "", "", ""}});
    // The screen reader's table says so in its name.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Form3->scrollArea());
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->text(QAccessible::Name).endsWith(why))
        << table->text(QAccessible::Name).toStdString();
    // A report that runs to its end again copies as a finished one.
    backToEntry();
    retype(field(2, report::Count::Pupils), QStringLiteral("4"));
    ASSERT_TRUE(build(3).isEmpty());
    Form3->activateWindow();
    press(Qt::Key_C);
    expectTable(kThreeRows);
    EXPECT_FALSE(clipboardText().contains(QStringLiteral("остановлен")));
}

// Three classes, the third off by one; its measures and the overall ones are
// left out, the others worked out by hand: (5·5 + 4·10 + 3·7 + 2·3) / 25 =
// 3,68 and (500 + 640 + 252 + 48) / 25 = 57,6; (10 + 32 + 18 + 8) / 20 = 3,40
// and (200 + 512 + 216 + 64) / 20 = 49,6.
const std::vector<ClassRow> kOneSlip = {{0, {"25", "5", "10", "7", "3"}},
                                        {3, {"20", "2", "8", "6", "4"}},
                                        {13, {"25", "5", "10", "8", "3"}}};
const QStringList kFirstMeasures = {"5а класс", "3,68", "58", ""};
const QStringList kSecondMeasures = {"6б класс", "3,40", "50", ""};
const QStringList kNoOverallMeasures = {"Общее", "—", "—",
                                        "Не рассчитано: не у всех классов есть показатели"};

TEST_F(ExportTest, MeasuresAreTakenFromTheCountsOfTheReportOnScreen)
{
    ASSERT_TRUE(make(kOneSlip).isEmpty());
    const std::vector<QStringList> first = {
        kFirstMeasures,
        kSecondMeasures,
        {"11б класс", "—", "—", "Сумма оценок и неуспевающих (26) больше числа учащихся (25)"},
        kNoOverallMeasures};
    EXPECT_EQ(copiedMeasures(), first);

    // Counts corrected after "Далее" change no copy of the report on screen.
    backToEntry();
    retype(field(3, report::Count::Graded3), "7");
    retype(field(1, report::Count::Pupils), "2");
    app::showWindow(Form3);
    app::hideWindow(Form2);
    EXPECT_EQ(copiedMeasures(), first);
    expectTable({{"5а класс", "25", "15", "7", "3", "88", "60"},
                 {"6б класс", "20", "10", "6", "4", "80", "50"},
                 {"11б класс", "25", "15", "8", "3", "88", "60"},
                 {"Общее", "70", "40", "21", "10", "85", "57"}});

    // The next report takes them. Over all three: (92 + 68 + 92) / 70 = 3,60
    // and (1440 + 992 + 1440) / 70 = 55,3.
    backToEntry();
    retype(field(1, report::Count::Pupils), "25");
    EXPECT_TRUE(build(3).isEmpty());
    EXPECT_EQ(copiedMeasures(),
              (std::vector<QStringList> {kFirstMeasures,
                                         kSecondMeasures,
                                         {"11б класс", "3,68", "58", ""},
                                         {"Общее", "3,60", "55", ""}}));
}

// A report that stops at a class has measures for the classes before it
// alone, whatever an earlier report left in the blocks after it.
// The output module has a copy of the number rules of its own: the printed
// and saved measures must read with the separator the program uses.
TEST_F(ExportTest, PrintedAndSavedMeasuresReadAsTheCopiedOnes)
{
    ASSERT_TRUE(make(kOneSlip).isEmpty());
    const QString saved = dir.filePath(QStringLiteral("saved.pdf"));
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    Answers& answers = answerDialogs();
    answers.path = [&](const QString&) { return saved; };
    answers.printer = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    };
    press(Qt::Key_S);
    press(Qt::Key_P);
    for (const QString& path : {saved, printed}) {
        const QString text = pdfText(path, QStringLiteral("-raw")).simplified();
        for (const QStringList& row : {kFirstMeasures, kSecondMeasures})
            EXPECT_TRUE(text.contains(row.mid(0, 3).join(u' ')))
                << path.toStdString() << ": " << text.toStdString();
    }
}

TEST_F(ExportTest, ReportThatFailedHalfwayHasMeasuresForTheClassesItFinished)
{
    std::vector<ClassRow> rows = kOneSlip;
    rows[2].fields[3] = QStringLiteral("7");
    ASSERT_TRUE(make(rows).isEmpty());
    backToEntry();
    retype(field(2, report::Count::Pupils), "abc");
    EXPECT_EQ(build(3), QStringList {"'abc' is not a valid floating point value."});
    EXPECT_EQ(block(3).name, "11б класс");  // the earlier report's
    const QStringList notFinished = {"—", "—", "Не рассчитан"};
    EXPECT_EQ(
        copiedMeasures(),
        (std::vector<QStringList> {kFirstMeasures, QStringList {"6б класс"} + notFinished,
                                   QStringList {"11б класс"} + notFinished, kNoOverallMeasures}));
}

TEST_F(ExportTest, NothingToExportBeforeAnyReport)
{
    app::showWindow(Form3);
    app::hideWindow(Form2);
    Form3->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form3));
    for (const char* name : {"CopyReport", "PrintReport", "SaveReport", "CompareReport"})
        EXPECT_FALSE(item(name)->isEnabled()) << name;
    press(Qt::Key_C);
    press(Qt::Key_P);
    press(Qt::Key_S);
    EXPECT_EQ(clipboardText(), "earlier");

    QMenu* menu = contextMenu(Form3->scrollArea(), QContextMenuEvent::Keyboard);
    ASSERT_TRUE(menu);
    for (QAction* action : menu->actions())
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    // Nothing can be chosen, so nothing is current.
    EXPECT_FALSE(menu->activeAction());
    menu->close();
}

TEST_F(ExportTest, UserTextIsNeitherMarkupNorACellBoundary)
{
    const QString subject = QStringLiteral("<b>Алгебра</b>\t& <img src=x>");
    const QString teacher = QStringLiteral("Петров & <i>сын</i>");
    header(subject, teacher);
    ASSERT_TRUE(make(kThreeClasses).isEmpty());
    EXPECT_EQ(testing_support::label(Form3, design::kSubject)->caption(), subject);

    press(Qt::Key_C);
    // A tab cannot be quoted in tab-separated text: it reads as a blank.
    EXPECT_EQ(headerLine(0), (QStringList {"Отчет по предмету:", "<b>Алгебра</b> & <img src=x>"}));
    EXPECT_EQ(headerLine(1), (QStringList {"Учитель:", teacher}));
    expectTable(kThreeRows);

    const QString html = clipboardHtml();
    EXPECT_FALSE(html.contains(QStringLiteral("<img")));
    EXPECT_FALSE(html.contains(QStringLiteral("<i>")));
    QTextDocument doc;
    doc.setHtml(html);
    EXPECT_TRUE(doc.toPlainText().contains(
        QStringLiteral("Отчет по предмету: <b>Алгебра</b> & <img src=x>")));
    EXPECT_TRUE(doc.toPlainText().contains(QStringLiteral("Учитель: Петров & <i>сын</i>")));
}

TEST_F(ExportTest, SaveWritesThePdfUnderTheProposedName)
{
    header(QStringLiteral("Физика 7/8"), QStringLiteral("Иванова И. И."));
    ASSERT_TRUE(make(kThreeClasses).isEmpty());
    QStringList proposed;
    answerDialogs().path = [&](const QString& path) {
        proposed << path;
        return dir.filePath(QFileInfo(path).fileName());
    };
    press(Qt::Key_S);

    const QString name =
        QStringLiteral("Физика 7_8 %1.pdf").arg(QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(proposed, QStringList {QDir(firstSaveFolder()).filePath(name)});
    const QString text = pdfText(dir.filePath(name), QStringLiteral("-raw")).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Отчет по предмету: Физика 7/8")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Учитель: Иванова И. И.")));
    for (const QStringList& row : kThreeRows)
        EXPECT_TRUE(text.contains(row.join(u' '))) << row.join(u' ').toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {name});

    // The next save starts where the last went.
    press(Qt::Key_S);
    EXPECT_EQ(proposed.value(1), dir.filePath(name));
}

TEST_F(ExportTest, FailedSaveShowsTheErrorBoxAndLeavesNoFile)
{
    ASSERT_TRUE(make(kThreeClasses).isEmpty());
    const QString missing = dir.filePath(QStringLiteral("нет"));
    const QString path = missing + QStringLiteral("/отчет.pdf");
    Answers& answers = answerDialogs();
    answers.path = [&](const QString&) { return path; };
    const auto boxes = collectBoxes([] { press(Qt::Key_S); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              QStringLiteral("Не удалось сохранить файл «%1»: папки «%2» нет.").arg(path, missing));
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // Cancelled: nothing is written and nothing is said.
    answers.path = [](const QString&) { return QString(); };
    EXPECT_TRUE(collectBoxes([] { press(Qt::Key_S); }).empty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(ExportTest, PrintGoesToThePrinterTheUserChose)
{
    header(QStringLiteral("Алгебра"), QStringLiteral("Иванова И. И."));
    ASSERT_TRUE(make(kThreeClasses).isEmpty());
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    QString job;
    Answers& answers = answerDialogs();
    answers.printer = [&](QPrinter& printer) {
        job = printer.docName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };
    press(Qt::Key_P);
    EXPECT_EQ(job, QStringLiteral("Отчет по предмету: Алгебра"));
    const QString text = pdfText(path, QStringLiteral("-raw")).simplified();
    for (const QStringList& row : kThreeRows)
        EXPECT_TRUE(text.contains(row.join(u' '))) << row.join(u' ').toStdString();

    // Cancelled: nothing printed.
    QFile::remove(path);
    answers.printer = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return false;
    };
    press(Qt::Key_P);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(ExportTest, TheDialogsAskAndCancellingDoesNothing)
{
    header(QStringLiteral("Алгебра"), QString());
    ASSERT_TRUE(make(kThreeClasses).isEmpty());
    const QString folder = firstSaveFolder();
    const QString name =
        QStringLiteral("Алгебра %1.pdf").arg(QDate::currentDate().toString(Qt::ISODate));
    QStringList seen;
    const auto answer = [&](QWidget* modal) {
        seen << modal->objectName();
        if (auto* save = qobject_cast<QFileDialog*>(modal)) {
            EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
            EXPECT_EQ(save->defaultSuffix(), "pdf");
            EXPECT_EQ(save->nameFilters(), QStringList {"PDF (*.pdf)"});
            EXPECT_EQ(save->selectedFiles().value(0), QDir(folder).filePath(name));
        } else if (auto* print = qobject_cast<QPrintDialog*>(modal)) {
            EXPECT_FALSE(print->testOption(QAbstractPrintDialog::PrintPageRange));
            EXPECT_EQ(print->printer()->docName(), QStringLiteral("Отчет по предмету: Алгебра"));
        }
        static_cast<QDialog*>(modal)->reject();
    };
    EXPECT_EQ(answerModals([] { press(Qt::Key_S); }, answer), 1);
    // Offscreen, no window is active once the dialog has gone.
    Form3->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form3));
    EXPECT_EQ(answerModals([] { press(Qt::Key_P); }, answer), 1);
    EXPECT_EQ(seen, (QStringList {"SaveDialog", "PrintDialog"}));
    EXPECT_EQ(QDir(folder).entryList({name}, QDir::Files), QStringList {});
}

TEST_F(ExportTest, ContextMenuOpensOverTheReportByMouseOrMenuKey)
{
    ASSERT_TRUE(make(kThreeClasses).isEmpty());
    ASSERT_EQ(QApplication::focusWidget(), Form3->scrollArea());
    // Scrolled to, as the overall block must be.
    Form3->scrollArea()->ensureWidgetVisible(
        label(Form3, design::overallCaption(app::Figure::Failing)));

    const struct {
        const char* what;
        QWidget* widget;
        QContextMenuEvent::Reason reason;
    } requests[] = {
        {"Menu key", Form3->scrollArea(), QContextMenuEvent::Keyboard},
        {"a figure", label(Form3, design::blockFigure(2, app::Figure::Success)),
         QContextMenuEvent::Mouse},
        {"the overall block", label(Form3, design::overallCaption(app::Figure::Failing)),
         QContextMenuEvent::Mouse},
        {"empty space", Form3->scrollArea()->viewport(), QContextMenuEvent::Mouse},
    };
    for (const auto& r : requests) {
        QMenu* menu = contextMenu(r.widget, r.reason, QPoint(2, 2));
        ASSERT_TRUE(menu) << r.what;
        QStringList texts, keys;
        for (QAction* action : menu->actions()) {
            texts << action->text();
            keys << action->shortcut().toString();
            EXPECT_TRUE(action->isEnabled()) << r.what;
            EXPECT_TRUE(action->isShortcutVisibleInContextMenu()) << r.what;
        }
        EXPECT_EQ(texts,
                  (QStringList {"Копировать отчёт", "Печать…", "Сохранить в PDF…",
                                "Сравнить с прошлыми периодами…"}))
            << r.what;
        EXPECT_EQ(keys, (QStringList {"Ctrl+C", "Ctrl+P", "Ctrl+S", "Ctrl+Shift+C"})) << r.what;
        // Opened by the Menu key, on its first item, which a screen reader
        // then speaks; by the mouse, on none.
        EXPECT_EQ(menu->activeAction(),
                  r.reason == QContextMenuEvent::Keyboard ? menu->actions().value(0) : nullptr)
            << r.what;
        menu->close();
        QApplication::processEvents();
    }
    // The menu bar is not the report.
    EXPECT_FALSE(contextMenu(Form3->menuBar(), QContextMenuEvent::Mouse, QPoint(300, 5)));

    // An item chosen from the menu does its work.
    QMenu* menu = contextMenu(Form3->scrollArea(), QContextMenuEvent::Keyboard);
    ASSERT_TRUE(menu);
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(menu->actions().value(0)).center());
    QApplication::processEvents();
    EXPECT_EQ(tsvCells(clipboardText()).at(5), kThreeRows[0]);
}

TEST_F(ExportTest, KeysBelongToTheResultsWindowAlone)
{
    ASSERT_TRUE(make({{2, {"8", "2", "3", "", "3"}}}).isEmpty());
    // The about window, opened over the report, is active: not the report's.
    chooseMenu(Form3, QStringLiteral("N2"));
    Form5->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form5));
    ASSERT_TRUE(Form3->isVisible());
    QTest::keyClick(Form5, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardText(), "earlier");
    Form5->close();

    // On the welcome window a field copies its own text as ever.
    chooseMenu(Form3, QStringLiteral("N3"));
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    QLineEdit* subject = edit(Form1, 1);
    QTest::mouseClick(subject, Qt::LeftButton);
    type(subject, QStringLiteral("Химия"));
    subject->selectAll();
    press(Qt::Key_C);
    EXPECT_EQ(clipboardText(), "Химия");
}

}  // namespace

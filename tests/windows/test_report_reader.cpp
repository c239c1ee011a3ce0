// The results window's report as a screen reader gets it: a table of a row
// per class and a column per figure, walked by the arrows, told when it
// changes, and the export confirmed without a visible change.
#include "app/accessibility/reporttable.h"
#include "report_fixture.h"
#include "support/controls.h"
#include "support/exportdialogs.h"
#include "support/printing.h"
#include "support/reader_events.h"
#include "windows/Unit3.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>

#include <vector>

namespace {

using app::Figure;
using testing_support::ReaderEvents;

const std::vector<ClassRow> kThree {{2, {"25", "5", "10", "8", "2"}},
                                    {4, {"28", "6", "12", "9", "1"}},
                                    {6, {"30", "4", "11", "12", "3"}}};

class ReaderTest : public ReportTest {
protected:
    static QAccessibleInterface* table()
    {
        return QAccessible::queryAccessibleInterface(Form3->scrollArea());
    }
    static QAccessibleTableInterface* grid() { return table()->tableInterface(); }
    static QString cellName(int row, int column)
    {
        QAccessibleInterface* cell = grid()->cellAt(row, column);
        return cell ? cell->text(QAccessible::Name) : QStringLiteral("(none)");
    }

    // The subject and the teacher typed on the welcome window, then the data
    // entry as before.
    static void header(const QString& subject, const QString& teacher)
    {
        chooseMenu(Form2, QStringLiteral("N3"));
        type(edit(Form1, 1), subject);
        type(edit(Form1, 2), teacher);
        click(button(Form1, 1));
        Form2->activateWindow();
        settle();
    }

    // A report through the windows; the results window then active and
    // everything posted handled.
    static void make(const std::vector<ClassRow>& rows)
    {
        enter(rows);
        ASSERT_TRUE(build(static_cast<int>(rows.size())).isEmpty());
        Form3->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form3));
        settle();
    }

    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        settle();
    }

    static bool inView(const QRect& place)
    {
        const QWidget* view = Form3->scrollArea()->viewport();
        const QPoint at = Form3->client()->mapTo(view, place.topLeft());
        return view->rect().contains(QRect(at, place.size()));
    }

    static app::AccessibleTable* cursor()
    {
        return Form3->scrollArea()->findChild<app::AccessibleTable*>();
    }
};

TEST_F(ReaderTest, ThreeClassesAreThreeRowsAndTheOverallRowEachCellSayingAll)
{
    header(QStringLiteral("Алгебра"), QStringLiteral("Иванова И. И."));
    make(kThree);

    ASSERT_EQ(table()->role(), QAccessible::Table);
    ASSERT_NE(grid(), nullptr);
    EXPECT_EQ(table()->text(QAccessible::Name).toStdString(),
              "Отчет по предмету: Алгебра. Учитель: Иванова И. И.");
    ASSERT_EQ(grid()->rowCount(), 4);
    ASSERT_EQ(grid()->columnCount(), 6);

    const QStringList classes {"6а класс", "7а класс", "8а класс", "Общее"};
    const QStringList captions {"Количество учащихся", "Учащиеся на 4 и 5", "Учащиеся на 3",
                                "Неуспевающие",        "Успеваемость (%)",  "Качество (%)"};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 6; ++column) {
            const auto figure = static_cast<Figure>(column);
            const int number =
                row < 3 ? design::blockFigure(row + 1, figure) : design::overallFigure(figure);
            const QString value = testing_support::label(Form3, number)->caption();
            ASSERT_FALSE(value.isEmpty());
            QAccessibleInterface* cell = grid()->cellAt(row, column);
            ASSERT_NE(cell, nullptr);
            SCOPED_TRACE(cell->text(QAccessible::Name).toStdString());
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(cell->text(QAccessible::Name),
                      classes[row] + QStringLiteral(", ") + captions[column] +
                          QStringLiteral(": ") + value);
            QAccessibleTableCellInterface* place = cell->tableCellInterface();
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(place->rowIndex(), row);
            EXPECT_EQ(place->columnIndex(), column);
            EXPECT_EQ(place->table(), table());
            ASSERT_EQ(place->rowHeaderCells().size(), 1);
            ASSERT_EQ(place->columnHeaderCells().size(), 1);
            EXPECT_EQ(place->rowHeaderCells()[0]->text(QAccessible::Name), classes[row]);
            EXPECT_EQ(place->columnHeaderCells()[0]->text(QAccessible::Name), captions[column]);
            // Where the label stands, on screen.
            EXPECT_EQ(cell->rect().size(),
                      (row < 3 ? Form3->place(row + 1, figure) : Form3->place(0, figure)).size());
        }
    }

    // Every child found again where it was given, and each parent the table:
    // the header cells, the rows, then the scroll bars that show.
    const int children = table()->childCount();
    int bars = 0;
    for (const QScrollBar* bar :
         {Form3->scrollArea()->horizontalScrollBar(), Form3->scrollArea()->verticalScrollBar()})
        bars += bar->isVisible() ? 1 : 0;
    EXPECT_EQ(children, 6 + 4 * (1 + 6) + bars);
    for (int i = 0; i < children; ++i) {
        QAccessibleInterface* child = table()->child(i);
        ASSERT_NE(child, nullptr) << i;
        EXPECT_EQ(table()->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), table());
    }
    EXPECT_EQ(table()->child(children), nullptr);
}

TEST_F(ReaderTest, ReadingAllGoesFromTheHeaderThroughEveryCellRowByRow)
{
    header(QStringLiteral("Алгебра"), QStringLiteral("Иванова И. И."));
    make(kThree);

    QStringList lines {QStringLiteral("Отчет по предмету: Алгебра. Учитель: Иванова И. И.")};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 6; ++column)
            lines << cellName(row, column);
    const QString all = lines.join(u'\n');

    // From the first cell, all of it; from another, on from its own line.
    QAccessibleTextInterface* first = grid()->cellAt(0, 0)->textInterface();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(0, first->characterCount()), all);
    EXPECT_EQ(first->cursorPosition(), 0);
    QAccessibleTextInterface* later = grid()->cellAt(2, 4)->textInterface();
    const int caret = later->cursorPosition();
    int start = -1;
    int end = -1;
    EXPECT_EQ(later->textAtOffset(caret, QAccessible::LineBoundary, &start, &end).trimmed(),
              cellName(2, 4));
    EXPECT_EQ(all.mid(caret), lines.mid(1 + 2 * 6 + 4).join(u'\n'));

    // A reader that speaks a cell speaks its one child with words: the cell's
    // own, not the whole text, and it is not met again on screen.
    QAccessibleInterface* words = grid()->cellAt(2, 4)->child(0);
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(grid()->cellAt(2, 4)->childCount(), 1);
    EXPECT_EQ(words->text(QAccessible::Name), cellName(2, 4));
    EXPECT_TRUE(words->state().invisible);
    // Only a cell's own line stands where the cell stands.
    EXPECT_EQ(later->characterRect(caret), grid()->cellAt(2, 4)->rect());
    EXPECT_TRUE(later->characterRect(0).isEmpty());
}

TEST_F(ReaderTest, OneClassHasNoOverallRow)
{
    make({{3, {"20", "2", "8", "6", "4"}}});
    // Nothing typed on the welcome window: the header as it reads on screen.
    EXPECT_EQ(table()->text(QAccessible::Name).toStdString(), "Отчет по предмету:");
    EXPECT_EQ(grid()->rowCount(), 1);
    EXPECT_EQ(grid()->columnCount(), 6);
    EXPECT_EQ(grid()->rowDescription(0).toStdString(), "6б класс");
    EXPECT_EQ(cellName(0, 0).toStdString(), "6б класс, Количество учащихся: 20");
    EXPECT_EQ(grid()->cellAt(1, 0), nullptr);
}

TEST_F(ReaderTest, ASmallerReportLeavesNothingOfTheLargerOne)
{
    make(kThree);
    ASSERT_EQ(grid()->rowCount(), 4);
    const QAccessible::Id oldOverall = QAccessible::uniqueId(grid()->cellAt(3, 5));

    backToEntry();
    chooseClassCount(1);
    click(next(1));
    Form3->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form3));
    settle();
    EXPECT_EQ(grid()->rowCount(), 1);
    EXPECT_EQ(grid()->rowDescription(0).toStdString(), "6а класс");
    // The cells a reader was given before are gone, not reused.
    EXPECT_EQ(QAccessible::accessibleInterface(oldOverall), nullptr);
    for (int i = 0; i < table()->childCount(); ++i)
        EXPECT_FALSE(table()->child(i)->text(QAccessible::Name).contains(QStringLiteral("Общее")));
}

TEST_F(ReaderTest, NamesAreSpelledAsMeant)
{
    make(kThree);
    // The overall block's caption has a Latin "c" on screen, as designed; its
    // row says "Успеваемость" in Cyrillic, as every class row does.
    ASSERT_TRUE(testing_support::label(Form3, design::overallCaption(Figure::Success))
                    ->caption()
                    .contains(QLatin1Char('c')));
    EXPECT_EQ(cellName(3, 4).toStdString(), "Общее, Успеваемость (%): 93");
    for (int i = 0; i < table()->childCount(); ++i) {
        const QString name = table()->child(i)->text(QAccessible::Name);
        for (const QChar c : name)
            EXPECT_FALSE(c.isLetter() && c.unicode() < 128) << name.toStdString();
    }
}

TEST_F(ReaderTest, ABlockWithoutAClassNameIsNamedAfterItsSlot)
{
    make({{0, {"25", "5", "10", "7", "3"}}, {-1, {"20", "2", "8", "6", "4"}}});
    EXPECT_EQ(grid()->rowDescription(1).toStdString(), "Класс 2");
    EXPECT_EQ(cellName(1, 0).toStdString(), "Класс 2, Количество учащихся: 20");
}

TEST_F(ReaderTest, AFigureNotWrittenIsSaidToBeEmpty)
{
    // The error stops the report after the first class's figures.
    enter({{0, {"25", "5", "10", "7", "3"}}, {1, {"", "2", "8", "6", "4"}}});
    EXPECT_EQ(build(2).size(), 1);
    settle();
    EXPECT_EQ(cellName(0, 0).toStdString(), "5а класс, Количество учащихся: 25");
    EXPECT_EQ(cellName(1, 4).toStdString(), "Класс 2, Успеваемость (%): пусто");
}

TEST_F(ReaderTest, TheReportTakesTheFocusEveryTimeItIsShown)
{
    make(kThree);
    EXPECT_EQ(QApplication::focusWidget(), Form3->scrollArea());

    // Shown again, under X a window gets no focus back from Qt.
    backToEntry();
    ASSERT_TRUE(Form2->isVisible());
    click(next(3));
    Form3->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form3));
    EXPECT_TRUE(
        QTest::qWaitFor([] { return QApplication::focusWidget() == Form3->scrollArea(); }, 2000));
}

TEST_F(ReaderTest, AReportIsToldOnceWrittenFromItsFirstCell)
{
    make(kThree);
    backToEntry();
    ReaderEvents events;
    click(next(3));
    Form3->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form3));
    EXPECT_TRUE(QTest::qWaitFor([&events] { return !events.focusedCells().isEmpty(); }, 2000));

    // The table is new to the reader: its cells are made again, its name
    // read again, and the first cell, its figures written, takes the focus.
    EXPECT_FALSE(events.of(QAccessible::TableModelChanged).empty());
    bool renamed = false;
    for (const auto& seen : events.of(QAccessible::NameChanged))
        renamed = renamed || seen.object == Form3->scrollArea();
    EXPECT_TRUE(renamed);
    const QStringList focused = events.focusedCells();
    ASSERT_FALSE(focused.isEmpty());
    EXPECT_EQ(focused.back().toStdString(), "6а класс, Количество учащихся: 25");
    EXPECT_EQ(cursor()->currentRow(), 0);
    EXPECT_EQ(cursor()->currentColumn(), 0);
}

TEST_F(ReaderTest, ArrowsMoveTheReadersCellAndNothingElse)
{
    make(kThree);
    ReaderEvents events;
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    press(Qt::Key_Up);
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    press(Qt::Key_Left);  // at the edge: nothing new
    press(Qt::Key_Up);    // at the edge: nothing new
    EXPECT_EQ(
        events.focusedCells(),
        (QStringList {"7а класс, Количество учащихся: 28", "7а класс, Учащиеся на 4 и 5: 18",
                      "7а класс, Учащиеся на 3: 9", "6а класс, Учащиеся на 3: 8",
                      "6а класс, Учащиеся на 4 и 5: 15", "6а класс, Количество учащихся: 25"}));
    // The reader's focus is on the cell; Qt's stays on the report.
    EXPECT_EQ(QApplication::focusWidget(), Form3->scrollArea());
    QAccessibleInterface* focus = table()->focusChild();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus, grid()->cellAt(0, 0));
    EXPECT_TRUE(focus->state().focused);
    EXPECT_FALSE(grid()->cellAt(0, 1)->state().focused);
}

TEST_F(ReaderTest, TheCurrentCellIsAlwaysInView)
{
    std::vector<ClassRow> rows;
    for (int k = 0; k < 14; ++k)
        rows.push_back({k, {"20", "2", "8", "6", "4"}});
    make(rows);
    const QScrollBar* down = Form3->scrollArea()->verticalScrollBar();
    const QScrollBar* across = Form3->scrollArea()->horizontalScrollBar();
    ASSERT_GT(down->maximum(), 0);
    ASSERT_GT(across->maximum(), 0);

    // Down goes from class to class, each block brought into view whole.
    for (int slot = 2; slot <= 14; ++slot) {
        press(Qt::Key_Down);
        EXPECT_TRUE(inView(Form3->place(slot, std::nullopt))) << slot;
    }
    press(Qt::Key_Down);
    EXPECT_EQ(cursor()->currentRow(), 14);
    EXPECT_TRUE(inView(Form3->place(0, std::nullopt)));

    // Scrolling keys keep scrolling; a cell they leave out of view gives way
    // to the first one in view, which the reader is told of.
    press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(down->value(), 0);
    EXPECT_EQ(across->value(), 0);
    EXPECT_EQ(cursor()->currentRow(), 0);
    EXPECT_EQ(cursor()->currentColumn(), 0);
    ReaderEvents events;
    press(Qt::Key_End);
    EXPECT_EQ(down->value(), down->maximum());
    const int row = cursor()->currentRow();
    const int column = cursor()->currentColumn();
    EXPECT_TRUE(inView(Form3->place(row + 1, static_cast<Figure>(column))));
    EXPECT_EQ(events.focusedCells(), QStringList {cellName(row, column)});
    // The first in view, read row by row: the count of the first class in
    // the third row of blocks, whose top the bottommost view shows.
    EXPECT_EQ(cellName(row, column).toStdString(), "9а класс, Количество учащихся: 20");
}

// The table's own children are followed by the area's scroll bars while they
// show, as Qt gives them for any scroll area: a tool that reads or sets their
// value reads or moves the report's scrolling.
TEST_F(ReaderTest, ScrollBarsStayInTheTreeAndScrollTheReport)
{
    std::vector<ClassRow> rows;
    for (int k = 0; k < 14; ++k)
        rows.push_back({k, {"20", "2", "8", "6", "4"}});
    make(rows);
    QScrollBar* down = Form3->scrollArea()->verticalScrollBar();
    ASSERT_GT(down->maximum(), 0);
    // After 6 column headers and 15 rows of 7 parts, each bar in its
    // container, as Qt shows a scroll area's.
    QAccessibleInterface* area = table();
    ASSERT_EQ(area->childCount(), 6 + 15 * 7 + 2);
    QList<QAccessibleInterface*> bars;
    for (int i = 6 + 15 * 7; i < area->childCount(); ++i) {
        QAccessibleInterface* container = area->child(i);
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(area->indexOfChild(container), i);
        EXPECT_EQ(container->parent(), area);
        ASSERT_EQ(container->childCount(), 1);
        bars << container->child(0);
        EXPECT_EQ(bars.back()->role(), QAccessible::ScrollBar);
    }

    QAccessibleInterface* vertical = nullptr;
    for (QAccessibleInterface* bar : bars)
        if (bar->object() == down)
            vertical = bar;
    ASSERT_NE(vertical, nullptr);
    QAccessibleValueInterface* value = vertical->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->maximumValue().toInt(), down->maximum());
    value->setCurrentValue(down->maximum());
    settle();
    EXPECT_EQ(down->value(), down->maximum());
    EXPECT_TRUE(inView(Form3->place(0, std::nullopt)) || inView(Form3->place(14, std::nullopt)));
}

TEST_F(ReaderTest, CopyPrintAndSaveAreConfirmedToTheReader)
{
    make(kThree);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    testing_support::Answers& answers =
        testing_support::answerDialogs(*static_cast<TForm3*>(Form3));
    const auto printTo = [&answers](const QString& path) {
        answers.printer = [path](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        };
    };
    ReaderEvents events;

    press(Qt::Key_C, Qt::ControlModifier);
    answers.path = [&](const QString& proposed) {
        return dir.filePath(QFileInfo(proposed).fileName());
    };
    press(Qt::Key_S, Qt::ControlModifier);
    const QString saved = QDir(dir.path()).entryList(QDir::Files).value(0);
    ASSERT_TRUE(saved.endsWith(QStringLiteral(".pdf")));
    printTo(dir.filePath(QStringLiteral("printed.pdf")));
    press(Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("printed.pdf"))));
    // Cancelled: nothing to confirm.
    answers.path = [](const QString&) { return QString(); };
    press(Qt::Key_S, Qt::ControlModifier);
    answers.printer = [](QPrinter&) { return false; };
    press(Qt::Key_P, Qt::ControlModifier);
    // Failed: the error box says so, and nothing is confirmed.
    const QString missing = dir.filePath(QStringLiteral("нет"));
    answers.path = [&](const QString&) { return missing + QStringLiteral("/отчет.pdf"); };
    printTo(missing + QStringLiteral("/printed.pdf"));
    const auto boxes = testing_support::collectBoxes([] {
        press(Qt::Key_S, Qt::ControlModifier);
        press(Qt::Key_P, Qt::ControlModifier);
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Не удалось сохранить файл")));
    EXPECT_TRUE(boxes[1].text.startsWith(QStringLiteral("Не удалось напечатать отчет")));

    EXPECT_EQ(events.announced(),
              (QStringList {"Отчет скопирован", QStringLiteral("PDF сохранен: ") + saved,
                            "Отчет отправлен на печать"}));
    // Said without a word of it on screen, and the focus stays on the report.
    for (const QWidget* w : QApplication::allWidgets()) {
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            EXPECT_FALSE(label->text().contains(QStringLiteral("скопирован")));
        }
    }
    EXPECT_EQ(QApplication::focusWidget(), Form3->scrollArea());
}

}  // namespace

// A class table the program is unsure of, opened with Ctrl+O: shown in the
// window «Чтение таблицы» for the teacher to place, not refused; cancelled,
// nothing changes; placed, it opens as Open opens a table. A table the
// program is sure of opens at once, its totals said. The window by keyboard
// alone, and what a screen reader gets of it.
#include "app/accessibility/announce.h"
#include "app/session/readingmodel.h"
#include "entries/file.h"
#include "report_fixture.h"
#include "support/accessibility.h"
#include "support/announcements.h"
#include "support/modal.h"
#include "support/reader_events.h"
#include "support/screen.h"
#include "windows/Unit2.h"
#include "windows/tablereading.h"
#include "windows/windowset.h"

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

namespace {

using namespace testing_support;
using entries::ColumnUse;
using report::Count;

class OpenAnswer : public app::EntriesDialogs {
public:
    QString open;
    QString savePath(const QString&) override { return {}; }
    QString openPath(const QString&) override { return open; }
};

// Places a table in the window's place: notes what it was given, then
// cancels, or places the columns given and opens what that reads.
class Placer : public app::TableReadingDialogs {
public:
    QStringList files;
    QList<entries::TableReading> readings;
    std::optional<int> sheet;                  // of several, chosen
    QList<std::pair<int, ColumnUse>> placing;  // none: cancel

    std::optional<entries::OpenedTable> placeTable(const QString& fileName,
                                                   const entries::TableReading& reading) override
    {
        files << fileName;
        readings << reading;
        if (placing.isEmpty() && !sheet)
            return std::nullopt;
        app::TableReadingModel model(reading);
        if (sheet)
            model.chooseSheet(*sheet);
        for (const auto& [column, use] : placing)
            model.setUse(column, use);
        return model.opened();
    }
};

const QByteArray kUnsure = "Предмет: Химия\nУчитель — Петрова А. А.\nКласс;Всего;5;Хорошисты;3;2\n"
                           "5а;25;6;10;7;2\n6б;28;4;12;9;3\nИтого;53;10;22;16;5\n";

class TableReadingTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        auto answer = std::make_unique<OpenAnswer>();
        answers = answer.get();
        entry()->useDialogs(std::move(answer));
    }

    static TForm2* entry() { return static_cast<TForm2*>(Form2); }

    Placer& usePlacer()
    {
        auto made = std::make_unique<Placer>();
        Placer& placer = *made;
        entry()->useTableReading(std::move(made));
        return placer;
    }

    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return dir.filePath(name);
    }

    static QByteArray fixture(const char* name)
    {
        QFile file(QStringLiteral(USP_ENTRIES_FIXTURES "/") + QString::fromUtf8(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll();
    }

    // Ctrl+O of the file; the error boxes it raised, by their text.
    QStringList open(const QString& path)
    {
        answers->open = path;
        QStringList texts;
        for (const SeenBox& box : collectBoxes([] {
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
                 QApplication::processEvents();
             }))
            texts << box.text;
        return texts;
    }

    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QApplication::processEvents();
    }

    OpenAnswer* answers = nullptr;
    QTemporaryDir dir;
};

// Unsure of a table, Open shows it for placing; cancelled, nothing on any
// window changes.
TEST_F(TableReadingTest, ATableTheProgramIsUnsureOfIsShownNotRefused)
{
    Placer& placer = usePlacer();
    enter({{0, {"25", "5", "10", "7", "3"}}});
    const QStringList before = screen();
    const struct {
        QString path;
        qsizetype tables;
        const char* why;
    } cases[] = {
        {write(QStringLiteral("хорошисты.csv"), kUnsure), 1,
         "Строка 3: в заголовке нет столбца «Учащихся на 4»"},
        {write(QStringLiteral("заголовок.csv"),
               "Класс;Всего;5;Отлично;4;3;2\r\n5а;1;1;1;1;1;1\r\n"),
         1, "Строка 1, ячейка 4: заголовок «Отлично» — снова столбец «Учащихся на 5»"},
        {write(QStringLiteral("листы.csv"), fixture("book-two-tables.ods")), 2,
         "Таблица классов есть на нескольких листах книги: «1 четверть», «2 четверть»."},
        {write(QStringLiteral("итоги.xlsx"), fixture("book-merged-heading-slip.xlsx")), 1,
         "Лист «Лист1». Строка 7: итоги «Итого» не сходятся с классами выше: количество человек "
         "в классе — 84, а у классов вместе 83."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const qsizetype asked = placer.files.size();
        EXPECT_EQ(open(c.path), QStringList {});
        ASSERT_EQ(placer.files.size(), asked + 1);
        EXPECT_EQ(placer.files.back(), QFileInfo(c.path).fileName());
        EXPECT_EQ(placer.readings.back().tables.size(), c.tables);
        EXPECT_TRUE(placer.readings.back().why.startsWith(QString::fromUtf8(c.why)))
            << placer.readings.back().why.toStdString();
        EXPECT_EQ(changes(before, screen()), QString());
    }
}

// Placed, the table opens as Open opens any: the header, the classes, the
// data-entry window; the confirmation says the totals were passed over.
TEST_F(TableReadingTest, APlacedTableOpensAsOpenOpensOne)
{
    Placer& placer = usePlacer();
    placer.placing = {{3, entries::useOf(report::Count::Graded4)}};
    ReaderEvents events;
    AnnouncementTime time;
    EXPECT_EQ(open(write(QStringLiteral("хорошисты.csv"), kUnsure)), QStringList {});
    EXPECT_EQ(placer.files.size(), 1);
    EXPECT_EQ(edit(Form1, 1)->text(), QStringLiteral("Химия"));
    EXPECT_EQ(edit(Form1, 2)->text(), QStringLiteral("Петрова А. А."));
    EXPECT_EQ(trackBar()->value(), 2);
    EXPECT_EQ(list(1)->currentIndex(), 0);
    EXPECT_EQ(list(2)->currentIndex(), 3);
    EXPECT_EQ(field(2, Count::Graded4)->text(), QStringLiteral("12"));
    time.pass(app::kFloodBase + 2 * app::kFloodPerSlot);
    EXPECT_EQ(events.announced(),
              QStringList {QStringLiteral("Данные открыты: хорошисты.csv; строка 6 — итоги, они "
                                          "сходятся с классами")});

    // Of several sheets, the one chosen.
    placer.placing.clear();
    placer.sheet = 1;
    EXPECT_EQ(open(write(QStringLiteral("листы.ods"), fixture("book-two-tables.ods"))),
              QStringList {});
    EXPECT_EQ(trackBar()->value(), 1);
    EXPECT_EQ(field(1, Count::Graded5)->text(), QStringLiteral("7"));
}

// What the program is sure of opens at once, totals and all, with no window.
TEST_F(TableReadingTest, ATableThatIsSureOpensAtOnceItsTotalsSaid)
{
    Placer& placer = usePlacer();
    ReaderEvents events;
    AnnouncementTime time;
    for (const char* format : {"xlsx", "ods", "xls"}) {
        SCOPED_TRACE(format);
        const QString path = write(QStringLiteral("классы.%1").arg(QString::fromLatin1(format)),
                                   fixture((std::string("book-merged-heading.") + format).c_str()));
        EXPECT_EQ(open(path), QStringList {});
        EXPECT_EQ(trackBar()->value(), 3);
        EXPECT_EQ(list(3)->currentIndex(), 12);
        EXPECT_EQ(field(3, Count::Pupils)->text(), QStringLiteral("30"));
        EXPECT_EQ(field(3, Count::Failing)->text(), QStringLiteral("2"));
        time.pass(app::kFloodBase + 3 * app::kFloodPerSlot);
        EXPECT_EQ(events.announced().value(events.announced().size() - 1),
                  QStringLiteral("Данные открыты: классы.%1; строка 7 — итоги, они сходятся с "
                                 "классами")
                      .arg(QString::fromLatin1(format)));
    }
    EXPECT_TRUE(placer.files.isEmpty());
}

// The window itself, through Ctrl+O, by keyboard alone: what stops the
// table is heard first; Shift+Tab reaches the table, Enter on a cell its
// column's list, the arrows change it; Enter opens the table once nothing
// stops it; Escape changes nothing.
TEST_F(TableReadingTest, TheWindowByKeyboardAlone)
{
    const QString path = write(QStringLiteral("хорошисты.csv"), kUnsure);
    answers->open = path;
    const QStringList before = screen();
    const auto withWindow = [](const std::function<void(TableReadingForm&)>& keys) {
        return answerModals(
            [] {
                activate(Form2);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
                QApplication::processEvents();
            },
            [&keys](QWidget* modal) {
                auto* form = qobject_cast<TableReadingForm*>(modal);
                ASSERT_NE(form, nullptr) << modal->objectName().toStdString();
                form->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(form));
                QApplication::processEvents();
                keys(*form);
            });
    };

    // Escape: nothing changes.
    EXPECT_EQ(withWindow([](TableReadingForm& form) {
                  EXPECT_EQ(form.windowTitle(), QStringLiteral("Чтение таблицы"));
                  EXPECT_EQ(QApplication::focusWidget(), form.stopsList());
                  EXPECT_EQ(form.stopsList()->item(0)->text(),
                            QStringLiteral("Нет столбца «Учащихся на 4»: выберите его в списке над "
                                           "столбцом."));
                  press(Qt::Key_Escape);
              }),
              1);
    EXPECT_EQ(changes(before, screen()), QString());

    // Enter while something stops it: the window stays, on what stops it,
    // and on it already says it; then «Отмена» by Tab and Space.
    EXPECT_EQ(withWindow([](TableReadingForm& form) {
                  press(Qt::Key_Tab);
                  EXPECT_EQ(QApplication::focusWidget(), form.openButton());
                  press(Qt::Key_Return);
                  EXPECT_TRUE(form.isVisible());
                  EXPECT_EQ(QApplication::focusWidget(), form.stopsList());
                  ReaderEvents events;
                  press(Qt::Key_Return);
                  EXPECT_TRUE(form.isVisible());
                  EXPECT_EQ(
                      events.announced(),
                      QStringList {QStringLiteral("Открыть нельзя: Нет столбца «Учащихся на "
                                                  "4»: выберите его в списке над столбцом.")});
                  press(Qt::Key_Tab);
                  press(Qt::Key_Tab);
                  EXPECT_EQ(QApplication::focusWidget(),
                            form.findChild<QPushButton*>(QStringLiteral("CancelTable")));
                  press(Qt::Key_Space);
              }),
              1);
    EXPECT_EQ(changes(before, screen()), QString());

    // Placed by keys and opened.
    EXPECT_EQ(withWindow([](TableReadingForm& form) {
                  press(Qt::Key_Tab, Qt::ShiftModifier);
                  ASSERT_EQ(QApplication::focusWidget(), form.table());
                  for (int i = 0; i < 3; ++i)
                      press(Qt::Key_Right);
                  EXPECT_EQ(form.table()->currentIndex().column(), 3);
                  press(Qt::Key_Return);
                  ASSERT_EQ(QApplication::focusWidget(), form.columnChoice(3));
                  EXPECT_EQ(form.columnChoice(3)->currentText(), QStringLiteral("Не использовать"));
                  for (int i = 0; i < 5; ++i)
                      press(Qt::Key_Up);
                  EXPECT_EQ(form.columnChoice(3)->currentText(), QStringLiteral("Учащихся на 4"));
                  EXPECT_EQ(form.model().use(3), entries::useOf(report::Count::Graded4));
                  EXPECT_EQ(form.stopsList()->item(0)->text(),
                            QStringLiteral("Ничего не мешает (классов: 2): нажмите «Открыть "
                                           "таблицу»."));
                  press(Qt::Key_Return);
              }),
              1);
    EXPECT_EQ(trackBar()->value(), 2);
    EXPECT_EQ(field(1, Count::Graded4)->text(), QStringLiteral("10"));
    EXPECT_TRUE(Form2->isVisible());
}

// The window's controls in the order Tab visits them, each named for a
// screen reader; each cell says its row and column.
TEST_F(TableReadingTest, WhatAScreenReaderGetsOfTheWindow)
{
    auto read = entries::readForOpening(kUnsure);
    ASSERT_TRUE(std::holds_alternative<entries::TableReading>(read));
    TableReadingForm form(QStringLiteral("хорошисты.csv"), std::get<entries::TableReading>(read));
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(accessibilityProblems(&form), QStringList {});

    QStringList round;
    for (int step = 0; step < 20; ++step) {
        QWidget* focus = QApplication::focusWidget();
        round << accessibleName(focus);
        press(Qt::Key_Tab);
        if (QApplication::focusWidget() == form.stopsList())
            break;
    }
    EXPECT_EQ(
        round,
        (QStringList {"Что мешает открыть таблицу", "Открыть таблицу", "Отмена",
                      "Столбец A «Класс»: Класс", "Столбец B «Всего»: Количество человек в классе",
                      "Столбец C «5»: Учащихся на 5", "Столбец D «Хорошисты»: Не использовать",
                      "Столбец E «3»: Учащихся на 3", "Столбец F «2»: Неуспевающих",
                      "Таблица файла «хорошисты.csv»"}));

    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(form.table());
    ASSERT_NE(grid, nullptr);
    QAccessibleTableInterface* cells = grid->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 6);
    EXPECT_EQ(cells->columnCount(), 6);
    EXPECT_EQ(cells->cellAt(3, 2)->text(QAccessible::Name),
              QStringLiteral("Строка 4, класс; столбец C «5», учащихся на 5: 6"));
    EXPECT_EQ(cells->cellAt(5, 0)->text(QAccessible::Name),
              QStringLiteral("Строка 6, итоги; столбец A «Класс», класс: Итого"));
    EXPECT_EQ(cells->cellAt(3, 3)->text(QAccessible::Name),
              QStringLiteral("Строка 4, класс; столбец D «Хорошисты», не используется: 10"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.columnChoice(3))->text(QAccessible::Value),
              QStringLiteral("Не использовать"));

    // A choice changed is said, with what now stops the table or that
    // nothing does: Orca says neither a list's item nor its change.
    ReaderEvents events;
    form.columnChoice(3)->setCurrentIndex(int(entries::useOf(report::Count::Graded4)));
    EXPECT_EQ(events.announced(),
              QStringList {QStringLiteral("Учащихся на 4. Ничего не мешает открыть таблицу")});
    EXPECT_EQ(accessibleName(form.columnChoice(3)),
              QStringLiteral("Столбец D «Хорошисты»: Учащихся на 4"));
    form.columnChoice(0)->setCurrentIndex(int(ColumnUse::None));
    EXPECT_EQ(events.announced().value(1),
              QStringLiteral("Не использовать. Мешает открыть: Нет столбца «Класс»: выберите его в "
                             "списке над столбцом."));
}

// Of a book with several class tables, the sheet is chosen first; until it
// is, no table is shown and the choice is what stops it.
TEST_F(TableReadingTest, OfSeveralSheetsTheSheetIsChosenFirst)
{
    auto read = entries::readForOpening(fixture("book-two-tables.xlsx"));
    ASSERT_TRUE(std::holds_alternative<entries::TableReading>(read));
    TableReadingForm form(QStringLiteral("листы.xlsx"), std::get<entries::TableReading>(read));
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_NE(form.sheetChoice(), nullptr);
    EXPECT_EQ(form.sheetChoice()->currentIndex(), -1);
    EXPECT_EQ(form.model().rowCount(), 0);
    EXPECT_EQ(form.columnChoice(0), nullptr);
    EXPECT_TRUE(form.stopsList()->item(0)->text().startsWith(
        QStringLiteral("Таблица классов есть на нескольких листах: «1 четверть», «2 четверть».")));
    form.tryOpen();
    EXPECT_TRUE(form.isVisible());

    form.sheetChoice()->setFocus();
    press(Qt::Key_Down);
    EXPECT_EQ(form.sheetChoice()->currentIndex(), 0);
    EXPECT_EQ(form.model().rowCount(), 1);
    ASSERT_NE(form.columnChoice(5), nullptr);
    EXPECT_EQ(form.columnChoice(5)->currentText(), QStringLiteral("Неуспевающих"));
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.columnChoice(0));
    press(Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    ASSERT_TRUE(form.opened());
    EXPECT_EQ(form.opened()->entries.classes,
              QList<entries::ClassEntry>({{0, {"25", "6", "10", "7", "2"}}}));
}

}  // namespace

// The report on screen compared with earlier periods, as a teacher does it:
// the quarters' entries saved earlier, the latest opened and made into a
// report, then «Сравнить с прошлыми периодами…» (Ctrl+Shift+C) and the files
// picked. The comparison window's table, its messages for what cannot be
// compared, its copy, print and PDF, and what a screen reader gets. The
// dialogs are answered in the tests' place through the windows' seams.
#include "app/accessibility/announce.h"
#include "app/dialogs/entriesdialogs.h"
#include "app/shell/navigation.h"
#include "entries/file.h"
#include "report_fixture.h"
#include "support/accessibility.h"
#include "support/announcements.h"
#include "support/exportdialogs.h"
#include "support/poppler.h"
#include "support/printing.h"
#include "support/reader_events.h"
#include "support/screen.h"
#include "windows/Unit2.h"
#include "windows/comparisonwindow.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>

namespace {

using namespace testing_support;

// Opens the file it is given, as the teacher's choice in Open's dialog.
class OpenAnswer : public app::EntriesDialogs {
public:
    explicit OpenAnswer(QString path) : path_(std::move(path)) { }
    QString savePath(const QString&) override { return {}; }
    QString openPath(const QString&) override { return path_; }

private:
    QString path_;
};

// A class as the entries file keeps it: its place in the lists (5а 0, 6а 2,
// 7а 4, 8а 6) and pupils, graded 5, 4, 3, failing.
entries::ClassEntry kept(int k, const std::array<QString, report::kTypedCounts.size()>& typed)
{
    entries::ClassEntry entry {k, {}};
    for (std::size_t i = 0; i < typed.size(); ++i)
        entry.counts[report::kTypedCounts[i]] = typed[i];
    return entry;
}

// The quarters of the hand-worked table in tests/report/test_comparison.cpp:
// 7а gone this term, 8а new, 6а's counts one too many in the second.
const QList<entries::ClassEntry> kFirst = {kept(0, {"25", "5", "10", "7", "3"}),
                                           kept(2, {"20", "2", "8", "6", "4"}),
                                           kept(4, {"24", "6", "8", "8", "2"})};
const QList<entries::ClassEntry> kSecond = {kept(0, {"25", "6", "11", "6", "2"}),
                                            kept(2, {"20", "2", "8", "7", "4"}),
                                            kept(4, {"24", "6", "9", "7", "2"})};
const QList<entries::ClassEntry> kNow = {kept(0, {"26", "5", "11", "7", "3"}),
                                         kept(2, {"20", "3", "8", "7", "2"}),
                                         kept(6, {"22", "4", "9", "7", "2"})};

const QString kMinus = QStringLiteral("\u2212");
const QString kNone = QStringLiteral("нет в периоде");

// The rows as the window shows them: success, quality, average, СОУ, each
// in the first quarter, the second, its change, now and its change.
const std::vector<QStringList> kRows = {
    {"88",   "92",   "+4",    "88",   kMinus + "4",    "60", "68", "+8", "62", kMinus + "6",
     "3,68", "3,84", "+0,16", "3,69", kMinus + "0,15", "58", "62", "+4", "58", kMinus + "4"},
    {"80",   "80", "0", "90",   "+10", "50", "50", "0", "55", "+5",
     "3,40", "—",  "—", "3,60", "—",   "50", "—",  "—", "55", "—"},
    {"92",   "92",   "0",     kNone, "—", "58", "62", "+4", kNone, "—",
     "3,75", "3,79", "+0,04", kNone, "—", "60", "61", "+1", kNone, "—"},
    {kNone, kNone, "—", "91",   "—", kNone, kNone, "—", "59", "—",
     kNone, kNone, "—", "3,68", "—", kNone, kNone, "—", "57", "—"},
    {"87",   "88", "+1", "90",   "+2", "56", "60", "+4", "59", kMinus + "1",
     "3,62", "—",  "—",  "3,66", "—",  "56", "—",  "—",  "57", "—"},
};

class ComparisonWindowTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        answers = &answerDialogs(comparison());
    }

    static ComparisonForm& comparison() { return windows().comparison(); }

    QString path(const QString& name) const { return dir.filePath(name); }

    // A quarter's entries kept in a file of its own.
    QString save(const QString& name, const QList<entries::ClassEntry>& classes,
                 const QString& subject = QStringLiteral("Алгебра")) const
    {
        const QString file = path(name + QStringLiteral(".csv"));
        entries::saveEntries({subject, QStringLiteral("Иванова И. И."), classes}, file);
        return file;
    }

    // The latest entries opened, confirmed, and «Далее»: the results window
    // active.
    void reportOn(const QString& file, int classes)
    {
        auto* entry = static_cast<TForm2*>(Form2);
        entry->useDialogs(std::make_unique<OpenAnswer>(file));
        entry->openEntries();
        time.pass(app::kFloodBase + app::kSlotCount * app::kFloodPerSlot);
        Form2->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form2));
        ASSERT_TRUE(build(classes).isEmpty());
        activate(Form3);
    }

    // Keys pressed where the focus is; the error boxes they raise.
    static QStringList press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        return boxesAfter(key, modifiers);
    }

    // Ctrl+Shift+C; what could not be compared is told once the comparison
    // window is active, which the window system makes it a moment later.
    static QStringList compare()
    {
        QStringList texts;
        for (const SeenBox& box : collectBoxes([] {
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                                 Qt::ControlModifier | Qt::ShiftModifier);
                 QTest::qWait(200);
             }))
            texts << box.text;
        return texts;
    }

    static QTableView* table() { return comparison().table(); }
    static QStringList row(int r)
    {
        QStringList cells;
        for (int c = 0; c < table()->model()->columnCount(); ++c)
            cells << table()->model()->index(r, c).data().toString();
        return cells;
    }
    static QStringList rowNames()
    {
        QStringList names;
        for (int r = 0; r < table()->model()->rowCount(); ++r)
            names << table()->model()->headerData(r, Qt::Vertical).toString();
        return names;
    }

    QTemporaryDir dir;
    // Time for the announcements' waits, moved by the tests alone.
    AnnouncementTime time;
    ComparisonAnswers* answers = nullptr;
};

TEST_F(ComparisonWindowTest, TheQuartersSideBySideWithEveryChange)
{
    const QString first = save(QStringLiteral("1 четверть"), kFirst);
    const QString second = save(QStringLiteral("2 четверть"), kSecond);
    reportOn(save(QStringLiteral("3 четверть"), kNow), 3);
    const QStringList before = screen();
    answers->earlier = {first, second};
    ReaderEvents events;

    EXPECT_EQ(compare(), QStringList {});
    ASSERT_TRUE(comparison().isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &comparison());
    EXPECT_EQ(QApplication::focusWidget(), table());
    EXPECT_EQ(comparison().comparison().periods,
              (QStringList {"1 четверть", "2 четверть", "Сейчас"}));
    EXPECT_EQ(rowNames(), (QStringList {"5а класс", "6а класс", "7а класс", "8а класс", "Общее"}));
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(row(r), kRows[static_cast<std::size_t>(r)]) << r;
    EXPECT_EQ(table()->model()->headerData(3, Qt::Horizontal).toString(),
              QStringLiteral("Успеваемость (%)\nСейчас"));
    // Picked from the documents folder the first time.
    EXPECT_EQ(answers->asked.size(), 1);
    // Nothing the teacher has on the other windows changed.
    EXPECT_EQ(changes(before, screen()), QString());
    time.pass(app::kFloodBase);
    EXPECT_EQ(events.announced(),
              QStringList {QStringLiteral("Сравнение открыто, классов: 4, периодов: 3")});

    // Again, from the folder of the files picked.
    comparison().hide();
    activate(Form3);
    answers->earlier = {second};
    EXPECT_EQ(compare(), QStringList {});
    EXPECT_EQ(answers->asked.value(1), dir.path());
    EXPECT_EQ(comparison().comparison().periods, (QStringList {"2 четверть", "Сейчас"}));
}

// A period whose report stops on a field that is no number is not compared:
// the message names the file, the class and the field, and the window shows
// the periods that could be computed.
TEST_F(ComparisonWindowTest, APeriodWhoseReportStopsIsLeftOutSayingWhereAndWhy)
{
    QList<entries::ClassEntry> broken = kSecond;
    broken[1].counts[report::Count::Graded4] = QStringLiteral("abc");
    const QString first = save(QStringLiteral("1 четверть"), kFirst);
    const QString second = save(QStringLiteral("2 четверть"), broken);
    reportOn(save(QStringLiteral("3 четверть"), kNow), 3);
    const QStringList before = screen();
    answers->earlier = {first, second};

    EXPECT_EQ(compare(),
              QStringList {QStringLiteral("Файл «%1» не сравнивается. Отчет остановлен ошибкой в "
                                          "классе 2 («6а класс»), поле «учащихся на 4»: 'abc' is "
                                          "not a valid floating point value.")
                               .arg(QDir::toNativeSeparators(second))});
    ASSERT_TRUE(comparison().isVisible());
    // The box over the comparison, which has the focus back after it.
    EXPECT_EQ(QApplication::focusWidget(), table());
    EXPECT_EQ(comparison().comparison().periods, (QStringList {"1 четверть", "Сейчас"}));
    // 5а: 88 then 88, 60 then 62.
    EXPECT_EQ(row(0).mid(0, 6), (QStringList {"88", "88", "0", "60", "62", "+2"}));
    EXPECT_EQ(changes(before, screen()), QString());
}

// A choice that cannot be compared is refused with a message, and the
// comparison window does not come up; nothing else changes.
TEST_F(ComparisonWindowTest, WhatCannotBeComparedIsRefusedWithAMessageEach)
{
    const QString first = save(QStringLiteral("1 четверть"), kFirst);
    const QString pdf = path(QStringLiteral("отчет.pdf"));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n");
    file.close();
    const QString tail =
        QStringLiteral(".\nЭто документ PDF, а не таблица с данными: выберите файл данных (CSV), "
                       "сохраненный командой «Сохранить данные…», или таблицу классов.");
    reportOn(save(QStringLiteral("3 четверть"), kNow), 3);
    const QStringList before = screen();

    const struct {
        const char* what;
        QStringList chosen;
        QString message;
    } cases[] = {
        {"the same file twice",
         {first, path(QStringLiteral("./1 четверть.csv"))},
         QStringLiteral("Файл «%1» выбран дважды: каждый прошлый период сравнивается один раз. "
                        "Выберите разные файлы.")
             .arg(QDir::toNativeSeparators(path(QStringLiteral("./1 четверть.csv"))))},
        {"five files",
         {first, path("2.csv"), path("3.csv"), path("4.csv"), path("5.csv")},
         QStringLiteral("Выбрано файлов: 5, а сравнить отчет можно не больше чем с четырьмя "
                        "прошлыми периодами. Выберите от одного до четырех файлов.")},
        {"a file of another kind",
         {pdf},
         QStringLiteral("Сравнивать не с чем: ни один выбранный файл не удалось рассчитать.\n\n"
                        "Не удалось открыть файл «%1»")
                 .arg(QDir::toNativeSeparators(pdf)) +
             tail},
        {"a file that is gone",
         {path(QStringLiteral("нет.csv"))},
         QStringLiteral("Сравнивать не с чем: ни один выбранный файл не удалось рассчитать.\n\n"
                        "Не удалось открыть файл «%1»: файла нет: его переместили, "
                        "переименовали или удалили.")
             .arg(QDir::toNativeSeparators(path(QStringLiteral("нет.csv"))))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answers->earlier = c.chosen;
        EXPECT_EQ(compare(), QStringList {c.message});
        EXPECT_FALSE(comparison().isVisible());
        EXPECT_EQ(changes(before, screen()), QString());
        activate(Form3);
    }

    // With one that can be computed, it is compared and the other named.
    answers->earlier = {pdf, first};
    EXPECT_EQ(
        compare(),
        QStringList {
            QStringLiteral("Не удалось открыть файл «%1»").arg(QDir::toNativeSeparators(pdf)) +
            tail});
    EXPECT_TRUE(comparison().isVisible());
    EXPECT_EQ(comparison().comparison().periods, (QStringList {"1 четверть", "Сейчас"}));
}

TEST_F(ComparisonWindowTest, AStoppedReportOnScreenIsNotCompared)
{
    reportOn(save(QStringLiteral("3 четверть"), kNow), 3);
    backToEntry();
    retype(field(3, report::Count::Pupils), QStringLiteral("abc"));
    EXPECT_EQ(build(3).size(), 1);
    activate(Form3);
    answers->earlier = {save(QStringLiteral("1 четверть"), kFirst)};

    EXPECT_EQ(compare(),
              QStringList {QStringLiteral(
                  "Сравнить нельзя: отчет на экране остановлен ошибкой. Исправьте "
                  "данные, составьте отчет снова кнопкой «Далее» и тогда сравните.")});
    EXPECT_TRUE(answers->asked.isEmpty());
    EXPECT_FALSE(comparison().isVisible());
}

TEST_F(ComparisonWindowTest, NothingToCompareBeforeAnyReport)
{
    app::showWindow(Form3);
    app::hideWindow(Form2);
    activate(Form3);
    EXPECT_FALSE(find<QAction>(Form3, "CompareReport")->isEnabled());
    EXPECT_EQ(compare(), QStringList {});
    EXPECT_TRUE(answers->asked.isEmpty());
}

// The comparison leaves its window as the report leaves the results window:
// copied in both forms, printed, saved as a PDF, from its context menu or
// its keys.
TEST_F(ComparisonWindowTest, CopyPrintAndSaveTheComparison)
{
    answers->earlier = {save(QStringLiteral("1 четверть"), kFirst),
                        save(QStringLiteral("2 четверть"), kSecond)};
    reportOn(save(QStringLiteral("3 четверть"), kNow), 3);
    ASSERT_EQ(compare(), QStringList {});
    activate(&comparison());

    QMenu* menu = contextMenu(table(), QContextMenuEvent::Keyboard);
    ASSERT_TRUE(menu);
    QStringList texts, keys;
    for (QAction* action : menu->actions()) {
        texts << action->text();
        keys << action->shortcut().toString();
    }
    EXPECT_EQ(texts, (QStringList {"Копировать сравнение", "Печать…", "Сохранить в PDF…"}));
    EXPECT_EQ(keys, (QStringList {"Ctrl+C", "Ctrl+P", "Ctrl+S"}));
    EXPECT_EQ(menu->activeAction(), menu->actions().value(0));
    menu->close();
    settle();

    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(press(Qt::Key_C), QStringList {});
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Сравнение периодов по предмету:\tАлгебра\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(
        QStringLiteral("Успеваемость (%)\nКласс\t1 четверть\t2 четверть\tизменение\tСейчас\t"
                       "изменение\n5а класс\t88\t92\t+4\t88\t") +
        kMinus + QStringLiteral("4\n")));
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->html().contains(
        QStringLiteral("<td align=\"right\">+0,16</td>")));

    QStringList proposed;
    const QString saved = path(QStringLiteral("сравнение.pdf"));
    answers->path = [&](const QString& offered) {
        proposed << offered;
        return saved;
    };
    const QString printed = path(QStringLiteral("printed.pdf"));
    answers->printer = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    };
    EXPECT_EQ(press(Qt::Key_S), QStringList {});
    EXPECT_EQ(press(Qt::Key_P), QStringList {});
    EXPECT_EQ(
        QFileInfo(proposed.value(0)).fileName(),
        QStringLiteral("Сравнение Алгебра %1.pdf").arg(QDate::currentDate().toString(Qt::ISODate)));
    for (const QString& pdf : {saved, printed}) {
        const QString raw = pdfText(pdf, QStringLiteral("-raw")).simplified();
        EXPECT_TRUE(raw.contains(QStringLiteral("Сравнение периодов по предмету: Алгебра")));
        EXPECT_TRUE(raw.contains(QStringLiteral("5а класс 88 92 +4 88 ") + kMinus + u'4'))
            << raw.toStdString();
        EXPECT_TRUE(raw.contains(QStringLiteral("Качество (%) по периодам")));
    }
}

// A screen reader gets a table whose cells say their class and column, the
// headers those of a QTableView.
// A table cell's header cells as Qt 6.4's item views give them: made anew
// on every call and registered nowhere. Registered here, Qt's cache owns
// them and deletes them with the view, as it does any cell's.
struct HeaderCells {
    explicit HeaderCells(QList<QAccessibleInterface*> made) : cells(std::move(made))
    {
        for (QAccessibleInterface* cell : cells)
            QAccessible::uniqueId(cell);
    }

    QList<QAccessibleInterface*> cells;
};

TEST_F(ComparisonWindowTest, EachCellSaysItsClassAndColumn)
{
    answers->earlier = {save(QStringLiteral("1 четверть"), kFirst),
                        save(QStringLiteral("2 четверть"), kSecond)};
    reportOn(save(QStringLiteral("3 четверть"), kNow), 3);
    ReaderEvents events;
    ASSERT_EQ(compare(), QStringList {});

    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(table());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::Table);
    EXPECT_EQ(grid->text(QAccessible::Name), QStringLiteral("Сравнение с прошлыми периодами"));
    QAccessibleTableInterface* cells = grid->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 5);
    EXPECT_EQ(cells->columnCount(), 20);
    const struct {
        int row, column;
        QString name, header;
    } expected[] = {
        {0, 3, "5а класс, Успеваемость (%), Сейчас: 88", "Успеваемость (%), Сейчас"},
        {0, 14, "5а класс, Средний балл, изменение с «2 четверть» по «Сейчас»: минус 0,15",
         "Средний балл, изменение с «2 четверть» по «Сейчас»"},
        {2, 8, "7а класс, Качество (%), Сейчас: нет в периоде", "Качество (%), Сейчас"},
        {1, 11,
         "6а класс, Средний балл, 2 четверть: не рассчитано: Сумма оценок и неуспевающих "
         "(21) больше числа учащихся (20)",
         "Средний балл, 2 четверть"},
        {4, 19,
         "Общее, СОУ (%), изменение с «2 четверть» по «Сейчас»: не рассчитано: нет показателя в "
         "одном из периодов",
         "СОУ (%), изменение с «2 четверть» по «Сейчас»"},
    };
    for (const auto& e : expected) {
        QAccessibleInterface* cell = cells->cellAt(e.row, e.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), e.name);
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        ASSERT_NE(place, nullptr);
        const HeaderCells columns(place->columnHeaderCells());
        ASSERT_EQ(columns.cells.size(), 1);
        EXPECT_EQ(columns.cells[0]->text(QAccessible::Name), e.header);
        const HeaderCells rows(place->rowHeaderCells());
        ASSERT_EQ(rows.cells.size(), 1);
        EXPECT_EQ(rows.cells[0]->text(QAccessible::Name), rowNames()[e.row]);
    }
    // The current cell has the reader's focus as the window comes up, and
    // again whenever the window comes back: Orca hears the table's own focus
    // after the cell's and would say "таблица" alone.
    const QString first = QStringLiteral("5а класс, Успеваемость (%), 1 четверть: 88");
    EXPECT_EQ(events.focusedCells().value(events.focusedCells().size() - 1), first)
        << events.focusedCells().join(u'|').toStdString();
    table()->setCurrentIndex(table()->model()->index(1, 1));
    activate(Form3);
    ReaderEvents back;
    activate(&comparison());
    settle();
    EXPECT_EQ(back.focusedCells(),
              QStringList {QStringLiteral("6а класс, Успеваемость (%), 2 четверть: 80")});
}

// Every sign a screen reader gets comes with its words: RHVoice, the Russian
// voice, says nothing for "—" and "−", so a change that cannot be worked out
// would end in silence. The screen, the copy and the print keep their signs.
TEST_F(ComparisonWindowTest, NoSignReachesAScreenReaderWithoutItsWords)
{
    // 5а: 12 failing of 10 pupils, a rate of (10 − 12) / 10 = −20 % and no
    // measures; 7а in the first quarter alone, 8а new; a third file stops and
    // is left out.
    const QList<entries::ClassEntry> first = {kept(0, {"10", "0", "0", "0", "12"}),
                                              kept(2, {"20", "2", "8", "6", "4"}),
                                              kept(4, {"24", "6", "8", "8", "2"})};
    const QList<entries::ClassEntry> second = {kept(0, {"10", "1", "0", "0", "9"}),
                                               kept(2, {"20", "3", "8", "7", "2"})};
    QList<entries::ClassEntry> broken = second;
    broken[1].counts[report::Count::Graded4] = QStringLiteral("abc");
    answers->earlier = {save(QStringLiteral("1 четверть"), first),
                        save(QStringLiteral("2 четверть"), second),
                        save(QStringLiteral("сломан"), broken)};
    reportOn(save(QStringLiteral("3 четверть"),
                  {kept(0, {"10", "0", "0", "0", "12"}), kept(2, {"20", "2", "8", "6", "4"}),
                   kept(6, {"22", "4", "9", "7", "2"})}),
             3);
    ReaderEvents events;

    // On screen the rate is as the report writes it; a reader hears it in words.
    EXPECT_EQ(block(1).success, QStringLiteral("-20"));
    EXPECT_EQ(signsWithoutWords(readerTexts(Form3)), QStringList {});
    EXPECT_TRUE(
        readerTexts(Form3).contains(QStringLiteral("5а класс, Успеваемость (%): минус 20")));
    // The data-entry window, its mark on the counts that do not add up too.
    EXPECT_TRUE(readerTexts(Form2).contains(
        QStringLiteral("Сумма оценок и неуспевающих (12) больше числа учащихся (10)")));
    EXPECT_EQ(signsWithoutWords(readerTexts(Form2)), QStringList {});

    QStringList boxes = compare();
    EXPECT_EQ(boxes.size(), 1);  // the file that stops
    ASSERT_TRUE(comparison().isVisible());
    QStringList shown;
    for (int r = 0; r < table()->model()->rowCount(); ++r)
        shown << row(r);
    // The table shows every kind of sign: a checker that found none there
    // would find none anywhere.
    for (const QString& sign : {QStringLiteral("—"), kMinus + QStringLiteral("30"),
                                QStringLiteral("+30"), QStringLiteral("-20")})
        EXPECT_TRUE(shown.contains(sign)) << sign.toStdString();
    EXPECT_EQ(signsWithoutWords(shown).size(), shown.filter(QRegularExpression("[—−+-]")).size());
    const QStringList heard = readerTexts(&comparison());
    EXPECT_EQ(signsWithoutWords(heard), QStringList {});
    for (const QString& words :
         {QStringLiteral("5а класс, Успеваемость (%), 1 четверть: минус 20"),
          QStringLiteral("5а класс, Успеваемость (%), изменение с «1 четверть» по «2 четверть»: "
                         "плюс 30"),
          QStringLiteral("5а класс, Средний балл, 1 четверть: не рассчитано: Сумма оценок и "
                         "неуспевающих (12) больше числа учащихся (10)"),
          QStringLiteral("5а класс, СОУ (%), изменение с «1 четверть» по «2 четверть»: не "
                         "рассчитано: нет показателя в одном из периодов"),
          QStringLiteral("7а класс, Качество (%), изменение с «1 четверть» по «2 четверть»: "
                         "класса нет в одном из периодов"),
          QStringLiteral("8а класс, Качество (%), изменение с «1 четверть» по «2 четверть»: "
                         "класса нет в обоих периодах"),
          QStringLiteral("6а класс, Качество (%), изменение с «2 четверть» по «Сейчас»: "
                         "минус 5")})
        EXPECT_TRUE(heard.contains(words)) << words.toStdString();

    // A report that stops: its table says where and why, its cells what they hold.
    comparison().hide();
    backToEntry();
    retype(field(2, report::Count::Pupils), QStringLiteral("abc"));
    boxes += build(3);
    EXPECT_EQ(boxes.size(), 2);
    activate(Form3);
    ASSERT_TRUE(QAccessible::queryAccessibleInterface(Form3->scrollArea())
                    ->text(QAccessible::Name)
                    .contains(QStringLiteral("Отчет остановлен ошибкой в классе 2")));
    EXPECT_EQ(signsWithoutWords(readerTexts(Form3)), QStringList {});
    EXPECT_EQ(signsWithoutWords(readerTexts(Form2)), QStringList {});

    // Nor what a reader speaks as it comes: the announcements, the cells that
    // took its focus, the error boxes.
    time.pass(app::kFloodBase);
    EXPECT_EQ(events.announced(),
              QStringList {QStringLiteral("Сравнение открыто, классов: 4, периодов: 3")});
    EXPECT_FALSE(events.focusedCells().isEmpty());
    EXPECT_EQ(signsWithoutWords(events.focusedCells() + boxes), QStringList {});
}

}  // namespace

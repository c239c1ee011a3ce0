// The windows over the entries as one value: the welcome window's fields and
// the class slots show and edit the session's model, each key going in and
// each change from elsewhere coming back without a loop; nothing the window
// does reads its state back from a widget; and the pupils not graded and
// exempt, which no field shows, entered by keyboard from a slot's context
// menu, shown by a quiet sign, kept through Save, Open and a pasted table,
// and reaching the report's measures.
#include "app/session/entriesmodel.h"
#include "app/session/session.h"
#include "entries/file.h"
#include "report_fixture.h"
#include "support/accessibility.h"
#include "support/entryrows.h"
#include "windows/Unit2.h"
#include "windows/notgradeddialog.h"

#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

using namespace testing_support;
using report::Count;

const QString kAsk = QStringLiteral("Не аттестованы и освобождены…");
const QString kTwoAndOne = QStringLiteral("из них не аттестовано: 2; освобождено: 1");

// Answers saving and opening with the paths set; nothing else is asked.
class Paths : public app::EntriesDialogs {
public:
    QString save, open;
    QString savePath(const QString&) override { return save; }
    QString openPath(const QString&) override { return open; }
};

class EntriesValueTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        auto made = std::make_unique<Paths>();
        paths = made.get();
        entry()->useDialogs(std::move(made));
    }

    static TForm2* entry() { return static_cast<TForm2*>(Form2); }
    static app::EntriesModel& model() { return windows().session().entries(); }

    static QLabel* sign(const QString& mark, int slot)
    {
        return Form2->findChild<QLabel*>(mark + QString::number(slot));
    }
    // What the slot's information sign says, empty while it shows nothing.
    static QString notGradedSign(int slot)
    {
        const QLabel* shown = sign(QStringLiteral("NotGradedMark"), slot);
        return shown && shown->isVisible() ? shown->toolTip() : QString();
    }

    // The dialog that `open` brings up, answered by the keys `answer` types
    // into it; returns its title, empty when none came up.
    static QString answerDialog(const std::function<void()>& open,
                                const std::function<void(QDialog*)>& answer)
    {
        QString title;
        bool answered = false;
        answerModals(
            [&] {
                open();
                for (int i = 0; i < 300 && !answered; ++i)
                    QTest::qWait(10);
            },
            [&](QWidget* modal) {
                auto* dialog = qobject_cast<QDialog*>(modal);
                ASSERT_TRUE(dialog);
                dialog->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
                title = dialog->windowTitle();
                answer(dialog);
                answered = true;
            });
        // The window system hands the window the focus back, as a desktop's
        // does once a dialog over it closes.
        if (answered) {
            Form2->activateWindow();
            for (int i = 0; i < 400 && QGuiApplication::focusWindow() != Form2->windowHandle(); ++i)
                QTest::qWait(5);
            EXPECT_EQ(QGuiApplication::focusWindow(), Form2->windowHandle());
        }
        settle();
        return title;
    }

    // The Menu key on `widget`, then Down until the item, then Enter: the
    // way to the dialog by keyboard alone.
    static void chooseFromMenu(QWidget* widget)
    {
        widget->setFocus();
        settle();
        QMenu* menu = contextMenu(widget, QContextMenuEvent::Keyboard);
        ASSERT_TRUE(menu);
        for (int i = 0; i < menu->actions().size() &&
             !(menu->activeAction() && menu->activeAction()->text() == kAsk);
             ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        ASSERT_TRUE(menu->activeAction());
        ASSERT_EQ(menu->activeAction()->text(), kAsk);
        QTest::keyClick(menu, Qt::Key_Return);
    }

    // Keys typed into the dialog's fields in turn, Tab between, then `last`.
    static std::function<void(QDialog*)> keys(const QStringList& texts, Qt::Key last)
    {
        return [texts, last](QDialog* dialog) {
            // The window system activates the dialog after it is shown; a slow
            // machine (a sanitized build) answers it before that.
            const auto focusIn = [dialog] {
                QWidget* focus = QApplication::focusWidget();
                return focus && dialog->isAncestorOf(focus);
            };
            ASSERT_TRUE(QTest::qWaitFor(focusIn, 2000));
            for (qsizetype i = 0; i < texts.size(); ++i) {
                QWidget* focus = QApplication::focusWidget();
                if (i > 0) {
                    QTest::keyClick(focus, Qt::Key_Tab);
                    focus = QApplication::focusWidget();
                }
                // Each field holds the count as it was, selected to be typed over.
                QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(focus, Qt::Key_Delete);
                type(focus, texts[i]);
            }
            QTest::keyClick(QApplication::focusWidget(), last);
        };
    }

    // Pupils not graded and exempt entered in slot `slot` from the context
    // menu of its failing count's field.
    static void enterNotGraded(int slot, const QString& notGraded, const QString& exempt)
    {
        answerDialog([slot] { chooseFromMenu(field(slot, Count::Failing)); },
                     keys({notGraded, exempt}, Qt::Key_Return));
    }

    Paths* paths = nullptr;
    QTemporaryDir dir;
};

// The hand-worked class and one more, as a teacher types them.
const std::vector<ClassRow> kTwoClasses = {{4, {"25", "5", "10", "6", "4"}},
                                           {5, {"20", "2", "8", "6", "4"}}};

TEST_F(EntriesValueTest, ControlsAndTheValueReachEachOtherWithoutLoops)
{
    applyClassCount(2);
    reveal(1, 0);
    QLineEdit* pupils = field(1, Count::Pupils);
    pupils->setFocus();
    settle();
    QSignalSpy told(&model(), &QAbstractItemModel::dataChanged);
    QSignalSpy written(pupils, &QLineEdit::textChanged);

    // Every key goes in once, and nothing comes back to the field.
    type(pupils, QStringLiteral("2"));
    EXPECT_EQ(model().slot(1).counts[Count::Pupils], "2");
    type(pupils, QStringLiteral("5"));
    EXPECT_EQ(model().slot(1).counts[Count::Pupils], "25");
    EXPECT_EQ(told.count(), 2);
    EXPECT_EQ(written.count(), 2);
    EXPECT_EQ(pupils->cursorPosition(), 2);
    EXPECT_TRUE(pupils->isUndoAvailable());

    // A change from elsewhere sets the field once, and is not told back.
    told.clear();
    written.clear();
    model().setText(1, Count::Graded5, QStringLiteral("7"));
    model().setText(2, Count::Failing, QStringLiteral("3"));
    EXPECT_EQ(field(1, Count::Graded5)->text(), "7");
    EXPECT_EQ(field(2, Count::Failing)->text(), "3");
    EXPECT_EQ(told.count(), 2);
    EXPECT_EQ(written.count(), 0);
    // The field typed in keeps its cursor and its undo history.
    EXPECT_EQ(pupils->cursorPosition(), 2);
    EXPECT_TRUE(pupils->isUndoAvailable());

    // The list: the text shown decides the class, a half-typed one stays.
    QComboBox* classes = list(1);
    classes->setFocus();
    settle();
    classes->lineEdit()->clear();
    type(classes, QStringLiteral("6"));
    EXPECT_EQ(classes->currentText(), "6а класс");
    EXPECT_EQ(model().slot(1).classIndex, 2);
    QTest::keyClick(classes, Qt::Key_Delete);
    type(classes, QStringLiteral(" "));
    EXPECT_EQ(classes->currentText(), "6 ");
    EXPECT_EQ(model().slot(1).classIndex, -1);
    model().setClass(1, 13);
    EXPECT_EQ(classes->currentText(), "11б класс");

    // The welcome window's fields likewise.
    chooseMenu(Form2, QStringLiteral("N3"));
    activate(Form1);
    QLineEdit* subject = edit(Form1, 1);
    subject->setFocus();
    type(subject, QStringLiteral("Физика"));
    EXPECT_EQ(model().subject(), "Физика");
    model().setTeacher(QStringLiteral("Петров П. П."));
    EXPECT_EQ(edit(Form1, 2)->text(), "Петров П. П.");
    EXPECT_EQ(subject->cursorPosition(), 6);
    EXPECT_TRUE(subject->isUndoAvailable());
}

// The class count applied, a class's name and a slot's fields shown are
// kept as such: a control hidden, or a hidden label rewritten, behind the
// window's back changes nothing the window does.
TEST_F(EntriesValueTest, NoWindowStateIsReadBackFromAWidget)
{
    enter({{0, {"25", "5", "10", "7", "3"}},
           {2, {"20", "2", "8", "6", "4"}},
           {13, {"30", "10", "12", "6", "2"}}});
    for (QPushButton* pair : {next(3), button(Form2, design::backButton(3))})
        pair->hide();
    label(Form2, design::classNameLabel(2))->setCaption(QStringLiteral("чужой класс"));

    paths->save = dir.filePath(QStringLiteral("три.csv"));
    entry()->saveEntries();
    EXPECT_EQ(entries::openEntries(paths->save).classes.size(), 3);

    // A block pasted from slot 1 reaches down the three slots.
    QGuiApplication::clipboard()->setText(QStringLiteral("1\n2\n3\n"));
    QLineEdit* failing = field(1, Count::Failing);
    failing->setFocus();
    settle();
    QTest::keyClick(failing, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field(3, Count::Failing)->text(), "3");

    next(3)->show();
    ASSERT_TRUE(build(3).isEmpty());
    EXPECT_EQ(block(2).name, "6а класс");
}

TEST_F(EntriesValueTest, NotGradedAndExemptAreEnteredFromTheSlotsMenuByKeyboard)
{
    enter(kTwoClasses);
    const std::vector<QWidget*> round = tabRound(list(1));
    ASSERT_EQ(notGradedSign(1), QString());

    // From the menu of a field, by the Menu key and Enter.
    const QString title = answerDialog([] { chooseFromMenu(field(1, Count::Graded4)); },
                                       [](QDialog* dialog) {
                                           // Each field named for a screen reader, the first with
                                           // the focus.
                                           const auto fields = dialog->findChildren<QLineEdit*>();
                                           ASSERT_EQ(fields.size(), 2);
                                           EXPECT_EQ(accessibleName(fields[0]), "Не аттестовано");
                                           EXPECT_EQ(accessibleName(fields[1]), "Освобождено");
                                           EXPECT_EQ(QApplication::focusWidget(), fields[0]);
                                           keys({"2", "1"}, Qt::Key_Return)(dialog);
                                       });
    EXPECT_EQ(title, "Класс 1 (7а класс): не аттестованы и освобождены");
    EXPECT_EQ(model().slot(1), notGradedClass(4));
    EXPECT_EQ(QApplication::focusWidget(), field(1, Count::Graded4));

    // A quiet sign by the slot, its words for the mouse and for the reader;
    // the fields keep their names and the counts mark has nothing to say.
    EXPECT_EQ(notGradedSign(1), kTwoAndOne);
    ASSERT_TRUE(sign(QStringLiteral("NotGradedMark"), 1));
    EXPECT_EQ(accessibleName(sign(QStringLiteral("NotGradedMark"), 1)),
              QStringLiteral("Класс 1: ") + kTwoAndOne);
    EXPECT_EQ(sign(QStringLiteral("NotGradedMark"), 1)->focusPolicy(), Qt::NoFocus);
    for (const Count f : report::kTypedCounts) {
        EXPECT_EQ(accessibleDescription(field(1, f)), kTwoAndOne);
        EXPECT_EQ(field(1, f)->toolTip(), QString());
    }
    EXPECT_EQ(notGradedSign(2), QString());
    EXPECT_EQ(tabRound(list(1)), round);

    // By the key on the list; Escape leaves the counts as they were.
    const auto onList = [] {
        list(1)->setFocus();
        settle();
        QTest::keyClick(list(1), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    };
    EXPECT_FALSE(answerDialog(onList, keys({"7", "7"}, Qt::Key_Escape)).isEmpty());
    EXPECT_EQ(model().slot(1), notGradedClass(4));

    // Only what is not 0 is said; more not graded than failing is marked.
    const struct {
        QStringList typed;
        QString sign;
        QString counts;  // the counts mark's words
    } cases[] = {
        {{"0", "1"}, "из них освобождено: 1", {}},
        {{"", "0"}, {}, {}},
        {{"5", ""},
         "из них не аттестовано: 5",
         QStringLiteral("Не аттестовано (5) больше, чем неуспевающих (4)")},
        {{"3", "00"}, "из них не аттестовано: 3", {}},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(answerDialog(onList, keys(c.typed, Qt::Key_Return)).isEmpty());
        EXPECT_EQ(model().slot(1).counts[Count::NotGraded], c.typed[0]);
        EXPECT_EQ(model().slot(1).counts[Count::Exempt], c.typed[1]);
        EXPECT_EQ(notGradedSign(1), c.sign) << c.typed.join(u'|').toStdString();
        EXPECT_EQ(field(1, Count::Failing)->toolTip(), c.counts);
        QStringList both {c.counts, c.sign};
        both.removeAll(QString());
        EXPECT_EQ(accessibleDescription(field(1, Count::Pupils)), both.join(QStringLiteral("; ")));
    }
}

TEST_F(EntriesValueTest, NotGradedAndExemptAreKeptThroughSaveOpenAndAPastedTable)
{
    enter(kTwoClasses);
    enterNotGraded(1, QStringLiteral("2"), QStringLiteral("1"));
    const QString file = dir.filePath(QStringLiteral("с н_а.csv"));
    paths->save = file;
    entry()->saveEntries();
    const entries::Entries saved = entries::openEntries(file);
    ASSERT_EQ(saved.classes.size(), 2);
    EXPECT_EQ(saved.classes[0], notGradedClass(4));

    // A new run: opened, the sign is back and the report measures them.
    recreateWindows();
    useNumberFormat(report::NumberFormat(","));
    auto made = std::make_unique<Paths>();
    made->open = file;
    paths = made.get();
    entry()->useDialogs(std::move(made));
    entry()->openEntries();
    activate(Form2);
    EXPECT_EQ(model().slot(1), notGradedClass(4));
    EXPECT_EQ(notGradedSign(1), kTwoAndOne);
    ASSERT_TRUE(build(2).isEmpty());
    const report::ShownReport& shown = windows().session().shown();
    ASSERT_TRUE(shown.report());
    EXPECT_EQ(shown.report()->classes.at(0).measures.degree, "56");
    EXPECT_EQ(shown.report()->classes.at(0).measures.average, "3,78");
    const document::Report page = windows().session().reportDocument(QDate(2025, 3, 5));
    EXPECT_EQ(page.countColumns, (std::vector<Count> {Count::NotGraded, Count::Exempt}));
    // The designed figures count the pupils not graded among the failing.
    EXPECT_EQ(block(1).failing, "4");
    EXPECT_EQ(block(1).success, "84");

    // A pasted table with the counts brings them in, and Save keeps them.
    backToEntry();
    QGuiApplication::clipboard()->setText(
        QStringLiteral("Класс\tВсего\t5\t4\t3\tНеуспевающие\tН/а\tОсв.\n"
                       "8а\t25\t5\t10\t6\t4\t2\t1\n9а\t20\t2\t8\t6\t4\t\t\n"));
    field(2, Count::Pupils)->setFocus();
    settle();
    QTest::keyClick(field(2, Count::Pupils), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    EXPECT_EQ(model().slot(1), notGradedClass(6));
    EXPECT_EQ(notGradedSign(1), kTwoAndOne);
    EXPECT_EQ(notGradedSign(2), QString());
    paths->save = dir.filePath(QStringLiteral("вставлено.csv"));
    entry()->saveEntries();
    EXPECT_EQ(entries::openEntries(paths->save).classes.value(0), notGradedClass(6));
}

// The counts mark's sign and the information sign stand side by side in
// the free space right of the failing count, never over each other or the
// navigation buttons, in every slot, slot 13's further right too.
TEST_F(EntriesValueTest, TwoSignsBySlotStandApart)
{
    applyClassCount(14);
    for (int slot = 1; slot <= 14; ++slot) {
        reveal(slot, 0);
        const QStringList counts {"25", "5", "10", "6", "3"};
        for (const Count f : report::kTypedCounts)
            model().setText(slot, f, counts[static_cast<int>(f)]);
        model().setText(slot, Count::NotGraded, QStringLiteral("2"));
        model().setText(slot, Count::Exempt, QStringLiteral("1"));
        const QLabel* warning = sign(QStringLiteral("CountsMark"), slot);
        const QLabel* notGraded = sign(QStringLiteral("NotGradedMark"), slot);
        ASSERT_TRUE(warning && notGraded);
        EXPECT_TRUE(warning->isVisibleTo(Form2) && notGraded->isVisibleTo(Form2)) << slot;
        const QRect failing = field(slot, Count::Failing)->geometry();
        EXPECT_FALSE(warning->geometry().intersects(notGraded->geometry())) << slot;
        EXPECT_LT(failing.right(), warning->geometry().left()) << slot;
        EXPECT_LT(warning->geometry().right(), notGraded->geometry().left()) << slot;
        EXPECT_LT(notGraded->geometry().right(), 744) << slot;
        EXPECT_EQ(notGraded->geometry().center().y(), failing.center().y()) << slot;
    }
}

}  // namespace

#include "entry_fixture.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

#include <map>
#include <set>

namespace {

using HandlersTest = EntryTest;
using report::Count;

QString count() { return testing_support::label(Form2, design::kCountDisplay)->text(); }

std::map<QString, bool> visibility()
{
    std::map<QString, bool> shown;
    for (QObject* child : Form2->client()->children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            shown[widget->objectName()] = !widget->isHidden();
    return shown;
}

// The ten captions and fields of slot i, all shown or all hidden.
std::optional<bool> slotFields(int i)
{
    int shown = 0;
    for (const Count f : report::kTypedCounts)
        shown += !EntryTest::caption(i, f)->isHidden() + !EntryTest::field(i, f)->isHidden();
    if (shown == 0 || shown == 10)
        return shown == 10;
    return std::nullopt;
}

TEST_F(HandlersTest, CountShowsAfterEveryKeyOnTheTrackBarAndNotBefore)
{
    const auto before = visibility();
    trackBar()->setValue(5);  // the program's own setting reports nothing
    trackBar()->setValue(1);
    EXPECT_TRUE(count().isEmpty());

    struct Step {
        Qt::Key key;
        int position;
    };
    // Left at 1 leaves the position where it was and still reports.
    // clang-format off
    const Step steps[] = {
        {Qt::Key_Left,     1},
        {Qt::Key_Right,    2},
        {Qt::Key_PageUp,   4},
        {Qt::Key_PageDown, 2},
        {Qt::Key_End,      14},
        {Qt::Key_Right,    14},
        {Qt::Key_Home,     1},
    };
    // clang-format on
    trackBar()->setFocus();
    for (const Step& step : steps) {
        QTest::keyClick(trackBar(), step.key);
        EXPECT_EQ(trackBar()->value(), step.position) << step.key;
        EXPECT_EQ(count(), QString::number(step.position)) << step.key;
    }
    EXPECT_EQ(visibility(), before);  // the slots wait for the count "Добавить"
}

TEST_F(HandlersTest, CountFollowsTheMouseOnTheTrackBar)
{
    QSlider* bar = trackBar();
    settle();

    // Pressing the thumb and letting go without moving it reports position 1.
    const QPoint thumb = thumbRect(bar).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb);
    EXPECT_EQ(count(), "1");

    // A click in the channel beyond the thumb moves it by two.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, thumb.y()));
    EXPECT_EQ(bar->value(), 3);
    EXPECT_EQ(count(), "3");
}

// The 58 controls whose visibility the count "Добавить" sets, each with
// whether it shows for class count n: the slots' lists and "Добавить" up to
// n, the pair of n, and the second prompt in place of the first.
std::map<QString, bool> setByCountAdd(int n)
{
    std::map<QString, bool> shown {{design::labelName(design::kSecondPrompt), true},
                                   {design::labelName(design::kFirstPrompt), false}};
    for (int i = 1; i <= app::kSlotCount; ++i) {
        shown[design::comboBoxName(design::slotList(i))] = i <= n;
        shown[design::buttonName(design::slotAdd(i))] = i <= n;
        shown[design::buttonName(design::backButton(i))] = i == n;
        shown[design::buttonName(design::nextButton(i))] = i == n;
    }
    return shown;
}

TEST_F(HandlersTest, CountAddOnAFreshWindowAppliesOneClass)
{
    click(button(Form2, design::kCountAdd));
    const auto expected = setByCountAdd(1);
    ASSERT_EQ(expected.size(), 58u);
    for (const auto& [name, isShown] : visibility())
        if (expected.count(name)) {
            EXPECT_EQ(isShown, expected.at(name)) << name.toStdString();
        }
    EXPECT_TRUE(shown(button(Form2, 1)) && shown(button(Form2, 16)));
    EXPECT_TRUE(count().isEmpty());
}

TEST_F(HandlersTest, CountAddSetsItsFiftyEightControlsAndLeavesTheRest)
{
    applyClassCount(14);
    reveal(9, 4);
    field(9, Count::Pupils)->setText("27");
    reveal(14, 13);
    list(12)->setCurrentIndex(7);
    trackBar()->setFocus();
    QTest::keyClick(trackBar(), Qt::Key_End);

    for (int n : {3, 14, 1, 8, 2, 13, 4, 12, 5, 11, 6, 10, 7, 9}) {
        SCOPED_TRACE("class count " + std::to_string(n));
        const auto before = visibility();
        const auto expected = setByCountAdd(n);
        applyClassCount(n);
        for (const auto& [name, isShown] : visibility()) {
            if (expected.count(name))
                EXPECT_EQ(isShown, expected.at(name)) << name.toStdString();
            else
                EXPECT_EQ(isShown, before.at(name)) << name.toStdString();
        }
        EXPECT_EQ(count(), "14");
    }

    // Revealed fields beyond the count stay with their texts; hidden lists
    // keep their class and show it again.
    EXPECT_EQ(slotFields(14), true);
    EXPECT_EQ(slotFields(9), true);
    EXPECT_EQ(field(9, Count::Pupils)->text(), "27");
    applyClassCount(14);
    EXPECT_EQ(list(12)->currentText(), "8б класс");
}

TEST_F(HandlersTest, SlotAddRevealsOnlyWithAClassChosen)
{
    applyClassCount(14);
    for (int i = 1; i <= 14; ++i) {
        click(slotAdd(i));
        EXPECT_EQ(slotFields(i), false) << i;
    }
    // Every class once, a different one in every slot.
    for (int i = 1; i <= 14; ++i) {
        reveal(i, 14 - i);
        EXPECT_EQ(slotFields(i), true) << i;
        if (i < 14) {
            EXPECT_EQ(slotFields(i + 1), false) << i;
        }
    }
    // Pressed again it changes nothing.
    field(2, Count::Graded5)->setText("x");
    click(slotAdd(2));
    EXPECT_EQ(slotFields(2), true);
    EXPECT_EQ(field(2, Count::Graded5)->text(), "x");
}

// The class a slot stands for is the one its list's text names, whatever Qt's
// current index: it decides whether "Добавить" reveals the slot, and which
// class name the report writes.
TEST_F(HandlersTest, ChosenClassFollowsTheTypedText)
{
    applyClassCount(3);
    QComboBox* classes = list(1);

    struct Case {
        const char* typed;
        const char* shown;
        bool namesAClass;
    };
    // Those that name no class first: a reveal cannot be taken back.
    // clang-format off
    const Case cases[] = {
        {"",          "",          false},
        {"12в",       "12в",       false},
        {"5а класс ", "5а класс ", false},
        {"7б",        "7б класс",  true},
        {"1",         "10а класс", true},
        {"11Б",       "11Б класс", true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        classes->setFocus();
        settle();
        ASSERT_TRUE(classes->hasFocus());
        classes->clearEditText();
        type(classes->lineEdit(), QString::fromUtf8(c.typed));
        EXPECT_EQ(classes->currentText(), QString::fromUtf8(c.shown));
        click(slotAdd(1));
        EXPECT_EQ(slotFields(1), c.namesAClass);
        EXPECT_EQ(classes->count(), 14);
    }

    // A class picked, then typed over: the text decides, not Qt's last index.
    QComboBox* second = list(2);
    second->setCurrentIndex(3);
    second->setFocus();
    second->lineEdit()->selectAll();
    type(second->lineEdit(), "zz");
    click(slotAdd(2));
    EXPECT_EQ(slotFields(2), false);
    EXPECT_EQ(second->count(), 14);

    // Picked from the dropped-down list with the mouse.
    QComboBox* third = list(3);
    third->showPopup();
    settle();
    QAbstractItemView* view = third->view();
    const QRect item = view->visualRect(view->model()->index(6, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    settle();
    EXPECT_EQ(third->currentText(), "8а класс");
    click(slotAdd(3));
    EXPECT_EQ(slotFields(3), true);

    // The report names each class as its list's text does, in the class
    // list's own spelling; slot 2's names none and keeps its empty name.
    for (int slot = 1; slot <= 3; ++slot)
        for (const Count f : report::kTypedCounts)
            field(slot, f)->setText("1");
    EXPECT_TRUE(
        testing_support::collectBoxes([] { click(button(Form2, design::nextButton(3))); }).empty());
    const auto title = [](int slot) {
        return testing_support::label(Form3, design::blockTitle(slot))->caption();
    };
    EXPECT_EQ(title(1), "11б класс");
    EXPECT_EQ(title(2), "");
    EXPECT_EQ(title(3), "8а класс");
}

TEST_F(HandlersTest, SlotOneFieldsTakeDigitsOnly)
{
    applyClassCount(2);
    reveal(1, 0);
    reveal(2, 1);
    for (const int slot : {1, 2})
        for (const Count f : report::kTypedCounts) {
            QLineEdit* target = field(slot, f);
            target->setFocus();
            QTest::keyClicks(target, "12a-3,5");
            EXPECT_EQ(target->text(), slot == 1 ? "1235" : "12a-3,5")
                << target->objectName().toStdString();
        }
}

// Ctrl+V is no typed character but a paste, which fills the field as pasted
// (test_entries_windows).
TEST_F(HandlersTest, DigitFilterDropsEditingShortcutsButNotEditingKeys)
{
    applyClassCount(1);
    reveal(1, 0);
    QLineEdit* pupils = field(1, Count::Pupils);
    pupils->setFocus();
    QTest::keyClicks(pupils, "123");
    QGuiApplication::clipboard()->setText("99");

    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        const char* after;
    };
    const Key keys[] = {
        {Qt::Key_Backspace, Qt::NoModifier, "\b", "12"},
        {Qt::Key_Return, Qt::NoModifier, "\r", "12"},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", "12"},
        {Qt::Key_Space, Qt::NoModifier, " ", "12"},
        {Qt::Key_Plus, Qt::NoModifier, "+", "12"},
        {Qt::Key_Period, Qt::NoModifier, ".", "12"},
        {Qt::Key(0x0431), Qt::NoModifier, "б", "12"},
        {Qt::Key_Z, Qt::ControlModifier, "\x1a", "12"},  // undo
        {Qt::Key_A, Qt::ControlModifier, "\x01", "12"},  // select all
        {Qt::Key_A, Qt::ControlModifier, "a", "12"},     // as QTest sends it
        {Qt::Key_Backspace, Qt::ControlModifier, "\b", "12"},
        {Qt::Key_Home, Qt::NoModifier, "", "12"},
        {Qt::Key_Delete, Qt::NoModifier, "", "2"},
        {Qt::Key_End, Qt::NoModifier, "", "2"},
        {Qt::Key_0, Qt::NoModifier, "0", "20"},
    };
    for (const Key& k : keys) {
        QTest::sendKeyEvent(QTest::Click, pupils, k.key, k.text, k.modifiers);
        EXPECT_EQ(pupils->text(), k.after) << k.key << " " << int(k.modifiers);
    }
    EXPECT_TRUE(pupils->selectedText().isEmpty());
}

}  // namespace

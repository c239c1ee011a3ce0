#include "entry_fixture.h"

#include <QCompleter>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest/qtestspontaneevent.h>

#include <array>
#include <set>

namespace {

using app::Label;

const QStringList kClassNames {"5а класс",  "5б класс",  "6а класс",  "6б класс", "7а класс",
                               "7б класс",  "8а класс",  "8б класс",  "9а класс", "9б класс",
                               "10а класс", "10б класс", "11а класс", "11б класс"};

bool isEntryFont(const QWidget* widget)
{
    return widget->font().pixelSize() == 16 && widget->font().bold();
}

// Lines a word-wrapped caption takes at its width.
int lines(const Label* label)
{
    return qRound(double(label->height()) / QFontMetrics(label->font()).lineSpacing());
}

QStringList shownControls()
{
    QStringList names;
    for (QObject* child : Form2->client()->children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isHidden())
            names << widget->objectName();
    names.sort();
    return names;
}

using LayoutTest = EntryTest;

TEST_F(LayoutTest, FreshWindowShowsOnlyTheHeader)
{
    EXPECT_EQ(shownControls(), (QStringList {"Button43", "Label71", "Label86", "TrackBar1"}));
    EXPECT_TRUE(Form2->menuBar()->isVisible());

    int labels = 0, edits = 0, buttons = 0, lists = 0;
    for (QObject* child : Form2->client()->children()) {
        labels += qobject_cast<Label*>(child) != nullptr;
        edits += qobject_cast<QLineEdit*>(child) != nullptr;
        buttons += qobject_cast<QPushButton*>(child) != nullptr;
        lists += qobject_cast<QComboBox*>(child) != nullptr;
    }
    EXPECT_EQ(labels, 87);
    EXPECT_EQ(edits, 70);
    EXPECT_EQ(buttons, 43);
    EXPECT_EQ(lists, 14);

    Label* first = Form2->label(71);
    EXPECT_EQ(first->pos(), QPoint(48, 8));
    EXPECT_EQ(first->width(), 473);
    EXPECT_EQ(lines(first), 1);
    EXPECT_EQ(first->font().pixelSize(), 19);
    EXPECT_EQ(first->text(), "Выберите количество классов которые вы обучаете");
    Label* second = Form2->label(87);
    EXPECT_EQ(second->pos(), QPoint(48, 8));
    EXPECT_EQ(second->font().pixelSize(), 19);
    EXPECT_EQ(second->text(), "Заполните все появившиеся поля информацией о классах");

    QSlider* bar = trackBar();
    EXPECT_EQ(bar->geometry(), QRect(600, 0, 150, 33));
    EXPECT_EQ(bar->orientation(), Qt::Horizontal);
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum(), 14);
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(bar->tickPosition(), QSlider::TicksBelow);
    EXPECT_EQ(bar->tickInterval(), 1);
    EXPECT_EQ(bar->singleStep(), 1);
    EXPECT_EQ(bar->pageStep(), 2);
    EXPECT_EQ(thumbRect(bar).width(), 20);

    EXPECT_EQ(Form2->label(86)->pos(), QPoint(760, 8));
    EXPECT_TRUE(Form2->label(86)->text().isEmpty());
    EXPECT_TRUE(isEntryFont(Form2->label(86)));
    EXPECT_EQ(button(Form2, 43)->geometry(), QRect(664, 48, 91, 25));
    EXPECT_EQ(button(Form2, 43)->text(), "Добавить");
    EXPECT_TRUE(isEntryFont(button(Form2, 43)));

    settle();
    EXPECT_FALSE(Form2->scrollArea()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(Form2->scrollArea()->horizontalScrollBar()->isVisible());
}

struct SlotRow {
    int slot;
    int y;
    int buttonTop;
    std::array<int, 3> widths;  // captions 2, 3, 4
    const char* caption1;
    const char* caption3;
    const char* caption4;
    int left5;  // caption 5 and field 5
};

const char* const kCount = "Количество человек в классе:";
const char* const kLower4 = "учащихся на 4:";
const char* const k3 = "Учащихся на 3:";

// Every slot as designed, departures included.
const SlotRow kSlots[] = {
    {1, 112, 144, {88, 88, 83}, kCount, "Учащихся на 4:", k3, 608},
    {2, 232, 264, {88, 85, 83}, kCount, kLower4, k3, 608},
    {3, 352, 384, {83, 80, 88}, kCount, kLower4, k3, 608},
    {4, 472, 504, {83, 80, 83}, kCount, kLower4, k3, 608},
    {5, 592, 624, {83, 80, 88}, kCount, kLower4, k3, 608},
    {6, 712, 744, {83, 80, 88}, "Колчиество человек в классе:", kLower4, k3, 608},
    {7, 832, 864, {88, 80, 88}, kCount, kLower4, k3, 608},
    {8, 952, 984, {83, 80, 88}, kCount, kLower4, k3, 608},
    {9, 1072, 1104, {83, 80, 88}, kCount, kLower4, k3, 608},
    {10, 1192, 1224, {83, 80, 88}, kCount, kLower4, k3, 608},
    {11, 1312, 1336, {83, 80, 83}, kCount, kLower4, k3, 608},
    {12, 1432, 1464, {83, 80, 88}, kCount, kLower4, k3, 608},
    {13, 1568, 1600, {83, 80, 90}, kCount, kLower4, "Учащиеся на 3:", 616},
    {14, 1688, 1720, {83, 80, 88}, kCount, kLower4, k3, 608},
};

TEST_F(LayoutTest, SlotsStandOnTheirLines)
{
    for (const SlotRow& row : kSlots) {
        SCOPED_TRACE("slot " + std::to_string(row.slot));
        const int i = row.slot, y = row.y;
        QComboBox* classes = list(i);
        EXPECT_EQ(classes->geometry(), QRect(24, y, 145, 28));
        EXPECT_TRUE(isEntryFont(classes));
        QPushButton* add = button(Form2, i + 1);
        EXPECT_EQ(add->geometry(), QRect(24, row.buttonTop, 89, 25));
        EXPECT_EQ(add->text(), "Добавить");
        EXPECT_TRUE(isEntryFont(add));

        const QPoint captionAt[5] = {
            {168, y - 24}, {280, y}, {400, y}, {520, y}, {row.left5, y + 16}};
        const int widths[5] = {102, row.widths[0], row.widths[1], row.widths[2], 131};
        const int lineCounts[5] = {3, 2, 2, 2, 1};
        const QString texts[5] = {row.caption1, "Учащихся на 5:", row.caption3, row.caption4,
                                  "Неуспевающих:"};
        const int fieldLeft[5] = {184, 280, 400, 520, row.left5};
        for (int j = 0; j < 5; ++j) {
            SCOPED_TRACE("control " + std::to_string(j + 1));
            Label* caption = Form2->label(5 * i - 4 + j);
            EXPECT_EQ(caption->pos(), captionAt[j]);
            EXPECT_EQ(caption->width(), widths[j]);
            EXPECT_EQ(lines(caption), lineCounts[j]);
            EXPECT_EQ(caption->text(), texts[j]);
            EXPECT_TRUE(isEntryFont(caption));
            QLineEdit* field = edit(Form2, 5 * i - 4 + j);
            EXPECT_EQ(field->geometry(), QRect(fieldLeft[j], y + 40, 49, 28));
            EXPECT_TRUE(field->text().isEmpty());
            EXPECT_TRUE(isEntryFont(field));
            EXPECT_TRUE(field->hasFrame());
        }
    }
}

TEST_F(LayoutTest, NavigationPairsStandBesideTheirSlot)
{
    struct Pair {
        int n, back, backTop, next, nextTop, nextHeight;
    };
    // clang-format off
    const Pair pairs[] = {
        {1,  1,  144,  16, 104,  25},
        {2,  17, 224,  18, 264,  25},
        {3,  19, 344,  20, 384,  25},
        {4,  21, 464,  22, 504,  25},
        {5,  23, 584,  24, 624,  25},
        {6,  25, 704,  26, 744,  25},
        {7,  27, 824,  28, 864,  25},
        {8,  29, 944,  30, 986,  23},
        {9,  31, 1064, 32, 1104, 25},
        {10, 33, 1184, 34, 1224, 25},
        {11, 35, 1304, 36, 1344, 25},
        {12, 37, 1424, 38, 1461, 28},
        {13, 39, 1560, 40, 1600, 25},
        {14, 41, 1680, 42, 1720, 25},
    };
    // clang-format on
    for (const Pair& p : pairs) {
        SCOPED_TRACE("pair " + std::to_string(p.n));
        QPushButton* back = button(Form2, p.back);
        QPushButton* next = button(Form2, p.next);
        EXPECT_EQ(back->geometry(), QRect(744, p.backTop, 75, 25));
        EXPECT_EQ(next->geometry(), QRect(744, p.nextTop, 75, p.nextHeight));
        EXPECT_EQ(back->text(), "Назад");
        EXPECT_EQ(next->text(), "Далее");
        EXPECT_TRUE(isEntryFont(back) && isEntryFont(next));
    }
}

TEST_F(LayoutTest, ListsOfferTheClassNamesThatTheHiddenLabelsRepeat)
{
    for (int k = 0; k < 14; ++k) {
        Label* name = Form2->label(72 + k);
        EXPECT_EQ(name->text(), kClassNames[k]);
        EXPECT_EQ(name->pos(), QPoint(824, 969 + 16 * k));
        EXPECT_EQ(name->font().pixelSize(), 11);
        EXPECT_TRUE(name->isHidden());
    }
    for (int i = 1; i <= 14; ++i) {
        QComboBox* classes = list(i);
        QStringList items;
        for (int k = 0; k < classes->count(); ++k)
            items << classes->itemText(k);
        EXPECT_EQ(items, kClassNames) << i;
        EXPECT_TRUE(classes->isEditable());
        EXPECT_EQ(classes->insertPolicy(), QComboBox::NoInsert);
        EXPECT_EQ(classes->maxVisibleItems(), 8);
        EXPECT_EQ(classes->completer()->completionMode(), QCompleter::InlineCompletion);
        EXPECT_EQ(classes->currentIndex(), -1);
        EXPECT_TRUE(classes->currentText().isEmpty());
        EXPECT_EQ(form()->itemIndex(i), -1);
    }
}

// The names of the controls that Tab visits from ComboBox1 until it comes
// back there.
std::string tabRound(QWidget* start)
{
    QStringList visited;
    start->setFocus();
    QApplication::processEvents();
    for (int step = 0; step < 200; ++step) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            break;
        visited << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
        QApplication::processEvents();
        if (QApplication::focusWidget() == start)
            break;
    }
    return visited.join(' ').toStdString();
}

TEST_F(LayoutTest, TabVisitsTheShownControlsSlotBySlot)
{
    EXPECT_EQ(QApplication::focusWidget(), trackBar());

    applyClassCount(1);
    reveal(1, 0);
    EXPECT_EQ(
        tabRound(list(1)),
        "ComboBox1 Button1 Button2 Edit1 Edit2 Edit3 Edit4 Edit5 Button16 TrackBar1 Button43");

    applyClassCount(14);
    QStringList expected;
    for (int i = 1; i <= 14; ++i) {
        reveal(i, 0);
        expected << QStringLiteral("ComboBox%1").arg(i) << QStringLiteral("Button%1").arg(i + 1);
        for (int field = 5 * i - 4; field <= 5 * i; ++field)
            expected << QStringLiteral("Edit%1").arg(field);
    }
    expected << "Button41"
             << "Button42"
             << "TrackBar1"
             << "Button43";
    EXPECT_EQ(tabRound(list(1)), expected.join(' ').toStdString());
}

TEST_F(LayoutTest, ScrollRangeFollowsTheShownControls)
{
    QScrollArea* area = Form2->scrollArea();
    QScrollBar* vertical = area->verticalScrollBar();
    settle();
    EXPECT_EQ(Form2->client()->height(), 73);  // bottom of Button43
    EXPECT_FALSE(vertical->isVisible());

    applyClassCount(3);
    settle();
    EXPECT_EQ(Form2->client()->height(), 409);  // Button4 and Button20
    EXPECT_FALSE(vertical->isVisible());

    applyClassCount(14);
    settle();
    EXPECT_EQ(Form2->client()->height(), 1745);  // Button15 and Button42
    EXPECT_TRUE(vertical->isVisible());
    EXPECT_EQ(vertical->maximum(), 1745 - area->viewport()->height());

    reveal(14, 13);
    settle();
    EXPECT_EQ(Form2->client()->height(), 1756);  // slot 14's fields

    // Slot 14's fields stay when its list goes; the hidden class-name labels
    // never count.
    applyClassCount(2);
    settle();
    EXPECT_EQ(Form2->client()->height(), 1756);
    EXPECT_LT(Form2->client()->width(), 824);

    Form2->resize(Form2->width(), 1900);
    settle();
    EXPECT_FALSE(vertical->isVisible());
}

TEST_F(LayoutTest, FocusBringsItsControlIntoView)
{
    applyClassCount(14);
    settle();
    QScrollBar* vertical = Form2->scrollArea()->verticalScrollBar();
    const int viewport = Form2->scrollArea()->viewport()->height();
    ASSERT_EQ(vertical->value(), 0);

    button(Form2, 15)->setFocus();
    settle();
    EXPECT_EQ(vertical->value(), 1745 - viewport);

    list(1)->setFocus();
    settle();
    EXPECT_EQ(vertical->value(), 112);

    // Tab from slot 13's fields reaches slot 14's list below the view.
    reveal(13, 0);
    edit(Form2, 65)->setFocus();
    settle();
    QTest::keyClick(edit(Form2, 65), Qt::Key_Tab);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), list(14));
    EXPECT_EQ(vertical->value(), 1688 + 28 - viewport);
}

TEST_F(LayoutTest, WheelOverAnUnfocusedListScrollsTheWindow)
{
    applyClassCount(14);
    list(3)->setCurrentIndex(2);
    button(Form2, 43)->setFocus();
    settle();
    QScrollBar* vertical = Form2->scrollArea()->verticalScrollBar();

    // Through the window, as the window system delivers it.
    const QPointF at = list(3)->mapTo(Form2, QPointF(20, 10));
    QWheelEvent down(at, Form2->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&down);
    QApplication::sendEvent(Form2->windowHandle(), &down);
    settle();
    EXPECT_GT(vertical->value(), 0);
    EXPECT_EQ(list(3)->currentText(), "6а класс");
    EXPECT_EQ(form()->itemIndex(3), 2);
    EXPECT_TRUE(button(Form2, 43)->hasFocus());
}

}  // namespace

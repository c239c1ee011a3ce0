/*
 * Checks the entry window Form2 as the user meets it: where its controls stand, what text and font
 * they carry, which overlap, and how Tab, focus, the wheel and the scroll range treat them. Slot 1
 * is pinned to absolute pixels and the later slots are measured against it, so a moved control in
 * slot 1 also shows up in the tests of the others. A fresh window shows only its header, so tests
 * that need slots first call applyClassCount() and then reveal() for a slot's captions and fields.
 * Scroll positions and bars are read after settle(), because Qt updates them while handling
 * events.
 */
#include "entry_fixture.h"

#include <QCompleter>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using app::Label;
using testing_support::label;

// The order counts: entry k is compared with row k of every list and with the k-th hidden label,
// and the wheel test expects row 2 to read "6а класс".
const QStringList kClassNames {"5а класс",  "5б класс",  "6а класс",  "6б класс", "7а класс",
                               "7б класс",  "8а класс",  "8б класс",  "9а класс", "9б класс",
                               "10а класс", "10б класс", "11а класс", "11б класс"};

// QFont::pixelSize() gives -1 for a font set in points, so such a font fails here even if it looks
// the same size.
bool isEntryFont(const QWidget* widget)
{
    return widget->font().pixelSize() == 16 && widget->font().bold();
}

// Lines a word-wrapped caption takes at its width.
int lines(const Label* label)
{
    // Rounding absorbs a height that is not an exact multiple of the line spacing: at a spacing of
    // 20, a height of 58 gives 2.9 and counts as 3 lines. The cast keeps the division from being
    // cut to a whole number first.
    return qRound(double(label->height()) / QFontMetrics(label->font()).lineSpacing());
}

// Goes by each control's own hidden flag, not by isVisible(), so the answer does not depend on
// whether the window itself is on screen. Only direct children of the client are looked at, which
// leaves out parts such as the line edit inside a list.
QStringList shownControls()
{
    QStringList names;
    for (QObject* child : Form2->client()->children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isHidden())
            names << widget->objectName();
    // Sorted by name, so the order in which the window creates its children does not matter to the
    // comparison.
    names.sort();
    return names;
}

using LayoutTest = EntryTest;

TEST_F(LayoutTest, FreshWindowShowsOnlyTheHeader)
{
    EXPECT_EQ(shownControls(), (QStringList {"Button43", "Label71", "Label86", "TrackBar1"}));
    EXPECT_TRUE(Form2->menuBar()->isVisible());

    int labels = 0, edits = 0, buttons = 0, lists = 0;
    // Hidden controls count here too. The totals follow from 14 slots of five counts: 70 captions,
    // 14 class names, two prompts and the count display make 87 labels; 14 slot buttons, 14 pairs
    // and the count's own "Добавить" make 43 buttons. The 70 edits are the fields alone, as the
    // lists' inner line edits are not direct children.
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

    Label* first = label(Form2, design::kFirstPrompt);
    EXPECT_EQ(first->pos(), QPoint(48, 8));
    EXPECT_EQ(first->width(), 473);
    EXPECT_EQ(lines(first), 1);
    EXPECT_EQ(first->font().pixelSize(), 19);
    EXPECT_EQ(first->text(), "Выберите количество классов которые вы обучаете");
    Label* second = label(Form2, design::kSecondPrompt);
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

    Label* count = label(Form2, design::kCountDisplay);
    EXPECT_EQ(count->pos(), QPoint(760, 8));
    EXPECT_TRUE(count->text().isEmpty());
    EXPECT_TRUE(isEntryFont(count));
    QPushButton* countAdd = button(Form2, design::kCountAdd);
    EXPECT_EQ(countAdd->geometry(), QRect(664, 48, 91, 25));
    EXPECT_EQ(countAdd->text(), "Добавить");
    EXPECT_TRUE(isEntryFont(countAdd));

    settle();
    EXPECT_FALSE(Form2->scrollArea()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(Form2->scrollArea()->horizontalScrollBar()->isVisible());
}

// Slot 1 as designed: the shape every slot repeats from its line.
TEST_F(LayoutTest, FirstSlotStandsAsDesigned)
{
    using report::Count;
    EXPECT_EQ(list(1)->geometry(), QRect(24, 112, 145, 28));
    EXPECT_EQ(slotAdd(1)->geometry(), QRect(24, 144, 89, 25));
    // The captions start higher the more lines they take: three lines at 88, two at 112, one at
    // 128. The list covers columns 24 to 168, so the first caption, starting at 168, shares one
    // column with it.
    const std::pair<Count, QPoint> captions[] = {
        {Count::Pupils, {168, 88}},   {Count::Graded5, {280, 112}}, {Count::Graded4, {400, 112}},
        {Count::Graded3, {520, 112}}, {Count::Failing, {608, 128}},
    };
    for (const auto& [f, at] : captions)
        EXPECT_EQ(caption(1, f)->pos(), at) << static_cast<int>(f);
    // The fields share one top and one size, so only the left edge varies. Each starts at its
    // caption's left edge except the first, which is set 16 pixels in from 168.
    const std::pair<Count, int> fields[] = {
        {Count::Pupils, 184},  {Count::Graded5, 280}, {Count::Graded4, 400},
        {Count::Graded3, 520}, {Count::Failing, 608},
    };
    for (const auto& [f, left] : fields)
        EXPECT_EQ(field(1, f)->geometry(), QRect(left, 152, 49, 28)) << static_cast<int>(f);
}

// A control's place relative to its slot's list.
QRect fromList(int slot, const QWidget* control)
{
    // Moves the rectangle so that the list's top left corner becomes the origin, keeping its size.
    // Slot 1's "Добавить" at (24, 144) with its list at (24, 112) gives (0, 32).
    return control->geometry().translated(-EntryTest::list(slot)->pos());
}

TEST_F(LayoutTest, EverySlotRepeatsTheFirstBelowTheOneBefore)
{
    using report::Count;
    // Each list is measured from the one before, so the extra 16 pixels at slot 13 carry on to
    // slot 14, whose list stands at 112 + 13 * 120 + 16 = 1688. The other controls are measured
    // from their own list and do not see that shift.
    for (int i = 2; i <= app::kSlotCount; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        // 120 pixels apart, but slot 13 was set 16 lower.
        EXPECT_EQ(list(i)->geometry(), list(i - 1)->geometry().translated(0, i == 13 ? 136 : 120));

        // Slot 11's "Добавить" stands 8 pixels higher against its list.
        EXPECT_EQ(fromList(i, slotAdd(i)), fromList(1, slotAdd(1)).translated(0, i == 11 ? -8 : 0));
        for (const Count f : report::kTypedCounts) {
            SCOPED_TRACE("count " + std::to_string(static_cast<int>(f) + 1));
            // Slot 13's failing count stands 8 pixels further right (616).
            const int right = i == 13 && f == Count::Failing ? 8 : 0;
            EXPECT_EQ(fromList(i, field(i, f)), fromList(1, field(1, f)).translated(right, 0));
            // Only the corner of a caption is compared, not its size; how many lines it fills is
            // checked in SlotsShowTheirCaptionsAsDrawn.
            EXPECT_EQ(fromList(i, caption(i, f)).topLeft(),
                      fromList(1, caption(1, f)).topLeft() + QPoint(right, 0));
        }
    }
    EXPECT_EQ(field(13, Count::Failing)->x(), 616);
    EXPECT_EQ(caption(13, Count::Failing)->x(), 616);
}

TEST_F(LayoutTest, SlotsShowTheirCaptionsAsDrawn)
{
    using report::Count;
    const QString usual[] = {"Количество человек в классе:", "Учащихся на 5:", "учащихся на 4:",
                             "Учащихся на 3:", "Неуспевающих:"};
    // Misspelt or capitalised where they were drawn so.
    const std::map<std::pair<int, Count>, QString> departures = {
        {{1, Count::Graded4}, "Учащихся на 4:"},
        {{6, Count::Pupils}, "Колчиество человек в классе:"},
        {{13, Count::Graded3}, "Учащиеся на 3:"},
    };
    // Captions wrap within their widths: the first onto three lines, the
    // last onto one, the others onto two.
    const int lineCounts[] = {3, 2, 2, 2, 1};
    for (int i = 1; i <= app::kSlotCount; ++i)
        for (const Count f : report::kTypedCounts) {
            // The enumerator's value is the index into both arrays, so their entries must stay in
            // the order of Count: pupils, fives, fours, threes, failing.
            const auto j = static_cast<std::size_t>(f);
            const Label* label = caption(i, f);
            // Only the three captions in the map differ; a slot and count not found there must
            // carry the usual text.
            const auto departure = departures.find({i, f});
            EXPECT_EQ(label->text(), departure == departures.end() ? usual[j] : departure->second)
                << i << " " << j;
            EXPECT_EQ(lines(label), lineCounts[j]) << i << " " << j;
            EXPECT_TRUE(isEntryFont(label));
            EXPECT_TRUE(isEntryFont(field(i, f)));
            EXPECT_TRUE(field(i, f)->text().isEmpty());
            EXPECT_TRUE(field(i, f)->hasFrame());
        }
    for (int i = 1; i <= app::kSlotCount; ++i) {
        EXPECT_EQ(slotAdd(i)->text(), "Добавить");
        EXPECT_TRUE(isEntryFont(slotAdd(i)) && isEntryFont(list(i)));
    }
}

TEST_F(LayoutTest, NavigationPairsStandBesideTheirSlot)
{
    using report::Count;
    for (int n = 1; n <= app::kSlotCount; ++n) {
        SCOPED_TRACE("pair " + std::to_string(n));
        QPushButton* back = button(Form2, design::backButton(n));
        QPushButton* next = button(Form2, design::nextButton(n));
        EXPECT_EQ(back->text(), "Назад");
        EXPECT_EQ(next->text(), "Далее");
        EXPECT_TRUE(isEntryFont(back) && isEntryFont(next));
        EXPECT_EQ(back->x(), 744);
        EXPECT_EQ(next->x(), 744);
        EXPECT_EQ(back->size(), QSize(75, 25));
        EXPECT_EQ(next->width(), 75);
        // Between the top of its slot and the bottom of its fields.
        const int top = list(n)->y() - 8;
        // QRect::bottom() is the last pixel row inside the rectangle, top + height - 1, so slot
        // 1's band runs from 104 to 179 and a strict "less than" below means that the two buttons
        // share no row.
        const int bottom = field(n, Count::Pupils)->geometry().bottom();
        for (const QPushButton* b : {back, next}) {
            EXPECT_GE(b->y(), top);
            EXPECT_LE(b->geometry().bottom(), bottom);
        }
        if (n == 1) {
            // For one class "Далее" stands above "Назад".
            EXPECT_LT(next->geometry().bottom(), back->y());
        } else {
            EXPECT_EQ(back->y(), top);
            EXPECT_LT(back->geometry().bottom(), next->y());
        }
    }
}

// The names of two controls, in order.
std::string both(const QWidget* a, const QWidget* b)
{
    // Sorting makes the result the same whichever control is passed first, so it can serve as the
    // key of an unordered pair in the sets below.
    QStringList names {a->objectName(), b->objectName()};
    names.sort();
    return names.join(QLatin1Char('/')).toStdString();
}

// Two controls overlap only where the design puts them so: the two prompts
// share a place (one shows at a time), a slot's first caption touches its
// list, slot 11's "Добавить" its list, and slot 13's failing caption reaches
// under the pair beside it.
TEST_F(LayoutTest, NoControlsOverlapButWhereDrawnSo)
{
    using report::Count;
    // Holds 18 pairs in the end: the prompts, 14 captions with their lists, and three special
    // cases. It is compared for equality, so a designed overlap that disappears fails the test
    // just as a new one does.
    std::set<std::string> designed = {
        both(label(Form2, design::kFirstPrompt), label(Form2, design::kSecondPrompt))};
    const auto allow = [&designed](const QWidget* a, const QWidget* b) {
        designed.insert(both(a, b));
    };
    for (int i = 1; i <= app::kSlotCount; ++i)
        allow(caption(i, Count::Pupils), list(i));
    // This button starts 32 - 8 = 24 pixels below the top of a list 28 pixels high, so they share
    // four rows.
    allow(slotAdd(11), list(11));
    allow(caption(13, Count::Failing), button(Form2, design::backButton(13)));
    allow(caption(13, Count::Failing), button(Form2, design::nextButton(13)));

    // Hidden controls are included, since they keep their geometry; this way the whole design is
    // checked without showing every slot.
    QList<QWidget*> controls;
    for (QObject* child : Form2->client()->children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            controls << widget;
    std::set<std::string> overlapping;
    // Starting b after a tests each pair once and no control against itself.
    for (qsizetype a = 0; a < controls.size(); ++a) {
        // A scroll area cannot reach content left of or above its origin, so a control with a
        // negative position would be cut off.
        EXPECT_GE(controls[a]->x(), 0) << controls[a]->objectName().toStdString();
        EXPECT_GE(controls[a]->y(), 0) << controls[a]->objectName().toStdString();
        for (qsizetype b = a + 1; b < controls.size(); ++b)
            if (controls[a]->geometry().intersects(controls[b]->geometry()))
                overlapping.insert(both(controls[a], controls[b]));
    }
    EXPECT_EQ(overlapping, designed);

    // Where a caption lies over a list or a button, the control is on top.
    QWidget* client = Form2->client();
    // childAt() passes over hidden widgets, so the controls must be on screen first. The count has
    // to be exactly 13, as a pair shows only for its own class count, and reveal() brings up the
    // captions.
    applyClassCount(13);
    reveal(13, 0);
    const QPoint corner = button(Form2, design::nextButton(13))->geometry().topLeft();
    EXPECT_EQ(client->childAt(corner), button(Form2, design::nextButton(13)));
    // The caption's left edge is the one column it shares with the list. childAt() may return the
    // line edit inside the list rather than the list itself, so both are accepted.
    const QPoint touch(caption(13, Count::Pupils)->x(), list(13)->y() + 5);
    EXPECT_TRUE(list(13)->isAncestorOf(client->childAt(touch)) ||
                client->childAt(touch) == list(13));
}

TEST_F(LayoutTest, ListsOfferTheClassNamesThatTheHiddenLabelsRepeat)
{
    for (int k = 0; k < design::kClassNames; ++k) {
        Label* name = label(Form2, design::classNameLabel(k));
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
        // With NoInsert, text typed by the user is not added to the list on Enter, so the list
        // keeps its 14 names.
        EXPECT_EQ(classes->insertPolicy(), QComboBox::NoInsert);
        EXPECT_EQ(classes->maxVisibleItems(), 8);
        EXPECT_EQ(classes->completer()->completionMode(), QCompleter::InlineCompletion);
        // Filling an empty QComboBox normally selects its first item. The list must nevertheless
        // start without a choice, since "Добавить" reveals a slot only once its text names a
        // class.
        EXPECT_EQ(classes->currentIndex(), -1);
        EXPECT_TRUE(classes->currentText().isEmpty());
    }
}

// The names of the controls that Tab visits from `start` until it comes
// back there.
std::string tabNames(QWidget* start)
{
    QStringList visited;
    for (const QWidget* w : EntryTest::tabRound(start))
        visited << w->objectName();
    return visited.join(' ').toStdString();
}

TEST_F(LayoutTest, TabVisitsTheShownControlsSlotBySlot)
{
    EXPECT_EQ(QApplication::focusWidget(), trackBar());

    applyClassCount(1);
    reveal(1, 0);
    // With one class, a button of the pair comes between the list and the fields, whereas with 14
    // classes both come after the last field; hence the literal names here.
    EXPECT_EQ(
        tabNames(list(1)),
        "ComboBox1 Button1 Button2 Edit1 Edit2 Edit3 Edit4 Edit5 Button16 TrackBar1 Button43");

    applyClassCount(14);
    // Seven stops for each slot, then the pair of slot 14, the track bar and the count's
    // "Добавить". The pairs of the other counts are hidden, so Tab does not stop at them.
    QStringList expected;
    for (int i = 1; i <= 14; ++i) {
        reveal(i, 0);
        expected << list(i)->objectName() << slotAdd(i)->objectName();
        for (const report::Count f : report::kTypedCounts)
            expected << field(i, f)->objectName();
    }
    expected << "Button41"
             << "Button42"
             << "TrackBar1"
             << "Button43";
    EXPECT_EQ(tabNames(list(1)), expected.join(' ').toStdString());
}

// The client's height is the bottom edge of its lowest shown control. Going by the designed
// places: 48 + 25 = 73 for the header; with three classes the last list is at 352 and its button
// ends 57 lower, at 409; with 14 it is 1688 + 57 = 1745. The fields end 68 below their list, which
// gives 1756 once slot 14 is revealed.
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
    // The class-name labels begin at x = 824, so a width below that shows that they do not widen
    // the client.
    EXPECT_LT(Form2->client()->width(), 824);

    // 1900 leaves room for the 1756 pixels of content, so the bar has to go away.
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
    // Stops the test if the view is not at the top, since the positions below depend on where the
    // scrolling starts.
    ASSERT_EQ(vertical->value(), 0);

    slotAdd(14)->setFocus();
    settle();
    // The view moves only as far as needed. Going down, the control's bottom edge meets the bottom
    // of the view; going up, as to list 1 below, its top edge meets the top, so the value equals
    // the list's y of 112.
    EXPECT_EQ(vertical->value(), 1745 - viewport);

    list(1)->setFocus();
    settle();
    EXPECT_EQ(vertical->value(), 112);

    // Tab from slot 13's fields reaches slot 14's list below the view.
    reveal(13, 0);
    field(13, report::Count::Failing)->setFocus();
    settle();
    QTest::keyClick(field(13, report::Count::Failing), Qt::Key_Tab);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), list(14));
    // The list's top plus its height, less the view's height: the list ends exactly at the bottom
    // edge of the view.
    EXPECT_EQ(vertical->value(), 1688 + 28 - viewport);
}

TEST_F(LayoutTest, WheelOverAnUnfocusedListScrollsTheWindow)
{
    applyClassCount(14);
    // Row 2 has neighbours on both sides, so a wheel step that reached the list in either
    // direction would change its text.
    list(3)->setCurrentIndex(2);
    button(Form2, design::kCountAdd)->setFocus();
    settle();
    QScrollBar* vertical = Form2->scrollArea()->verticalScrollBar();

    // Through the window, as the window system delivers it.
    const QPointF at = list(3)->mapTo(Form2, QPointF(20, 10));
    // An angle delta of -120 is one notch of a usual wheel turned towards the user, which scrolls
    // down. The point lies inside list 3, so the list is the first to be offered the event.
    QWheelEvent down(at, Form2->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&down);
    QApplication::sendEvent(Form2->windowHandle(), &down);
    settle();
    EXPECT_GT(vertical->value(), 0);
    EXPECT_EQ(list(3)->currentText(), "6а класс");
    EXPECT_TRUE(button(Form2, design::kCountAdd)->hasFocus());
}

}  // namespace

#include "app/contracts/formbase.h"
#include "support/accessibility.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

class ScrollKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form_ = std::make_unique<app::FormBase>(app::WindowDesign {QStringLiteral("FormT"),
                                                                   QStringLiteral("Результат"),
                                                                   {100, 100, 400, 300},
                                                                   app::Menu::Help,
                                                                   app::OnClose::Hide},
                                                nullptr);
        for (const QPoint at : {QPoint(0, 0), QPoint(1500, 1200)}) {
            auto* label = new QLabel(QStringLiteral("Общее"), form_->client());
            label->move(at);
            label->show();
        }
        form_->scrollByKeyboard(QStringLiteral("Отчет"));
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }

    app::ScrollArea* area() const { return static_cast<app::ScrollArea*>(form_->scrollArea()); }
    QScrollBar* across() const { return area()->horizontalScrollBar(); }
    QScrollBar* down() const { return area()->verticalScrollBar(); }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QApplication::processEvents();
    }

    std::unique_ptr<app::FormBase> form_;
};

TEST_F(ScrollKeysTest, TheClientAreaTakesTheFocusUnderItsName)
{
    EXPECT_EQ(QApplication::focusWidget(), area());
    EXPECT_EQ(testing_support::accessibleName(area()), QStringLiteral("Отчет"));
    EXPECT_EQ(testing_support::accessibleControls(form_.get()), QList<QWidget*> {area()});
    EXPECT_EQ(testing_support::accessibilityProblems(form_.get()).join(u'\n').toStdString(), "");
    // Tab has nowhere else to go.
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), area());
}

// Where a key leaves one scroll bar, from the middle of its range.
enum Move { Same, LineBack, LineOn, PageBack, PageOn, ToStart, ToEnd };

int expected(const QScrollBar* bar, int from, Move move)
{
    const int step = move == LineBack || move == LineOn ? bar->singleStep() : bar->pageStep();
    switch (move) {
    case Same:
        return from;
    case LineBack:
    case PageBack:
        return std::max(bar->minimum(), from - step);
    case LineOn:
    case PageOn:
        return std::min(bar->maximum(), from + step);
    case ToStart:
        return bar->minimum();
    case ToEnd:
        return bar->maximum();
    }
    return from;
}

TEST_F(ScrollKeysTest, KeysScrollByLinePageAndToTheEdges)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Move across, down;
    };
    const Case cases[] = {
        {Qt::Key_Up, Qt::NoModifier, Same, LineBack},
        {Qt::Key_Down, Qt::NoModifier, Same, LineOn},
        {Qt::Key_Left, Qt::NoModifier, LineBack, Same},
        {Qt::Key_Right, Qt::NoModifier, LineOn, Same},
        {Qt::Key_PageUp, Qt::NoModifier, Same, PageBack},
        {Qt::Key_PageDown, Qt::NoModifier, Same, PageOn},
        {Qt::Key_PageUp, Qt::ShiftModifier, PageBack, Same},
        {Qt::Key_PageDown, Qt::ShiftModifier, PageOn, Same},
        {Qt::Key_Home, Qt::NoModifier, Same, ToStart},
        {Qt::Key_End, Qt::NoModifier, Same, ToEnd},
        {Qt::Key_Home, Qt::ShiftModifier, ToStart, Same},
        {Qt::Key_End, Qt::ShiftModifier, ToEnd, Same},
        {Qt::Key_Home, Qt::ControlModifier, ToStart, ToStart},
        {Qt::Key_End, Qt::ControlModifier, ToEnd, ToEnd},
        {Qt::Key_End, Qt::KeypadModifier, Same, ToEnd},
        {Qt::Key_End, Qt::AltModifier, Same, Same},
        {Qt::Key_PageDown, Qt::ControlModifier, Same, Same},
    };
    ASSERT_TRUE(across()->isVisible());
    ASSERT_TRUE(down()->isVisible());
    // Far enough from both ends that a page either way stays in range.
    ASSERT_GT(across()->maximum(), 2 * across()->pageStep() + 100);
    ASSERT_GT(down()->maximum(), 2 * down()->pageStep() + 100);
    for (const Case& c : cases) {
        const int fromAcross = across()->pageStep() + 50;
        const int fromDown = down()->pageStep() + 50;
        across()->setValue(fromAcross);
        down()->setValue(fromDown);
        press(c.key, c.modifiers);
        const std::string name = QKeySequence(c.key | c.modifiers).toString().toStdString();
        EXPECT_EQ(across()->value(), expected(across(), fromAcross, c.across)) << name;
        EXPECT_EQ(down()->value(), expected(down(), fromDown, c.down)) << name;
    }
}

TEST_F(ScrollKeysTest, FocusRingShowsForTheKeyboardOnly)
{
    // Shown and activated as a mouse user would see it: as designed.
    const QRect designed = area()->viewport()->geometry();
    EXPECT_EQ(designed, area()->rect().adjusted(0, 0, -down()->width(), -across()->height()));
    EXPECT_FALSE(area()->showsFocusRing());

    press(Qt::Key_Down);
    EXPECT_TRUE(area()->showsFocusRing());
    auto* ring = area()->findChild<QWidget*>(QStringLiteral("FocusRing"));
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->testAttribute(Qt::WA_TransparentForMouseEvents));
    // A band round the content, not over it.
    EXPECT_EQ(ring->geometry(), designed);
    EXPECT_EQ(area()->viewport()->geometry(), designed.adjusted(2, 2, -2, -2));

    QTest::mouseClick(area()->viewport(), Qt::LeftButton);
    EXPECT_FALSE(area()->showsFocusRing());
    EXPECT_EQ(area()->viewport()->geometry(), designed);
    EXPECT_EQ(QApplication::focusWidget(), area());

    // A key pressed in another window counts; the ring shows once the focus
    // is back.
    QPushButton other(QStringLiteral("Далее"));
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(&other, Qt::Key_Tab);
    EXPECT_FALSE(area()->showsFocusRing());
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    EXPECT_TRUE(area()->showsFocusRing());
}

}  // namespace

/*
 * Drives the welcome window through simulated typing, clicks and keys, then checks what the three
 * forms show. The first test compares widgets and labels with their designed geometry, font and
 * text; the next ones follow the keyboard focus and the keys that press a button. The last two
 * fill the fields, move on from Form1 and read the header captions in Form3, while Form2 is
 * expected as the visible window.
 */
#include "app/kit/label.h"
#include "app/shell/navigation.h"
#include "support/forms.h"

#include <QApplication>
#include <QTest>

using testing_support::FormsTest;

namespace {

class WelcomeWindowTest : public FormsTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first because Form1 is used right after it. Without an active
        // window there is no focus widget, and key() and focusName() depend on one.
        FormsTest::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    }

    // Sends the key to whatever holds the focus, so a test follows the real focus chain; some
    // widget must hold it. Pending events run before the caller checks the result.
    static void key(Qt::Key k)
    {
        QTest::keyClick(QApplication::focusWidget(), k);
        QApplication::processEvents();
    }

    static QString focusName()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(none)");
    }

    // Types both texts into empty fields and presses "Далее".
    void moveOn(const QString& subject, const QString& teacher)
    {
        // The case loop calls this with the previous row's texts still in the fields, and typing
        // adds to what is there.
        edit(Form1, 1)->clear();
        edit(Form1, 2)->clear();
        type(edit(Form1, 1), subject);
        type(edit(Form1, 2), teacher);
        click(button(Form1, 1));
    }
};

TEST_F(WelcomeWindowTest, ControlsStandAsDesigned)
{
    // The last column is compared for buttons only; a field is checked to be empty instead.
    const std::tuple<const char*, QRect, const char*> controls[] = {
        {"Edit1", {16, 88, 209, 32}, ""},
        {"Edit2", {264, 88, 329, 32}, ""},
        {"Button1", {536, 128, 75, 25}, "Далее"},
        {"Button2", {440, 128, 75, 25}, "Выход"},
    };
    for (const auto& [name, geometry, text] : controls) {
        auto* w = testing_support::find(Form1, QString::fromUtf8(name));
        EXPECT_EQ(w->geometry(), geometry) << name;
        EXPECT_EQ(w->font().pixelSize(), 19) << name;
        EXPECT_FALSE(w->font().bold()) << name;
        EXPECT_TRUE(w->isVisible()) << name;
        // A row that is no button has to name a QLineEdit, since the other branch uses its cast
        // unchecked.
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            EXPECT_EQ(b->text(), QString::fromUtf8(text));
        } else {
            EXPECT_TRUE(qobject_cast<QLineEdit*>(w)->text().isEmpty()) << name;
        }
    }
    const std::tuple<int, QPoint, const char*> labels[] = {
        {1, {64, 8}, "Вас преветствует программа для создания отчетов"},
        {2, {16, 64}, "Введите свой предмет"},
        {3, {264, 64}, "Введите свою фамилию и инициалы"},
    };
    for (const auto& [number, at, caption] : labels) {
        const app::Label* l = testing_support::label(Form1, number);
        EXPECT_EQ(l->pos(), at) << number;
        EXPECT_EQ(l->caption(), QString::fromUtf8(caption)) << number;
        EXPECT_EQ(l->font().pixelSize(), 19) << number;
        EXPECT_FALSE(l->wordWrap()) << number;
        EXPECT_TRUE(l->isVisible()) << number;
    }
}

TEST_F(WelcomeWindowTest, FocusStartsOnNextAndTabsInDesignedOrder)
{
    EXPECT_EQ(focusName().toStdString(), "Button1");
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        key(Qt::Key_Tab);
        seen << focusName();
    }
    // Four steps from Button1 end on Button1 again, which shows that the ring closes and has no
    // other stop.
    EXPECT_EQ(seen.join(' ').toStdString(), "Button2 Edit1 Edit2 Button1");
    key(Qt::Key_Backtab);
    EXPECT_EQ(focusName().toStdString(), "Edit2");
}

TEST_F(WelcomeWindowTest, EnterAndEscapeInAFieldPressNothing)
{
    // The focus has to leave Button1 first, because Return there moves on to Form2.
    edit(Form1, 1)->setFocus();
    key(Qt::Key_Return);
    key(Qt::Key_Enter);
    key(Qt::Key_Escape);
    EXPECT_EQ(visibleMainWindows(), QStringList {"Form1"});
    EXPECT_EQ(focusName().toStdString(), "Edit1");
}

TEST_F(WelcomeWindowTest, EnterOnTheFocusedNextMovesOnWithEmptyHeader)
{
    key(Qt::Key_Return);
    EXPECT_EQ(visibleMainWindows(), QStringList {"Form2"});
    EXPECT_EQ(testing_support::label(Form3, design::kSubject)->caption(), "");
    EXPECT_EQ(testing_support::label(Form3, design::kTeacher)->caption(), "");
}

TEST_F(WelcomeWindowTest, NextCopiesBothTextsCharacterForCharacter)
{
    // The rows cover empty texts, outer spaces that must not be trimmed, ampersands, tags and an
    // entity that must stay undecoded.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"  Физика ", " Иванов И.И.  "},
        {"Физика & астрономия", "&Петров"},
        {"<b>Физика</b>", "<img src=x>"},
        {"&lt;i&gt;", "a&&b"},
    };
    for (const auto& [subject, teacher] : cases) {
        const QString s = QString::fromUtf8(subject);
        const QString t = QString::fromUtf8(teacher);
        moveOn(s, t);
        EXPECT_EQ(visibleMainWindows(), QStringList {"Form2"}) << subject;
        for (const auto& [number, text] :
             {std::pair {design::kSubject, s}, std::pair {design::kTeacher, t}}) {
            const app::Label* l = testing_support::label(Form3, number);
            EXPECT_EQ(l->caption(), text) << number;
            // Shown as typed: no markup, no mnemonic, every character drawn.
            if (!text.isEmpty()) {
                // Equal captions could still be drawn differently, so the width is measured too:
                // "a&&b" drawn as "a&b" would come out one ampersand too narrow. Two pixels of
                // difference are allowed.
                EXPECT_NEAR(l->width(), QFontMetrics(l->font()).horizontalAdvance(text), 2)
                    << subject << " / " << teacher;
            }
        }
        // The next row types and clicks in Form1 again and expects Form2 to be hidden until then.
        app::showWindow(Form1);
        app::hideWindow(Form2);
    }
}

TEST_F(WelcomeWindowTest, SecondNextReplacesTheHeaderAndKeepsTheFields)
{
    moveOn(QStringLiteral("Математика"), QStringLiteral("Сидоров"));
    chooseMenu(Form2, QStringLiteral("N3"));
    EXPECT_EQ(edit(Form1, 1)->text(), "Математика");
    EXPECT_EQ(edit(Form1, 2)->text(), "Сидоров");

    edit(Form1, 1)->clear();
    // The teacher field is not cleared here, so " А.А." lands behind "Сидоров".
    type(edit(Form1, 2), QStringLiteral(" А.А."));
    // Editing a field leaves the header alone; it changes only when the button is pressed.
    EXPECT_EQ(testing_support::label(Form3, design::kTeacher)->caption(), "Сидоров");
    click(button(Form1, 1));
    EXPECT_EQ(testing_support::label(Form3, design::kSubject)->caption(), "");
    EXPECT_EQ(testing_support::label(Form3, design::kTeacher)->caption(), "Сидоров А.А.");
}

}  // namespace

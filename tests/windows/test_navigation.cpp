/*
 * Drives the five windows with simulated clicks and menu choices and checks which of them are on
 * screen after each step. A small fixture adds a shortcut for applying a class count, and a helper
 * runs the event loop to tell whether an action ends the program. Form1, Form2 and Form3 take each
 * other's place and end the program when closed, while Form4 and Form5 open beside them and merely
 * hide.
 */
#include "app/shell/navigation.h"
#include "support/forms.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QSlider>
#include <QTest>
#include <QTimer>

using testing_support::FormsTest;

namespace {

class NavigationTest : public FormsTest {
protected:
    // The count "Добавить" for class count n, as a user would set it.
    void chooseClassCount(int n)
    {
        auto* trackBar =
            testing_support::find<QSlider>(Form2, design::trackBarName(design::kTrackBar));
        // Moving the slider is not enough: the count takes effect with the click that follows.
        trackBar->setValue(n);
        click(button(Form2, design::kCountAdd));
    }
};

TEST_F(NavigationTest, StartUpShowsTheWelcomeWindowAlone)
{
    const std::tuple<app::FormBase*, const char*, const char*, QRect> windows[] = {
        {Form1, "Form1", "Программе для создания отчетов", {255, 244, 632, 219}},
        {Form2, "Form2", "Заполнение информации о классах", {167, 118, 835, 557}},
        {Form3, "Form3", "Результат работы", {99, 112, 928, 614}},
        {Form4, "Form4", "Инструкция по пользовнию", {300, 259, 518, 259}},
        {Form5, "Form5", "Информация об авторе", {340, 337, 457, 98}},
    };
    for (const auto& [form, name, caption, outer] : windows) {
        EXPECT_EQ(form->objectName(), QString::fromUtf8(name));
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(caption));
        EXPECT_EQ(form->isVisible(), form == Form1) << name;
        const auto flags = form->windowFlags();
        EXPECT_TRUE(flags & Qt::Window);
        EXPECT_TRUE(flags & Qt::WindowMinMaxButtonsHint) << name;
    }
    EXPECT_EQ(QStringList(visibleMainWindows()), QStringList {"Form1"});

    // Designed place and outer size, once the window system has framed them.
    for (const auto& [form, name, caption, outer] : windows) {
        app::showWindow(form);
        // The frame margins arrive through events, so the loop has to run for a moment before
        // frameGeometry() can include the title bar and borders.
        QTest::qWait(20);
        EXPECT_EQ(form->frameGeometry(), outer) << name;
    }
}

TEST_F(NavigationTest, MenusStandOnTheBarAsTabled)
{
    const std::pair<app::FormBase*, QStringList> menus[] = {
        {Form1, {"Инструкция", "О программе"}},
        {Form2, {"Инструкция", "О программе", "В начало"}},
        {Form3, {"Инструкция", "О программе", "В начало"}},
    };
    for (const auto& [form, items] : menus) {
        QMenuBar* bar = form->findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
        ASSERT_NE(bar, nullptr);
        QStringList texts, names;
        for (QAction* action : bar->actions()) {
            texts << action->text();
            names << action->objectName();
            // Each entry acts directly when chosen; a null menu() shows that it opens no drop-down
            // list.
            EXPECT_EQ(action->menu(), nullptr);
            EXPECT_TRUE(action->shortcut().isEmpty());
        }
        EXPECT_EQ(texts, items);
        // Names follow position, so the two entries of Form1 must be N1 and N2, and N3 exists just
        // where a third entry does.
        EXPECT_EQ(names, (QStringList {"N1", "N2", "N3"}).mid(0, items.size()));
    }
    for (app::FormBase* form : std::initializer_list<app::FormBase*> {Form4, Form5})
        EXPECT_EQ(form->findChild<QMenuBar*>(QStringLiteral("MainMenu1")), nullptr);
}

TEST_F(NavigationTest, WelcomeDataEntryResultsAndBack)
{
    click(button(Form1, 1));
    EXPECT_EQ(visibleMainWindows(), QStringList {"Form2"});

    chooseMenu(Form2, QStringLiteral("N3"));
    EXPECT_EQ(visibleMainWindows(), QStringList {"Form1"});

    click(button(Form1, 1));
    // The way back has a separate button for each class count, so the round trip is made at both
    // ends of the range and at two counts between.
    for (int n : {1, 2, 7, 14}) {
        chooseClassCount(n);
        click(button(Form2, design::backButton(n)));
        EXPECT_EQ(visibleMainWindows(), QStringList {"Form1"}) << n;
        click(button(Form1, 1));
        EXPECT_EQ(visibleMainWindows(), QStringList {"Form2"}) << n;
    }

    chooseClassCount(1);
    // No field has been filled, so the report fails on an empty number; collectBoxes deals with
    // the message, and Form3 must come up all the same.
    testing_support::collectBoxes([&] { click(button(Form2, design::nextButton(1))); });
    EXPECT_EQ(visibleMainWindows(), QStringList {"Form3"});

    chooseMenu(Form3, QStringLiteral("N3"));
    EXPECT_EQ(visibleMainWindows(), QStringList {"Form1"});
}

TEST_F(NavigationTest, InstructionAndAboutStayOneAndTheSame)
{
    chooseMenu(Form1, QStringLiteral("N1"));
    chooseMenu(Form1, QStringLiteral("N2"));
    EXPECT_TRUE(Form4->isVisible());
    EXPECT_TRUE(Form5->isVisible());

    // A place other than the designed one (300, 259) shows below that reopening brings back the
    // same window and does not lay it out afresh.
    Form4->move(400, 300);
    Form4->close();
    EXPECT_FALSE(Form4->isVisible());

    click(button(Form1, 1));
    chooseMenu(Form2, QStringLiteral("N1"));
    EXPECT_TRUE(Form4->isVisible());
    EXPECT_EQ(Form4->pos(), QPoint(400, 300));
    EXPECT_TRUE(Form5->isVisible());
    // topLevelWidgets() lists hidden windows too, so a second Form4 would be counted even if it
    // were not on screen.
    const auto windows = QApplication::topLevelWidgets();
    EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                            [](QWidget* w) { return w->objectName() == "Form4"; }),
              1);
}

// Runs the message loop until the action, posted into it, ends the program;
// gives false when it does not end within a few seconds.
bool endsTheProgram(const std::function<void()>& action)
{
    bool timedOut = false;
    // A zero timer fires once exec() is running; calling the action directly could request the
    // exit before there is a loop to leave.
    QTimer::singleShot(0, action);
    // Owned here, so that it cannot fire into a later test once this returns.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    deadline.start(3000);
    const int status = QApplication::exec();
    // A normal quit gives status 0, while the deadline exits with 1 and sets the flag.
    return status == 0 && !timedOut;
}

TEST_F(NavigationTest, ExitAndTheCloseBoxesOfTheMainWindowsEndTheProgram)
{
    EXPECT_TRUE(
        endsTheProgram([] { QTest::mouseClick(FormsTest::button(Form1, 2), Qt::LeftButton); }));
    // The previous run of the loop may leave no window showing, so the one to be closed next is
    // brought up again.
    app::showWindow(Form1);
    EXPECT_TRUE(endsTheProgram([] { Form1->close(); }));

    app::showWindow(Form1);

    click(button(Form1, 1));
    EXPECT_TRUE(endsTheProgram([] { Form2->close(); }));

    app::showWindow(Form3);
    app::hideWindow(Form2);
    EXPECT_TRUE(endsTheProgram([] { Form3->close(); }));
}

TEST_F(NavigationTest, ClosingInstructionOrAboutOnlyHidesIt)
{
    // The wanted answer is false, so each passing round waits out the whole 3000 ms deadline.
    for (app::FormBase* form : std::initializer_list<app::FormBase*> {Form4, Form5}) {
        app::showWindow(form);
        EXPECT_FALSE(endsTheProgram([form] { form->close(); }));
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(Form1->isVisible());
    }
}

}  // namespace

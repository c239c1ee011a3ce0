/*
 * Checks what assistive technology is told about each of the program's windows. Expected names and
 * descriptions are written out as literals or read from the captions on screen, then compared with
 * what the support helpers report for the live widgets. One helper lists the controls a window
 * exposes, another the problems found in it, and two more give a widget's name and description.
 * The tests change little: only the list selections on the data-entry window are altered, and what
 * follows in those tests is checked with the selection in place.
 */
#include "support/accessibility.h"
#include "support/forms.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using design::backButton;
using design::nextButton;
using testing_support::accessibilityProblems;
using testing_support::accessibleControls;
using testing_support::accessibleDescription;
using testing_support::accessibleName;
using testing_support::find;
using testing_support::FormsTest;

namespace {

using AccessibilityTest = FormsTest;

// The names become one plain string, so a failed comparison prints readable text instead of widget
// pointers.
std::string objectNames(const QList<QWidget*>& widgets)
{
    QStringList names;
    for (const QWidget* w : widgets)
        names << w->objectName();
    // Sorting makes the result independent of the order in which the controls were collected, so
    // an expected string must list its names in sorted order too.
    names.sort();
    return names.join(' ').toStdString();
}

// One problem per line; an empty string means none, and a failure prints them all at once.
std::string problems(QWidget* window)
{
    return accessibilityProblems(window).join('\n').toStdString();
}

TEST_F(AccessibilityTest, WelcomeFieldsAreNamedByTheirCaptionsButtonsByTheirOwn)
{
    EXPECT_EQ(objectNames(accessibleControls(Form1)), "Button1 Button2 Edit1 Edit2");
    EXPECT_EQ(problems(Form1), "");

    // Object name, accessible name, accessible description. The two fields expect an empty
    // description, so one that appears there fails the test as well.
    const std::tuple<const char*, const char*, const char*> expected[] = {
        {"Edit1", "Введите свой предмет", ""},
        {"Edit2", "Введите свою фамилию и инициалы", ""},
        {"Button1", "Далее", "Переход к заполнению информации о классах"},
        {"Button2", "Выход", "Завершение работы программы"},
    };
    for (const auto& [name, accessible, description] : expected) {
        auto* w = find(Form1, QString::fromUtf8(name));
        EXPECT_EQ(accessibleName(w).toStdString(), accessible) << name;
        EXPECT_EQ(accessibleDescription(w).toStdString(), description) << name;
    }
    // The name is the caption the user sees, whatever it reads.
    EXPECT_EQ(accessibleName(edit(Form1, 1)), testing_support::label(Form1, 2)->caption());
    EXPECT_EQ(accessibleName(edit(Form1, 2)), testing_support::label(Form1, 3)->caption());
}

// The expected total is 128: the track bar, the button that adds the count, seven controls for
// each of 14 slots (a list, its button and five count fields, 98 in all), and a back and a next
// button for each of 14 class counts (28).
TEST_F(AccessibilityTest, DataEntryControlsAreNamedAfterTheirSlot)
{
    // Hidden controls count: every slot's and every pair's, as built. A list
    // keeps its name once a class is chosen in it.
    EXPECT_EQ(accessibleControls(Form2).size(), 1u + 1u + 14u * 7u + 28u);
    EXPECT_EQ(problems(Form2), "");
    // The first and the last slot get a class, and the selections stay for the table below, so
    // "Класс 1" and "Класс 14" are expected of lists that already show an item.
    find<QComboBox>(Form2, design::comboBoxName(design::slotList(1)))->setCurrentIndex(0);
    find<QComboBox>(Form2, design::comboBoxName(design::slotList(14)))->setCurrentIndex(13);
    EXPECT_EQ(problems(Form2), "");

    using report::Count;
    const auto list = [](int slot) { return design::comboBoxName(design::slotList(slot)); };
    const auto field = [](int slot, Count f) {
        return design::editName(design::slotField(slot, f));
    };
    const auto push = [](int number) { return design::buttonName(number); };
    // Samples from both ends and the middle of the slots. The number in brackets tells apart the
    // back and next buttons of different class counts.
    const std::pair<QString, const char*> expected[] = {
        {design::trackBarName(design::kTrackBar), "Количество классов"},
        {push(design::kCountAdd), "Добавить классы"},
        {list(1), "Класс 1"},
        {push(design::slotAdd(1)), "Добавить класс 1"},
        {field(1, Count::Pupils), "Класс 1: количество человек в классе"},
        {field(1, Count::Failing), "Класс 1: неуспевающих"},
        // Named right where the caption is misspelt.
        {field(6, Count::Pupils), "Класс 6: количество человек в классе"},
        {field(13, Count::Graded3), "Класс 13: учащихся на 3"},
        {list(14), "Класс 14"},
        {push(design::slotAdd(14)), "Добавить класс 14"},
        {field(14, Count::Graded5), "Класс 14: учащихся на 5"},
        {field(14, Count::Graded4), "Класс 14: учащихся на 4"},
        {push(backButton(1)), "Назад к началу (классов: 1)"},
        {push(nextButton(1)), "Далее к отчету (классов: 1)"},
        {push(backButton(3)), "Назад к началу (классов: 3)"},
        {push(nextButton(3)), "Далее к отчету (классов: 3)"},
        {push(nextButton(14)), "Далее к отчету (классов: 14)"},
    };
    for (const auto& [name, accessible] : expected)
        EXPECT_EQ(accessibleName(find(Form2, name)).toStdString(), accessible)
            << name.toStdString();
}

TEST_F(AccessibilityTest, EveryButtonsNameBeginsWithItsCaption)
{
    // findChildren returns hidden buttons too, so those for class counts not on screen are checked
    // as well.
    for (app::FormBase* form : mainWindows())
        for (QPushButton* b : form->findChildren<QPushButton*>()) {
            const QString name = accessibleName(b);
            // A name may add words after the caption but not before it, so a user who speaks the
            // visible caption to a voice control still matches the button.
            EXPECT_TRUE(name.startsWith(b->text()))
                << name.toStdString() << " on " << b->text().toStdString();
        }
}

TEST_F(AccessibilityTest, AnEmptyClassListIsAnnouncedAsEmpty)
{
    // A reader speaks the field's name where the list shows no item.
    auto* list = find<QComboBox>(Form2, design::comboBoxName(design::slotList(1)));
    EXPECT_EQ(accessibleName(list).toStdString(), "Класс 1");
    EXPECT_EQ(accessibleName(list->lineEdit()).toStdString(), "класс не выбран");
    list->setCurrentIndex(2);
    // With an item chosen, the inner field drops the "empty" wording and takes the name of its
    // list.
    EXPECT_EQ(accessibleName(list->lineEdit()).toStdString(), "Класс 1");
}

TEST_F(AccessibilityTest, TheOtherWindowsHaveNoUnnamedControls)
{
    // The results window, the instruction and about windows hold labels
    // alone; their scrolling client areas take the focus.
    for (app::FormBase* form : std::initializer_list<app::FormBase*> {Form3, Form4, Form5}) {
        // The whole list is compared, so an extra control fails here just as a missing scroll area
        // does.
        EXPECT_EQ(accessibleControls(form), QList<QWidget*> {form->scrollArea()})
            << form->objectName().toStdString();
        EXPECT_EQ(problems(form), "") << form->objectName().toStdString();
    }
}

TEST_F(AccessibilityTest, TheInstructionAndAboutTextsReachTheReaderOnFocus)
{
    // The texts as one description of the client area, which takes the focus
    // with the window; the titles as meant.
    struct Expected {
        app::FormBase* form;
        const char* title;
        const char* name;
        // Caption numbers in reading order: the description is expected to join them in this
        // order, one per line.
        std::vector<int> labels;
    };
    const Expected windows[] = {
        {Form4, "Инструкция по пользованию", "Инструкция", {2, 3, 4}},
        {Form5, "Информация об авторе", "О программе", {1, 2, 3}},
    };
    for (const Expected& e : windows) {
        SCOPED_TRACE(e.form->objectName().toStdString());
        QStringList texts;
        for (const int number : e.labels)
            texts << testing_support::label(e.form, number)->caption();
        QWidget* area = e.form->scrollArea();
        EXPECT_EQ(accessibleName(e.form).toStdString(), e.title);
        EXPECT_EQ(accessibleName(area).toStdString(), e.name);
        EXPECT_EQ(accessibleDescription(area), texts.join(u'\n'));
        EXPECT_EQ(area->focusPolicy(), Qt::StrongFocus);
        // focusWidget() of a window is the child that gets the focus when the window is activated,
        // so this holds without the window being active.
        EXPECT_EQ(e.form->focusWidget(), area);
    }
    // The welcome window's title as meant; its own title is left as designed.
    EXPECT_EQ(accessibleName(Form1).toStdString(), "Программа для создания отчетов");
    EXPECT_EQ(Form1->windowTitle().toStdString(), "Программе для создания отчетов");
}

}  // namespace

#include "support/accessibility.h"
#include "support/forms.h"

#include <QApplication>
#include <QTest>

using testing_support::accessibilityProblems;
using testing_support::accessibleControls;
using testing_support::accessibleDescription;
using testing_support::accessibleName;
using testing_support::FormsTest;

namespace {

using AccessibilityTest = FormsTest;

std::string objectNames(const QList<QWidget*>& widgets)
{
    QStringList names;
    for (const QWidget* w : widgets)
        names << w->objectName();
    names.sort();
    return names.join(' ').toStdString();
}

std::string problems(QWidget* window)
{
    return accessibilityProblems(window).join('\n').toStdString();
}

TEST_F(AccessibilityTest, WelcomeFieldsAreNamedByTheirCaptionsButtonsByTheirOwn)
{
    EXPECT_EQ(objectNames(accessibleControls(Form1)), "Button1 Button2 Edit1 Edit2");
    EXPECT_EQ(problems(Form1), "");

    const std::tuple<const char*, const char*, const char*> expected[] = {
        {"Edit1", "Введите свой предмет", ""},
        {"Edit2", "Введите свою фамилию и инициалы", ""},
        {"Button1", "Далее", "Переход к заполнению информации о классах"},
        {"Button2", "Выход", "Завершение работы программы"},
    };
    for (const auto& [name, accessible, description] : expected) {
        auto* w = Form1->control<QWidget>(QString::fromUtf8(name));
        EXPECT_EQ(accessibleName(w).toStdString(), accessible) << name;
        EXPECT_EQ(accessibleDescription(w).toStdString(), description) << name;
    }
    // The name is the caption the user sees, whatever it reads.
    EXPECT_EQ(accessibleName(edit(Form1, 1)), Form1->label(2)->caption());
    EXPECT_EQ(accessibleName(edit(Form1, 2)), Form1->label(3)->caption());
}

TEST_F(AccessibilityTest, TheOtherWindowsHaveNoUnnamedControls)
{
    // The instruction and about windows hold labels alone; the results
    // window at most its scrolling client area.
    EXPECT_EQ(objectNames(accessibleControls(Form4)), "");
    EXPECT_EQ(objectNames(accessibleControls(Form5)), "");
    for (QWidget* w : accessibleControls(Form3))
        EXPECT_EQ(w, Form3->scrollArea()) << w->objectName().toStdString();
    for (app::FormBase* form : std::initializer_list<app::FormBase*> {Form3, Form4, Form5})
        EXPECT_EQ(problems(form), "") << form->objectName().toStdString();
}

}  // namespace

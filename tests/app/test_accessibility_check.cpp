#include "support/accessibility.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <gtest/gtest.h>

namespace {

template <class T>
T* add(QWidget* parent, const char* name)
{
    auto* w = new T(parent);
    w->setObjectName(QString::fromUtf8(name));
    return w;
}

TEST(AccessibilityCheckTest, FindsUnnamedAndSharedNamesAndNothingElse)
{
    QWidget window;
    // Named: by a caption beside it, by its own caption, explicitly.
    auto* caption = new QLabel(QStringLiteral("Предмет"), &window);
    caption->setBuddy(add<QLineEdit>(&window, "Subject"));
    add<QPushButton>(&window, "Next")->setText(QStringLiteral("Далее"));
    auto* named = add<QComboBox>(&window, "NamedList");
    named->setAccessibleName(QStringLiteral("Класс 1"));
    named->setEditable(true);
    // Not named: a field with no caption, a hidden slider that takes no focus,
    // and a list that shows an item but has no name of its own.
    add<QLineEdit>(&window, "Bare");
    auto* slider = add<QSlider>(&window, "Count");
    slider->setFocusPolicy(Qt::NoFocus);
    slider->hide();
    auto* shown = add<QComboBox>(&window, "ShownList");
    shown->addItem(QStringLiteral("5а класс"));
    // Qt's own list keeps a name only while it shows no item.
    auto* chosen = add<QComboBox>(&window, "ChosenList");
    chosen->setAccessibleName(QStringLiteral("Класс 2"));
    chosen->addItem(QStringLiteral("5б класс"));
    // Two buttons with one caption.
    add<QPushButton>(&window, "Add1")->setText(QStringLiteral("Добавить"));
    add<QPushButton>(&window, "Add2")->setText(QStringLiteral("&Добавить"));
    // Takes the focus: a scroll area with a name, a plain widget without.
    auto* area = add<QScrollArea>(&window, "Area");
    area->setAccessibleName(QStringLiteral("Отчет"));
    add<QWidget>(&window, "Plain")->setFocusPolicy(Qt::TabFocus);

    QStringList listed;
    for (const QWidget* w : testing_support::accessibleControls(&window))
        listed << w->objectName();
    // Neither the editable list's own text field nor the scroll area's bars.
    EXPECT_EQ(listed.join(' ').toStdString(),
              "Subject Next NamedList Bare Count ShownList ChosenList Add1 Add2 Area Plain");

    EXPECT_EQ(testing_support::accessibilityProblems(&window).join('\n').toStdString(),
              "Bare (QLineEdit): no accessible name\n"
              "Count (QSlider): no accessible name\n"
              "ShownList (QComboBox): named only by the item it shows\n"
              "ChosenList (QComboBox): named only by the item it shows\n"
              "Plain (QWidget): no accessible name\n"
              "\"Добавить\" names Add1 (QPushButton), Add2 (QPushButton)");
}

}  // namespace

#include "app/kit/namedlist.h"
#include "support/reader_events.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QFormLayout>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

std::string text(QWidget* w, QAccessible::Text kind)
{
    return QAccessible::queryAccessibleInterface(w)->text(kind).toStdString();
}

const QStringList kItems {QStringLiteral("5а класс"), QStringLiteral("5б класс")};

TEST(NamedListTest, KeepsItsNameWhenAnItemIsChosen)
{
    QWidget window;
    app::NamedList list(&window);
    list.addItems(kItems);
    list.setCurrentIndex(-1);
    list.setName(QStringLiteral("Класс 3"), QStringLiteral("класс не выбран"));
    EXPECT_EQ(text(&list, QAccessible::Name), "Класс 3");
    EXPECT_EQ(text(&list, QAccessible::Value), "");
    // A reader takes an empty field's name for the list's value.
    EXPECT_EQ(text(list.lineEdit(), QAccessible::Name), "класс не выбран");

    list.setCurrentIndex(1);
    EXPECT_EQ(text(&list, QAccessible::Name), "Класс 3");
    EXPECT_EQ(text(&list, QAccessible::Value), "5б класс");
    // The text field, where the focus goes, says which list it belongs to.
    EXPECT_EQ(text(list.lineEdit(), QAccessible::Name), "Класс 3");
    EXPECT_EQ(text(list.lineEdit(), QAccessible::Value), "5б класс");

    // Emptied by the user: empty to the reader again; typed into: named.
    list.lineEdit()->clear();
    EXPECT_EQ(text(list.lineEdit(), QAccessible::Name), "класс не выбран");
    list.lineEdit()->setText(QStringLiteral("5"));
    EXPECT_EQ(text(list.lineEdit(), QAccessible::Name), "Класс 3");

    // Without a name it is announced as Qt's own list.
    app::NamedList bare(&window);
    bare.addItems(kItems);
    EXPECT_EQ(text(&bare, QAccessible::Name), "5а класс");
}

TEST(NamedListTest, AListToChooseFromIsNamedWithTheItemItShowsAndNotByItsCaption)
{
    QWidget window;
    auto* form = new QFormLayout(&window);
    auto* named = new app::NamedList(&window, false);
    auto* plain = new QComboBox(&window);
    form->addRow(QStringLiteral("Столбец оценок:"), named);
    form->addRow(QStringLiteral("Другой:"), plain);
    named->addItems(kItems);
    named->setAccessibleName(QStringLiteral("Столбец оценок"));
    EXPECT_FALSE(named->isEditable());
    EXPECT_EQ(text(named, QAccessible::Name), "Столбец оценок: 5а класс");
    EXPECT_EQ(text(named, QAccessible::Value), "5а класс");
    // Orca says a caption in place of the name: the list has none, as Qt's
    // own beside it has.
    EXPECT_TRUE(
        QAccessible::queryAccessibleInterface(named)->relations(QAccessible::Label).isEmpty());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(plain)->relations(QAccessible::Label).size(),
              1);

    // Another item chosen: the name follows, and a reader is told so.
    testing_support::ReaderEvents events;
    named->setCurrentIndex(1);
    EXPECT_EQ(text(named, QAccessible::Name), "Столбец оценок: 5б класс");
    EXPECT_EQ(events.names(QAccessible::NameChanged, QAccessible::ComboBox),
              QStringList {QStringLiteral("Столбец оценок: 5б класс")});
    // Emptied, it is named alone.
    named->clear();
    EXPECT_EQ(text(named, QAccessible::Name), "Столбец оценок");
}

TEST(NamedListTest, IsQtsEditableListInAllButTheName)
{
    QWidget window;
    auto* named = new app::NamedList(&window);
    auto* plain = new QComboBox(&window);
    plain->setEditable(true);
    for (QComboBox* list : {static_cast<QComboBox*>(named), plain}) {
        list->addItems(kItems);
        list->setCurrentIndex(1);
    }
    named->setName(QStringLiteral("Класс 1"), QStringLiteral("класс не выбран"));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    for (QComboBox* list : {static_cast<QComboBox*>(named), plain}) {
        list->setFocus();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
        SCOPED_TRACE(list->metaObject()->className());
        EXPECT_EQ(face->role(), QAccessible::ComboBox);
        ASSERT_EQ(face->childCount(), 2);
        EXPECT_EQ(face->child(0)->object(), list->view());
        EXPECT_EQ(face->child(1)->object(), list->lineEdit());
        EXPECT_EQ(face->indexOfChild(face->child(1)), 1);
        EXPECT_EQ(face->child(1)->parent(), face);
        ASSERT_NE(face->focusChild(), nullptr);
        EXPECT_EQ(face->focusChild()->object(), list->lineEdit());
        EXPECT_EQ(face->text(QAccessible::Value).toStdString(), "5б класс");
        EXPECT_EQ(face->text(QAccessible::Accelerator),
                  QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText));
        EXPECT_TRUE(face->state().expandable);
        EXPECT_TRUE(face->state().focused);
        EXPECT_FALSE(face->state().expanded);
        ASSERT_NE(face->actionInterface(), nullptr);
        EXPECT_EQ(face->actionInterface()->actionNames(),
                  QStringList({QAccessibleActionInterface::showMenuAction(),
                               QAccessibleActionInterface::pressAction()}));

        // Its action drops the item list down and closes it again.
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(list->view()->isVisible());
        EXPECT_TRUE(face->state().expanded);
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_FALSE(list->view()->isVisible());
    }
}

}  // namespace

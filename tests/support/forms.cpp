#include "forms.h"

#include "app/shell/navigation.h"
#include "controls.h"
#include "windows/windowset.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>

namespace testing_support {

namespace {

WindowSet* current = nullptr;

void pointAt(WindowSet* set)
{
    current = set;
    Form1 = set ? &set->welcome() : nullptr;
}

}  // namespace

WindowSet* currentSet() { return current; }

void FormsTest::SetUp()
{
    guard_ = std::make_unique<ModalGuard>();
    recreateWindows();
    app::showWindow(Form1);
    QApplication::processEvents();
}

void FormsTest::TearDown()
{
    pointAt(nullptr);
    set_.reset();
    QApplication::processEvents();
    guard_.reset();
}

WindowSet& FormsTest::windows() { return *set_; }

void FormsTest::useNumberFormat(const report::NumberFormat& format)
{
    set_->useNumberFormat(format);
}

void FormsTest::recreateWindows()
{
    pointAt(nullptr);
    set_.reset();
    set_ = std::make_unique<WindowSet>();
    pointAt(set_.get());
}

QPushButton* FormsTest::button(app::FormBase* form, int number)
{
    return find<QPushButton>(form, design::buttonName(number));
}

QLineEdit* FormsTest::edit(app::FormBase* form, int number)
{
    return find<QLineEdit>(form, design::editName(number));
}

void FormsTest::click(QPushButton* target)
{
    EXPECT_TRUE(target->isVisible()) << target->objectName().toStdString() << " is not visible";
    QTest::mouseClick(target, Qt::LeftButton);
    QApplication::processEvents();
}

void FormsTest::chooseMenu(app::FormBase* form, const QString& item)
{
    QAction* action = menuItem(form, item);
    QMenuBar* bar = form->menuBar();
    const QRect place = bar->actionGeometry(action);
    EXPECT_TRUE(form->isVisible()) << form->objectName().toStdString() << " is not visible";
    EXPECT_FALSE(place.isEmpty()) << item.toStdString() << " is not on the bar";
    QTest::mouseClick(bar, Qt::LeftButton, {}, place.center());
    QApplication::processEvents();
}

void FormsTest::type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        const auto key = c.isLetter() ? Qt::Key(c.toUpper().unicode()) : Qt::Key(c.unicode());
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
    QApplication::processEvents();
}

std::array<app::FormBase*, 3> FormsTest::mainWindows() { return {Form1, Form2, Form3}; }

QStringList FormsTest::visibleMainWindows()
{
    QStringList names;
    for (const app::FormBase* form : mainWindows())
        if (form->isVisible())
            names << form->objectName();
    return names;
}

}  // namespace testing_support

#include "forms.h"

#include "app/navigation.h"
#include "app/startup.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>

namespace testing_support {

void FormsTest::SetUp()
{
    guard_ = std::make_unique<ModalGuard>();
    app::createForm<TForm1>(Form1);
    app::createForm<TForm2>(Form2);
    app::createForm<TForm3>(Form3);
    app::createForm<TForm4>(Form4);
    app::createForm<TForm5>(Form5);
    app::showWindow(Form1);
    QApplication::processEvents();
}

void FormsTest::TearDown()
{
    for (app::FormBase** form : {&Form5, &Form4, &Form3, &Form2, &Form1}) {
        delete *form;
        *form = nullptr;
    }
    QApplication::processEvents();
    guard_.reset();
}

QPushButton* FormsTest::button(app::FormBase* form, int number)
{
    return form->control<QPushButton>(QStringLiteral("Button%1").arg(number));
}

QLineEdit* FormsTest::edit(app::FormBase* form, int number)
{
    return form->control<QLineEdit>(QStringLiteral("Edit%1").arg(number));
}

void FormsTest::click(QPushButton* target)
{
    EXPECT_TRUE(target->isVisible()) << target->objectName().toStdString() << " is not visible";
    QTest::mouseClick(target, Qt::LeftButton);
    QApplication::processEvents();
}

void FormsTest::chooseMenu(app::FormBase* form, const QString& item)
{
    QAction* action = form->menuItem(item);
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

QStringList FormsTest::visibleMainWindows()
{
    QStringList names;
    for (app::FormBase* form : {Form1, Form2, Form3})
        if (form->isVisible())
            names << form->objectName();
    return names;
}

}  // namespace testing_support

#include "app/shell/errorbox.h"
#include "app/shell/guard.h"
#include "app/shell/title.h"
#include "report/errors.h"
#include "support/modal.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::collectBoxes;

namespace {

TEST(ErrorBoxTest, FullStopAfterCodesAboveFullStop)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"Ошибка", "Ошибка."},
        {"value 5", "value 5."},
        {"ends.", "ends."},
        {"ends ", "ends "},
        {"ends,", "ends,"},
        {"ends-", "ends-"},
        {"'x' is", "'x' is."},
        {"'1,5'", "'1,5'"},
        {"(x)", "(x)"},
        {"a/", "a/."},
        {"", ""},
    };
    for (const auto& [message, text] : cases)
        EXPECT_EQ(app::errorBoxText(QString::fromUtf8(message)), QString::fromUtf8(text))
            << message;
}

TEST(ErrorBoxTest, CriticalPlainTextModalWithTitleAndOneButton)
{
    const auto boxes = collectBoxes([] { app::showErrorBox(QStringLiteral("<b>%s</b> & more")); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("<b>%s</b> & more."));
    EXPECT_EQ(boxes[0].title, app::applicationTitle());
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(boxes[0].format, Qt::PlainText);
    EXPECT_EQ(boxes[0].modality, Qt::ApplicationModal);
}

TEST(ErrorBoxTest, GivesBackTheActiveWindowAndFocus)
{
    QWidget window;
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    second->move(0, 40);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    second->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(second->hasFocus());

    collectBoxes([] { app::showErrorBox(QStringLiteral("x")); });
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &window);
    EXPECT_TRUE(second->hasFocus());
    EXPECT_FALSE(first->hasFocus());
}

TEST(GuardTest, EveryErrorReachesTheBoxAndGoesNoFurther)
{
    const std::vector<std::pair<std::function<void()>, QString>> cases = {
        {[] { throw report::ConversionError("abc"); },
         "'abc' is not a valid floating point value."},
        {[] { throw report::ConversionError(std::string_view("a\0b", 3)); },
         QString::fromUtf8("'a\0b' is not a valid floating point value.", 42)},
        {[] { throw report::DivisionByZeroError(); }, "Floating point division by zero."},
        {[] { throw report::InvalidOperationError(); }, "Invalid floating point operation."},
        {[] { throw report::OverflowError(); }, "Floating point overflow."},
        {[] { throw std::runtime_error("other"); }, "other."},
        {[] { throw 42; }, "Неизвестная ошибка."},
    };
    for (const auto& [handler, text] : cases) {
        const auto boxes = collectBoxes([&] { app::runGuarded(handler); });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, text);
    }
    EXPECT_TRUE(collectBoxes([] { app::runGuarded([] {}); }).empty());
}

}  // namespace

#include "app/contracts/formbase.h"
#include "app/kit/screenfit.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ScreenFitTest, KeptWhereItFitsMovedInAndCutWhereNot)
{
    const std::tuple<const char*, QRect, QRect, QRect> cases[] = {
        {"fits", {255, 244, 632, 219}, {0, 0, 1920, 1080}, {255, 244, 632, 219}},
        {"fills the area exactly", {0, 0, 1024, 600}, {0, 0, 1024, 600}, {0, 0, 1024, 600}},
        {"right edge beyond", {99, 112, 928, 400}, {0, 0, 1024, 600}, {96, 112, 928, 400}},
        {"bottom beyond", {167, 118, 835, 557}, {0, 0, 1024, 600}, {167, 43, 835, 557}},
        {"taller than the area", {99, 112, 928, 614}, {0, 0, 1024, 600}, {96, 0, 928, 600}},
        {"larger both ways", {99, 112, 928, 614}, {0, 0, 800, 500}, {0, 0, 800, 500}},
        {"under a top panel", {10, 0, 300, 200}, {0, 32, 1366, 704}, {10, 32, 300, 200}},
        {"left of and above the area", {-50, -20, 300, 200}, {0, 0, 1024, 600}, {0, 0, 300, 200}},
        {"on a second screen", {2019, 112, 928, 614}, {1920, 0, 1024, 600}, {2016, 0, 928, 600}},
        {"1366x768 at 125 %", {99, 112, 928, 614}, {0, 0, 1093, 614}, {99, 0, 928, 614}},
        {"no area known", {99, 112, 928, 614}, {}, {99, 112, 928, 614}},
    };
    for (const auto& [what, outer, area, placed] : cases)
        EXPECT_EQ(app::fitIntoArea(outer, area), placed) << what;
}

TEST(ScreenFitTest, TheScreenHoldingTheCornerElseTheCentreElseThePrimary)
{
    // The test screens: a large one at the origin and a small one right of it.
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    const QRect large = screens[0]->availableGeometry();
    const QRect small = screens[1]->availableGeometry();
    ASSERT_EQ(large, QRect(0, 0, 1920, 1080));
    ASSERT_EQ(small, QRect(1920, 0, 1024, 600));

    EXPECT_EQ(app::availableAreaFor({99, 112, 928, 614}), large);
    EXPECT_EQ(app::availableAreaFor({1500, 100, 900, 300}), large);  // corner decides
    EXPECT_EQ(app::availableAreaFor({2000, 100, 928, 614}), small);
    EXPECT_EQ(app::availableAreaFor({1800, -60, 400, 200}), small);  // corner above, centre on it
    EXPECT_EQ(app::availableAreaFor({5000, 5000, 100, 100}),
              QGuiApplication::primaryScreen()->availableGeometry());
}

// A window whose client area reaches far right and down, shown and framed.
std::unique_ptr<app::FormBase> windowAt(const QRect& outer)
{
    auto form = std::make_unique<app::FormBase>(
        app::WindowDesign {QStringLiteral("FormT"), QStringLiteral("Окно"), outer,
                           app::Menu::HelpAndStart, app::OnClose::Hide},
        nullptr);
    auto* corner = new QLabel(QStringLiteral("Общее"), form->client());
    corner->move(1100, 700);
    corner->show();
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QTest::qWait(20);
    return form;
}

TEST(ScreenFitTest, AWindowTooLargeForItsScreenIsFramedInsideItAndScrolls)
{
    const QRect small = QGuiApplication::screens().at(1)->availableGeometry();
    const auto form = windowAt({1920 + 99, 112, 928, 614});
    EXPECT_EQ(form->frameGeometry(), QRect(1920 + 96, 0, 928, 600));
    EXPECT_TRUE(form->frameGeometry().contains(form->geometry()));

    // Both scroll bars stand whole on the screen.
    for (QScrollBar* bar :
         {form->scrollArea()->horizontalScrollBar(), form->scrollArea()->verticalScrollBar()}) {
        ASSERT_TRUE(bar->isVisible());
        EXPECT_TRUE(small.contains(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size())));
    }

    // Where it fits, it keeps its designed place and outer size.
    const auto fitting = windowAt({1920 + 100, 50, 600, 400});
    EXPECT_EQ(fitting->frameGeometry(), QRect(1920 + 100, 50, 600, 400));
}

}  // namespace

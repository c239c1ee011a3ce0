/*
 * Drives the menu bar of Form2 by mouse and keyboard and checks both the active item and what is
 * painted for it. Keys go to whichever widget has the focus, so the order matters: Alt moves the
 * focus to the bar, the arrows then move along it, and Return triggers the chosen item. Painting
 * is judged by counting highlight-coloured pixels in a grab of the bar.
 */
#include "entry_fixture.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

namespace {

using testing_support::menuItem;

// On the data-entry window, reached as a user does.
class MenuKeyboardTest : public EntryTest {
protected:
    static void press(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        QApplication::processEvents();
    }

    // How many pixels of the item's place on the bar have the highlight colour.
    static int highlighted(QMenuBar* bar, const QString& item)
    {
        // On a scaled display the grab holds more pixels than the bar is wide, so positions are
        // converted: with a bar of 800 and an image of 1600, x = 10 reads pixel 20.
        const QImage image = bar->grab().toImage();
        const QRect place = bar->actionGeometry(menuItem(Form2, item));
        const QRgb highlight = bar->palette().color(QPalette::Highlight).rgb();
        int count = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                count += image.pixel(x * image.width() / bar->width(),
                                     y * image.height() / bar->height()) == highlight;
        return count;
    }
};

TEST_F(MenuKeyboardTest, AltReachesTheItemsAndShowsWhichOneIsChosen)
{
    QMenuBar* bar = Form2->menuBar();
    // The mouse over an item marks nothing: the bar looks as designed.
    const QPointF over = bar->actionGeometry(menuItem(Form2, QStringLiteral("N1"))).center();
    QMouseEvent move(QEvent::MouseMove, over, bar->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    EXPECT_EQ(bar->activeAction(), menuItem(Form2, QStringLiteral("N1")));
    EXPECT_EQ(highlighted(bar, QStringLiteral("N1")), 0);

    press(Qt::Key_Alt);
    ASSERT_TRUE(bar->hasFocus());
    EXPECT_EQ(bar->activeAction(), menuItem(Form2, QStringLiteral("N1")));
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    EXPECT_EQ(bar->activeAction(), menuItem(Form2, QStringLiteral("N3")));
    EXPECT_GT(highlighted(bar, QStringLiteral("N3")), 0);
    EXPECT_EQ(highlighted(bar, QStringLiteral("N1")), 0);

    press(Qt::Key_Return);
    EXPECT_EQ(visibleMainWindows(), QStringList {QStringLiteral("Form1")});
}

}  // namespace

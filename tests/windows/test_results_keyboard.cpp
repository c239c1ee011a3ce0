#include "app/kit/label.h"
#include "app/shell/navigation.h"
#include "support/forms.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using testing_support::FormsTest;

namespace {

class ResultsKeyboardTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // The largest report: every block and the overall block shown.
        report::Entries entries;
        entries.classes.assign(app::kSlotCount, {"5а класс", {"25", "5", "10", "7", "3"}});
        windows().session().showReport(report::makeReport(entries, report::NumberFormat(",")));
        app::showWindow(Form3);
        app::hideWindow(Form1);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form3));
    }

    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QApplication::processEvents();
    }

    // Whether the label stands whole in the visible part of the client area.
    static bool inView(const QWidget* label)
    {
        const QWidget* view = Form3->scrollArea()->viewport();
        return view->rect().contains(QRect(label->mapTo(view, QPoint(0, 0)), label->size()));
    }

    static app::Label* labelReading(const QString& caption)
    {
        for (auto* label : Form3->client()->findChildren<app::Label*>())
            if (label->caption() == caption)
                return label;
        ADD_FAILURE() << "no label " << caption.toStdString();
        return nullptr;
    }
};

TEST_F(ResultsKeyboardTest, KeysReachTheOverallBlockAndBack)
{
    ASSERT_EQ(QApplication::focusWidget(), Form3->scrollArea());
    app::Label* overall = labelReading(QStringLiteral("Общее"));
    app::Label* heading = labelReading(QStringLiteral("Отчет по предмету:"));
    ASSERT_TRUE(overall && heading);
    ASSERT_TRUE(inView(heading));
    ASSERT_FALSE(inView(overall));

    // The whole overall block, its widest figure included, and no part of it
    // under the focus ring.
    press(Qt::Key_End, Qt::ShiftModifier);
    ASSERT_TRUE(static_cast<app::ScrollArea*>(Form3->scrollArea())->showsFocusRing());
    for (auto* label : Form3->client()->findChildren<app::Label*>()) {
        if (label->x() >= overall->x()) {
            EXPECT_TRUE(inView(label)) << label->objectName().toStdString();
        }
    }

    press(Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_TRUE(inView(heading));

    // By arrows alone as well: Down goes from class to class, the overall
    // block last, each brought into view.
    for (int i = 0; i < 50 && !inView(overall); ++i)
        press(Qt::Key_Down);
    EXPECT_TRUE(inView(overall));

    // The lowest label of the fourth row, at its left, then back to the top.
    app::Label* lowest = heading;
    for (auto* label : Form3->client()->findChildren<app::Label*>())
        if (label->geometry().bottom() > lowest->geometry().bottom())
            lowest = label;
    press(Qt::Key_Home, Qt::ShiftModifier);
    press(Qt::Key_End);
    EXPECT_TRUE(inView(lowest)) << lowest->objectName().toStdString();
    press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Form3->scrollArea()->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(Form3->scrollArea()->verticalScrollBar()->value(), 0);
}

TEST_F(ResultsKeyboardTest, TheFocusStaysThroughTheMenuWindows)
{
    // The instruction window opened and closed again gives the focus back.
    app::showWindow(Form4);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form4));
    Form4->close();
    Form3->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form3));
    EXPECT_EQ(QApplication::focusWidget(), Form3->scrollArea());
}

}  // namespace

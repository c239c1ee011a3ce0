#pragma once

#include "support/forms.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <vector>

// The data-entry window, reached as a user does and active, so that the
// keyboard focus and completion behave as on a desktop.
class EntryTest : public testing_support::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        click(button(Form1, 1));
        Form2->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form2));
    }

public:
    // The controls by their design names.
    static QSlider* trackBar()
    {
        return testing_support::find<QSlider>(Form2, design::trackBarName(design::kTrackBar));
    }
    static QComboBox* list(int slot)
    {
        return testing_support::find<QComboBox>(Form2,
                                                design::comboBoxName(design::slotList(slot)));
    }
    static QPushButton* slotAdd(int slot) { return button(Form2, design::slotAdd(slot)); }
    static QLineEdit* field(int slot, report::Count field)
    {
        return edit(Form2, design::slotField(slot, field));
    }
    static app::Label* caption(int slot, report::Count field)
    {
        return testing_support::label(Form2, design::slotCaption(slot, field));
    }
    static bool shown(const QWidget* widget) { return !widget->isHidden(); }

    // The controls that Tab visits from `start` until it comes back there.
    static std::vector<QWidget*> tabRound(QWidget* start)
    {
        std::vector<QWidget*> visited;
        start->setFocus();
        QApplication::processEvents();
        for (int step = 0; step < 200; ++step) {
            QWidget* focus = QApplication::focusWidget();
            if (!focus)
                break;
            visited.push_back(focus);
            QTest::keyClick(focus, Qt::Key_Tab);
            QApplication::processEvents();
            if (QApplication::focusWidget() == start)
                break;
        }
        return visited;
    }

protected:
    // The count "Добавить" with the track bar at n.
    static void applyClassCount(int n)
    {
        trackBar()->setValue(n);
        click(button(Form2, design::kCountAdd));
    }

    // Class k picked in slot i's list, then the slot's "Добавить".
    static void reveal(int slot, int k)
    {
        list(slot)->setCurrentIndex(k);
        click(slotAdd(slot));
    }

    // Where the style draws the track bar's thumb now.
    static QRect thumbRect(QSlider* bar)
    {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.tickPosition = bar->tickPosition();
        option.tickInterval = bar->tickInterval();
        option.subControls = QStyle::SC_All;
        return bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                            bar);
    }

    static void settle()
    {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }

    // Keys pressed where the focus is; the error boxes they raise, by their
    // text.
    static QStringList boxesAfter(Qt::Key key,
                                  Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QStringList texts;
        for (const testing_support::SeenBox& box : testing_support::collectBoxes([&] {
                 QTest::keyClick(QApplication::focusWidget(), key, modifiers);
                 settle();
             }))
            texts << box.text;
        return texts;
    }

    // A window made active as a user's click makes it.
    static void activate(QWidget* window)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        settle();
    }
};

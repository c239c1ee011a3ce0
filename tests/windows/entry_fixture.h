#pragma once

#include "support/forms.h"
#include "windows/Unit2.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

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

    static TForm2* form() { return static_cast<TForm2*>(Form2); }
    static QSlider* trackBar() { return Form2->control<QSlider>(QStringLiteral("TrackBar1")); }
    static QComboBox* list(int slot)
    {
        return Form2->control<QComboBox>(QStringLiteral("ComboBox%1").arg(slot));
    }
    static QWidget* named(const QString& name) { return Form2->control(name); }
    static bool shown(const QWidget* widget) { return !widget->isHidden(); }

    // The count "Добавить" with the track bar at n.
    static void applyClassCount(int n)
    {
        trackBar()->setValue(n);
        click(button(Form2, 43));
    }

    // Class k picked in slot i's list, then the slot's "Добавить".
    static void reveal(int slot, int k)
    {
        list(slot)->setCurrentIndex(k);
        click(button(Form2, slot + 1));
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
};

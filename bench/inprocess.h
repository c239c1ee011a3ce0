#pragma once

// What the in-process benchmarks share: the program's windows made as
// main.cpp makes them, offscreen unless told otherwise, and the data-entry
// window filled as a teacher fills it for 14 classes.

#include "app/contracts/results.h"
#include "app/shell/startup.h"
#include "report/arith.h"
#include "report/counts.h"
#include "windows/designnames.h"
#include "windows/windowset.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <array>
#include <memory>
#include <string>

namespace bench {

// Typical counts: pupils, graded 5, graded 4, graded 3, failing.
inline constexpr std::array<int, 5> kCounts {25, 5, 10, 7, 3};

// kCounts as typed.
inline report::CountTexts typedCounts()
{
    report::CountTexts texts;
    for (std::size_t i = 0; i < kCounts.size(); ++i)
        texts[report::kTypedCounts[i]] = std::to_string(kCounts[i]);
    return texts;
}

// Before the QApplication is made.
inline void prepareProcess()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    report::setArithmeticMode();
}

// The windows, configured as the program configures them, reading numbers
// with a decimal comma whatever the desktop's locale.
inline std::unique_ptr<WindowSet> makeWindows(QApplication& application)
{
    app::configureApplication(application);
    auto windows = std::make_unique<WindowSet>();
    windows->useNumberFormat(report::NumberFormat(","));
    return windows;
}

// What the message loop would have done by now, had time passed, for a loop
// that shows and hides windows faster than a screen refreshes. Each time a
// main window is laid out again Qt animates its central widget into place
// (QMainWindow's animator, even for no time at all), and an animation ends
// only on the animation timer's next tick, some milliseconds away; so every
// round left one behind, each running and watched by the timer, and a long
// run slowed as it grew (thousands an hour, and gigabytes). They are ended
// as that tick would end them, and what they leave to be deleted later is.
inline void settle()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        for (auto* animation : window->findChildren<QAbstractAnimation*>())
            if (animation->state() == QAbstractAnimation::Running &&
                animation->totalDuration() >= 0)
                animation->setCurrentTime(animation->totalDuration());
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every slot: the list's class of that place, and kCounts.
inline void fillEntryWindow(const WindowSet& windows)
{
    for (int slot = 1; slot <= app::kSlotCount; ++slot) {
        windows.entry()
            .findChild<QComboBox*>(design::comboBoxName(design::slotList(slot)))
            ->setCurrentIndex(slot - 1);
        for (const report::Count field : report::kTypedCounts)
            windows.entry()
                .findChild<QLineEdit*>(design::editName(design::slotField(slot, field)))
                ->setText(QString::number(kCounts[static_cast<std::size_t>(field)]));
    }
}

}  // namespace bench

/*
 * Fits window rectangles into a screen's free area. Each axis is cut and shifted as a span of its
 * own, and a new window is centred on the screen of the active one. An empty area, the answer when
 * there is no screen, leaves the rectangle or the window untouched.
 */
#include "screenfit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace app {

namespace {

struct Span {
    int start;
    int length;
};

Span fitSpan(Span window, Span area)
{
    // The cut comes first, so that the clamp's upper bound never falls below its lower one. In an
    // area from 0 to 1000, a window at 900 of length 300 starts at 700.
    const int length = std::min(window.length, area.length);
    return {std::clamp(window.start, area.start, area.start + area.length - length), length};
}

}  // namespace

QRect fitIntoArea(const QRect& outer, const QRect& area)
{
    if (area.isEmpty())
        return outer;
    const Span x = fitSpan({outer.x(), outer.width()}, {area.x(), area.width()});
    const Span y = fitSpan({outer.y(), outer.height()}, {area.y(), area.height()});
    return {x.start, y.start, x.length, y.length};
}

void centreWhereActive(QWidget* window, QSize size)
{
    // What a window manager's frame may add around a window.
    constexpr QSize kFrameAllowance(16, 48);
    const QWidget* from = QApplication::activeWindow();
    const QRect area = availableAreaFor(from ? from->frameGeometry() : QRect());
    if (area.isEmpty())
        return;
    QRect place(QPoint(), size.boundedTo(area.size() - kFrameAllowance));
    place.moveCenter(area.center());
    window->setGeometry(place);
}

QRect availableAreaFor(const QRect& outer)
{
    QScreen* screen = QGuiApplication::screenAt(outer.topLeft());
    if (!screen)
        screen = QGuiApplication::screenAt(outer.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

}  // namespace app

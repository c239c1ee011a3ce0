#include "screenfit.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace app {

namespace {

struct Span {
    int start;
    int length;
};

Span fitSpan(Span window, Span area)
{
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

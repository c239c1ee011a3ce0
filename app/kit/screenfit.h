#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace app {

// Where a window with this outer rectangle goes in a screen's free area: left
// as it is where it fits; otherwise moved in, and cut to the area where it is
// larger. An empty area leaves the rectangle alone.
QRect fitIntoArea(const QRect& outer, const QRect& area);

// The free area (without panels and docks) of the screen that holds the
// rectangle's top left corner, else its centre, else of the primary screen;
// empty without any screen.
QRect availableAreaFor(const QRect& outer);

// A window of the program's own placed where the teacher works: centred on
// the free area of the screen of the window active now, `size` or smaller
// where that area, less what a window manager's frame may add around it,
// is smaller. Nothing without a screen.
void centreWhereActive(QWidget* window, QSize size);

}  // namespace app

#pragma once

#include "app/kit/label.h"
#include "windows/designnames.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QObject>
#include <QString>
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

// Controls found by their design names, as a user reads a window: the windows
// themselves keep their controls as typed members and offer no lookup.
namespace testing_support {

// The child of `window` named `name`, of type T. A missing one fails the
// running test and ends it with the name.
template <class T = QWidget>
T* find(const QObject* window, const QString& name)
{
    if (T* found = window->findChild<T*>(name))
        return found;
    const std::string what = "no " + std::string(T::staticMetaObject.className()) + " " +
        name.toStdString() + " on " + window->objectName().toStdString();
    ADD_FAILURE() << what;
    throw std::runtime_error(what);
}

inline app::Label* label(const QObject* window, int number)
{
    return find<app::Label>(window, design::labelName(number));
}

inline QAction* menuItem(const QObject* window, const QString& name)
{
    return find<QAction>(window, name);
}

// All thirteen labels of a class block or of the overall block, by number:
// the title, then caption and figure of each figure.
inline std::array<int, 1 + 2 * app::kFigureCount> blockLabels(int slot)
{
    std::array<int, 1 + 2 * app::kFigureCount> numbers {design::blockTitle(slot)};
    for (const app::Figure figure : report::kFigures) {
        const auto f = static_cast<std::size_t>(figure);
        numbers[1 + 2 * f] = design::blockCaption(slot, figure);
        numbers[2 + 2 * f] = design::blockFigure(slot, figure);
    }
    return numbers;
}

inline std::array<int, 1 + 2 * app::kFigureCount> overallBlockLabels()
{
    std::array<int, 1 + 2 * app::kFigureCount> numbers {design::kOverallTitle};
    for (const app::Figure figure : report::kFigures) {
        const auto f = static_cast<std::size_t>(figure);
        numbers[1 + 2 * f] = design::overallCaption(figure);
        numbers[2 + 2 * f] = design::overallFigure(figure);
    }
    return numbers;
}

// What a context menu request on the widget opens, by mouse at a point or
// by the Menu key (which the window system hands to the focus widget).
inline QMenu* contextMenu(QWidget* widget, QContextMenuEvent::Reason reason, QPoint at = {})
{
    QContextMenuEvent event(reason, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    QApplication::processEvents();
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

}  // namespace testing_support

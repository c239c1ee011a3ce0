/*
 * Gives a main window a context menu whose items also work as shortcuts. The constructor makes the
 * menu and filters the window's events, addItem ties one action to both window and menu, and the
 * filter turns a request that reaches the window into a popup. The window is the Qt parent of the
 * menu, the actions and this object, so they are deleted with it.
 */
#include "windowmenu.h"

#include "app/shell/guard.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMenu>

namespace app {

void popUpContextMenu(QMenu* menu, const QContextMenuEvent& request)
{
    // popup returns without waiting for a choice, so the first usable item is made current on a
    // menu already open.
    menu->popup(request.globalPos());
    if (request.reason() != QContextMenuEvent::Keyboard)
        return;
    for (QAction* item : menu->actions()) {
        if (!item->isSeparator() && item->isVisible() && item->isEnabled()) {
            menu->setActiveAction(item);
            return;
        }
    }
}

WindowMenu::WindowMenu(QMainWindow* window, const QString& name)
    : QObject(window), window_(window), menu_(new QMenu(window))
{
    menu_->setObjectName(name);
    window->installEventFilter(this);
}

QAction* WindowMenu::addItem(const QString& name, const QString& text, const QKeySequence& keys,
                             std::function<void()> handler)
{
    auto* item = new QAction(text, window_);
    item->setObjectName(name);
    item->setShortcut(keys);
    item->setShortcutContext(Qt::WindowShortcut);
    item->setShortcutVisibleInContextMenu(true);
    // The window holds the action too: a shortcut known only to a closed popup menu would not
    // fire.
    window_->addAction(item);
    menu_->addAction(item);
    connectGuarded(item, &QAction::triggered, window_, std::move(handler));
    return item;
}

void WindowMenu::addSeparator() { menu_->addSeparator(); }

bool WindowMenu::eventFilter(QObject* watched, QEvent* event)
{
    // A request reaches the window when no control under the pointer, or
    // with the focus, took it: the background, a caption, a button.
    if (watched != window_ || event->type() != QEvent::ContextMenu)
        return false;
    auto* request = static_cast<QContextMenuEvent*>(event);
    // The menu bar is not the window's background.
    if (request->reason() != QContextMenuEvent::Keyboard &&
        !window_->centralWidget()->geometry().contains(request->pos()))
        return false;
    popUpContextMenu(menu_, *request);
    request->accept();
    return true;
}

}  // namespace app

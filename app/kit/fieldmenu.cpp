#include "fieldmenu.h"

#include "app/shell/guard.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

#include <utility>

namespace app {

FieldMenu::FieldMenu(QObject* owner, const QString& name, const QString& text,
                     const QKeySequence& keys, std::function<void()> handler)
    : QObject(owner), name_(name), text_(text), keys_(keys), handler_(std::move(handler))
{
}

void FieldMenu::add(QWidget* widget, QLineEdit* field)
{
    fields_.insert(widget, field);
    widget->installEventFilter(this);
}

bool FieldMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu)
        return false;
    QLineEdit* field = fields_.value(watched);
    if (!field)
        return false;
    // As QLineEdit pops its own up.
    QMenu* menu = field->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    // Made with the menu, so that a window of many fields pays nothing for
    // the item until it is asked for.
    QAction* item = menu->addAction(text_);
    item->setObjectName(name_);
    item->setShortcut(keys_);
    item->setShortcutContext(Qt::WidgetShortcut);
    item->setShortcutVisibleInContextMenu(true);
    connectGuarded(item, &QAction::triggered, menu, handler_);
    menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
    event->accept();
    return true;
}

}  // namespace app

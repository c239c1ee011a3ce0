#include "fieldmenu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

namespace app {

namespace {

class FieldMenu : public QObject {
public:
    FieldMenu(QWidget* widget, QLineEdit* field, const QList<QAction*>& items)
        : QObject(widget), field_(field)
    {
        for (QAction* item : items)
            items_ << item;
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu || !field_)
            return false;
        // As QLineEdit pops its own up.
        QMenu* menu = field_->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        for (const QPointer<QAction>& item : items_)
            if (item)
                menu->addAction(item);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        event->accept();
        return true;
    }

private:
    QPointer<QLineEdit> field_;
    QList<QPointer<QAction>> items_;
};

}  // namespace

void addToFieldMenu(QWidget* widget, QLineEdit* field, const QList<QAction*>& items)
{
    new FieldMenu(widget, field, items);
}

}  // namespace app

#pragma once

#include <QList>

class QAction;
class QLineEdit;
class QWidget;

namespace app {

// A field's own context menu as Qt makes it (undo, cut, copy, paste …),
// then a separator and `items`: opened on `widget` by the right button or
// the Menu key, where `widget` is the field or a list whose text field it
// is. The items are the caller's; the menu goes when it closes.
void addToFieldMenu(QWidget* widget, QLineEdit* field, const QList<QAction*>& items);

}  // namespace app

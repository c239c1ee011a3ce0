#pragma once

#include <QComboBox>

namespace app {

// A list that a screen reader announces by a name of its own: editable, or
// a choice among its items alone.
//
// On Linux Qt names a list after the text it shows and leaves its caption to
// a label relation, so a name set on the list is lost once a class is chosen;
// and the focus goes to the list's text field, which has no name. Here the
// name, when set, wins over the text (as Qt does on other systems, and GTK
// everywhere), the text stays the list's value, and the text field carries
// the same name. Otherwise it is announced as Qt's own list is.
//
// A reader takes an empty field's name for its value, which would announce
// an empty list as if its name were the item chosen ("Класс 1 … Класс 1");
// while empty, the field is named by the words given for that instead.
class NamedList : public QComboBox {
    Q_OBJECT
public:
    explicit NamedList(QWidget* parent, bool editable = true);

    // The list's accessible name, which its text field shares while it shows
    // an item, and what the field is named while it is empty.
    void setName(const QString& name, const QString& whenEmpty);

private:
    void nameField();

    QString name_;
    QString whenEmpty_;
};

}  // namespace app

#pragma once

#include <QComboBox>

namespace app {

// A list that a screen reader announces by a name of its own: editable (a
// class slot's), or one to choose from alone.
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
//
// A list to choose from has no field, and Orca 43 speaks its name alone,
// not the item it shows: its name is the name given and the item, "Столбец
// оценок: 2 четверть", and a caption beside it is no label of it to a
// reader, which would say the caption in place of that name.
class NamedList : public QComboBox {
    Q_OBJECT
public:
    explicit NamedList(QWidget* parent, bool editable = true);

    // The list's accessible name, which its text field shares while it shows
    // an item, and what the field is named while it is empty (an editable
    // list's).
    void setName(const QString& name, const QString& whenEmpty);

private:
    void nameField();

    QString name_;
    QString whenEmpty_;
};

}  // namespace app

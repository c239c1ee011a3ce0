#pragma once

#include <QComboBox>

namespace app {

// An editable list that a screen reader announces by a name of its own.
//
// On Linux Qt names a list after the text it shows and leaves its caption to
// a label relation, so a name set on the list is lost once a class is chosen;
// and the focus goes to the list's text field, which has no name. Here the
// name, when set, wins over the text (as Qt does on other systems, and GTK
// everywhere), the text stays the list's value, and the text field carries
// the same name. Otherwise it is announced as Qt's own list is.
class NamedList : public QComboBox {
    Q_OBJECT
public:
    explicit NamedList(QWidget* parent);  // editable from the start

    // The list's and its text field's accessible name.
    void setName(const QString& name);
};

}  // namespace app

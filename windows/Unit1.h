#pragma once

#include "app/formbase.h"

class QLineEdit;

// The welcome window: the subject and the teacher's name.
class TForm1 : public app::FormBase {
    Q_OBJECT
public:
    TForm1();

private:
    // "Далее": on to the data-entry window, with both texts copied into the
    // results window's header.
    void moveOn();

    QLineEdit* subject_;  // Edit1
    QLineEdit* teacher_;  // Edit2
};

#pragma once

#include "app/formbase.h"

class QLineEdit;

// The welcome window: the subject and the teacher's name.
class TForm1 : public app::FormBase {
    Q_OBJECT
public:
    TForm1();

    void Button1Click();
    void Button2Click();
    void N1Click();
    void N2Click();

private:
    QLineEdit* subject_;  // Edit1
    QLineEdit* teacher_;  // Edit2
};

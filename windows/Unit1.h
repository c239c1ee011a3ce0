#pragma once

#include "app/contracts/welcomewindow.h"
#include "app/contracts/windows.h"

class QLineEdit;

// The welcome window: the subject and the teacher's name.
class TForm1 : public app::WelcomeWindow {
    Q_OBJECT
public:
    explicit TForm1(const app::Windows& windows);

private:
    // The two fields show and edit the entries' subject and teacher.
    void bindFields();

    // "Далее": on to the data-entry window, with both texts copied into the
    // results window's header.
    void moveOn();

    QLineEdit* subject_;  // Edit1
    QLineEdit* teacher_;  // Edit2
};

#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace testing_support {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat format;
    Qt::WindowModality modality;
};

// Runs the action; every modal box that opens meanwhile is recorded and
// dismissed. Outside of this, a ModalGuard fails the test on any modal box.
std::vector<SeenBox> collectBoxes(const std::function<void()>& action);

// Runs the action; every modal window that opens meanwhile, of any kind, is
// handed to answer, which is to close it as a user would. Returns how many.
int answerModals(const std::function<void()>& action, const std::function<void(QWidget*)>& answer);

// While alive, any modal box that opens outside collectBoxes() fails the
// running test and is dismissed, so a test never hangs on one.
class ModalGuard {
public:
    ModalGuard();
    ~ModalGuard();
    ModalGuard(const ModalGuard&) = delete;
    ModalGuard& operator=(const ModalGuard&) = delete;
};

}  // namespace testing_support

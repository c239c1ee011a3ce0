#include "modal.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace testing_support {

namespace {

std::vector<SeenBox>* collecting = nullptr;
QTimer* watcher = nullptr;

void dismissModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
        ADD_FAILURE() << "unexpected modal window " << modal->objectName().toStdString();
        modal->close();
        return;
    }
    const SeenBox seen {box->windowTitle(),     box->text(),       box->icon(),
                        box->standardButtons(), box->textFormat(), box->windowModality()};
    if (collecting)
        collecting->push_back(seen);
    else
        ADD_FAILURE() << "unexpected message box: " << seen.text.toStdString();
    box->done(QMessageBox::Ok);
}

}  // namespace

ModalGuard::ModalGuard()
{
    watcher = new QTimer;
    watcher->setInterval(5);
    QObject::connect(watcher, &QTimer::timeout, &dismissModal);
    watcher->start();
}

ModalGuard::~ModalGuard()
{
    delete watcher;
    watcher = nullptr;
}

std::vector<SeenBox> collectBoxes(const std::function<void()>& action)
{
    std::vector<SeenBox> seen;
    std::vector<SeenBox>* outer = collecting;
    collecting = &seen;
    const bool ownTimer = watcher == nullptr;
    if (ownTimer) {
        watcher = new QTimer;
        watcher->setInterval(5);
        QObject::connect(watcher, &QTimer::timeout, &dismissModal);
        watcher->start();
    }
    action();
    if (ownTimer) {
        delete watcher;
        watcher = nullptr;
    }
    collecting = outer;
    return seen;
}

}  // namespace testing_support

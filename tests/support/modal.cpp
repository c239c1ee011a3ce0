#include "modal.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace testing_support {

namespace {

std::vector<SeenBox>* collecting = nullptr;
const std::function<void(QWidget*)>* answering = nullptr;
int answered = 0;
int watchers = 0;  // live guards and running collections

void dismissModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (answering) {
        ++answered;
        (*answering)(modal);
        if (QApplication::activeModalWidget() == modal) {
            ADD_FAILURE() << "modal window " << modal->objectName().toStdString() << " left open";
            modal->close();
        }
        return;
    }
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

// Polls for a modal box while anyone watches; made once, on first use.
QTimer& poller()
{
    static QTimer* const timer = [] {
        auto* made = new QTimer(QCoreApplication::instance());
        made->setInterval(5);
        QObject::connect(made, &QTimer::timeout, &dismissModal);
        return made;
    }();
    return *timer;
}

void startWatching()
{
    if (watchers++ == 0)
        poller().start();
}

void stopWatching()
{
    if (--watchers == 0)
        poller().stop();
}

}  // namespace

ModalGuard::ModalGuard() { startWatching(); }

ModalGuard::~ModalGuard() { stopWatching(); }

std::vector<SeenBox> collectBoxes(const std::function<void()>& action)
{
    std::vector<SeenBox> seen;
    std::vector<SeenBox>* outer = collecting;
    collecting = &seen;
    startWatching();
    action();
    stopWatching();
    collecting = outer;
    return seen;
}

int answerModals(const std::function<void()>& action, const std::function<void(QWidget*)>& answer)
{
    const auto* outer = answering;
    const int outerCount = answered;
    answering = &answer;
    answered = 0;
    startWatching();
    action();
    stopWatching();
    const int count = answered;
    answering = outer;
    answered = outerCount;
    return count;
}

}  // namespace testing_support

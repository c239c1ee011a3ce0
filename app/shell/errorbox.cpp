/*
 * Completes an error's text and shows it in a box that blocks until closed, then restores the
 * earlier window and focus.
 */
#include "errorbox.h"

#include "title.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace app {

QString errorBoxText(const QString& message)
{
    // «Ошибка» gains a full stop; a text ending in "!" (33, below 46) does not.
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + QLatin1Char('.');
    return message;
}

void showErrorBox(const QString& message)
{
    // exec() runs events, which may destroy these widgets; QPointer then turns null.
    QPointer<QWidget> window = QApplication::activeWindow();
    QPointer<QWidget> focus = QApplication::focusWidget();

    QMessageBox box(QMessageBox::Critical, applicationTitle(), errorBoxText(message),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();

    if (window && window->isVisible()) {
        window->activateWindow();
        if (focus && focus->window() == window)
            focus->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace app

/*
 * Thin wrappers over Qt's window and exit calls.
 */
#include "navigation.h"

#include <QCoreApplication>
#include <QWidget>

namespace app {

void showWindow(QWidget* window)
{
    // Clears just the minimized bit, so a maximized window stays maximized.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void hideWindow(QWidget* window) { window->hide(); }

void closeWindow(QWidget* window) { window->close(); }

void endProgram() { QCoreApplication::exit(0); }

}  // namespace app

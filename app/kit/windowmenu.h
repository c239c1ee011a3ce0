#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QContextMenuEvent;
class QMainWindow;
class QMenu;

namespace app {

// Pops a window's context menu up where the request points. Asked for by the
// Menu key, the menu opens on its first item that can be chosen, as a
// submenu opened from the keyboard does: a screen reader has an item to
// speak, where a menu with no current item is opened in silence.
void popUpContextMenu(QMenu* menu, const QContextMenuEvent& request);

// A window's own context menu, beside its designed menu bar: opened by the
// right button anywhere on the client area where the control under the
// pointer has no menu of its own (a field keeps its own), or by the Menu key
// where the focus has none. Its items also work on their keys whenever the
// window is active.
class WindowMenu : public QObject {
public:
    WindowMenu(QMainWindow* window, const QString& name);

    // An item with its text and keys (a screen reader is given both; Orca 43
    // speaks the text only); its handler runs through the guard.
    QAction* addItem(const QString& name, const QString& text, const QKeySequence& keys,
                     std::function<void()> handler);
    void addSeparator();

    QMenu* menu() const { return menu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMainWindow* window_;
    QMenu* menu_;
};

}  // namespace app

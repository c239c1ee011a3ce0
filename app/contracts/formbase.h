#pragma once

#include "app/kit/label.h"
#include "app/kit/scrollarea.h"
#include "app/shell/guard.h"

#include <QMainWindow>
#include <QRect>
#include <QString>

namespace app {

class Windows;

// What the close box does to a window. The data-entry and results windows end
// the program too: the welcome window is hidden while either is up, so no
// window would be left to go on.
enum class OnClose { EndProgram, Hide };

// The menu bar MainMenu1, left to right: N1 "Инструкция" and N2 "О программе",
// which show the instruction and about windows, and on the windows that lead
// back to the welcome window N3 "В начало".
enum class Menu { None, Help, HelpAndStart };

struct WindowDesign {
    QString name;  // object name: Form1 … Form5
    QString caption;
    QRect outer;  // designed position and outer size, screen pixels; moved and
                  // cut only where it would leave the screen's free area
    Menu menu;
    OnClose onClose;
};

// What every window shares: designed place and size (kept inside the
// screen), the window font, the menu bar and what its items do, and a client
// area that scrolls over its visible controls. The windows keep their own
// controls as typed members.
class FormBase : public QMainWindow {
    Q_OBJECT
public:
    // A window of the set `windows`, which its menu bar and "В начало" lead
    // to; a window may stand alone (nullptr), its menu bar then going nowhere.
    FormBase(const WindowDesign& design, const Windows* windows);

    // Parent of every control; positions are in unscrolled client pixels.
    QWidget* client() const { return client_; }

    QScrollArea* scrollArea() const { return scroll_; }

    // For a window without controls of its own: the client area takes the
    // focus and scrolls by keys (see ScrollArea), under this accessible name.
    void scrollByKeyboard(const QString& accessibleName) { scroll_->takeKeyboard(accessibleName); }

    // For a window of text alone: the client area takes the focus, showing no
    // sign of it, and offers a screen reader the labels' texts, one after
    // another (see ScrollArea).
    void readableByFocus(const QString& accessibleName);

protected:
    const Windows& windows() const { return *windows_; }

    // "В начало", and the data-entry window's "Назад": the welcome window
    // shown, this one hidden.
    void backToStart();

    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu(Menu menu);
    void updateScrollRange();
    void fitFrame();
    void place(const QMargins& frame);

    const Windows* windows_;
    ScrollArea* scroll_;
    QWidget* client_;
    QRect outer_;
    OnClose onClose_;
    bool framed_ = false;
};

}  // namespace app

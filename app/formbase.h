#pragma once

#include "guard.h"
#include "label.h"
#include "scrollarea.h"

#include <QAction>
#include <QMainWindow>
#include <QRect>
#include <QStringList>

#include <stdexcept>

namespace app {

// What the close box does to a window.
enum class OnClose { EndProgram, Hide };

struct WindowDesign {
    QString name;  // object name: Form1 … Form5
    QString caption;
    QRect outer;       // designed position and outer size, screen pixels; moved and
                       // cut only where it would leave the screen's free area
    QStringList menu;  // items N1, N2, … of MainMenu1, left to right
    OnClose onClose;
};

// What every window shares: designed place and size (kept inside the
// screen), the window font, a menu bar, a client area that scrolls over its
// visible controls, and lookup of controls by name. The windows keep their
// own controls as typed members; the lookup serves those who address controls
// by object name, as the tests do, and costs a search of every child each time.
class FormBase : public QMainWindow {
    Q_OBJECT
public:
    explicit FormBase(const WindowDesign& design);

    // Parent of every control; positions are in unscrolled client pixels.
    QWidget* client() const { return client_; }

    template <class T = QWidget>
    T* control(const QString& name) const
    {
        if (auto* found = findChild<T*>(name))
            return found;
        throw std::logic_error("no control " + name.toStdString() + " on " +
                               objectName().toStdString());
    }
    Label* label(int number) const { return control<Label>(QStringLiteral("Label%1").arg(number)); }
    QAction* menuItem(const QString& name) const { return control<QAction>(name); }

    // Binds a menu item's click to a handler, through the guard.
    template <class Handler>
    void onMenuItem(const QString& name, Handler handler)
    {
        connectGuarded(menuItem(name), &QAction::triggered, this, std::move(handler));
    }

    QScrollArea* scrollArea() const { return scroll_; }

    // For a window without controls of its own: the client area takes the
    // focus and scrolls by keys (see ScrollArea), under this accessible name.
    void scrollByKeyboard(const QString& accessibleName) { scroll_->takeKeyboard(accessibleName); }

    // For a window of text alone: the client area takes the focus, showing no
    // sign of it, and offers a screen reader the labels' texts, one after
    // another (see ScrollArea).
    void readableByFocus(const QString& accessibleName);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateScrollRange();
    void fitFrame();
    void place(const QMargins& frame);

    ScrollArea* scroll_;
    QWidget* client_;
    QRect outer_;
    OnClose onClose_;
    bool framed_ = false;
};

}  // namespace app

#pragma once

#include <QScrollArea>

namespace app {

// A window's scrolling client area. Normally it never takes the focus; once
// given the keyboard it scrolls by keys, and shows a focus ring round the
// content while it has the focus and the user's last input came from the
// keyboard, so that a mouse user sees the window as designed.
//
//   Up, Down, Left, Right        a line
//   Page Up, Page Down           a page up or down
//   Shift+Page Up, Page Down     a page left or right
//   Home, End                    top, bottom
//   Shift+Home, Shift+End        left edge, right edge
//   Ctrl+Home, Ctrl+End          top left corner, bottom right corner
class ScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit ScrollArea(QWidget* parent);

    void takeKeyboard(const QString& accessibleName);
    bool showsFocusRing() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool scrollByKey(int key, Qt::KeyboardModifiers modifiers);
    void updateRing();
    void placeRing();

    QWidget* ring_ = nullptr;
    bool keyboardLast_ = false;
};

}  // namespace app

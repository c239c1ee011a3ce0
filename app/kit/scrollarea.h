#pragma once

#include <QScrollArea>

class QScrollBar;

namespace app {

// Scrolls just far enough that [start, start + length) lies in the view of
// the given extent; its start when it does not fit.
void scrollToShow(QScrollBar* bar, int start, int length, int extent);

// A window's scrolling client area. Normally it never takes the focus; once
// given the keyboard it takes it whenever its window becomes active, scrolls by
// keys, and shows a focus ring round the content while it has the focus and
// the user's last input came from the keyboard, so that a mouse user sees the
// window as designed.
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

    // For a window of text alone: takes the focus, showing no sign of it, so
    // that a screen reader reads the text, given as the area's description,
    // when the window comes up and again when asked to read all.
    void takeFocusForReading(const QString& accessibleName, const QString& text);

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

#include "scrollarea.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace app {

namespace {

constexpr int kRingWidth = 2;

// A band round the viewport, in margins the viewport leaves free while it is
// shown, so that it covers nothing; it lets the mouse through.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("FocusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        constexpr qreal half = kRingWidth / 2.0;
        QPainter painter(this);
        QPen pen(palette().color(QPalette::Highlight), kRingWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
};

}  // namespace

void scrollToShow(QScrollBar* bar, int start, int length, int extent)
{
    if (start + length > bar->value() + extent)
        bar->setValue(start + length - extent);
    if (start < bar->value())
        bar->setValue(start);
}

ScrollArea::ScrollArea(QWidget* parent) : QScrollArea(parent) { setFocusPolicy(Qt::NoFocus); }

void ScrollArea::takeKeyboard(const QString& accessibleName)
{
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::StrongFocus);
    setFocus(Qt::OtherFocusReason);
    if (ring_)
        return;
    ring_ = new FocusRing(this);
    // Whether the last input came from the keyboard or the mouse is judged
    // over the whole program: a key pressed on another window counts too.
    qApp->installEventFilter(this);
    updateRing();
}

void ScrollArea::takeFocusForReading(const QString& accessibleName, const QString& text)
{
    setAccessibleName(accessibleName);
    setAccessibleDescription(text);
    setFocusPolicy(Qt::StrongFocus);
    setFocus(Qt::OtherFocusReason);
}

bool ScrollArea::showsFocusRing() const { return ring_ && !ring_->isHidden(); }

void ScrollArea::keyPressEvent(QKeyEvent* event)
{
    // Arrows and Page Up and Down are left to Qt's scroll area.
    if (!scrollByKey(event->key(), event->modifiers() & ~Qt::KeypadModifier))
        QScrollArea::keyPressEvent(event);
}

bool ScrollArea::scrollByKey(int key, Qt::KeyboardModifiers modifiers)
{
    QScrollBar* across = horizontalScrollBar();
    QScrollBar* down = verticalScrollBar();
    if (key == Qt::Key_Home || key == Qt::Key_End) {
        const auto edge = key == Qt::Key_Home ? QAbstractSlider::SliderToMinimum
                                              : QAbstractSlider::SliderToMaximum;
        if (modifiers == Qt::NoModifier) {
            down->triggerAction(edge);
        } else if (modifiers == Qt::ShiftModifier) {
            across->triggerAction(edge);
        } else if (modifiers == Qt::ControlModifier) {
            across->triggerAction(edge);
            down->triggerAction(edge);
        } else {
            return false;
        }
        return true;
    }
    if ((key == Qt::Key_PageUp || key == Qt::Key_PageDown) && modifiers == Qt::ShiftModifier) {
        across->triggerAction(key == Qt::Key_PageUp ? QAbstractSlider::SliderPageStepSub
                                                    : QAbstractSlider::SliderPageStepAdd);
        return true;
    }
    return false;
}

void ScrollArea::focusInEvent(QFocusEvent* event)
{
    QScrollArea::focusInEvent(event);
    updateRing();
}

void ScrollArea::focusOutEvent(QFocusEvent* event)
{
    QScrollArea::focusOutEvent(event);
    updateRing();
}

bool ScrollArea::viewportEvent(QEvent* event)
{
    if (ring_ && event->type() == QEvent::Resize)
        placeRing();
    return QScrollArea::viewportEvent(event);
}

void ScrollArea::placeRing()
{
    const int band = ring_->isHidden() ? 0 : kRingWidth;
    ring_->setGeometry(viewport()->geometry().adjusted(-band, -band, band, band));
}

bool ScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        // Every time the window comes up, not only the first: under X, one
        // that was hidden and is shown again gets no focus back from Qt.
        if (watched == window() && !window()->isAncestorOf(QApplication::focusWidget()))
            setFocus(Qt::ActiveWindowFocusReason);
        break;
    case QEvent::KeyPress:
        keyboardLast_ = true;
        updateRing();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        keyboardLast_ = false;
        updateRing();
        break;
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

void ScrollArea::updateRing()
{
    if (!ring_)
        return;
    const bool show = keyboardLast_ && hasFocus();
    if (show == !ring_->isHidden())
        return;
    // The content moves by the band's width while the ring shows: the ring
    // must not hide a figure that stands at the edge.
    const int band = show ? kRingWidth : 0;
    ring_->setVisible(show);
    setViewportMargins(band, band, band, band);
    placeRing();
    if (show)
        ring_->raise();
}

}  // namespace app

#include "announce.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace app {

namespace {

// The notification: no object of its own, and no child of its window's;
// the window is only where a reader finds its application.
class Notification : public QAccessibleInterface {
public:
    explicit Notification(QWidget* window) : window_(window) { }

    void setWords(const QString& words) { words_ = words; }

    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? words_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> window_;
    QString words_;
};

// Owns the window's notification for as long as the window lives.
class Announcer : public QObject {
public:
    explicit Announcer(QWidget* window) : QObject(window), notification_(new Notification(window))
    {
        setObjectName(QStringLiteral("Announcer"));
        id_ = QAccessible::registerAccessibleInterface(notification_);
    }
    ~Announcer() override { QAccessible::deleteAccessibleInterface(id_); }

    // Said after the wait, yet never before words this window was to say
    // earlier: the words keep the order of what happened.
    void sayAfter(std::chrono::milliseconds wait, const QString& words)
    {
        if (!clock_.isValid())
            clock_.start();
        const std::chrono::milliseconds now {clock_.elapsed()};
        due_ = std::max(due_, now + wait);
        QTimer::singleShot(due_ - now, this, [this, words] { say(words); });
    }

    void say(const QString& words)
    {
        notification_->setWords(words);
        // A reader that kept the last words drops them first.
        QAccessibleEvent renamed(notification_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        QAccessibleEvent shown(notification_, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

private:
    Notification* notification_;  // owned by Qt's registry from here on
    QAccessible::Id id_ = 0;
    QElapsedTimer clock_;
    std::chrono::milliseconds due_ {0};  // on clock_, when the last words waiting are said
};

Announcer* announcerOf(QWidget* where)
{
    QWidget* window = where->window();
    auto* announcer = dynamic_cast<Announcer*>(
        window->findChild<QObject*>(QStringLiteral("Announcer"), Qt::FindDirectChildrenOnly));
    return announcer ? announcer : new Announcer(window);
}

}  // namespace

void announce(QWidget* where, const QString& words) { announcerOf(where)->say(words); }

void announceAfterFlood(QWidget* where, const QString& words, int slotCount)
{
    announcerOf(where)->sayAfter(kFloodBase + slotCount * kFloodPerSlot, words);
}

}  // namespace app

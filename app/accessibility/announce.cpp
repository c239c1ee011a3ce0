#include "announce.h"

#include "app/shell/guard.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

namespace app {

namespace {

// The notification: no object of its own, and no child of its window's;
// the window is only where a reader finds its application. Its parent is
// the application: Orca says every window a notification is within that is
// a dialog, captions and all, before its words.
class Notification : public QAccessibleInterface {
public:
    explicit Notification(QWidget* window) : window_(window) { }

    void setWords(const QString& words) { words_ = words; }

    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return window_ ? QAccessible::queryAccessibleInterface(QCoreApplication::instance())
                       : nullptr;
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

// Owns the window's notifications for as long as the window lives, and says
// words in turn on each: words said just after others keep their own.
class Announcer : public QObject {
public:
    explicit Announcer(QWidget* window) : QObject(window)
    {
        setObjectName(QStringLiteral("Announcer"));
        for (Notification*& notification : notifications_) {
            notification = new Notification(window);
            ids_.push_back(QAccessible::registerAccessibleInterface(notification));
        }
    }
    ~Announcer() override
    {
        for (const QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    void say(const QString& words)
    {
        Notification* notification = notifications_[next_];
        next_ = (next_ + 1) % notifications_.size();
        notification->setWords(words);
        // A reader that kept the last words drops them first.
        QAccessibleEvent renamed(notification, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        QAccessibleEvent shown(notification, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

private:
    // Enough for the words a reader may not have read yet.
    std::array<Notification*, 4> notifications_ {};  // owned by Qt's registry
    std::vector<QAccessible::Id> ids_;
    std::size_t next_ = 0;
};

class SteadyClock : public AnnouncementClock {
public:
    std::chrono::milliseconds now() const override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
};

// The words waiting, for the whole program, in the order they were asked for.
class Queue : public QObject {
public:
    static Queue& instance()
    {
        static QPointer<Queue> queue;
        if (!queue)
            queue = new Queue(QCoreApplication::instance());
        return *queue;
    }

    void add(Announcer* announcer, const QString& words, std::chrono::milliseconds wait)
    {
        waiting_.push_back({announcer, words, clock().now() + wait});
        sayDue();
    }

    void sayDue()
    {
        while (!waiting_.empty()) {
            // Words of a window that is gone are not said, nor waited for.
            if (waiting_.front().announcer && waiting_.front().due > clock().now())
                break;
            const Waiting first = waiting_.front();
            waiting_.pop_front();
            if (first.announcer)
                first.announcer->say(first.words);
        }
        schedule();
    }

    int waiting() const
    {
        return static_cast<int>(
            std::count_if(waiting_.begin(), waiting_.end(),
                          [](const Waiting& w) { return !w.announcer.isNull(); }));
    }

    void useClock(const AnnouncementClock* clock)
    {
        testClock_ = clock;
        schedule();
    }

private:
    explicit Queue(QObject* parent) : QObject(parent)
    {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        connectGuarded(&timer_, &QTimer::timeout, this, [this] { sayDue(); });
    }

    const AnnouncementClock& clock() const { return testClock_ ? *testClock_ : steady_; }

    // One timer, for the first words: the others wait behind them.
    void schedule()
    {
        timer_.stop();
        if (waiting_.empty() || testClock_)
            return;
        const auto left = waiting_.front().due - clock().now();
        timer_.start(std::max(left, std::chrono::milliseconds {0}));
    }

    struct Waiting {
        QPointer<Announcer> announcer;
        QString words;
        std::chrono::milliseconds due;  // on clock()
    };

    std::deque<Waiting> waiting_;
    QTimer timer_;
    SteadyClock steady_;
    const AnnouncementClock* testClock_ = nullptr;
};

Announcer* announcerOf(QWidget* where)
{
    QWidget* window = where->window();
    auto* announcer = dynamic_cast<Announcer*>(
        window->findChild<QObject*>(QStringLiteral("Announcer"), Qt::FindDirectChildrenOnly));
    return announcer ? announcer : new Announcer(window);
}

}  // namespace

void announce(QWidget* where, const QString& words)
{
    Queue::instance().add(announcerOf(where), words, std::chrono::milliseconds {0});
}

void announceAfterFlood(QWidget* where, const QString& words, int slotCount)
{
    Queue::instance().add(announcerOf(where), words, kFloodBase + slotCount * kFloodPerSlot);
}

int waitingAnnouncements() { return Queue::instance().waiting(); }

void useAnnouncementClock(const AnnouncementClock* clock) { Queue::instance().useClock(clock); }

void sayDueAnnouncements() { Queue::instance().sayDue(); }

}  // namespace app

#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace bench {

// Ends the program right after the window's first paint has been flushed to
// the screen: the paint events of one update are delivered and flushed in one
// go, so a zero timer posted from the first of them fires after the flush.
class QuitAtFirstPaint : public QObject {
public:
    explicit QuitAtFirstPaint(QWidget* window) : QObject(window), window_(window)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            done_ = true;
            if (qEnvironmentVariableIsSet("USP_BENCH_COUNT_WIDGETS"))
                std::printf("widgets: %lld\n",
                            static_cast<long long>(QApplication::allWidgets().size()));
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    QWidget* window_;
    bool done_ = false;
};

}  // namespace bench

#pragma once

#include <QObject>

#include <functional>
#include <utility>

namespace app {

// Runs one event handler. Whatever it throws ends it there and is shown in
// the error box; nothing ever reaches Qt's event loop.
void runGuarded(const std::function<void()>& handler) noexcept;

// Binds a signal to a handler that runs through runGuarded. The handler
// takes no arguments; the signal's are dropped.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, QObject* context,
                                       Handler handler)
{
    return QObject::connect(sender, signal, context,
                            [handler = std::move(handler)] { runGuarded(handler); });
}

}  // namespace app

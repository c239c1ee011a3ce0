#pragma once

#include <QAccessible>
#include <QStringList>

#include <vector>

namespace testing_support {

// What reaches a screen reader while it lives: Qt's accessibility is made
// active, as a reader makes it, and every event is kept with the role and
// name of what it is about, read when it is sent.
class ReaderEvents {
public:
    struct Seen {
        QAccessible::Event type;
        QAccessible::Role role;
        QString name;
        QObject* object;
        int child;
        QAccessible::Id id;  // of the interface, which may be asked again later
    };

    ReaderEvents();
    ~ReaderEvents();
    ReaderEvents(const ReaderEvents&) = delete;
    ReaderEvents& operator=(const ReaderEvents&) = delete;

    const std::vector<Seen>& seen() const;
    std::vector<Seen> of(QAccessible::Event type) const;
    // The names of what events of the type were about, where it has the role.
    QStringList names(QAccessible::Event type, QAccessible::Role role) const;

    // The names of the table cells that took the reader's focus, in order.
    QStringList focusedCells() const;
    // What was announced, in order: notifications that showed.
    QStringList announced() const;

private:
    QAccessible::UpdateHandler previous_;
};

}  // namespace testing_support

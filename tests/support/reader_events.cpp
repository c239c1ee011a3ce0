#include "reader_events.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace testing_support {

namespace {

std::vector<ReaderEvents::Seen>& events()
{
    static std::vector<ReaderEvents::Seen> seen;
    return seen;
}

void record(QAccessibleEvent* event)
{
    QAccessibleInterface* face = event->accessibleInterface();
    events().push_back({event->type(), face ? face->role() : QAccessible::NoRole,
                        face ? face->text(QAccessible::Name) : QString(), event->object(),
                        event->child(), face ? QAccessible::uniqueId(face) : 0});
}

// Qt hands events to an update handler only while accessibility is active,
// which only a platform's accessibility can make it.
void setActive(bool active)
{
    if (QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(active);
}

}  // namespace

ReaderEvents::ReaderEvents() : previous_(QAccessible::installUpdateHandler(&record))
{
    events().clear();
    setActive(true);
}

ReaderEvents::~ReaderEvents()
{
    setActive(false);
    QAccessible::installUpdateHandler(previous_);
    events().clear();
}

const std::vector<ReaderEvents::Seen>& ReaderEvents::seen() const { return events(); }

std::vector<ReaderEvents::Seen> ReaderEvents::of(QAccessible::Event type) const
{
    std::vector<Seen> found;
    for (const Seen& s : events())
        if (s.type == type)
            found.push_back(s);
    return found;
}

QStringList ReaderEvents::names(QAccessible::Event type, QAccessible::Role role) const
{
    QStringList names;
    for (const Seen& s : of(type))
        if (s.role == role)
            names << s.name;
    return names;
}

QStringList ReaderEvents::focusedCells() const
{
    return names(QAccessible::Focus, QAccessible::Cell);
}

QStringList ReaderEvents::announced() const
{
    return names(QAccessible::ObjectShow, QAccessible::Notification);
}

}  // namespace testing_support

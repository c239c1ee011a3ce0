#pragma once

#include <chrono>

class QString;
class QWidget;

namespace app {

// Tells a screen reader something that happened without a visible change
// ("Отчет скопирован"): the words are spoken once, the focus stays where it
// is, and nothing on screen changes.
//
// Qt 6.4 has no announcement event, and its AT-SPI bridge hands a changed
// name or description to the reader as an object rather than as text, which
// Orca then ignores. What Orca does speak is an object of the notification
// role that becomes showing: each window keeps one such object, outside its
// tree of children, and it "shows" with the words as its name.
void announce(QWidget* where, const QString& words);

// The same words said a moment later, after a change that sends a reader a
// flood of events at once: the fields of `slotCount` class slots filled, perhaps
// with a window brought up. Orca 43 drops an object that shows while more
// than 100 events wait in its queue, and when more than 50 wait and a focus
// or selection event comes, so words said at once are lost in the flood they
// follow; the wait grows with the flood.
void announceAfterFlood(QWidget* where, const QString& words, int slotCount);

// Measured with Orca 43 on a machine busy with builds: a slot filled sends
// some 26 events; with Orca logging every event, the 360 of fourteen slots
// kept it busy until 3.5 s after the keys, and words said after 1.5 s were
// lost; after three slots and a window brought up, 0.8 s was enough.
inline constexpr std::chrono::milliseconds kFloodBase {500};
inline constexpr std::chrono::milliseconds kFloodPerSlot {250};

// Words are said in the order they were asked for, whichever window says
// them: each once its own wait is over and every word asked for before it
// has been said, so that confirmations keep the order of what they confirm.
// Words asked for at once while others wait are said right after those.
// Words said together are each the name of a notification of their own (a
// window has a few, used in turn): a reader reads the name of what showed
// a moment later, and would hear the last words for all of them.

// How many words wait to be said.
int waitingAnnouncements();

// The clock the waits are measured on: the program's is a steady clock. A
// test's moves only when the test moves it, which then calls
// sayDueAnnouncements(), so that what it checks does not hang on the
// machine's speed. Set while no words wait.
class AnnouncementClock {
public:
    virtual ~AnnouncementClock() = default;
    virtual std::chrono::milliseconds now() const = 0;
};

// From now on, or with nullptr the steady clock again.
void useAnnouncementClock(const AnnouncementClock* clock);

// Says the words whose waits are over by the clock.
void sayDueAnnouncements();

}  // namespace app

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

}  // namespace app

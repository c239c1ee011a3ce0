#pragma once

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

}  // namespace app

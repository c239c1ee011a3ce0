#pragma once

#include <QString>

namespace app {

// What saving and opening the entries ask the user. The data-entry window
// shows the standard file dialogs; a test answers in their place.
class EntriesDialogs {
public:
    virtual ~EntriesDialogs() = default;

    // Where the entries go, starting from the proposed path (a folder and a
    // file name); empty when the user cancels.
    virtual QString savePath(const QString& proposedPath) = 0;

    // The file to open, starting in the folder; empty when the user cancels.
    virtual QString openPath(const QString& folder) = 0;
};

}  // namespace app

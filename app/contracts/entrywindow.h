#pragma once

#include "formbase.h"

namespace app {

// What the data-entry window offers the other windows.
class EntryWindow : public FormBase {
    Q_OBJECT
public:
    using FormBase::FormBase;

    // «Открыть данные…»: asks for a file of entries and, once all of it has
    // been read, puts it on the welcome and data-entry windows as if the
    // teacher had typed and chosen it, and shows the data-entry window. A
    // file with any fault changes nothing on screen.
    virtual void openEntries() = 0;
};

}  // namespace app

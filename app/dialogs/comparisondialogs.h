#pragma once

#include "exportdialogs.h"

#include <QStringList>

namespace app {

// What a comparison of periods asks the user: the earlier files, then, to
// print or save it, what the report asks. The comparison window shows the
// standard dialogs; a test answers in their place.
class ComparisonDialogs : public ExportDialogs {
public:
    // The earlier entries files, chosen together, starting in the folder;
    // none when the user cancels.
    virtual QStringList earlierPaths(const QString& folder) = 0;
};

}  // namespace app

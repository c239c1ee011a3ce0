#pragma once

#include "document.h"
#include "report/shown.h"

namespace document {

// The document of what the results window shows. A finished report as it
// stands on screen; a stopped one says why in its header and leaves out
// every figure that report did not write, so that nothing an earlier report
// left on screen passes for this one's. Empty before the first report.
Report makeDocument(const report::ShownReport& shown, const QDate& date);

}  // namespace document

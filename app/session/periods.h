#pragma once

// The earlier periods a comparison is made with: entries files read as Open
// reads them, each computed by the rules of the report on screen.

#include "report/comparison.h"
#include "report/errors.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace app {

// A choice of files, or a report, that cannot be compared. The message is
// whole Russian sentences, UTF-8, for the error box.
class ComparisonError : public report::ReportError {
public:
    using ReportError::ReportError;
};

struct EarlierPeriods {
    std::vector<report::Period> periods;  // those computed, in the order chosen
    QStringList problems;                 // a message for each of the others, naming its file
};

// The files chosen, in order, compared with the report `current`. A choice
// of more than report::kMaxEarlierPeriods files, or of one file twice, is
// refused whole (ComparisonError), nothing read. Each file is read whole by
// entries::openEntries and its report computed by report::makeReport in the
// current report's format; a file that holds only the class table is taken
// to be of the current report's subject and teacher. A file that cannot be
// read, or whose report stops on an error, is left out with its message.
EarlierPeriods readEarlierPeriods(const QStringList& paths, const report::Report& current);

// A period's heading: its file's name without the extension.
QString periodHeading(const QString& path);

}  // namespace app

#pragma once

// The teacher's entries as data, apart from any window: what the entries
// file keeps and what a pasted table brings in.

#include "report/counttable.h"
#include "report/errors.h"
#include "report/report.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace entries {

// A line edit keeps no more than this many characters (QLineEdit's default
// maximum length); a longer text could not be shown as it was kept.
inline constexpr qsizetype kMaxTextLength = 32767;

// The fourteen class names, "5а класс" … "11б класс", in the order of every
// slot's list. Each reading function takes the list as a parameter and
// defaults to this one.
const QStringList& classNames();

struct ClassEntry {
    int classIndex = -1;               // into the class-name list; -1 while none is chosen
    report::PerCount<QString> counts;  // each count's text exactly as typed, numbers or not

    friend bool operator==(const ClassEntry&, const ClassEntry&) = default;
};

// A slot with no class chosen and no count's text: a file leaves it out, and
// a table's empty row is never one.
bool unused(const ClassEntry& entry);

struct Entries {
    // Absent from a file that holds only the class table: what is on screen
    // then stays as it is.
    std::optional<QString> subject;
    std::optional<QString> teacher;
    QList<ClassEntry> classes;  // slots 1 … class count, up to 14 of them

    friend bool operator==(const Entries&, const Entries&) = default;
};

// The entries as a report is made from them: each class named from `names`
// (none for no class chosen), each text as it is; a subject or teacher the
// entries lack is empty.
report::Entries reportEntries(const Entries& entries, const QStringList& names = classNames());

// Entries that could not be read, pasted or saved. The message is whole
// Russian sentences, UTF-8, for the error box: what failed, then where and
// why ("Строка 5: класса «5з класс» нет в списке.").
class Error : public report::ReportError {
public:
    using ReportError::ReportError;
};

}  // namespace entries

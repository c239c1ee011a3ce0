#pragma once

// The teacher's entries as data, apart from any window: what the entries
// file keeps and what a pasted table brings in.

#include "report/errors.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace entries {

inline constexpr int kMaxClasses = 14;

// A slot's five fields, in the order of their captions and of the table's
// columns after the class.
enum Field { Pupils, Graded5, Graded4, Graded3, Failing };
inline constexpr int kFieldCount = 5;

// A line edit keeps no more than this many characters (QLineEdit's default
// maximum length); a longer text could not be shown as it was kept.
inline constexpr qsizetype kMaxTextLength = 32767;

// The fourteen class names, "5а класс" … "11б класс", in the order of every
// slot's list. Each reading function takes the list as a parameter and
// defaults to this one.
const QStringList& classNames();

struct ClassEntry {
    int classIndex = -1;                      // into the class-name list; -1 while none is chosen
    std::array<QString, kFieldCount> fields;  // exactly as typed, numbers or not

    friend bool operator==(const ClassEntry&, const ClassEntry&) = default;
};

// A slot with no class chosen and nothing in its five fields: a file leaves
// it out, and a table's empty row is never one.
bool unused(const ClassEntry& entry);

struct Entries {
    // Absent from a file that holds only the class table: what is on screen
    // then stays as it is.
    std::optional<QString> subject;
    std::optional<QString> teacher;
    QList<ClassEntry> classes;  // slots 1 … class count, up to 14 of them

    friend bool operator==(const Entries&, const Entries&) = default;
};

// Entries that could not be read, pasted or saved. The message is whole
// Russian sentences, UTF-8, for the error box: what failed, then where and
// why ("Строка 5: класса «5з класс» нет в списке.").
class Error : public report::ReportError {
public:
    using ReportError::ReportError;
};

}  // namespace entries

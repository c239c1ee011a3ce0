/*
 * Keeps the built-in class list, tells an untouched slot, and turns entries held as Qt strings
 * into the UTF-8 std::string form a report is made from.
 */
#include "entries.h"

#include <algorithm>

namespace entries {

const QStringList& classNames()
{
    // A classIndex is a position here (0 is «5а класс», 13 «11б класс»), so reordering would
    // rename classes already chosen.
    static const QStringList names {
        QStringLiteral("5а класс"),  QStringLiteral("5б класс"),  QStringLiteral("6а класс"),
        QStringLiteral("6б класс"),  QStringLiteral("7а класс"),  QStringLiteral("7б класс"),
        QStringLiteral("8а класс"),  QStringLiteral("8б класс"),  QStringLiteral("9а класс"),
        QStringLiteral("9б класс"),  QStringLiteral("10а класс"), QStringLiteral("10б класс"),
        QStringLiteral("11а класс"), QStringLiteral("11б класс"),
    };
    return names;
}

bool unused(const ClassEntry& entry)
{
    // Blanks count as typed text: a count of " " makes the slot used.
    return entry.classIndex < 0 &&
        std::all_of(entry.counts.begin(), entry.counts.end(),
                    [](const QString& text) { return text.isEmpty(); });
}

report::Entries reportEntries(const Entries& entries, const QStringList& names)
{
    report::Entries out {entries.subject.value_or(QString()).toStdString(),
                         entries.teacher.value_or(QString()).toStdString(),
                         {}};
    for (const ClassEntry& c : entries.classes) {
        report::ClassEntry& entry = out.classes.emplace_back();
        // An index of -1 or past a shorter list leaves the name empty; the slot still keeps its
        // place.
        if (c.classIndex >= 0 && c.classIndex < names.size())
            entry.name = names[c.classIndex].toStdString();
        for (const report::Count count : report::kCounts)
            entry.counts[count] = c.counts[count].toStdString();
    }
    return out;
}

}  // namespace entries

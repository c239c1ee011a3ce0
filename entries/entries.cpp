/*
 * Holds the fixed class list and the test for an empty slot.
 */
#include "entries.h"

#include <algorithm>

namespace entries {

// ClassEntry::classIndex counts into this order: 0 is "5а класс", 13 is "11б класс".
const QStringList& classNames()
{
    static const QStringList names {
        QStringLiteral("5а класс"),  QStringLiteral("5б класс"),  QStringLiteral("6а класс"),
        QStringLiteral("6б класс"),  QStringLiteral("7а класс"),  QStringLiteral("7б класс"),
        QStringLiteral("8а класс"),  QStringLiteral("8б класс"),  QStringLiteral("9а класс"),
        QStringLiteral("9б класс"),  QStringLiteral("10а класс"), QStringLiteral("10б класс"),
        QStringLiteral("11а класс"), QStringLiteral("11б класс"),
    };
    return names;
}

// Strict emptiness: a field of one blank already makes the slot used.
bool unused(const ClassEntry& entry)
{
    return entry.classIndex < 0 &&
        std::all_of(entry.fields.begin(), entry.fields.end(),
                    [](const QString& text) { return text.isEmpty(); });
}

}  // namespace entries

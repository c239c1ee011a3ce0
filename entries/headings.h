#pragma once

// What a column of a teacher's class table holds, told by its heading's
// words in any order and form: the class, one of the counts, or something
// the report does not take. Each count's words stand in report::kCountTable;
// the class column's, and the words that name no count, are here. A heading
// whose words could name more than one column is not guessed.

#include "report/counttable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace entries {

// What a column holds, as the teacher may place it: the class, a count (in
// the order of report::kCounts, through useOf), or nothing the report takes.
// The counts are not named here, so that one added to report::kCountTable is
// a use at once.
enum class ColumnUse : quint8 {
    Class,
    None = 1 + report::kCountsPerClass,
};
inline constexpr int kColumnUses = 2 + int(report::kCountsPerClass);

constexpr ColumnUse useOf(report::Count count) { return ColumnUse(1 + int(count)); }

constexpr std::optional<report::Count> countOf(ColumnUse use)
{
    if (use == ColumnUse::Class || use == ColumnUse::None)
        return std::nullopt;
    return report::kCounts[int(use) - 1];
}

// The use as the teacher picks it: «Класс», a count's heading in the entries
// file («Учащихся на 5»), «Не использовать».
QString useName(ColumnUse use);

// The column headings of the entries file, after «Класс»: each count's
// heading (report::kCountTable), in the order of report::kCounts.
const QStringList& columnHeadings();

// Headings the table lists for each column, in the words teachers use: [0]
// the class column, [1 + count] each count, the entries file's heading
// first. Every one of them names its column by its words; they are the
// examples a message gives.
const QList<QStringList>& knownHeadings();

// Labels and headings as they are compared: case, blanks, "ё", quotes of any
// kind and a closing ":" or "." ignored ("На «5»:" is "на 5").
QString wordKey(const QString& text);

struct HeadingMeaning {
    enum class Kind {
        Names,    // the column `use`
        Other,    // a column the report does not take: a rate, a number, notes
        Group,    // a heading over others that names none itself («Оценки»)
        Unsure,   // words that could mean more than one thing: `why`
        Unknown,  // a word the program does not know, or none at all
    };
    Kind kind = Kind::Unknown;
    ColumnUse use = ColumnUse::None;
    // One of knownHeadings() of its column, as compared by wordKey.
    bool listed = false;
    // Why an Unsure heading is not guessed, the end of a sentence after it
    // ("так называют и учащихся на 4, и учащихся на 4 и 5 вместе").
    QString why;

    bool names() const { return kind == Kind::Names; }
};

HeadingMeaning headingMeaning(const QString& heading);

// A heading of two rows, `upper` over `lower` (a merged «Оценки» over «5»):
// the words of both, unless the upper one names a column of its own and the
// lower another («Всего» over «5»), which is Unsure.
HeadingMeaning headingMeaning(const QString& upper, const QString& lower);

// A class cell that names the rows above it together: «Итого», «Всего»,
// «По школе», «Общее» (and «Всего по школе», «Итого:»).
bool totalLabel(const QString& cell);

}  // namespace entries

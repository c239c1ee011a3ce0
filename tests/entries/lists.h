#pragma once

// What the tests of pupils' lists share: lists read from texts as a file or a
// workbook's sheets would give them, and readable counts.

#include "entries/markcount.h"
#include "entries/pupillist.h"
#include "support/printing.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>
#include <utility>

namespace entries::marks {

inline void PrintTo(const Counts& c, std::ostream* out)
{
    *out << "{pupils " << c.pupils << ", 5: " << c.graded5 << ", 4: " << c.graded4
         << ", 3: " << c.graded3 << ", failing " << c.failing << ", н/а " << c.notGraded << ", осв "
         << c.exempt << ", no mark " << c.withoutMark << ", left out " << c.leftOut << "}";
}

}  // namespace entries::marks

namespace lists_test {

using entries::marks::Counts;
using entries::marks::Reading;

// A sheet of a text table, as the text layer reads it.
inline entries::Sheet sheet(const QString& text, const QString& name = QString())
{
    return entries::marks::textSheet({text, entries::csv::Encoding::Utf8, false}, name);
}

inline Reading readList(const QString& text, const QString& fileName = QString())
{
    return entries::marks::readSheets({sheet(text)}, fileName);
}

inline Reading readBook(const QList<std::pair<QString, QString>>& sheets,
                        const QString& fileName = QString())
{
    QList<entries::Sheet> book;
    for (const auto& [name, text] : sheets)
        book << sheet(text, name);
    return entries::marks::readSheets(book, fileName);
}

// Counts by field, in the order pupils, 5, 4, 3, failing, н/а, осв, no mark,
// left out, so that a table of them reads as one.
inline Counts counts(int pupils, int graded5, int graded4, int graded3, int failing,
                     int notGraded = 0, int exempt = 0, int withoutMark = 0, int leftOut = 0)
{
    return {pupils, graded5, graded4, graded3, failing, notGraded, exempt, withoutMark, leftOut};
}

inline QStringList headings(const entries::marks::ClassList& list)
{
    QStringList texts;
    for (const entries::marks::MarkColumn& column : list.columns)
        texts << column.heading;
    return texts;
}

// Every text the reader and the counting give of a reading, for every
// column: the notes, where each class came from, each stopping row, what
// stops a class and who has no mark.
inline QStringList everyText(const Reading& reading)
{
    QStringList texts = reading.notes;
    for (const entries::marks::ClassList& list : reading.classes) {
        texts << list.notes << entries::marks::classSource(list);
        for (qsizetype column = 0; column < list.columns.size(); ++column) {
            const entries::marks::Tally tally = entries::marks::count(list, column);
            for (const entries::marks::Problem& problem : tally.problems)
                texts << entries::marks::problemText(list, tally, problem);
            texts << entries::marks::stopText(list, tally)
                  << entries::marks::withoutMarkText(list, tally);
        }
    }
    return texts;
}

}  // namespace lists_test

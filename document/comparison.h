#pragma once

#include "chartdata.h"
#include "report/comparison.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class QMimeData;

namespace document {

// A column of the comparison: a measure in a period, or its change from the
// period before. The columns go measure by measure, and within a measure
// period by period, each change beside the period it leads to.
struct ComparisonColumn {
    report::Measure measure;
    int period;
    bool change;

    friend bool operator==(const ComparisonColumn&, const ComparisonColumn&) = default;
};

// The comparison as the window, the copy, the print and the PDF show it:
// every text finished; nothing here computes.
struct Comparison {
    QString subject;  // of the report on screen
    QString teacher;
    QDate date;           // the day the document is made
    QStringList periods;  // the periods' headings, «Сейчас» last
    std::vector<ComparisonColumn> columns;
    QStringList rows;                        // the classes, «Общее» last
    std::vector<QStringList> cells;          // by row, then by column
    std::vector<QStringList> spokenCells;    // the same as a screen reader says them
    std::array<PeriodsChartData, 2> charts;  // success, then quality

    bool isEmpty() const { return rows.isEmpty(); }
    // The last row is «Общее».
    bool isOverall(int row) const { return row == rows.size() - 1; }
};

Comparison makeComparison(const report::Comparison& comparison, const QString& subject,
                          const QString& teacher, const QDate& date);

QString measureHeading(report::Measure measure);

// A column's heading in two lines, the measure over the period or over
// «изменение».
QString columnHeading(const Comparison& comparison, int column);

// The same in words that stand alone, for a screen reader and a tool tip:
// "Качество (%), 2 четверть", "Качество (%), изменение с «1 четверть» по
// «2 четверть»".
QString columnWords(const Comparison& comparison, int column);

// "Сравнение периодов по предмету: <subject>": the heading, and a name for a
// print job or a PDF's title.
QString title(const Comparison& comparison);

// The header, then a table per measure (a row per class, a column per
// period with the changes between), then a note on what a change is. Cells
// separated by tabs; tabs and line breaks in user text become spaces.
QString tabSeparated(const Comparison& comparison);

// The same as a whole HTML document, every text escaped.
QString html(const Comparison& comparison);

// text/plain and text/html.
std::unique_ptr<QMimeData> clipboardData(const Comparison& comparison);

}  // namespace document

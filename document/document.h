#pragma once

#include "chartdata.h"
#include "report/figures.h"

#include <QDate>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QMimeData;

namespace document {

using report::kFigureCount;

// One class block, or the overall block, as the document shows it: every
// text already written as the report writes numbers.
struct Row {
    QString name;
    std::array<QString, kFigureCount> figures;  // by report::Figure
    // The measures table's cells: the average grade, СОУ, and the check.
    std::array<QString, 3> measures;
    // Its cells of Report::countColumns, as the measures table shows them.
    QStringList counts;
};

// A report as a document: what copy, print and PDF show. Made from the
// report the results window shows (fromreport.h); nothing here computes.
struct Report {
    QString subject;
    QString teacher;
    QDate date;  // the day the document is made
    // Why the report stopped, for a report that did; the figures it did not
    // write are then left out of the rows.
    QString stopped;
    std::vector<Row> classes;  // the shown class blocks in slot order
    std::optional<Row> overall;
    // The counts the measures table shows after СОУ: each count a class slot
    // has no field for (the pupils not graded, those exempt) that a class
    // shown has.
    std::vector<report::Count> countColumns;
    ChartData chart;

    // Nothing has been computed yet: there is no document to make.
    bool isEmpty() const { return classes.empty() && !overall; }
};

// A figure's column heading (report::kFigureTable).
QString columnHeading(report::Figure figure);

// "Отчет по предмету: <subject>": the document's heading, and a name for a
// print job or a PDF's title.
QString title(const Report& report);

// The date in the user's locale, long form.
QString dateText(const QDate& date);

// Header lines, one heading row, one row per class, the overall row; then the
// measures table (the average grade, СОУ, the count columns, the check) with
// its own headings and its footnote. Cells separated by
// tabs. Tabs and line breaks in user text become spaces, since tab-separated
// text has no way to quote them.
QString tabSeparated(const Report& report);

// A whole HTML document: header, the table, the measures table and its
// footnote. Every text is escaped.
QString html(const Report& report);

// The clipboard's two forms: tabSeparated() as text/plain, html() as text/html.
std::unique_ptr<QMimeData> clipboardData(const Report& report);

}  // namespace document

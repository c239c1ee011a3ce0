#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace document {

// What the chart shows: the success and quality rates of the classes whose
// two rates the report computed, in table order, and the overall rates it
// computed. Plain data: the program makes it, the output module draws it.
struct ChartData {
    QString successName, qualityName;  // the table's headings
    QStringList classes;
    QList<qreal> success, quality;
    QString overallName;
    std::optional<qreal> overallSuccess, overallQuality;

    // One class is better read from the table alone.
    bool worthDrawing() const { return classes.size() >= 2; }
};

// One rate of every class across the periods: a bar for each period. Plain
// data, as above.
struct PeriodsChartData {
    QString title;
    QStringList periods;  // in order, the report on screen last
    QStringList classes;  // in table order, «Общее» last
    // By period, then by class; none where the class is not in the period or
    // its report computed no rate.
    QList<QList<std::optional<qreal>>> values;

    bool worthDrawing() const { return !classes.isEmpty() && periods.size() >= 2; }
};

}  // namespace document

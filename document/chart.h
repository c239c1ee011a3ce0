#pragma once

#include "document.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <optional>

class QChart;
class QPainter;
class QRectF;

namespace document {

// What the chart shows: the success and quality rates of the classes whose
// two rates read as numbers, in table order, and the overall rates that do.
struct ChartData {
    QString successName, qualityName;  // the table's headings
    QStringList classes;
    QList<qreal> success, quality;
    QString overallName;
    std::optional<qreal> overallSuccess, overallQuality;

    // One class is better read from the table alone.
    bool worthDrawing() const { return classes.size() >= 2; }
};

// Reads the figures with the report's number rules and decimal separator.
ChartData chartData(const Report& report);

// A bar for each rate of each class, the overall rates as dashed lines
// across them.
std::unique_ptr<QChart> makeChart(const ChartData& data);

// Draws the chart into target on any painter, printer and PDF included.
void drawChart(const ChartData& data, QPainter& painter, const QRectF& target);

}  // namespace document

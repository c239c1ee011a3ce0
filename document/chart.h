#pragma once

#include "chartdata.h"

#include <memory>

class QChart;
class QPainter;
class QRectF;

namespace document {

// A bar for each rate of each class, the overall rates as dashed lines
// across them.
std::unique_ptr<QChart> makeChart(const ChartData& data);

// Draws the chart into target on any painter, printer and PDF included.
void drawChart(const ChartData& data, QPainter& painter, const QRectF& target);

// One rate across the periods: in each class's line a bar for each period,
// labelled with its value, the periods told apart by greys and hatchings
// that survive a black-and-white print. A class missing from a period has
// no bar there.
std::unique_ptr<QChart> makePeriodsChart(const PeriodsChartData& data);
void drawPeriodsChart(const PeriodsChartData& data, QPainter& painter, const QRectF& target);

}  // namespace document

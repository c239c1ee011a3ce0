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

}  // namespace document

#include "chartdata.h"

#include "report/errors.h"
#include "report/numbers.h"

#include <cmath>
#include <limits>

namespace document {

namespace {

// A figure as the chart's number; none for a text the report cannot read,
// or one beyond what the chart can place.
std::optional<qreal> number(const QString& text)
{
    report::Extended value;
    try {
        value = report::parseNumber(text.toStdString());
    } catch (const report::ConversionError&) {
        return std::nullopt;
    }
    if (!(std::fabs(value) <= std::numeric_limits<qreal>::max()))
        return std::nullopt;
    return static_cast<qreal>(value);
}

}  // namespace

ChartData chartData(const Report& report)
{
    ChartData data;
    data.successName = columnHeading(report.headings[Success]);
    data.qualityName = columnHeading(report.headings[Quality]);
    for (const Row& row : report.classes) {
        const auto success = number(row.figures[Success]);
        const auto quality = number(row.figures[Quality]);
        if (!success || !quality)
            continue;
        data.classes << row.name;
        data.success << *success;
        data.quality << *quality;
    }
    if (report.overall) {
        data.overallName = report.overall->name;
        data.overallSuccess = number(report.overall->figures[Success]);
        data.overallQuality = number(report.overall->figures[Quality]);
    }
    return data;
}

}  // namespace document

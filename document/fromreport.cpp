#include "fromreport.h"

#include <cmath>
#include <limits>

namespace document {

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

std::array<QString, 3> measureCells(const report::MeasureRow& m)
{
    return {text(m.average), text(m.degree), text(m.check)};
}

// A figure's text as the document shows it: what the screen shows for a
// finished report, and for a stopped one only what that report wrote.
QString figureText(const report::BlockTexts& shown, const report::WrittenBlock& written,
                   report::Figure figure, bool finished)
{
    if (finished || written.wrote(figure))
        return text(shown[figure]);
    return {};
}

// The number behind a rate the report computed, as the chart can place it.
std::optional<qreal> chartNumber(const report::WrittenBlock& written, report::Figure figure)
{
    const auto& value = written[figure];
    if (!value || !value->number ||
        !(std::fabs(*value->number) <= std::numeric_limits<qreal>::max()))
        return std::nullopt;
    return static_cast<qreal>(*value->number);
}

Row row(const QString& name, const report::BlockTexts& shown, const report::WrittenBlock& written,
        bool finished, const report::MeasureRow& measures)
{
    Row row {name, {}, measureCells(measures), {}};
    for (const report::Figure figure : report::kFigures)
        row.figures[static_cast<std::size_t>(figure)] =
            figureText(shown, written, figure, finished);
    return row;
}

// The counts of the measures table: each a slot has no field for that some
// class shown has, as the report kept its texts.
std::vector<report::Count> countColumns(const report::Report& report, int shownClasses)
{
    std::vector<report::Count> columns;
    for (const report::CountDescription& d : report::kCountTable) {
        if (d.typed)
            continue;
        for (int slot = 1; slot <= shownClasses; ++slot) {
            const auto& kept = report.classes[static_cast<std::size_t>(slot - 1)].counts;
            if (kept && !report::countsNothing((*kept)[d.count])) {
                columns.push_back(d.count);
                break;
            }
        }
    }
    return columns;
}

// A class's count as typed, an empty text as what it means; nothing for a
// class the report did not finish.
QString countText(const std::optional<report::CountTexts>& kept, report::Count count)
{
    if (!kept)
        return {};
    const std::string& typed = (*kept)[count];
    const auto absent = report::describe(count).absentMeans;
    return typed.empty() && absent ? QString::number(*absent) : text(typed);
}

// The classes' counts together, where the report pooled them.
QString pooledText(const report::MeasureRow& measures, report::Count count)
{
    return measures.counts ? QString::number((*measures.counts)[count])
                           : QString::fromUtf8(report::kNoMeasure);
}

}  // namespace

Report makeDocument(const report::ShownReport& shown, const QDate& date)
{
    Report document;
    document.subject = text(shown.subject());
    document.teacher = text(shown.teacher());
    document.date = date;
    if (!shown.report())
        return document;
    const report::Report& report = *shown.report();
    const bool finished = report.finished();
    document.stopped = text(report::stopDescription(report));

    document.countColumns = countColumns(report, shown.shownClasses());

    ChartData& chart = document.chart;
    chart.successName = columnHeading(report::Figure::Success);
    chart.qualityName = columnHeading(report::Figure::Quality);
    for (int slot = 1; slot <= shown.shownClasses(); ++slot) {
        const report::ClassReport& c = report.classes[static_cast<std::size_t>(slot - 1)];
        // A class with no name chosen keeps on screen the name an earlier
        // report wrote there; a stopped report's document names only its own.
        const QString name = c.written.name ? text(*c.written.name)
            : finished                      ? text(shown.block(slot).name)
                                            : text(c.name.value_or(std::string()));
        document.classes.push_back(row(name, shown.block(slot), c.written, finished, c.measures));
        for (const report::Count count : document.countColumns)
            document.classes.back().counts << countText(c.counts, count);
        const auto success = chartNumber(c.written, report::Figure::Success);
        const auto quality = chartNumber(c.written, report::Figure::Quality);
        if (success && quality) {
            chart.classes << name;
            chart.success << *success;
            chart.quality << *quality;
        }
    }
    if (shown.overallShown() && report.overall) {
        const QString name = QStringLiteral("Общее");
        document.overall =
            row(name, shown.overall(), *report.overall, finished, report.overallMeasures);
        for (const report::Count count : document.countColumns)
            document.overall->counts << pooledText(report.overallMeasures, count);
        chart.overallName = name;
        chart.overallSuccess = chartNumber(*report.overall, report::Figure::Success);
        chart.overallQuality = chartNumber(*report.overall, report::Figure::Quality);
    }
    return document;
}

}  // namespace document

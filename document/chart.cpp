#include "chart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBrush>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QHorizontalBarSeries>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace document {

namespace {

// Qt Charts lays out its labels as rich text, so user text is escaped; the
// category axis also wants distinct names, which an invisible suffix gives
// to two classes of the same name.
QStringList categoryLabels(const QStringList& names)
{
    QStringList labels;
    for (const QString& name : names) {
        QString label = name.toHtmlEscaped();
        while (labels.contains(label))
            label += QChar(0x200B);
        labels << label;
    }
    return labels;
}

// The fonts are in pixels at 96 per inch: drawChart() sizes the scene so,
// whatever the screen's resolution.
QFont chartFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

constexpr qreal kScreenDpi = 96;

const QColor kSuccessColor(0x44, 0x72, 0xc4);
const QColor kQualityColor(0xed, 0x7d, 0x31);

QBarSet* barSet(const QString& name, const QList<qreal>& values, const QColor& color)
{
    auto* set = new QBarSet(name.toHtmlEscaped());
    set->append(values);
    set->setColor(color);
    set->setBorderColor(color.darker(130));
    set->setLabelColor(Qt::black);
    set->setLabelFont(chartFont(10));
    return set;
}

QLineSeries* referenceLine(const QString& name, qreal value, int classes, const QColor& color)
{
    auto* line = new QLineSeries;
    line->setName(name.toHtmlEscaped());
    line->append(value, -0.5);
    line->append(value, classes - 0.5);
    QPen pen(color.darker(150), 2, Qt::DashLine);
    line->setPen(pen);
    return line;
}

// 0 to 100, widened to whole tens when a figure lies outside; a tenth more
// at the top holds the labels over the highest bars.
std::pair<qreal, qreal> valueRange(const QList<qreal>& values)
{
    qreal low = 0, high = 100;
    for (qreal v : values) {
        low = std::min(low, std::floor(v / 10) * 10);
        high = std::max(high, std::ceil(v / 10) * 10);
    }
    return {low, high + (high - low) / 10};
}

std::pair<qreal, qreal> valueRange(const ChartData& data)
{
    QList<qreal> values = data.success + data.quality;
    for (const auto& v : {data.overallSuccess, data.overallQuality})
        if (v)
            values << *v;
    return valueRange(values);
}

// 20 for the usual 0 to 100, and a round step giving at most eight ticks
// for a wider range.
qreal tickInterval(qreal span)
{
    qreal step = 20;
    for (bool twoAndHalf = true; span / step > 8; twoAndHalf = !twoAndHalf)
        step *= twoAndHalf ? 2.5 : 2;
    return step;
}

// A chart with the documents' frame and fonts, and nothing in it yet.
std::unique_ptr<QChart> emptyChart(const QString& title)
{
    auto chart = std::make_unique<QChart>();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setLocalizeNumbers(true);
    chart->setTitle(title.toHtmlEscaped());
    chart->setTitleFont(chartFont(14, true));
    return chart;
}

// Once the series are in: the legend's markers take the font.
void legendBelow(QChart& chart)
{
    chart.legend()->setAlignment(Qt::AlignBottom);
    chart.legend()->setFont(chartFont(12));
}

// The classes down the left (labels escaped, the bottom one first) and the
// rates along the bottom, both attached to the bars.
std::pair<QBarCategoryAxis*, QValueAxis*> addAxes(QChart& chart, QAbstractBarSeries* bars,
                                                  const QStringList& classLabels,
                                                  std::pair<qreal, qreal> range)
{
    auto* classes = new QBarCategoryAxis;
    classes->append(classLabels);
    classes->setLabelsFont(chartFont(11));
    classes->setGridLineVisible(false);
    chart.addAxis(classes, Qt::AlignLeft);
    bars->attachAxis(classes);

    auto* rates = new QValueAxis;
    const auto [low, high] = range;
    rates->setRange(low, high);
    rates->setTickType(QValueAxis::TicksDynamic);
    rates->setTickAnchor(0);
    rates->setTickInterval(tickInterval(high - low));
    rates->setLabelFormat(QStringLiteral("%.0f"));
    rates->setLabelsFont(chartFont(11));
    rates->setGridLineColor(QColor(0xd0, 0xd0, 0xd0));
    chart.addAxis(rates, Qt::AlignBottom);
    bars->attachAxis(rates);
    return {classes, rates};
}

// Horizontal bars leave a class name the whole width of its line, and the
// first class goes on top as in the table: the axis counts upwards.
template <class List>
List upwards(List list)
{
    std::reverse(list.begin(), list.end());
    return list;
}

// The periods' fills, told apart without colour: light grey for the first,
// nearly black for the last (the report on screen), and between them a
// hatching, a mid grey and a cross-hatching; every bar outlined in black.
QBrush periodFill(int period, int periods)
{
    if (period == periods - 1)
        return QColor(0x30, 0x30, 0x30);
    if (period == 0)
        return QColor(0xe4, 0xe4, 0xe4);
    const QBrush between[] = {QBrush(Qt::black, Qt::BDiagPattern), QBrush(QColor(0x99, 0x99, 0x99)),
                              QBrush(Qt::black, Qt::DiagCrossPattern)};
    return between[(period - 1) % std::size(between)];
}

// Renders a chart laid out in a scene of 96 pixels per inch onto the target.
void render(std::unique_ptr<QChart> made, QPainter& painter, const QRectF& target)
{
    const QPaintDevice* device = painter.device();
    if (!device)
        return;  // the painter is not painting
    const QRectF source(0, 0, target.width() * kScreenDpi / device->logicalDpiX(),
                        target.height() * kScreenDpi / device->logicalDpiY());

    QGraphicsScene scene;
    QChart* chart = made.release();
    scene.addItem(chart);  // the scene owns it from here
    chart->setGeometry(source);
    chart->layout()->activate();
    scene.setSceneRect(source);
    scene.render(&painter, target, source, Qt::IgnoreAspectRatio);
}

}  // namespace

std::unique_ptr<QChart> makeChart(const ChartData& data)
{
    auto chart = emptyChart(QStringLiteral("Успеваемость и качество по классам"));

    auto* bars = new QHorizontalBarSeries;
    bars->append(barSet(data.successName, upwards(data.success), kSuccessColor));
    bars->append(barSet(data.qualityName, upwards(data.quality), kQualityColor));
    bars->setBarWidth(0.8);
    bars->setLabelsVisible(true);
    bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart->addSeries(bars);

    const auto axes =
        addAxes(*chart, bars, upwards(categoryLabels(data.classes)), valueRange(data));
    QBarCategoryAxis* classes = axes.first;
    QValueAxis* rates = axes.second;

    const auto addReference = [&](const std::optional<qreal>& value, const QString& rate,
                                  const QColor& color) {
        if (!value)
            return;
        auto* line = referenceLine(data.overallName + QStringLiteral(": ") + rate, *value,
                                   int(data.classes.size()), color);
        chart->addSeries(line);
        line->attachAxis(rates);
        line->attachAxis(classes);
    };
    addReference(data.overallSuccess, data.successName, kSuccessColor);
    addReference(data.overallQuality, data.qualityName, kQualityColor);

    legendBelow(*chart);
    return chart;
}

void drawChart(const ChartData& data, QPainter& painter, const QRectF& target)
{
    render(makeChart(data), painter, target);
}

std::unique_ptr<QChart> makePeriodsChart(const PeriodsChartData& data)
{
    auto chart = emptyChart(data.title);
    auto* bars = new QHorizontalBarSeries;
    QList<qreal> all;
    const int periods = static_cast<int>(data.periods.size());
    for (int p = 0; p < periods; ++p) {
        QList<qreal> values;
        for (const std::optional<qreal>& value : data.values.value(p))
            values << value.value_or(0);  // Qt Charts labels no bar of 0
        all << values;
        auto* set = new QBarSet(data.periods[p].toHtmlEscaped());
        set->append(upwards(values));
        bars->append(set);
    }
    bars->setBarWidth(0.85);
    bars->setLabelsVisible(true);
    bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart->addSeries(bars);
    // After the chart's theme has dressed the bars, which it does on adding.
    for (int p = 0; p < periods; ++p) {
        QBarSet* set = bars->barSets()[p];
        set->setBrush(periodFill(p, periods));
        set->setBorderColor(Qt::black);
        set->setLabelColor(Qt::black);
        set->setLabelFont(chartFont(9));
    }

    addAxes(*chart, bars, upwards(categoryLabels(data.classes)), valueRange(all));
    legendBelow(*chart);
    return chart;
}

void drawPeriodsChart(const PeriodsChartData& data, QPainter& painter, const QRectF& target)
{
    render(makePeriodsChart(data), painter, target);
}

}  // namespace document

#include "chart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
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
std::pair<qreal, qreal> valueRange(const ChartData& data)
{
    qreal low = 0, high = 100;
    const auto widen = [&](qreal v) {
        low = std::min(low, std::floor(v / 10) * 10);
        high = std::max(high, std::ceil(v / 10) * 10);
    };
    for (const QList<qreal>* values : {&data.success, &data.quality})
        for (qreal v : *values)
            widen(v);
    for (const auto& v : {data.overallSuccess, data.overallQuality})
        if (v)
            widen(*v);
    return {low, high + (high - low) / 10};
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

}  // namespace

std::unique_ptr<QChart> makeChart(const ChartData& data)
{
    auto chart = std::make_unique<QChart>();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setLocalizeNumbers(true);
    chart->setTitle(QStringLiteral("Успеваемость и качество по классам"));
    chart->setTitleFont(chartFont(14, true));

    // Horizontal bars leave a class name the whole width of its line, and
    // the first class goes on top as in the table: the axis counts upwards.
    const auto upwards = [](auto list) {
        std::reverse(list.begin(), list.end());
        return list;
    };
    auto* bars = new QHorizontalBarSeries;
    bars->append(barSet(data.successName, upwards(data.success), kSuccessColor));
    bars->append(barSet(data.qualityName, upwards(data.quality), kQualityColor));
    bars->setBarWidth(0.8);
    bars->setLabelsVisible(true);
    bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart->addSeries(bars);

    auto* classes = new QBarCategoryAxis;
    classes->append(upwards(categoryLabels(data.classes)));
    classes->setLabelsFont(chartFont(11));
    classes->setGridLineVisible(false);
    chart->addAxis(classes, Qt::AlignLeft);
    bars->attachAxis(classes);

    auto* rates = new QValueAxis;
    const auto [low, high] = valueRange(data);
    rates->setRange(low, high);
    rates->setTickType(QValueAxis::TicksDynamic);
    rates->setTickAnchor(0);
    rates->setTickInterval(tickInterval(high - low));
    rates->setLabelFormat(QStringLiteral("%.0f"));
    rates->setLabelsFont(chartFont(11));
    rates->setGridLineColor(QColor(0xd0, 0xd0, 0xd0));
    chart->addAxis(rates, Qt::AlignBottom);
    bars->attachAxis(rates);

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

    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(chartFont(12));
    return chart;
}

void drawChart(const ChartData& data, QPainter& painter, const QRectF& target)
{
    const QPaintDevice* device = painter.device();
    if (!device)
        return;  // the painter is not painting
    const QRectF source(0, 0, target.width() * kScreenDpi / device->logicalDpiX(),
                        target.height() * kScreenDpi / device->logicalDpiY());

    QGraphicsScene scene;
    QChart* chart = makeChart(data).release();
    scene.addItem(chart);  // the scene owns it from here
    chart->setGeometry(source);
    chart->layout()->activate();
    scene.setSceneRect(source);
    scene.render(&painter, target, source, Qt::IgnoreAspectRatio);
}

}  // namespace document

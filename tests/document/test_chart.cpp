// The chart: built from the table's own figures, numbers only, user text
// shown as typed.
#include "document/chart.h"
#include "samples.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHorizontalBarSeries>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using document::ChartData;

// A bar set's values from the top of the chart down: the category axis
// counts upwards, so the first class is the last value.
QList<qreal> topDown(const QBarSet* set)
{
    QList<qreal> values;
    for (int i = set->count() - 1; i >= 0; --i)
        values << set->at(i);
    return values;
}

// The chart laid out in a scene, as drawChart() does.
struct LaidOut {
    explicit LaidOut(const ChartData& data) : chart(document::makeChart(data).release())
    {
        scene.addItem(chart);
        chart->setGeometry(QRectF(0, 0, 700, 450));
        chart->layout()->activate();
    }
    QStringList texts() const
    {
        QStringList result;
        for (QGraphicsItem* item : scene.items())
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
                result << text->toPlainText();
        return result;
    }
    QGraphicsScene scene;
    QChart* chart;
};

TEST(ChartData, AreTheTablesFigures)
{
    const auto r = samples::report(14);
    const ChartData data = document::chartData(r);
    ASSERT_EQ(data.classes.size(), 14);
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(data.classes[i], r.classes[i].name);
        EXPECT_EQ(data.success[i], r.classes[i].figures[document::Success].toDouble());
        EXPECT_EQ(data.quality[i], r.classes[i].figures[document::Quality].toDouble());
    }
    EXPECT_EQ(data.overallSuccess, 93);
    EXPECT_EQ(data.overallQuality, 55);
    EXPECT_EQ(data.successName, QStringLiteral("Успеваемость (%)"));
    EXPECT_EQ(data.qualityName, QStringLiteral("Качество (%)"));
    EXPECT_TRUE(data.worthDrawing());
}

TEST(ChartData, ChartShowsThem)
{
    const ChartData data = document::chartData(samples::report(3));
    const auto chart = document::makeChart(data);

    auto* bars = qobject_cast<QHorizontalBarSeries*>(chart->series().value(0));
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 2);
    EXPECT_EQ(bars->barSets()[0]->label(), QStringLiteral("Успеваемость (%)"));
    EXPECT_EQ(topDown(bars->barSets()[0]), QList<qreal>({96, 79, 100}));
    EXPECT_EQ(bars->barSets()[1]->label(), QStringLiteral("Качество (%)"));
    EXPECT_EQ(topDown(bars->barSets()[1]), QList<qreal>({39, 58, 48}));

    auto* axis = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Vertical).value(0));
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->categories(), QStringList({"6а класс", "5б класс", "5а класс"}));

    // The overall rates as lines across every class.
    ASSERT_EQ(chart->series().size(), 3);
    for (int i : {1, 2}) {
        auto* line = qobject_cast<QLineSeries*>(chart->series()[i]);
        ASSERT_NE(line, nullptr);
        const qreal value = i == 1 ? 92 : 48;
        EXPECT_EQ(line->points(), QList<QPointF>({{value, -0.5}, {value, 2.5}}));
    }
}

TEST(ChartData, OnlyNumbersWithTheDecimalSeparator)
{
    struct Case {
        const char* text;
        std::optional<qreal> value;
    };
    const Case cases[] = {
        {"88", 88},   {"87,5", 87.5}, {" 7 ", 7}, {"-3", -3},     {"1e2", 100},
        {"87.5", {}}, {"abc", {}},    {"", {}},   {"1e5000", {}}, {"1e400", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto r = samples::report(3);
        r.classes[1].figures[document::Success] = QString::fromUtf8(c.text);
        r.overall->figures[document::Quality] = QString::fromUtf8(c.text);
        const ChartData data = document::chartData(r);
        EXPECT_EQ(data.overallQuality, c.value);
        if (c.value) {
            ASSERT_EQ(data.classes.size(), 3);
            EXPECT_EQ(data.success[1], *c.value);
        } else {
            EXPECT_EQ(data.classes, QStringList({"5а класс", "6а класс"}));
            EXPECT_EQ(data.success, QList<qreal>({96, 100}));
            EXPECT_EQ(data.quality, QList<qreal>({39, 48}));
        }
    }
}

TEST(ChartData, FailedReportLeavesNonNumbersOut)
{
    const ChartData data = document::chartData(samples::failedReport());
    EXPECT_EQ(data.classes, QStringList({"5а класс"}));
    EXPECT_FALSE(data.overallSuccess);
    EXPECT_FALSE(data.overallQuality);
    EXPECT_FALSE(data.worthDrawing());
}

TEST(ChartData, OneClassIsNotWorthAChart)
{
    EXPECT_FALSE(document::chartData(samples::report(1)).worthDrawing());
    EXPECT_TRUE(document::chartData(samples::report(2)).worthDrawing());
}

TEST(Chart, ClassNamesShowAsTyped)
{
    auto r = samples::report(3);
    r.classes[0].name = QStringLiteral("<b>5а</b> & <img src=x>");
    r.classes[1].name = QStringLiteral("&amp;");
    LaidOut laid(document::chartData(r));
    const QStringList texts = laid.texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("<b>5а</b> & <img src=x>")))
        << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("&amp;"))) << texts.join(" | ").toStdString();
}

TEST(Chart, ClassesOfOneNameKeepTheirOwnBars)
{
    auto r = samples::report(3);
    r.classes[0].name = r.classes[2].name = QStringLiteral("5а класс");
    const ChartData data = document::chartData(r);
    const auto chart = document::makeChart(data);
    auto* axis = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Vertical).value(0));
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->count(), 3);
    // Both show the same name.
    QStringList texts = LaidOut(data).texts();
    texts.replaceInStrings(QString(QChar(0x200B)), QString());
    EXPECT_EQ(texts.count(QStringLiteral("5а класс")), 2);
}

TEST(Chart, DrawsOntoAnyPainter)
{
    QImage image(800, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        document::drawChart(document::chartData(samples::report(3)), painter,
                            QRectF(50, 50, 700, 400));
    }
    // Something is drawn within the target and nothing outside it.
    int inside = 0, outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++(QRect(50, 50, 700, 400).contains(x, y) ? inside : outside);
    EXPECT_GT(inside, 10000);
    EXPECT_EQ(outside, 0);
}

}  // namespace

// The chart: built from the numbers behind the table's rates, user text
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
    // Going from the highest index to 0 turns axis order into table order: values held as 100, 79,
    // 96 come back as 96, 79, 100. A set without values gives an empty list.
    for (int i = set->count() - 1; i >= 0; --i)
        values << set->at(i);
    return values;
}

// The chart laid out in a scene, as drawChart() does.
struct LaidOut {
    // The chart is released from its smart pointer because the scene takes ownership in addItem();
    // the raw pointer stays usable as long as the scene lives, and nothing here may delete it.
    explicit LaidOut(const ChartData& data) : chart(document::makeChart(data).release())
    {
        scene.addItem(chart);
        chart->setGeometry(QRectF(0, 0, 700, 450));
        // No event loop runs in these tests, so the layout is forced here; texts() would otherwise
        // read a chart whose labels may not be placed yet.
        chart->layout()->activate();
    }
    QStringList texts() const
    {
        QStringList result;
        // The scene lists child items too, in stacking order rather than reading order, so callers
        // look for a text or count it and don't rely on positions. toPlainText() gives what a
        // reader sees once the rich text has been interpreted.
        for (QGraphicsItem* item : scene.items())
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
                result << text->toPlainText();
        return result;
    }
    QGraphicsScene scene;
    QChart* chart;
};

// The enumerators serve as indexes into a row's figures, so their order has to match the order of
// the table's columns.
constexpr std::size_t kSuccess = static_cast<std::size_t>(report::Figure::Success);
constexpr std::size_t kQuality = static_cast<std::size_t>(report::Figure::Quality);

TEST(ChartData, AreTheTablesFigures)
{
    const auto r = samples::report(14);
    const ChartData& data = r.chart;
    ASSERT_EQ(data.classes.size(), 14);
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(data.classes[i], r.classes[i].name);
        EXPECT_EQ(data.success[i], r.classes[i].figures[kSuccess].toDouble());
        EXPECT_EQ(data.quality[i], r.classes[i].figures[kQuality].toDouble());
    }
    EXPECT_EQ(data.overallSuccess, 93);
    EXPECT_EQ(data.overallQuality, 55);
    EXPECT_EQ(data.successName, QStringLiteral("Успеваемость (%)"));
    EXPECT_EQ(data.qualityName, QStringLiteral("Качество (%)"));
    EXPECT_TRUE(data.worthDrawing());
}

TEST(ChartData, ChartShowsThem)
{
    const ChartData data = samples::report(3).chart;
    const auto chart = document::makeChart(data);

    // value(0) gives null for an empty list and the cast gives null for another kind of series, so
    // the assertion below stops the test before anything is dereferenced.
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
    // Series 1 is the overall success rate and series 2 the quality. A category is centred on its
    // index and reaches half a unit to each side, so three classes span -0.5 to 2.5.
    for (int i : {1, 2}) {
        auto* line = qobject_cast<QLineSeries*>(chart->series()[i]);
        ASSERT_NE(line, nullptr);
        const qreal value = i == 1 ? 92 : 48;
        EXPECT_EQ(line->points(), QList<QPointF>({{value, -0.5}, {value, 2.5}}));
    }
}

// A rate is placed by the number the report computed, which its text shows
// whatever the separator; one beyond what the chart can place is left out.
TEST(ChartData, RatesAreTheReportsOwnNumbers)
{
    std::vector<report::ClassEntry> classes = samples::firstClasses(3);
    classes[1].counts = {"8", "1,5", "1,5", "4", "1"};    // quality 3 × 100 / 8 = 37,5 → 38
    classes[2].counts = {"1e-4000", "0", "0", "0", "0"};  // 100 %, and 0 / 1e-4000 = 0
    const ChartData data = samples::shownAfter({classes}).chart;
    EXPECT_EQ(data.classes, QStringList({"5а класс", "5б класс", "6а класс"}));
    // The second class has 1.5 + 1.5 + 4 = 7 of 8 passing, 87.5, shown as 88. The third class's
    // 1e-4000 would be zero as a double, so its rates have to be computed before any narrowing.
    EXPECT_EQ(data.success, QList<qreal>({96, 88, 100}));
    EXPECT_EQ(data.quality, QList<qreal>({39, 38, 0}));
}

TEST(ChartData, StoppedReportLeavesOutWhatItDidNotCompute)
{
    // A finished report is shown before the stopped one, so rates left over from it would turn up
    // here as extra classes or overall lines.
    const ChartData data = samples::failedReport().chart;
    EXPECT_EQ(data.classes, QStringList({"5а класс"}));
    EXPECT_FALSE(data.overallSuccess);
    EXPECT_FALSE(data.overallQuality);
    EXPECT_FALSE(data.worthDrawing());
}

TEST(ChartData, OneClassIsNotWorthAChart)
{
    EXPECT_FALSE(samples::report(1).chart.worthDrawing());
    EXPECT_TRUE(samples::report(2).chart.worthDrawing());
}

TEST(Chart, ClassNamesShowAsTyped)
{
    std::vector<report::ClassEntry> classes = samples::firstClasses(3);
    classes[0].name = "<b>5а</b> & <img src=x>";
    // This name is itself an entity: unless its ampersand is escaped again, the label would read
    // as a lone "&".
    classes[1].name = "&amp;";
    LaidOut laid(samples::shownAfter({classes}).chart);
    const QStringList texts = laid.texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("<b>5а</b> & <img src=x>")))
        << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("&amp;"))) << texts.join(" | ").toStdString();
}

TEST(Chart, ClassesOfOneNameKeepTheirOwnBars)
{
    std::vector<report::ClassEntry> classes = samples::firstClasses(3);
    classes[2].name = classes[0].name;
    const ChartData data = samples::shownAfter({classes}).chart;
    const auto chart = document::makeChart(data);
    auto* axis = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Vertical).value(0));
    ASSERT_NE(axis, nullptr);
    // A category axis doesn't take the same category twice, so equal names passed on unchanged
    // would leave two categories for three bars.
    EXPECT_EQ(axis->count(), 3);
    // Both show the same name.
    QStringList texts = LaidOut(data).texts();
    // Zero-width spaces are removed before counting, so labels that differ only by them count as
    // the same visible name.
    texts.replaceInStrings(QString(QChar(0x200B)), QString());
    EXPECT_EQ(texts.count(QStringLiteral("5а класс")), 2);
}

TEST(Chart, DrawsOntoAnyPainter)
{
    QImage image(800, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        document::drawChart(samples::report(3).chart, painter, QRectF(50, 50, 700, 400));
    }
    // Something is drawn within the target and nothing outside it.
    int inside = 0, outside = 0;
    // The painter has ended by now, so the image is complete. The target covers x 50 to 749 and y
    // 50 to 449, 280000 pixels; asking for more than 10000 coloured ones rules out a nearly empty
    // chart.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++(QRect(50, 50, 700, 400).contains(x, y) ? inside : outside);
    EXPECT_GT(inside, 10000);
    EXPECT_EQ(outside, 0);
}

}  // namespace

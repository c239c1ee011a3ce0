#include "output.h"

#include "chart.h"
#include "files/files.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <vector>

namespace document {

namespace {

constexpr qreal kMillimetresPerInch = 25.4;

// The chart's height grows with the classes; with less room than the least
// height left under the table it goes to a page of its own. Millimetres.
constexpr qreal kChartGap = 8;
constexpr qreal kChartMinHeight = 70;
constexpr qreal kChartFrameHeight = 35;  // title, value axis and legend
constexpr qreal kChartClassHeight = 8;

qreal chartHeight(qsizetype classes)
{
    return std::max(kChartMinHeight, kChartFrameHeight + kChartClassHeight * qreal(classes));
}

// A comparison's chart has a bar per period in each class's line.
constexpr qreal kPeriodBarHeight = 3.5;
constexpr qreal kPeriodsClassGap = 3;

qreal periodsChartHeight(const PeriodsChartData& chart)
{
    const qreal perClass = kPeriodBarHeight * qreal(chart.periods.size()) + kPeriodsClassGap;
    return std::max(kChartMinHeight, kChartFrameHeight + perClass * qreal(chart.classes.size()));
}

// A chart below the text: the height it asks for, in millimetres, and how it
// draws itself into the rectangle it gets.
struct Drawing {
    qreal height;
    std::function<void(QPainter&, const QRectF&)> draw;
};

QFont documentFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(10);
    return font;
}

// Paints the pages, the text and then the drawings one below another; false
// when the device cannot be painted on or finished.
bool render(const QString& html, const std::vector<Drawing>& drawings, QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);

    QTextDocument text;
    text.documentLayout()->setPaintDevice(&device);
    text.setDefaultFont(documentFont());
    text.setDocumentMargin(0);
    QTextOption option = text.defaultTextOption();
    // A long word of user text wraps rather than widening the table.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text.setDefaultTextOption(option);
    text.setHtml(html);

    const QSizeF page(device.width(), device.height());
    text.setPageSize(page);
    const int pages = text.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            device.newPage();
        painter.save();
        painter.translate(0, -i * page.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, i * page.height(), page.width(), page.height());
        text.documentLayout()->draw(&painter, context);
        painter.restore();
    }

    const qreal mm = device.logicalDpiY() / kMillimetresPerInch;
    const QRectF last = text.documentLayout()->blockBoundingRect(text.lastBlock());
    qreal top = last.bottom() - (pages - 1) * page.height();
    for (const Drawing& drawing : drawings) {
        top += kChartGap * mm;
        if (page.height() - top < kChartMinHeight * mm) {
            device.newPage();
            top = 0;
        }
        const qreal height = std::min(page.height() - top, drawing.height * mm);
        drawing.draw(painter, QRectF(0, top, page.width(), height));
        top += height;
    }
    return painter.end();
}

std::vector<Drawing> drawings(const Report& report)
{
    const ChartData& chart = report.chart;
    if (!chart.worthDrawing())
        return {};
    return {{chartHeight(chart.classes.size()), [&chart](QPainter& painter, const QRectF& target) {
                 drawChart(chart, painter, target);
             }}};
}

std::vector<Drawing> drawings(const Comparison& comparison)
{
    std::vector<Drawing> result;
    for (const PeriodsChartData& chart : comparison.charts)
        if (chart.worthDrawing())
            result.push_back(
                {periodsChartHeight(chart), [&chart](QPainter& painter, const QRectF& target) {
                     drawPeriodsChart(chart, painter, target);
                 }});
    return result;
}

[[noreturn]] void throwSaveError(const QString& path, const QString& cause)
{
    throw Error(QStringLiteral("Не удалось сохранить файл «%1»: %2.")
                    .arg(files::nativePath(path), cause)
                    .toStdString());
}

// An A4 PDF at path, written whole or not at all.
void writePdf(const QString& title, const QString& html, const std::vector<Drawing>& drawings,
              const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throwSaveError(path, files::saveFailureCause(path, file));
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        writer.setTitle(title);
        writer.setCreator(QCoreApplication::applicationName());
        painted = render(html, drawings, writer);
    }
    if (!painted)
        throwSaveError(path, QStringLiteral("не удалось записать PDF"));
    if (!files::commitWhole(file))
        throwSaveError(path, files::saveFailureCause(path, file));
}

}  // namespace

void print(const Report& report, QPagedPaintDevice& device)
{
    if (!render(html(report), drawings(report), device))
        throw Error("Не удалось напечатать отчет: принтер не принял задание.");
}

void savePdf(const Report& report, const QString& path)
{
    writePdf(title(report), html(report), drawings(report), path);
}

void print(const Comparison& comparison, QPagedPaintDevice& device)
{
    if (!render(html(comparison), drawings(comparison), device))
        throw Error("Не удалось напечатать сравнение: принтер не принял задание.");
}

void savePdf(const Comparison& comparison, const QString& path)
{
    writePdf(title(comparison), html(comparison), drawings(comparison), path);
}

}  // namespace document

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

QFont documentFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(10);
    return font;
}

// Paints the pages; false when the device cannot be painted on or finished.
bool render(const Report& report, QPagedPaintDevice& device)
{
    const ChartData& chart = report.chart;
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
    text.setHtml(html(report));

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

    if (chart.worthDrawing()) {
        const qreal mm = device.logicalDpiY() / kMillimetresPerInch;
        const QRectF last = text.documentLayout()->blockBoundingRect(text.lastBlock());
        qreal top = last.bottom() - (pages - 1) * page.height() + kChartGap * mm;
        if (page.height() - top < kChartMinHeight * mm) {
            device.newPage();
            top = 0;
        }
        const qreal height = std::min(page.height() - top, chartHeight(chart.classes.size()) * mm);
        drawChart(chart, painter, QRectF(0, top, page.width(), height));
    }
    return painter.end();
}

[[noreturn]] void throwSaveError(const QString& path, const QString& cause)
{
    throw Error(QStringLiteral("Не удалось сохранить файл «%1»: %2.")
                    .arg(files::nativePath(path), cause)
                    .toStdString());
}

}  // namespace

void print(const Report& report, QPagedPaintDevice& device)
{
    if (!render(report, device))
        throw Error("Не удалось напечатать отчет: принтер не принял задание.");
}

void savePdf(const Report& report, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throwSaveError(path, files::saveFailureCause(path, file));
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        writer.setTitle(title(report));
        writer.setCreator(QCoreApplication::applicationName());
        painted = render(report, writer);
    }
    if (!painted)
        throwSaveError(path, QStringLiteral("не удалось записать PDF"));
    if (!files::commitWhole(file))
        throwSaveError(path, files::saveFailureCause(path, file));
}

}  // namespace document

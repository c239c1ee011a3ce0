#include "comparison.h"

#include "document.h"
#include "markup.h"

#include <QMimeData>

namespace document {

namespace {

using markup::escaped;
using markup::oneLine;
using markup::tsvLine;

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

QString changeWord() { return QStringLiteral("изменение"); }

QString nameHeading() { return QStringLiteral("Класс"); }

std::vector<ComparisonColumn> columnsFor(int periods)
{
    std::vector<ComparisonColumn> columns;
    for (const report::Measure measure : report::kMeasures) {
        for (int p = 0; p < periods; ++p) {
            columns.push_back({measure, p, false});
            if (p > 0)
                columns.push_back({measure, p, true});
        }
    }
    return columns;
}

PeriodsChartData chartOf(const report::Comparison& comparison, report::Measure measure,
                         const QStringList& periods, const QStringList& rows)
{
    PeriodsChartData chart;
    chart.title = document::measureHeading(measure) + QStringLiteral(" по периодам");
    chart.periods = periods;
    chart.classes = rows;
    for (qsizetype p = 0; p < periods.size(); ++p) {
        QList<std::optional<qreal>>& values = chart.values.emplace_back();
        for (const report::ComparedRow& row : comparison.rows) {
            const auto& number = row.value(static_cast<std::size_t>(p), measure).number;
            values << (number ? std::optional<qreal>(static_cast<qreal>(*number)) : std::nullopt);
        }
    }
    return chart;
}

std::vector<std::pair<QString, QString>> headerLines(const Comparison& comparison)
{
    return {{QStringLiteral("Учитель:"), comparison.teacher},
            {QStringLiteral("Дата:"), dateText(comparison.date)}};
}

// The columns of one measure.
std::vector<int> columnsOf(const Comparison& comparison, report::Measure measure)
{
    std::vector<int> columns;
    for (std::size_t c = 0; c < comparison.columns.size(); ++c)
        if (comparison.columns[c].measure == measure)
            columns.push_back(static_cast<int>(c));
    return columns;
}

QString shortHeading(const Comparison& comparison, int column)
{
    const ComparisonColumn& c = comparison.columns.at(static_cast<std::size_t>(column));
    return c.change ? changeWord() : comparison.periods.value(c.period);
}

QString note(const Comparison& comparison)
{
    return QStringLiteral("Периоды — по порядку, «%1» — отчет на экране. Изменение — разница с "
                          "предыдущим периодом: для успеваемости, качества и СОУ — в процентных "
                          "пунктах, для среднего балла — в баллах. «%2»: класса в периоде нет; "
                          "«—»: показатель не рассчитан (причина — в отчете периода) или для "
                          "изменения не хватает одного из двух периодов.")
        .arg(oneLine(comparison.periods.value(comparison.periods.size() - 1)),
             QString::fromUtf8(report::kNotInPeriod));
}

}  // namespace

Comparison makeComparison(const report::Comparison& comparison, const QString& subject,
                          const QString& teacher, const QDate& date)
{
    Comparison document;
    document.subject = subject;
    document.teacher = teacher;
    document.date = date;
    for (const std::string& heading : comparison.periods)
        document.periods << text(heading);
    document.columns = columnsFor(static_cast<int>(comparison.periods.size()));
    for (const report::ComparedRow& row : comparison.rows) {
        document.rows << text(row.name);
        QStringList& cells = document.cells.emplace_back();
        QStringList& spoken = document.spokenCells.emplace_back();
        for (const ComparisonColumn& c : document.columns) {
            const auto p = static_cast<std::size_t>(c.period);
            const report::Compared& cell =
                c.change ? row.change(p, c.measure) : row.value(p, c.measure);
            cells << text(cell.text);
            spoken << text(cell.spoken);
        }
    }
    document.charts = {
        chartOf(comparison, report::Measure::Success, document.periods, document.rows),
        chartOf(comparison, report::Measure::Quality, document.periods, document.rows)};
    return document;
}

QString measureHeading(report::Measure measure)
{
    return QString::fromUtf8(report::measureHeading(measure));
}

QString columnHeading(const Comparison& comparison, int column)
{
    const ComparisonColumn& c = comparison.columns.at(static_cast<std::size_t>(column));
    return document::measureHeading(c.measure) + u'\n' + oneLine(shortHeading(comparison, column));
}

QString columnWords(const Comparison& comparison, int column)
{
    const ComparisonColumn& c = comparison.columns.at(static_cast<std::size_t>(column));
    const QString period = oneLine(comparison.periods.value(c.period));
    if (!c.change)
        return document::measureHeading(c.measure) + QStringLiteral(", ") + period;
    return QStringLiteral("%1, изменение с «%2» по «%3»")
        .arg(document::measureHeading(c.measure), oneLine(comparison.periods.value(c.period - 1)),
             period);
}

QString title(const Comparison& comparison)
{
    return oneLine(QStringLiteral("Сравнение периодов по предмету: ") + comparison.subject);
}

QString tabSeparated(const Comparison& comparison)
{
    QString out = tsvLine(QStringLiteral("Сравнение периодов по предмету:"),
                          QStringList {comparison.subject});
    for (const auto& [caption, value] : headerLines(comparison))
        out += tsvLine(caption, QStringList {value});
    for (const report::Measure measure : report::kMeasures) {
        const std::vector<int> columns = columnsOf(comparison, measure);
        out += u'\n' + document::measureHeading(measure) + u'\n';
        QStringList headings;
        for (const int column : columns)
            headings << shortHeading(comparison, column);
        out += tsvLine(nameHeading(), headings);
        for (qsizetype r = 0; r < comparison.rows.size(); ++r) {
            QStringList cells;
            for (const int column : columns)
                cells << comparison.cells[static_cast<std::size_t>(r)].value(column);
            out += tsvLine(comparison.rows[r], cells);
        }
    }
    out += u'\n' + note(comparison) + u'\n';
    return out;
}

QString html(const Comparison& comparison)
{
    QString out = markup::htmlStart(title(comparison), headerLines(comparison));
    for (const report::Measure measure : report::kMeasures) {
        const std::vector<int> columns = columnsOf(comparison, measure);
        out += QStringLiteral("<p style=\"font-size:11pt; font-weight:bold; margin-top:12px; "
                              "margin-bottom:6px;\">%1</p>\n")
                   .arg(escaped(document::measureHeading(measure)));
        out += markup::tableStart();
        // The class takes a fifth, the periods and changes share the rest.
        const int share = 8000 / std::max<int>(1, static_cast<int>(columns.size()));
        out += QStringLiteral("<thead><tr bgcolor=\"#e8e8e8\" style=\"font-size:8.5pt;\">"
                              "<th align=\"left\" valign=\"middle\" width=\"20%\">%1</th>")
                   .arg(escaped(nameHeading()));
        for (const int column : columns)
            out += QStringLiteral("<th align=\"center\" valign=\"middle\" width=\"%2\">%1</th>")
                       .arg(escaped(shortHeading(comparison, column)), markup::width(share));
        out += QStringLiteral("</tr></thead>\n<tbody>\n");
        for (qsizetype r = 0; r < comparison.rows.size(); ++r) {
            const bool overall = comparison.isOverall(static_cast<int>(r));
            const QString bold = overall ? QStringLiteral("<b>%1</b>") : QStringLiteral("%1");
            out += markup::rowStart(overall);
            out += QStringLiteral("<td>%1</td>").arg(bold.arg(escaped(comparison.rows[r])));
            for (const int column : columns)
                out += QStringLiteral("<td align=\"right\">%1</td>")
                           .arg(bold.arg(escaped(
                               comparison.cells[static_cast<std::size_t>(r)].value(column))));
            out += QStringLiteral("</tr>\n");
        }
        out += QStringLiteral("</tbody></table>\n");
    }
    out += QStringLiteral("<p style=\"font-size:8pt; margin-top:8px;\">%1</p>\n")
               .arg(escaped(note(comparison)));
    out += QStringLiteral("</body></html>\n");
    return out;
}

std::unique_ptr<QMimeData> clipboardData(const Comparison& comparison)
{
    return markup::mimeData(tabSeparated(comparison), html(comparison));
}

}  // namespace document

#include "document.h"

#include "markup.h"

#include <QLocale>
#include <QMimeData>
#include <QStringList>

#include <utility>

namespace document {

namespace {

using markup::escaped;
using markup::oneLine;
using markup::rowStart;
using markup::tableStart;
using markup::tsvLine;
using markup::width;

// The header as caption and value pairs.
std::array<std::pair<QString, QString>, 3> headerLines(const Report& report)
{
    return {{{QStringLiteral("Отчет по предмету:"), report.subject},
             {QStringLiteral("Учитель:"), report.teacher},
             {QStringLiteral("Дата:"), dateText(report.date)}}};
}

// The classes, then the overall row when it is shown.
std::vector<const Row*> tableRows(const Report& report)
{
    std::vector<const Row*> rows;
    for (const Row& row : report.classes)
        rows.push_back(&row);
    if (report.overall)
        rows.push_back(&*report.overall);
    return rows;
}

QString measuresTitle() { return QStringLiteral("Дополнительные показатели"); }

// The measures table's headings after the class, and a row's cells: the two
// measures, the counts shown, the check.
QStringList measuresHeadings(const Report& report)
{
    QStringList headings {QStringLiteral("Средний балл"), QStringLiteral("СОУ (%)")};
    for (const report::Count count : report.countColumns)
        headings << QString::fromUtf8(report::describe(count).fileHeading);
    return headings << QStringLiteral("Проверка");
}

QStringList measuresCells(const Row& row)
{
    return QStringList {row.measures[0], row.measures[1]} + row.counts << row.measures[2];
}

// The formulas, the rounding and what a dash means; subscripts in HTML only.
// The overall row is named only where the report has one.
QString measuresFootnote(const Report& report, bool html)
{
    const auto n = [html](const QString& index) {
        return html ? QStringLiteral("n<sub>%1</sub>").arg(index) : u'n' + index;
    };
    QString pupils = QStringLiteral("N — учащиеся класса");
    if (report.overall)
        pupils += QStringLiteral(", для «%1» — всех классов вместе")
                      .arg(html ? escaped(report.overall->name) : oneLine(report.overall->name));
    const QString na = QStringLiteral("н/а");
    return QStringLiteral("Средний балл = (5·%1 + 4·%2 + 3·%3 + 2·%4) / (N − %5), до сотых. СОУ "
                          "(степень обученности учащихся) = (100·%1 + 64·%2 + 36·%3 + 16·%4 + "
                          "7·%5) / N, в целых процентах. %1, %2, %3 — учащиеся на 5, 4 и 3; %5 — "
                          "не аттестованные, они входят в неуспевающих; %4 — остальные "
                          "неуспевающие, они считаются с оценкой 2; освобождённые не входят ни в "
                          "один показатель; %6. Округление до ближайшего, ровно половина — от нуля "
                          "(вверх). «—»: показатель не рассчитан, причина — в столбце «Проверка».")
        .arg(n(QStringLiteral("5")), n(QStringLiteral("4")), n(QStringLiteral("3")),
             n(QStringLiteral("2")), n(na), pupils);
}

QString nameHeading() { return QStringLiteral("Класс"); }

// What follows the stopped report's reason: why cells are empty.
QString leftOut()
{
    return QStringLiteral("Показатели, которые отчет не рассчитал, не приводятся.");
}

// The measures table below the main one, its first three columns as wide as
// the main table's and each count's as a figure's, the check column taking
// the rest; then the footnote.
QString measuresHtml(const Report& report)
{
    const QStringList headings = measuresHeadings(report);
    // Right after a table with empty cells Qt drops the next paragraph's top
    // margin; a tiny paragraph of its own first keeps the gap the same in
    // every report.
    QString out = QStringLiteral("<p style=\"margin:0; font-size:1pt;\">&nbsp;</p>\n");
    out += QStringLiteral("<p style=\"font-size:11pt; font-weight:bold; margin-top:14px; "
                          "margin-bottom:6px;\">%1</p>\n")
               .arg(measuresTitle());
    // The first three columns as wide as the main table's first three.
    const int first = report::describe(report::kFigures[0]).widthBasisPoints;
    const int second = report::describe(report::kFigures[1]).widthBasisPoints;
    out += tableStart();
    out += QStringLiteral("<thead><tr bgcolor=\"#e8e8e8\" style=\"font-size:8.5pt;\">"
                          "<th align=\"left\" valign=\"middle\" width=\"%2\">%1</th>")
               .arg(escaped(nameHeading()), width(report::kNameWidthBasisPoints));
    for (qsizetype i = 0; i + 1 < headings.size(); ++i)
        out += QStringLiteral("<th align=\"center\" valign=\"middle\" width=\"%2\">%1</th>")
                   .arg(escaped(headings[i]), width(i == 0 ? first : second));
    out += QStringLiteral("<th align=\"left\" valign=\"middle\">%1</th></tr></thead>\n<tbody>\n")
               .arg(escaped(headings.back()));
    for (const Row* line : tableRows(report)) {
        const bool overall = report.overall && line == &*report.overall;
        const QString bold = overall ? QStringLiteral("<b>%1</b>") : QStringLiteral("%1");
        const QStringList cells = measuresCells(*line);
        out += rowStart(overall);
        out += QStringLiteral("<td>%1</td>").arg(bold.arg(escaped(line->name)));
        for (qsizetype i = 0; i + 1 < cells.size(); ++i)
            out += QStringLiteral("<td align=\"right\">%1</td>").arg(bold.arg(escaped(cells[i])));
        out += QStringLiteral("<td style=\"font-size:9pt;\">%1</td></tr>\n")
                   .arg(escaped(cells.back()));
    }
    out += QStringLiteral("</tbody></table>\n");
    out += QStringLiteral("<p style=\"font-size:8pt; margin-top:6px;\">%1</p>\n")
               .arg(measuresFootnote(report, true));
    return out;
}

}  // namespace

QString columnHeading(report::Figure figure)
{
    return QString::fromUtf8(report::describe(figure).heading);
}

QString title(const Report& report)
{
    const auto header = headerLines(report);
    return oneLine(header[0].first + u' ' + header[0].second);
}

QString dateText(const QDate& date) { return QLocale().toString(date, QLocale::LongFormat); }

QString tabSeparated(const Report& report)
{
    QString text;
    for (const auto& [caption, value] : headerLines(report))
        text += tsvLine(caption, std::array {value});
    if (!report.stopped.isEmpty())
        text += tsvLine(report.stopped, std::array {leftOut()});
    // A blank line keeps the table a block of its own in a spreadsheet.
    text += u'\n';
    std::array<QString, kFigureCount> headings;
    for (const report::Figure figure : report::kFigures)
        headings[static_cast<std::size_t>(figure)] = columnHeading(figure);
    text += tsvLine(nameHeading(), headings);
    for (const Row* row : tableRows(report))
        text += tsvLine(row->name, row->figures);
    if (report.classes.empty())
        return text;

    text += u'\n' + measuresTitle() + u'\n';
    text += tsvLine(nameHeading(), measuresHeadings(report));
    for (const Row* row : tableRows(report))
        text += tsvLine(row->name, measuresCells(*row));
    text += u'\n' + measuresFootnote(report, false) + u'\n';
    return text;
}

QString html(const Report& report)
{
    const auto header = headerLines(report);
    QString out = markup::htmlStart(title(report), {header[1], header[2]});
    // In bold and in words, not by colour: it must survive a black-and-white print.
    if (!report.stopped.isEmpty())
        out += QStringLiteral("<p style=\"margin-bottom:10px;\"><b>%1</b> %2</p>\n")
                   .arg(escaped(report.stopped), escaped(leftOut()));

    // Fixed shares of the width keep every heading word whole.
    out += tableStart();
    out += QStringLiteral("<thead><tr bgcolor=\"#e8e8e8\" style=\"font-size:8.5pt;\">"
                          "<th align=\"left\" valign=\"middle\" width=\"%2\">%1</th>")
               .arg(escaped(nameHeading()), width(report::kNameWidthBasisPoints));
    for (const report::Figure figure : report::kFigures)
        out += QStringLiteral("<th align=\"center\" valign=\"middle\" width=\"%2\">%1</th>")
                   .arg(escaped(columnHeading(figure)),
                        width(report::describe(figure).widthBasisPoints));
    out += QStringLiteral("</tr></thead>\n<tbody>\n");

    for (const Row* row : tableRows(report)) {
        const bool overall = report.overall && row == &*report.overall;
        const QString bold = overall ? QStringLiteral("<b>%1</b>") : QStringLiteral("%1");
        out += rowStart(overall);
        out += QStringLiteral("<td>%1</td>").arg(bold.arg(escaped(row->name)));
        for (const QString& figure : row->figures)
            out += QStringLiteral("<td align=\"right\">%1</td>").arg(bold.arg(escaped(figure)));
        out += QStringLiteral("</tr>\n");
    }
    out += QStringLiteral("</tbody></table>\n");
    if (!report.classes.empty())
        out += measuresHtml(report);
    out += QStringLiteral("</body></html>\n");
    return out;
}

std::unique_ptr<QMimeData> clipboardData(const Report& report)
{
    return markup::mimeData(tabSeparated(report), html(report));
}

}  // namespace document

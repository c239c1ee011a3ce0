#include "document.h"

#include <QLocale>
#include <QMimeData>
#include <QStringList>

#include <utility>

namespace document {

namespace {

// Control characters and line separators would break a spreadsheet cell or
// an HTML line; in a one-line label they are only gaps.
QString oneLine(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return result;
}

QString escaped(const QString& text) { return oneLine(text).toHtmlEscaped(); }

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

QString tsvLine(const QString& first, const auto& others)
{
    QStringList cells {oneLine(first)};
    for (const QString& cell : others)
        cells << oneLine(cell);
    return cells.join(u'\t') + u'\n';
}

}  // namespace

QString columnHeading(const QString& caption)
{
    QString heading = caption.trimmed();
    if (heading.endsWith(u':'))
        heading.chop(1);
    return heading.trimmed();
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
    // A blank line keeps the table a block of its own in a spreadsheet.
    text += u'\n';
    std::array<QString, kFigureCount> headings;
    for (int i = 0; i < kFigureCount; ++i)
        headings[i] = columnHeading(report.headings[i]);
    text += tsvLine(report.nameHeading, headings);
    for (const Row* row : tableRows(report))
        text += tsvLine(row->name, row->figures);
    return text;
}

QString html(const Report& report)
{
    const auto header = headerLines(report);
    const QString heading = title(report).toHtmlEscaped();
    QString out = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>") +
        heading + QStringLiteral("</title></head>\n<body>\n");
    out += QStringLiteral("<p style=\"font-size:15pt; font-weight:bold;\">%1</p>\n").arg(heading);
    out += QStringLiteral("<p style=\"margin-bottom:10px;\">%1 %2<br>%3 %4</p>\n")
               .arg(escaped(header[1].first), escaped(header[1].second), escaped(header[2].first),
                    escaped(header[2].second));

    // Fixed shares of the width keep every heading word whole.
    out += QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\" "
        "style=\"border-collapse: collapse; border-style: solid; border-color: #808080;\">\n");
    out += QStringLiteral("<thead><tr bgcolor=\"#e8e8e8\" style=\"font-size:8.5pt;\">"
                          "<th align=\"left\" valign=\"middle\" width=\"12%\">%1</th>")
               .arg(escaped(report.nameHeading));
    for (const QString& caption : report.headings)
        out += QStringLiteral("<th align=\"center\" valign=\"middle\" width=\"14.67%\">%1</th>")
                   .arg(escaped(columnHeading(caption)));
    out += QStringLiteral("</tr></thead>\n<tbody>\n");

    for (const Row* row : tableRows(report)) {
        const bool overall = report.overall && row == &*report.overall;
        const QString bold = overall ? QStringLiteral("<b>%1</b>") : QStringLiteral("%1");
        out += overall ? QStringLiteral("<tr bgcolor=\"#f4f4f4\">") : QStringLiteral("<tr>");
        out += QStringLiteral("<td>%1</td>").arg(bold.arg(escaped(row->name)));
        for (const QString& figure : row->figures)
            out += QStringLiteral("<td align=\"right\">%1</td>").arg(bold.arg(escaped(figure)));
        out += QStringLiteral("</tr>\n");
    }
    out += QStringLiteral("</tbody></table>\n</body></html>\n");
    return out;
}

std::unique_ptr<QMimeData> clipboardData(const Report& report)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(tabSeparated(report));
    data->setHtml(html(report));
    return data;
}

}  // namespace document

#pragma once

// What the documents of the report and of the comparison share in writing
// tab-separated text and HTML.

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class QMimeData;

namespace document::markup {

// Control characters and line separators would break a spreadsheet cell or
// an HTML line; in a one-line label they are only gaps.
QString oneLine(const QString& text);

QString escaped(const QString& text);

// A line of tab-separated cells.
template <class Cells>
QString tsvLine(const QString& first, const Cells& others)
{
    QStringList cells {oneLine(first)};
    for (const QString& cell : others)
        cells << oneLine(cell);
    return cells.join(u'\t') + u'\n';
}

// A table with thin grey rules, as wide as the page.
QString tableStart();

// The overall row stands out.
QString rowStart(bool overall);

// A column's share of the table's width, as HTML gives it.
QString width(int basisPoints);

// The HTML document up to its header: the title in large bold, then each
// caption and value on a line of its own.
QString htmlStart(const QString& title, const std::vector<std::pair<QString, QString>>& lines);

// The clipboard's two forms: text/plain and text/html.
std::unique_ptr<QMimeData> mimeData(const QString& text, const QString& html);

}  // namespace document::markup

#pragma once

// The tables of a web page, read by Qt's own HTML reader (QTextDocument):
// the clipboard's HTML, a journal page a browser saved. Bounded before Qt
// lays anything out, since a few bytes of HTML can ask for millions of
// cells (a row spanning 20,000 columns under a thousand rows of one cell).

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace app {

// The bounds. A journal page of one class with a column for every lesson
// of the year holds some 6,000 cells, a spreadsheet's copy of a class table
// a hundred; each bound leaves several times that, and keeps what Qt spends
// on a hostile page to about a third of a second and 60 MB.
inline constexpr qsizetype kMaxPageTables = 256;
inline constexpr qint64 kMaxPageCells = 50'000;
// A span beyond this is read as this wide or high; no table a teacher
// keeps spans more.
inline constexpr int kMaxCellSpan = 1'024;

struct HtmlTable {
    // The page's lines of text outside any table between the table before
    // this one (or the page's start) and this one, trimmed, empty ones left
    // out: the headings above it.
    QStringList above;
    // Each cell's text as a browser shows it, trimmed, its lines apart; a
    // merged cell's text in its first row and column, the cells it covers
    // empty; a nested table's text in that table alone. Every row is as wide
    // as the table.
    QList<QStringList> rows;
};

struct HtmlPage {
    QList<HtmlTable> tables;
    QStringList after;  // the lines after the last table, or of a page without one
};

// Every table of the page, nested ones too, in the order they begin.
// Before Qt reads the page it is made plain: only its tables, their rows
// and cells with their spans, line breaks (of which a block's end is one)
// and the text in cells and outside tables stay; scripts, styles, comments
// and every other tag go, text between a table's cells too, and what a
// browser would mend is mended (a cell outside a row gets one, an end tag
// closes what it encloses). Throws entries::Error, a whole sentence, for
// more than kMaxPageTables tables or more than kMaxPageCells cells, before
// the page is laid out.
HtmlPage readHtmlPage(const QString& html);

// What Qt is handed: the page made plain as above, and the most cells its
// tables can be laid out with (each table's rows times its widest row, a
// cell spanning rows counted in every row below it). Throws as
// readHtmlPage does.
struct PlainPage {
    QString html;
    qint64 cells = 0;
};
PlainPage plainPage(const QString& html);

// The bytes are a web page rather than a table's text: after a byte-order
// mark and blanks, a doctype, <html>, <head>, <body>, <meta> or <table>
// (case aside), or a comment. A spreadsheet's "HTML" export to .xls is one.
bool looksLikeHtml(QByteArrayView bytes);

// The page's text, in the encoding its byte-order mark or its meta tag
// names, UTF-8 where neither does or the name is unknown.
QString htmlText(QByteArrayView bytes);

}  // namespace app

/*
 * Turns the HTML of a web page into lists of cell texts in two passes. plainPage() scans the page
 * once and feeds text, line breaks and table tags to Plain, which writes a well-formed copy and
 * counts its cells as it goes. readHtmlPage() gives that copy to QTextDocument and walks the
 * resulting frames to collect the tables and the lines between them. The count comes first because
 * a page over a bound has to throw before setHtml() builds it. looksLikeHtml() and htmlText()
 * stand apart: they work on raw bytes, before there is a string to parse.
 */
#include "htmltables.h"

#include "entries/entries.h"

#include <QLocale>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <utility>
#include <vector>

namespace app {

namespace {

[[noreturn]] void fail(const QString& message) { throw entries::Error(message.toStdString()); }

// QChar::isLetter() would take Cyrillic too, and a text such as "<Класс" would then be read as a
// tag and lost.
bool asciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// Tags whose content is no text of the page.
bool rawText(QStringView tag)
{
    // The comparison is exact, so the tag has to come in lower case, as plainPage() passes it.
    for (const char16_t* raw : {u"script", u"style", u"title", u"textarea", u"noscript", u"xmp",
                                u"template", u"iframe", u"object", u"svg"})
        if (tag == raw)
            return true;
    return false;
}

// Tags that end a line of text where they begin and end.
bool breaksLine(QStringView tag)
{
    // Start and end tags both count, so "<p>a</p><p>b</p>" becomes "<br>a<br><br>b<br>";
    // addLines() drops the empty lines this makes outside tables.
    for (const char16_t* block :
         {u"br",      u"p",      u"div",    u"h1",        u"h2",   u"h3",       u"h4",
          u"h5",      u"h6",     u"li",     u"ul",        u"ol",   u"dl",       u"dt",
          u"dd",      u"pre",    u"hr",     u"center",    u"nav",  u"section",  u"article",
          u"header",  u"footer", u"main",   u"aside",     u"form", u"fieldset", u"address",
          u"caption", u"legend", u"figure", u"blockquote"})
        if (tag == block)
            return true;
    return false;
}

// A span as a cell writes it: digits, a "+" and blanks around them allowed;
// anything else is 1, as it is to a browser.
int span(QStringView value)
{
    value = value.trimmed();
    if (value.startsWith(u'+'))
        value = value.sliced(1);
    if (value.isEmpty() ||
        !std::all_of(value.begin(), value.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return 1;
    qint64 n = 0;
    // Leaving the loop at the bound keeps n small however many digits follow: "20000" stops at
    // 2000 and gives 1024. A "0" comes out of the loop as 0 and is raised to 1 below.
    for (const QChar c : value) {
        n = n * 10 + (c.unicode() - u'0');
        if (n > kMaxCellSpan)
            return kMaxCellSpan;
    }
    return std::max<qint64>(n, 1);
}

// The page made plain, built as it is read: a stack of the tables, rows and
// cells open, closed and opened again as a browser mends them, so that what
// Qt is handed is well formed and its tables are exactly the ones counted.
class Plain {
public:
    PlainPage finish()
    {
        // Whatever the page left open is closed here, innermost first, so the copy is well formed
        // even when the page breaks off inside a cell.
        closeAbove(0);
        return {out_, cells_};
    }

    void text(QStringView text)
    {
        if (!inText())
            return;
        // Only "<" is escaped. An "&" is passed on as it stands, because the text still holds the
        // page's own entities and "&amp;nbsp;" would show as letters instead of a blank.
        for (const QChar c : text) {
            if (c == u'<')
                out_ += QStringLiteral("&lt;");
            else
                out_ += c;
        }
    }

    void lineBreak()
    {
        if (inText())
            out_ += QStringLiteral("<br>");
    }

    void openTable()
    {
        // A table in a table but in no cell goes into a cell of its own.
        if (!open_.empty() && open_.back().kind != Kind::Cell)
            openCell(1, 1);
        // Checked before the table is added, so the 256th table still passes and the 257th throws.
        // It also bounds how deep addTable() can recurse.
        if (qsizetype(tables_.size()) == kMaxPageTables)
            fail(QStringLiteral("На странице больше %1 таблиц, а список учеников или таблица "
                                "классов занимает одну.")
                     .arg(kMaxPageTables));
        tables_.emplace_back();
        open_.push_back({Kind::Table, qsizetype(tables_.size()) - 1});
        out_ += QStringLiteral("<table>");
    }

    void openRow()
    {
        // A row outside any table gets a table; otherwise the row or cell still open in the
        // innermost table is closed first, which leaves that table on top of the stack.
        const qsizetype table = nearest(Kind::Table);
        if (table < 0)
            openTable();
        else
            closeAbove(table + 1);
        // Taken only after openTable() may have run, since growing tables_ can move its elements
        // and leave an earlier reference dangling.
        Count& count = tables_[open_.back().table];
        open_.push_back({Kind::Row, open_.back().table});
        out_ += QStringLiteral("<tr>");
        // A new row starts as wide as the spanning cells above it. After a first row with one cell
        // of 1024 columns and several rows, a second row with one plain cell is 1024 + 1 = 1025
        // wide, and the table counts 2 * 1025 = 2050 cells.
        count.rowWidth = count.carry;
        set(count, count.rows + 1, std::max(count.width, count.rowWidth));
    }

    void openCell(int columns, int rows)
    {
        const qsizetype table = nearest(Kind::Table);
        const qsizetype row = nearest(Kind::Row);
        // A row found below the table on the stack belongs to an outer table, so the inner one
        // needs a row of its own. Otherwise closing down to the row ends the cell before this one.
        if (table < 0 || row < table)
            openRow();
        else
            closeAbove(row + 1);
        Count& count = tables_[open_.back().table];
        open_.push_back({Kind::Cell, open_.back().table});
        out_ += columns > 1 || rows > 1
            ? QStringLiteral("<td colspan=\"%1\" rowspan=\"%2\">").arg(columns).arg(rows)
            : QStringLiteral("<td>");
        count.rowWidth += columns;
        // The carry is never taken back when a span ends, so the count may exceed the real layout
        // but errs on the high side for the rows that follow.
        if (rows > 1)
            count.carry += columns;
        set(count, count.rows, std::max(count.width, count.rowWidth));
    }

    void close(QStringView tag)
    {
        // Any tag but "table" and "tr" is taken for a cell, so the caller filters the tags and
        // passes "th" as "td".
        const Kind kind = tag == u"table" ? Kind::Table : tag == u"tr" ? Kind::Row : Kind::Cell;
        // Closing at the found depth takes with it everything opened inside: a "</table>" also
        // ends its open row and cell. An end tag with nothing open to match is dropped.
        if (const qsizetype at = nearest(kind); at >= 0)
            closeAbove(at);
    }

private:
    enum class Kind { Table, Row, Cell };
    // One element still open in the copy; table is its index in tables_, for a row or a cell that
    // of the table it stands in.
    struct Open {
        Kind kind;
        qsizetype table;
    };
    struct Count {
        // The cells a table is charged for are rows * width, where width is the widest row so far
        // and rowWidth the row being filled.
        qint64 rows = 0;
        qint64 width = 0;
        qint64 rowWidth = 0;
        qint64 carry = 0;  // columns that cells spanning rows take in every row after theirs
    };

    // Text stands in a cell or outside every table.
    bool inText() const { return open_.empty() || open_.back().kind == Kind::Cell; }

    // Searches from the innermost element outwards and returns a position in open_, or -1 for
    // none.
    qsizetype nearest(Kind kind) const
    {
        for (qsizetype i = qsizetype(open_.size()) - 1; i >= 0; --i)
            if (open_[i].kind == kind)
                return i;
        return -1;
    }

    // Leaves exactly depth elements open, so passing a position closes that element too and
    // passing the position plus one keeps it.
    void closeAbove(qsizetype depth)
    {
        while (qsizetype(open_.size()) > depth) {
            switch (open_.back().kind) {
            case Kind::Table:
                out_ += QStringLiteral("</table>");
                break;
            case Kind::Row:
                out_ += QStringLiteral("</tr>");
                break;
            case Kind::Cell:
                out_ += QStringLiteral("</td>");
                break;
            }
            open_.pop_back();
        }
    }

    // A table's rows and widest row, the sum over all tables checked.
    void set(Count& count, qint64 rows, qint64 width)
    {
        // The table's former share is replaced, not added to: widening 2 rows from 3 to 4 columns
        // raises the sum by 8 - 6 = 2.
        const qint64 before = count.rows * count.width;
        // Rows and width are each checked before they are multiplied, which keeps the product
        // within qint64. A throw leaves the counts as they were.
        if (rows > kMaxPageCells || width > kMaxPageCells ||
            cells_ - before + rows * width > kMaxPageCells)
            fail(QStringLiteral("В таблицах страницы больше %1 ячеек, а список учеников или "
                                "таблица классов намного меньше.")
                     .arg(QLocale(QLocale::Russian).toString(kMaxPageCells)));
        cells_ += rows * width - before;
        count.rows = rows;
        count.width = width;
    }

    QString out_;
    std::vector<Open> open_;
    // Closed tables stay in the list, so its size is the number of tables begun on the page and
    // the indexes in open_ remain valid.
    std::vector<Count> tables_;
    qint64 cells_ = 0;
};

// A tag's attributes, from after its name to its ">": the spans, and
// whether it closes itself ("<td/>").
struct Attributes {
    int columns = 1;
    int rows = 1;
    bool selfClosed = false;
};

// On return, at stands after the ">" or at the end of the page, so the caller goes on with the
// text that follows.
Attributes attributes(QStringView html, qsizetype& at)
{
    Attributes found;
    const qsizetype size = html.size();
    while (at < size && html[at] != u'>') {
        const QChar c = html[at];
        if (c.isSpace()) {
            ++at;
            continue;
        }
        if (c == u'/') {
            // Only a "/" directly before the ">" counts. In "<td colspan=2/>" the slash belongs to
            // the unquoted value, "2/" is no number, and the span is 1.
            found.selfClosed = at + 1 < size && html[at + 1] == u'>';
            ++at;
            continue;
        }
        const qsizetype nameStart = at;
        while (at < size && !html[at].isSpace() && html[at] != u'=' && html[at] != u'>' &&
               html[at] != u'/')
            ++at;
        const QString name = html.sliced(nameStart, at - nameStart).toString().toLower();
        // Stepping over it saves the next attribute: in "<td = colspan=2>" the "=" would otherwise
        // take "colspan=2" as its value and the span would be lost.
        if (at == nameStart)  // a stray "=": no name
            ++at;
        while (at < size && html[at].isSpace())
            ++at;
        QStringView value;
        if (at < size && html[at] == u'=') {
            ++at;
            while (at < size && html[at].isSpace())
                ++at;
            if (at < size && (html[at] == u'"' || html[at] == u'\'')) {
                // A quoted value may hold a ">" without ending the tag. Where the closing quote is
                // missing, the value runs to the end of the page.
                const QChar quote = html[at++];
                const qsizetype end = html.indexOf(quote, at);
                const qsizetype stop = end < 0 ? size : end;
                value = html.sliced(at, stop - at);
                at = end < 0 ? size : end + 1;
            } else {
                const qsizetype valueStart = at;
                while (at < size && !html[at].isSpace() && html[at] != u'>')
                    ++at;
                value = html.sliced(valueStart, at - valueStart);
            }
        }
        if (name == u"colspan")
            found.columns = span(value);
        else if (name == u"rowspan")
            found.rows = span(value);
    }
    if (at < size)
        ++at;  // the ">"
    return found;
}

// Blocks of a cell or a frame, those of nested tables left out, each line
// apart.
QString ownText(QTextFrame::iterator it)
{
    QStringList lines;
    for (; !it.atEnd(); ++it) {
        // At a nested table the iterator stands on a frame and its block is not valid, which is
        // what leaves that table's text out.
        if (const QTextBlock block = it.currentBlock(); block.isValid())
            lines << block.text();
    }
    QString text = lines.join(u'\n');
    text.replace(QChar::LineSeparator, u'\n').replace(QChar::ParagraphSeparator, u'\n');
    return text.trimmed();
}

QList<QStringList> cellsOf(QTextTable& table)
{
    QList<QStringList> rows;
    for (int r = 0; r < table.rows(); ++r) {
        QStringList& cells = rows.emplace_back();
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            // cellAt() gives the same merged cell for every place it covers, so its text is taken
            // only where the place is the cell's own first row and column.
            cells << (cell.row() == r && cell.column() == c ? ownText(cell.begin()) : QString());
        }
    }
    return rows;
}

void addLines(QStringList& lines, const QString& text)
{
    for (const QString& line : text.split(u'\n')) {
        if (const QString trimmed = line.trimmed(); !trimmed.isEmpty())
            lines << trimmed;
    }
}

// The table, then the tables nested in its cells, in the order they begin.
void addTable(QTextTable& table, QStringList above, QList<HtmlTable>& tables)
{
    // Appended before its cells are searched, so an outer table comes ahead of those inside it.
    // Nested tables get no lines above.
    tables.append({std::move(above), cellsOf(table)});
    for (int r = 0; r < table.rows(); ++r) {
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            // Without this a table inside a cell merged over 2 rows and 3 columns would be added
            // six times.
            if (cell.row() != r || cell.column() != c)
                continue;
            for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
                if (auto* nested = qobject_cast<QTextTable*>(it.currentFrame()))
                    addTable(*nested, {}, tables);
            }
        }
    }
}

}  // namespace

PlainPage plainPage(const QString& html)
{
    Plain plain;
    const QStringView page(html);
    const qsizetype size = page.size();
    qsizetype at = 0;
    while (at < size) {
        const qsizetype lt = page.indexOf(u'<', at);
        // Without another "<", the rest of the page is one last piece of text.
        const qsizetype textEnd = lt < 0 ? size : lt;
        // A "<" that begins no tag is text.
        const auto isTag = [&](qsizetype i) {
            if (i + 1 >= size)
                return false;
            const QChar next = page[i + 1];
            return asciiLetter(next) || next == u'/' || next == u'!' || next == u'?';
        };
        if (lt >= 0 && !isTag(lt)) {
            // The "<" goes along as text and Plain escapes it, so "3 < 5" reaches Qt as "3 &lt;
            // 5".
            plain.text(page.sliced(at, lt + 1 - at));
            at = lt + 1;
            continue;
        }
        plain.text(page.sliced(at, textEnd - at));
        if (lt < 0)
            break;
        // There is a character here for sure, as isTag() refuses a "<" that ends the page.
        at = lt + 1;
        const QChar first = page[at];
        if (first == u'!' || first == u'?') {
            const bool comment = page.sliced(at).startsWith(u"!--");
            // A comment ends at "-->" and not at the first ">", so tags inside it are neither
            // copied nor counted. One left open takes the rest of the page.
            const qsizetype end = comment ? page.indexOf(u"-->", at + 3) : page.indexOf(u'>', at);
            at = end < 0 ? size : end + (comment ? 3 : 1);
            continue;
        }
        const bool closing = first == u'/';
        if (closing)
            ++at;
        const qsizetype nameStart = at;
        // The name stops at the first other character: "<o:p>" gives "o", which matches no tag
        // below and is dropped while its text stays.
        while (at < size && (asciiLetter(page[at]) || (page[at] >= u'0' && page[at] <= u'9')))
            ++at;
        const QString tag = page.sliced(nameStart, at - nameStart).toString().toLower();
        if (closing) {
            const qsizetype end = page.indexOf(u'>', at);
            at = end < 0 ? size : end + 1;
            if (tag == u"table" || tag == u"tr" || tag == u"td" || tag == u"th")
                plain.close(tag == u"th" ? QStringView(u"td") : QStringView(tag));
            else if (breaksLine(tag))
                plain.lineBreak();
            continue;
        }
        const Attributes found = attributes(page, at);
        if (tag == u"table") {
            plain.openTable();
            if (found.selfClosed)
                plain.close(u"table");
        } else if (tag == u"tr") {
            plain.openRow();
        } else if (tag == u"td" || tag == u"th") {
            plain.openCell(found.columns, found.rows);
        } else if (breaksLine(tag)) {
            plain.lineBreak();
        } else if (rawText(tag) && !found.selfClosed) {
            // Up to its end tag, case aside.
            const QString end = QStringLiteral("</") + tag;
            // The content is skipped unparsed, so a "<td>" written in a script opens no cell.
            // Without an end tag the rest of the page is skipped.
            const qsizetype close = page.indexOf(end, at, Qt::CaseInsensitive);
            const qsizetype stop = close < 0 ? size : page.indexOf(u'>', close);
            at = stop < 0 ? size : stop + 1;
        }
    }
    return plain.finish();
}

HtmlPage readHtmlPage(const QString& html)
{
    QTextDocument document;
    document.setHtml(plainPage(html).html);
    // A plain page's tables stand in its root frame or in cells.
    HtmlPage page;
    // Lines gathered since the last table. Each table in the root frame takes them and leaves the
    // list empty, so what remains at the end stands after the last one.
    QStringList above;
    for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
            addTable(*table, std::exchange(above, {}), page.tables);
        } else if (const QTextBlock block = it.currentBlock(); block.isValid()) {
            QString text = block.text();
            text.replace(QChar::LineSeparator, u'\n');
            addLines(above, text);
        }
    }
    page.after = above;
    return page;
}

bool looksLikeHtml(QByteArrayView bytes)
{
    // Only the start of the bytes is examined, which keeps the copy and the lower-casing short for
    // a large file.
    QByteArrayView head = bytes.first(std::min<qsizetype>(bytes.size(), 1024));
    if (head.startsWith("\xEF\xBB\xBF"))
        head = head.sliced(3);
    else if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF")) {
        // UTF-16: its first characters as ASCII.
        QByteArray ascii;
        // The low byte of each character comes first after FF FE, at 2, 4, 6, and second after FE
        // FF, at 3, 5, 7. The call below gets about half the bytes, so the recursion ends.
        for (qsizetype i = head.startsWith("\xFF\xFE") ? 2 : 3; i < head.size(); i += 2)
            ascii += head[i];
        return looksLikeHtml(ascii);
    }
    head = head.trimmed();
    const QByteArray lower = head.toByteArray().toLower();
    // The beginnings leave out the ">", so tags with attributes match as well.
    for (const char* start :
         {"<!doctype html", "<html", "<head", "<body", "<meta", "<table", "<!--"})
        if (lower.startsWith(start))
            return true;
    return false;
}

QString htmlText(QByteArrayView bytes)
{
    // An encoding name Qt does not support gives a decoder that is not valid, and it has to be
    // replaced before decode() is called.
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder.decode(bytes);
}

}  // namespace app

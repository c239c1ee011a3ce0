// A web page's tables as Qt's HTML reader lays them out, made plain first:
// the count of cells the page can ask for, which bounds it before Qt lays
// anything out, never below what Qt then makes; each table's cells, nested
// ones apart, merged cells in their first place; the lines above a table;
// scripts, styles and comments no text; the encoding a page names.
#include "app/session/htmltables.h"
#include "entries/support.h"

#include <QStringEncoder>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

#include <functional>

namespace {

using app::HtmlTable;

// The cells Qt lays out for the page: every table's rows times columns,
// nested ones too.
qint64 laidOut(const QString& html)
{
    // The document is walked from its root frame, since a table is itself a frame and a nested one
    // is found among its children. One row is widened to 64 bits before the multiplication, so a
    // large table cannot overflow an int.
    QTextDocument document;
    document.setHtml(html);
    qint64 cells = 0;
    const std::function<void(QTextFrame*)> walk = [&](QTextFrame* frame) {
        if (auto* table = qobject_cast<QTextTable*>(frame))
            cells += qint64(table->rows()) * table->columns();
        for (QTextFrame* child : frame->childFrames())
            walk(child);
    };
    walk(document.rootFrame());
    return cells;
}

QString repeated(const QString& text, int times) { return text.repeated(times); }

QString messageOf(const QString& html)
{
    // Only plainPage runs here, so a message it gives comes from the counting step, before any
    // QTextDocument is filled.
    return entries_test::messageOf([&html] { app::plainPage(html); });
}

TEST(HtmlTables, TheCellsCountedAreTheCellsQtLaysOut)
{
    // A table counts as its rows times its widest row, whatever its shorter rows hold: a span of 3
    // over a row of one cell makes 2 × 3 = 6, and one row of 40 cells above 500 rows of one makes
    // 501 × 40 = 20,040. A nested table adds its own cells to those of the outer one, here 2 + 2.
    const struct {
        const char* name;
        QString html;
        qint64 cells;  // as counted: at least what Qt lays out
        bool exact;    // no cell spans rows: exactly what Qt lays out
    } cases[] = {
        {"a table of two rows", "<table><tr><td>a<td>b</tr><tr><td>c</table>", 4, true},
        {"a row as wide as a span", "<table><tr><td colspan=3>a</td></tr><tr><td>b</td></tr>", 6,
         true},
        {"a span written oddly", "<table><tr><td colspan=' +2 '>a<td colspan=2x>b</table>", 3,
         true},
        {"a cell spanning rows", "<table><tr><td rowspan=2>a<td>b<tr><td>c</table>", 4, false},
        {"a nested table and the outer row after it",
         "<table><tr><td><table><tr><td>x<td>y</table><td>z</tr></table>", 2 + 2, true},
        {"rows and cells without their tags", "<td>a<td>b<tr><td>c", 4, true},
        {"a table in a row but in no cell", "<table><tr><table><tr><td>x</table></table>", 2, true},
        {"end tags closing what they enclose",
         "<table><tr><td><table><tr><td>x</tr><td>y</td></tr></table>", 3, true},
        {"a table closed by itself", "<table/><tr><td>a", 1, true},
        {"tables in a script and a comment are none",
         "<script>document.write('<table><tr><td>1<td>2</table>')</script>"
         "<!-- <table><tr><td>3</table> --><table><tr><td>4</table>",
         1, true},
        {"a thousand narrow rows under one wide one",
         "<table><tr>" + repeated("<td>1", 40) + repeated("<tr><td>2", 500) + "</table>", 501 * 40,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const app::PlainPage plain = app::plainPage(c.html);
        EXPECT_EQ(plain.cells, c.cells);
        // Qt is given the page plainPage wrote, not the raw one, because the count is a promise
        // about that text: whatever the reader lays out later must be what was counted.
        const qint64 qt = laidOut(plain.html);
        // Where a cell spans rows the count may lie above Qt's but never below it. A count too low
        // would let a page past the bound and still have Qt lay out more.
        if (c.exact)
            EXPECT_EQ(qt, plain.cells);
        else
            EXPECT_LE(qt, plain.cells);
    }
}

TEST(HtmlTables, APageBeyondTheBoundsIsRefusedBeforeItIsLaidOut)
{
    // The number in the message is grouped with a no-break space, so an ordinary space there would
    // fail the comparison.
    const QString cells = QStringLiteral("В таблицах страницы больше 50\u00a0000 ячеек, а список "
                                         "учеников или таблица классов намного меньше.");
    // The bound is on the cells of the whole page. 1001 rows of 20,000 columns make 20,020,000;
    // 1001 rows of 60 make 60,060; 60 rows at least 1024 wide make 61,440 or more; and 200 tables
    // of 251 cells make 50,200, though each is small by itself. The last case has no cells at all
    // and is stopped by the number of its tables.
    const struct {
        const char* name;
        QString html;
        QString message;
    } cases[] = {
        {"a row spanning 20,000 columns under a thousand rows of one cell",
         "<table><tr><td colspan=20000>" + repeated("<tr><td>", 1000), cells},
        {"the same without a span",
         "<table><tr>" + repeated("<td>", 60) + repeated("<tr><td>", 1000), cells},
        {"rows spanning down into every row after them",
         "<table>" + repeated("<tr><td rowspan=2 colspan=1024>", 60), cells},
        {"many small tables", repeated("<table><tr>" + repeated("<td>", 251) + "</table>", 200),
         cells},
        {"too many tables", repeated("<table></table>", 257),
         "На странице больше 256 таблиц, а список учеников или таблица классов занимает одну."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The message is taken from plainPage, then readHtmlPage must refuse the same page, which
        // shows that reading goes through the same bounds.
        EXPECT_EQ(messageOf(c.html), c.message);
        EXPECT_THROW(app::readHtmlPage(c.html), entries::Error);
    }
    // Just within them.
    EXPECT_EQ(app::plainPage("<table>" + repeated("<tr>" + repeated("<td>", 50), 1000)).cells,
              app::kMaxPageCells);
    // Both limits are inclusive: 1000 rows of 50 cells are exactly 50,000, and 256 tables still
    // pass where 257 are refused.
    EXPECT_EQ(app::readHtmlPage(repeated("<table><tr><td>1</table>", 256)).tables.size(), 256);
}

TEST(HtmlTables, EachTableIsReadAsABrowserShowsIt)
{
    const app::HtmlPage page = app::readHtmlPage(QStringLiteral(
        "<html><head><title>Журнал</title><style>td { color: red }</style></head><body>"
        "<table><tr><td>Главная</td><td>Ученик</td></tr></table>"
        "<h2>Итоговые отметки</h2><p>Класс:&nbsp;6А</p><div>Предмет: История</div>"
        "<table border=1><tr><th rowspan=2>ФИО</th><th colspan=2>Четверти</th></tr>"
        "<tr><th>1</th><th>2</th></tr>"
        "<tr><td> <b>Арсеньев</b>\n Арсений </td><td>5 &lt; 6</td><td>4<br>5</td></tr>"
        "<tr><td>Баранова Берта<table><tr><td>вложенная</td></tr></table></td>"
        "<td>&laquo;4&raquo;</td><td></td></tr>"
        "</table><p>Учитель: Смирнова О. В.</p></body></html>"));
    ASSERT_EQ(page.tables.size(), 3);
    // The page's title and its style rule stand before the first table, yet neither counts as a
    // line above it.
    EXPECT_EQ(page.tables[0].above, QStringList());
    EXPECT_EQ(page.tables[0].rows, (QList<QStringList> {{"Главная", "Ученик"}}));
    const HtmlTable& journal = page.tables[1];
    // The lines above a table start after the table before it, so the first table's cells are not
    // repeated here. The no-break space of the page is kept as it is, and code that compares such
    // a line has to allow for it.
    EXPECT_EQ(journal.above,
              QStringList({"Итоговые отметки", "Класс:\u00a06А", "Предмет: История"}));
    // A merged cell gives its text once and leaves empty strings in the other places it covers, so
    // every row keeps three cells and columns stay aligned. A line break in the source becomes one
    // space, while a br tag becomes a newline inside the cell.
    EXPECT_EQ(journal.rows,
              (QList<QStringList> {{"ФИО", "Четверти", ""},
                                   {"", "1", "2"},
                                   {"Арсеньев Арсений", "5 < 6", "4\n5"},
                                   {"Баранова Берта", "«4»", ""}}));
    // The nested table comes after the one it stands in, its text its own.
    EXPECT_EQ(page.tables[2].rows, (QList<QStringList> {{"вложенная"}}));
    EXPECT_EQ(page.after, QStringList {"Учитель: Смирнова О. В."});

    // Without a table there is nothing for the text to stand above, so all of it is found in the
    // lines after.
    const app::HtmlPage none = app::readHtmlPage(QStringLiteral("<p>Добрый день!</p>"));
    EXPECT_TRUE(none.tables.isEmpty());
    EXPECT_EQ(none.after, QStringList {"Добрый день!"});
}

TEST(HtmlTables, APageIsToldByItsBytesAndReadInTheEncodingItNames)
{
    // The start of the bytes decides: a byte order mark, blanks and newlines before the first tag
    // are passed over, and the case of the tag does not matter. An inline tag such as b is not
    // enough to make a page.
    for (const char* page : {"<!DOCTYPE html><html>", "\xEF\xBB\xBF  <html lang=ru>",
                             "\n<TABLE><tr>", "<!-- сохранено -->", "<meta charset=utf-8>"})
        EXPECT_TRUE(app::looksLikeHtml(page)) << page;
    for (const char* other : {"ФИО;Год\n", "<b>5</b>", "PK\x03\x04", ""})
        EXPECT_FALSE(app::looksLikeHtml(other)) << other;
    // In UTF-16 every letter of the tag is followed by a zero byte, so a plain search of the bytes
    // for it would find nothing. The byte order mark tells how to read them.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    EXPECT_TRUE(app::looksLikeHtml(QByteArray(utf16(QStringLiteral("<html><body>")))));

    QStringEncoder windows1251("windows-1251");
    // The word's bytes in windows-1251 are not valid UTF-8, so it comes out right only if the
    // charset named in the meta tag is followed.
    const QByteArray cyrillic =
        QByteArray("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                   "charset=windows-1251\"></head><body>") +
        windows1251(QStringLiteral("Ученик")) + QByteArray("</body></html>");
    EXPECT_TRUE(app::htmlText(cyrillic).contains(QStringLiteral("Ученик")));
    // A fragment that names no encoding is read as UTF-8.
    EXPECT_TRUE(
        app::htmlText(QStringLiteral("<p>Ученик</p>").toUtf8()).contains(QStringLiteral("Ученик")));
}

}  // namespace

// Any bytes as a saved web page: its first line names the file, the rest is
// the page, decoded as its bytes and meta tag say. Made plain, it is within
// the bounds or refused with the bound's message, and Qt lays out no more
// cells than were counted for it; its tables are rectangles. Read as pupils'
// lists, it gives classes judged as fuzz_read_list judges them, or a
// message of the readers' form.

#include "app/marks/listfiles.h"
#include "app/session/htmltables.h"
#include "lists.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <functional>
#include <string_view>

namespace {

qint64 laidOut(const QString& html)
{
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

bool boundMessage(const QString& message)
{
    return message.startsWith(QStringView(u"В таблицах страницы больше")) ||
        message.startsWith(QStringView(u"На странице больше"));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const QString fileName = QString::fromStdString(fuzz::takeLine(rest));
    const QString html = app::htmlText(QByteArrayView(rest.data(), qsizetype(rest.size())));

    app::PlainPage plain;
    try {
        plain = app::plainPage(html);
    } catch (const entries::Error& e) {
        const QString message = QString::fromStdString(e.message());
        fuzz::check(boundMessage(message), "an unexpected message: " + message.toStdString());
        return 0;
    }
    fuzz::check(plain.cells >= 0 && plain.cells <= app::kMaxPageCells,
                "a page of " + std::to_string(plain.cells) + " cells passed the bound");
    const qint64 cells = laidOut(plain.html);
    fuzz::check(cells <= plain.cells,
                "Qt laid out " + std::to_string(cells) + " cells where " +
                    std::to_string(plain.cells) + " were counted");

    const app::HtmlPage page = app::readHtmlPage(html);
    fuzz::check(page.tables.size() <= app::kMaxPageTables, "too many tables read");
    for (const app::HtmlTable& table : page.tables) {
        for (const QStringList& row : table.rows)
            fuzz::check(row.size() == table.rows.front().size(), "a table's rows differ in width");
    }

    try {
        fuzz::lists::checkReading(app::readListPage(html, fileName));
    } catch (const entries::Error& e) {
        fuzz::lists::checkMessage(QString::fromStdString(e.message()),
                                  {u"На странице нет ни одной таблицы", u"Ни в одной таблице"});
    }
    return 0;
}

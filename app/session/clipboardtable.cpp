/*
 * Turns the clipboard's content into class entries by trying its forms in a fixed order. An empty
 * clipboard and copied files are refused first, then text is preferred to HTML, and what is left
 * over is named in an error. Each path ends in entries or in an exception.
 */
#include "clipboardtable.h"

#include "entries/table.h"
#include "files/files.h"
#include "htmltables.h"

#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace app {

namespace {

[[noreturn]] void fail(const QString& why)
{
    throw entries::Error((QStringLiteral("Не удалось вставить таблицу.\n") + why).toStdString());
}

bool blank(const QString& text)
{
    // An empty text counts as blank too, as all_of holds for no characters.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

// Nothing when the HTML holds neither a table nor text: a picture's, say.
std::optional<QList<entries::ClassEntry>> htmlTable(const QString& html)
{
    // Measured before parsing, so an oversized page is refused without being read.
    if (html.size() > kMaxPastedHtml)
        fail(QStringLiteral("В буфере обмена больше %1 HTML, а таблица классов намного меньше.")
                 .arg(files::sizeText(kMaxPastedHtml)));
    HtmlPage page;
    try {
        page = readHtmlPage(html);
    } catch (const entries::Error& e) {
        // Thrown again through fail(), so that the message gets the same first line as the others.
        fail(QString::fromStdString(e.message()));
    }
    if (!page.tables.isEmpty())
        return entries::readPastedCells(page.tables.front().rows);
    const QString text = page.after.join(u'\n');
    if (blank(text))
        return std::nullopt;
    return entries::readPastedTable(text);
}

}  // namespace

QList<entries::ClassEntry> pastedTable(const QMimeData* clipboard)
{
    if (!clipboard || clipboard->formats().isEmpty())
        fail(QStringLiteral("Буфер обмена пуст: скопируйте таблицу классов в электронной таблице "
                            "и вставьте снова."));
    // A file copied in a file manager comes as its address, as text too.
    const QList<QUrl> urls = clipboard->urls();
    // The emptiness check is needed because all_of is true for no addresses. A single web address
    // among them lets the paste go on to the text.
    if (!urls.isEmpty() &&
        std::all_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); }))
        fail(QStringLiteral("В буфере обмена файл, а не таблица: файл с данными открывается "
                            "командой «Открыть данные…» (Ctrl+O)."));
    if (clipboard->hasText() && !blank(clipboard->text()))
        return entries::readPastedTable(clipboard->text());
    if (clipboard->hasHtml()) {
        if (auto classes = htmlTable(clipboard->html()))
            return *std::move(classes);
    }
    if (clipboard->hasImage())
        fail(QStringLiteral("В буфере обмена изображение, а не таблица."));
    // Only blank text gets this far; readPastedTable() decides what to answer to it.
    if (clipboard->hasText())
        return entries::readPastedTable(clipboard->text());
    fail(QStringLiteral("В буфере обмена нет ни текста, ни таблицы."));
}

}  // namespace app

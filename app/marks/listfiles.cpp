/*
 * Reads pupils' lists out of web pages, files and the clipboard. Tables of a page become sheets
 * and go to entries::marks::readSheets, the same reader that takes pasted text; other files go to
 * readBytes. Two kinds of failure travel separately all the way up: NotAList for a source that
 * holds no list, and entries::Error for the rest. Callers here catch each kind, put their own lead
 * before the message and throw the same kind again.
 */
#include "listfiles.h"

#include "app/session/clipboardtable.h"
#include "app/session/htmltables.h"
#include "entries/file.h"
#include "entries/workbook.h"
#include "files/files.h"

#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace app {

namespace {

using entries::marks::NotAList;
using entries::marks::Reading;

// Lines above a table that may still say its class, subject and teacher.
constexpr qsizetype kMostLinesAbove = 10;

QString message(const entries::Error& e) { return QString::fromStdString(e.message()); }

bool blank(const QString& text)
{
    // An empty string counts as blank, since all_of holds for an empty range.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

entries::Sheet sheetOf(const HtmlTable& table)
{
    // Rows are numbered from 1 through the lines above and on into the table. With 14 lines above,
    // the last 10 become rows 1 to 10 and the table starts at row 11.
    entries::Sheet sheet;
    int number = 0;
    for (const QString& line :
         table.above.mid(std::max<qsizetype>(0, table.above.size() - kMostLinesAbove)))
        sheet.rows.append({++number, {{1, entries::SheetCell::Kind::Text, line}}});
    for (const QStringList& cells : table.rows) {
        entries::SheetRow& row = sheet.rows.emplace_back(entries::SheetRow {++number, {}});
        // Empty cells are left out but the others keep their column: "A", "", "5" gives cells in
        // columns 1 and 3.
        for (qsizetype c = 0; c < cells.size(); ++c) {
            if (!cells[c].isEmpty())
                row.cells.append({int(c) + 1, entries::SheetCell::Kind::Text, cells[c]});
        }
    }
    return sheet;
}

// Where a file's bound is read from: its first bytes say what it is.
qint64 sizeLimit(const QString& path)
{
    const QByteArray head = entries::firstBytes(path, 1024);
    // The workbook test goes before the HTML one, as in readListFile, so bytes that pass both are
    // neither bounded nor read as a web page.
    if (entries::workbook::looksLikeWorkbook(head))
        return entries::workbook::kMaxFileBytes;
    return looksLikeHtml(head) ? kMaxListPageBytes : entries::kMaxFileBytes;
}

const QString kPasteLead = QStringLiteral("Не удалось вставить список учеников.\n");

[[noreturn]] void failPaste(const QString& why)
{
    throw entries::Error((kPasteLead + why).toStdString());
}

QString tooMuchHtml()
{
    return QStringLiteral("В буфере обмена больше %1 HTML, а список учеников намного меньше.")
        .arg(files::sizeText(kMaxPastedHtml));
}

}  // namespace

Reading readListPage(const QString& html, const QString& fileName, const QStringList& names)
{
    const HtmlPage page = readHtmlPage(html);
    QList<entries::Sheet> lists;
    std::optional<QString> fault;
    // Each table is first read alone as a trial and its result dropped; the sheets that pass are
    // read together at the end. One bad table therefore cannot spoil the page: with a menu, a
    // broken list and a good list, only the good one is returned and the fault of the broken one
    // goes unsaid.
    for (const HtmlTable& table : page.tables) {
        entries::Sheet sheet = sheetOf(table);
        try {
            entries::marks::readSheets({sheet}, fileName, names);
            lists << std::move(sheet);
        } catch (const NotAList&) {
        } catch (const entries::Error& e) {
            if (!fault)
                fault = message(e);
        }
    }
    // A fault outranks NotAList: it means that some table was taken for a list and failed, which
    // tells the user more than that no list was found.
    if (lists.isEmpty() && fault)
        throw entries::Error(fault->toStdString());
    if (lists.isEmpty())
        throw NotAList(
            (page.tables.isEmpty()
                 ? QStringLiteral("На странице нет ни одной таблицы, а в ней — списка учеников.")
                 : QStringLiteral("Ни в одной таблице страницы нет списка учеников: строки "
                                  "заголовка со столбцом «ФИО», «Ученик» или «Фамилия, имя» и "
                                  "столбцами оценок."))
                .toStdString());
    return entries::marks::readSheets(lists, fileName, names);
}

Reading readListFile(const QString& path, const QString& decimalSeparator, const QStringList& names)
{
    // Read outside the try, so what readToOpen throws is passed on without the lead added below.
    const QByteArray bytes = entries::readToOpen(path, sizeLimit(path));
    const QString why = entries::openFailure(path) + QStringLiteral(".\n");
    try {
        if (!entries::workbook::looksLikeWorkbook(bytes) && looksLikeHtml(bytes))
            return readListPage(htmlText(bytes), path, names);
        return entries::marks::readBytes(bytes, path, decimalSeparator, names);
    } catch (const NotAList& e) {
        throw NotAList((why + message(e)).toStdString());
    } catch (const entries::Error& e) {
        throw entries::Error((why + message(e)).toStdString());
    }
}

QString unreadableClipboard(const QMimeData* clipboard)
{
    // A null pointer is treated as an empty clipboard, so callers may pass one.
    if (!clipboard || clipboard->formats().isEmpty())
        return QStringLiteral("Буфер обмена пуст: скопируйте список учеников в электронной "
                              "таблице или на странице журнала и вставьте снова.");
    // Only local files are turned away here. With a web address among the URLs the checks go on,
    // as a copied link may come with text.
    const QList<QUrl> urls = clipboard->urls();
    if (!urls.isEmpty() &&
        std::all_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); }))
        return QStringLiteral("В буфере обмена файл, а не список: файл со списком учеников "
                              "открывается командой «Открыть данные…» (Ctrl+O).");
    const bool text = clipboard->hasText() && !blank(clipboard->text());
    const bool html = clipboard->hasHtml() && !blank(clipboard->html());
    if (text && clipboard->text().size() > entries::kMaxFileBytes)
        return QStringLiteral("В буфере обмена больше %1 текста, а список учеников намного меньше.")
            .arg(files::sizeText(entries::kMaxFileBytes));
    // HTML beside a text is not measured here, because the text may be the list; pastedLists
    // measures it if it has to fall back on it.
    if (!text && html && clipboard->html().size() > kMaxPastedHtml)
        return tooMuchHtml();
    if (text || html)
        return {};
    // Asked only after text and HTML, so a picture copied along with cells does not get the cells
    // refused.
    if (clipboard->hasImage())
        return QStringLiteral("В буфере обмена изображение, а не список учеников.");
    return QStringLiteral("В буфере обмена нет ни текста, ни таблицы.");
}

Reading pastedLists(const QMimeData* clipboard, const QStringList& names)
{
    // Past this check the clipboard is not null and holds a text or HTML that is not blank; the
    // code below relies on both.
    if (const QString why = unreadableClipboard(clipboard); !why.isEmpty())
        failPaste(why);
    const bool text = clipboard->hasText() && !blank(clipboard->text());
    const bool html = clipboard->hasHtml() && !blank(clipboard->html());
    try {
        if (text) {
            // Only NotAList lets the HTML have its turn. A text that is a list with a fault throws
            // entries::Error, which goes to the outer handler, and the HTML is not tried.
            try {
                return entries::marks::readSheets(
                    {entries::marks::textSheet(
                        {clipboard->text(), entries::csv::Encoding::Utf8, false})},
                    QString(), names);
            } catch (const NotAList&) {
                if (!html)
                    throw;
            }
        }
        const QString page = clipboard->html();
        // The text was no list: the page beside it is read, within its bound.
        if (page.size() > kMaxPastedHtml)
            failPaste(tooMuchHtml());
        return readListPage(page, QString(), names);
    } catch (const NotAList& e) {
        throw NotAList((kPasteLead + message(e)).toStdString());
    } catch (const entries::Error& e) {
        // failPaste may have thrown from inside the try with the lead already in place, so it is
        // added only where it is missing.
        const QString why = message(e);
        throw entries::Error((why.startsWith(kPasteLead) ? why : kPasteLead + why).toStdString());
    }
}

}  // namespace app

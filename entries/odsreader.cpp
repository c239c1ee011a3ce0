// .ods: content.xml, unpacked by liborcus's zip reader, read here with Qt's
// streaming XML reader. liborcus 0.17's own OpenDocument import passes over
// covered cells (every cell after a merged one lands in the wrong column),
// reports no merged ranges, and gives a repeated row's cells once: a merged
// «Оценки» heading over «5 4 3 2» would read wrong. Read here, a covered
// cell takes its column, a merge is kept, and a repeated row or cell is
// repeated, within the bounds.

#include "bookreaders.h"

#include "entries.h"

#include <QDate>
#include <QTime>
#include <QXmlStreamReader>

#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace entries::workbook::detail {

namespace {

constexpr QLatin1StringView kOffice("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
constexpr QLatin1StringView kTable("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
constexpr QLatin1StringView kText("urn:oasis:names:tc:opendocument:xmlns:text:1.0");

// Longer than any cell a table reader takes, so that it still refuses one;
// what a text's spaces (text:s) expand to stops there.
constexpr qsizetype kMostCellText = kMaxTextLength + 1;

struct Cell {
    qint64 column = 0;
    qint64 repeated = 1;
    qint64 rowsSpanned = 1;
    qint64 columnsSpanned = 1;
    SheetCell::Kind kind = SheetCell::Kind::Text;
    QString text;
};

class OdsReader {
public:
    OdsReader(const QByteArray& content, BookBuilder& book) : xml_(content), book_(book) { }

    void read()
    {
        while (!xml_.atEnd()) {
            xml_.readNext();
            if (xml_.isStartElement())
                start();
            else if (xml_.isEndElement() && is(kTable, QLatin1StringView("table-row")) &&
                     sheet_ >= 0)
                endRow();
            else if (xml_.isEndElement() && is(kTable, QLatin1StringView("table")) && sheet_ >= 0)
                sheet_ = -1;
        }
        if (xml_.hasError())
            throw containers::Damaged("content.xml: " + xml_.errorString().toStdString());
    }

private:
    bool is(QLatin1StringView ns, QLatin1StringView name) const
    {
        return xml_.namespaceUri() == ns && xml_.name() == name;
    }

    qint64 count(QLatin1StringView ns, QLatin1StringView name) const
    {
        const QStringView value = xml_.attributes().value(ns, name);
        if (value.isEmpty())
            return 1;
        bool ok = false;
        const qint64 n = value.toLongLong(&ok);
        if (!ok || n < 1)
            throw containers::Damaged("a repeat or span that is no count");
        // More than any sheet has; so that no sum of them overflows.
        return std::min(n, qint64(1) << 32);
    }

    void start()
    {
        if (is(kOffice, QLatin1StringView("annotation"))) {
            xml_.skipCurrentElement();
        } else if (is(kTable, QLatin1StringView("table"))) {
            if (sheet_ >= 0)
                throw containers::Damaged("a table inside a table");
            sheet_ = book_.addSheet(
                xml_.attributes().value(kTable, QLatin1StringView("name")).toString());
            row_ = 0;
        } else if (sheet_ < 0) {
            // Styles, settings, forms: nothing of the cells.
        } else if (is(kTable, QLatin1StringView("table-row"))) {
            rowsRepeated_ = count(kTable, QLatin1StringView("number-rows-repeated"));
            column_ = 0;
            cells_.clear();
        } else if (is(kTable, QLatin1StringView("covered-table-cell"))) {
            // Hidden under a merged cell: it takes its columns, shows nothing.
            column_ += count(kTable, QLatin1StringView("number-columns-repeated"));
            xml_.skipCurrentElement();
        } else if (is(kTable, QLatin1StringView("table-cell"))) {
            readCell();
        } else if (!is(kTable, QLatin1StringView("table-header-rows")) &&
                   !is(kTable, QLatin1StringView("table-rows")) &&
                   !is(kTable, QLatin1StringView("table-row-group"))) {
            // Columns, shapes, named ranges: no cell of the table.
            xml_.skipCurrentElement();
        }
    }

    void readCell()
    {
        Cell cell;
        cell.column = column_;
        cell.repeated = count(kTable, QLatin1StringView("number-columns-repeated"));
        cell.rowsSpanned = count(kTable, QLatin1StringView("number-rows-spanned"));
        cell.columnsSpanned = count(kTable, QLatin1StringView("number-columns-spanned"));
        column_ += cell.repeated;
        const QXmlStreamAttributes attributes = xml_.attributes();
        const QString type = attributes.value(kOffice, QLatin1StringView("value-type")).toString();
        const bool formula = attributes.hasAttribute(kTable, QLatin1StringView("formula"));
        const QString shown = readText();
        if (type == u"float" || type == u"percentage" || type == u"currency") {
            bool ok = false;
            const double value =
                attributes.value(kOffice, QLatin1StringView("value")).toDouble(&ok);
            if (!ok)
                throw containers::Damaged("a number cell without a number");
            cell.kind = SheetCell::Kind::Number;
            cell.text = numberText(value, book_.decimalSeparator());
        } else if (type == u"date") {
            cell.kind = SheetCell::Kind::Date;
            cell.text = date(attributes.value(kOffice, QLatin1StringView("date-value")));
        } else if (type == u"boolean") {
            cell.kind = SheetCell::Kind::Boolean;
            cell.text = attributes.value(kOffice, QLatin1StringView("boolean-value")) == u"true"
                ? QStringLiteral("ИСТИНА")
                : QStringLiteral("ЛОЖЬ");
        } else if (formula && type.isEmpty()) {
            cell.kind = SheetCell::Kind::Uncomputed;
        } else {
            // A text, a time as shown, or a formula's error ("#DIV/0!",
            // "Err:502"), which the book keeps only as shown.
            const QStringView value = attributes.value(kOffice, QLatin1StringView("string-value"));
            cell.text = value.isEmpty() ? shown : value.toString();
        }
        if (cell.kind != SheetCell::Kind::Text || !cell.text.isEmpty() || cell.rowsSpanned > 1 ||
            cell.columnsSpanned > 1)
            cells_.push_back(cell);
    }

    static QString date(QStringView iso)
    {
        const QDate day =
            QDate::fromString(iso.first(std::min<qsizetype>(iso.size(), 10)), Qt::ISODate);
        if (!day.isValid())
            throw containers::Damaged("a date cell without a date");
        QTime time(0, 0);
        if (iso.size() > 11) {
            time = QTime::fromString(iso.sliced(11).first(std::min<qsizetype>(iso.size() - 11, 8)),
                                     Qt::ISODate);
            if (!time.isValid())
                throw containers::Damaged("a date cell with a wrong time");
        }
        return dateText(day.year(), day.month(), day.day(), time.hour(), time.minute(),
                        time.second());
    }

    // The cell's paragraphs, a line each; spaces, tabs and line breaks as
    // the text:s, text:tab and text:line-break marks say; spans and links as
    // their text; notes and comments left out. Ends at the cell's end.
    QString readText()
    {
        QString text;
        bool firstParagraph = true;
        const auto add = [&text](QStringView more) {
            text += more.first(std::min(more.size(), kMostCellText - text.size()));
        };
        for (int depth = 1; depth > 0 && !xml_.atEnd();) {
            xml_.readNext();
            if (xml_.isEndElement()) {
                --depth;
            } else if (xml_.isCharacters()) {
                if (depth > 1)
                    add(xml_.text());
            } else if (xml_.isStartElement()) {
                if (is(kOffice, QLatin1StringView("annotation")) ||
                    is(kText, QLatin1StringView("note"))) {
                    xml_.skipCurrentElement();
                    continue;
                }
                ++depth;
                if (is(kText, QLatin1StringView("p")) || is(kText, QLatin1StringView("h"))) {
                    if (!firstParagraph)
                        add(u"\n");
                    firstParagraph = false;
                } else if (is(kText, QLatin1StringView("s"))) {
                    add(QString(std::min(count(kText, QLatin1StringView("c")), kMostCellText),
                                u' '));
                } else if (is(kText, QLatin1StringView("tab"))) {
                    add(u"\t");
                } else if (is(kText, QLatin1StringView("line-break"))) {
                    add(u"\n");
                }
            }
        }
        return text;
    }

    // The row's cells, as often as the row is repeated, each as often as it
    // is: the book's bounds stop a repetition of a million cells early.
    void endRow()
    {
        for (qint64 repeat = 0; repeat < rowsRepeated_ && !cells_.empty(); ++repeat) {
            const qint64 row = row_ + repeat;
            for (const Cell& cell : cells_) {
                for (qint64 i = 0; i < cell.repeated; ++i) {
                    const qint64 column = cell.column + i;
                    if (cell.rowsSpanned > 1 || cell.columnsSpanned > 1)
                        book_.addMerge(sheet_, row, column, row + cell.rowsSpanned - 1,
                                       column + cell.columnsSpanned - 1);
                    book_.setCell(sheet_, row, column, cell.kind, cell.text);
                }
            }
        }
        row_ += rowsRepeated_;
        cells_.clear();
    }

    QXmlStreamReader xml_;
    BookBuilder& book_;
    int sheet_ = -1;
    qint64 row_ = 0;
    qint64 rowsRepeated_ = 1;
    qint64 column_ = 0;
    std::vector<Cell> cells_;
};

// A part of the archive, unpacked; none where the archive has no such part.
std::optional<std::vector<unsigned char>> unpacked(QByteArrayView bytes, std::string_view name)
{
    orcus::zip_archive_stream_blob stream(reinterpret_cast<const uint8_t*>(bytes.data()),
                                          std::size_t(bytes.size()));
    orcus::zip_archive archive(&stream);
    archive.load();
    std::vector<unsigned char> part;
    if (!archive.read_file_entry(name, part))
        return std::nullopt;
    // The reader ends the bytes with a NUL of its own.
    while (!part.empty() && part.back() == 0)
        part.pop_back();
    return part;
}

QByteArray viewed(const std::vector<unsigned char>& part)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(part.data()),
                                   qsizetype(part.size()));
}

}  // namespace

bool odsEncrypted(QByteArrayView bytes)
{
    constexpr QLatin1StringView kManifest("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
    std::optional<std::vector<unsigned char>> manifest;
    try {
        manifest = unpacked(bytes, "META-INF/manifest.xml");
    } catch (const orcus::zip_error&) {
        // Says nothing of a password; the parts' damage is told as they are read.
        return false;
    }
    if (!manifest)
        return false;
    QXmlStreamReader xml(viewed(*manifest));
    bool inContent = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.namespaceUri() != kManifest)
            continue;
        if (xml.name() == QLatin1StringView("file-entry")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            inContent = attributes.value(kManifest, QLatin1StringView("full-path")) ==
                QLatin1StringView("content.xml");
        } else if (inContent && xml.name() == QLatin1StringView("encryption-data")) {
            return true;
        }
    }
    return false;
}

void readOds(QByteArrayView bytes, BookBuilder& book)
{
    const std::optional<std::vector<unsigned char>> content = unpacked(bytes, "content.xml");
    if (!content)
        throw containers::Damaged("no content.xml");
    OdsReader(viewed(*content), book).read();
}

}  // namespace entries::workbook::detail

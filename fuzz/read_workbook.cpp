// Any bytes as a workbook: the program's own layer over liborcus and
// libfreexl (the check of a zip directory and of an OLE compound file, the
// format told from the bytes, the collector within the bounds, the sheets
// walked as rows) gives sheets that keep every bound, or its own error with
// a whole sentence; nothing else escapes, and the libraries are handed
// nothing the checks let through unchecked.

#include "application.h"
#include "entries/containers.h"
#include "entries/table.h"
#include "entries/workbook.h"
#include "input.h"

#include <QByteArrayView>
#include <QString>

namespace {

namespace workbook = entries::workbook;
namespace containers = entries::containers;

// The containers alone: what they give lies inside the bytes.
void checkContainers(QByteArrayView bytes)
{
    try {
        const containers::ZipDirectory directory = containers::readZipDirectory(bytes);
        qint64 unpacked = 0;
        for (const containers::ZipEntry& entry : directory.entries) {
            fuzz::check(entry.dataOffset >= 0 &&
                            entry.dataOffset + qint64(entry.compressedSize) <= bytes.size(),
                        "a zip entry outside the bytes");
            fuzz::check(entry.method == 0 || entry.method == 8, "a zip entry of another method");
            unpacked += entry.uncompressedSize;
        }
        fuzz::check(unpacked == directory.unpackedBytes, "the unpacked size miscounted");
    } catch (const containers::Damaged&) {
    }
    try {
        const containers::CompoundFile file(bytes);
        for (const QString& name : {QStringLiteral("Workbook"), QStringLiteral("Book")}) {
            if (const auto stream = file.stream(name))
                fuzz::check(stream->size() <= bytes.size(), "a stream longer than the file");
        }
    } catch (const containers::Damaged&) {
    }
}

void checkSheets(const QList<entries::Sheet>& sheets)
{
    fuzz::check(!sheets.isEmpty() && sheets.size() <= workbook::kMaxSheets,
                std::to_string(sheets.size()) + " sheets");
    bool anything = false;
    qsizetype cells = 0;
    for (const entries::Sheet& sheet : sheets) {
        anything = anything || sheet.holdsAnything();
        int lastRow = 0;
        for (const entries::SheetRow& row : sheet.rows) {
            fuzz::check(row.number > lastRow && row.number <= workbook::kMaxRows,
                        "row " + std::to_string(row.number) + " after " + std::to_string(lastRow));
            fuzz::check(!row.cells.isEmpty(), "a row without cells");
            lastRow = row.number;
            int lastColumn = 0;
            for (const entries::SheetCell& cell : row.cells) {
                fuzz::check(cell.column > lastColumn && cell.column <= workbook::kMaxColumns,
                            "column " + std::to_string(cell.column));
                fuzz::check(cell.kind != entries::SheetCell::Kind::Uncomputed ||
                                cell.text.isEmpty(),
                            "an uncomputed cell with a text");
                lastColumn = cell.column;
                ++cells;
            }
        }
        for (const entries::CellRange& merge : sheet.merges)
            fuzz::check(
                merge.firstRow >= 1 && merge.firstColumn >= 1 && merge.lastRow >= merge.firstRow &&
                    merge.lastColumn >= merge.firstColumn && merge.lastRow <= workbook::kMaxRows &&
                    merge.lastColumn <= workbook::kMaxColumns,
                "a merge out of bounds");

        // Walked as a table reader walks it: every row, as wide as the
        // sheet, or the one error of a formula without its result.
        const entries::RowSource next = entries::rowsOf(sheet);
        entries::csv::Row row;
        qsizetype walked = 0;
        try {
            while (next(row)) {
                fuzz::check(row.cells.size() == sheet.width() &&
                                row.guarded.size() == sheet.width(),
                            "a row walked of another width");
                fuzz::check(row.number == sheet.rows[walked].number, "a row walked out of order");
                ++walked;
            }
            fuzz::check(walked == sheet.rows.size(), "rows left out of the walk");
        } catch (const entries::Error& e) {
            fuzz::check(QString::fromStdString(e.message()).contains(u"формула"),
                        "walking a sheet: " + e.message());
        }
    }
    fuzz::check(anything, "a book of empty sheets was read");
    fuzz::check(cells <= workbook::kMaxCells, std::to_string(cells) + " cells");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    checkContainers(bytes);
    if (!workbook::looksLikeWorkbook(bytes))
        return 0;
    workbook::Workbook book;
    try {
        book = workbook::read(bytes, QStringLiteral(","));
    } catch (const entries::Error& e) {
        const QString message = QString::fromStdString(e.message());
        fuzz::check(!message.isEmpty() && message.front().isUpper() && message.endsWith(u'.'),
                    "workbook::read: " + e.message());
        return 0;
    }
    checkSheets(book.sheets);
    try {
        const entries::Entries read = entries::readSheets(book.sheets);
        fuzz::check(!read.classes.isEmpty() && read.classes.size() <= report::kMaxClasses,
                    "a class table of " + std::to_string(read.classes.size()) + " classes");
    } catch (const entries::Error&) {
    }
    return 0;
}

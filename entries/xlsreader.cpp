// Legacy .xls (BIFF5 and BIFF8) through libfreexl, after a pass of its own
// over the book's records. libfreexl 1.0.6 gives the cells of numbers and
// texts, and leaves out what the pass reads: a formula's saved result (it
// gives a formula's cell as empty), merged cells, and a password (the
// FILEPASS record). The pass also keeps the cells libfreexl will set aside
// (a sheet's declared dimensions, rows × columns of 16-byte cells, which a
// hostile file can set to millions) within the bounds.

#include "bookreaders.h"

#include "entries.h"
#include "workbook.h"

#include <QHash>
#include <QStringDecoder>

#include <freexl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace entries::workbook::detail {

namespace {

using containers::le16;
using containers::le32;
constexpr auto u16 = le16;
constexpr auto u32 = le32;

double f64(QByteArrayView bytes, qsizetype at)
{
    const std::uint64_t bits =
        std::uint64_t(u32(bytes, at)) | std::uint64_t(u32(bytes, at + 4)) << 32;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// libfreexl's dense cells over all sheets: 32 MB at most. A sheet formatted
// down a whole column of 65,536 rows takes a tenth of it per column.
constexpr qint64 kMostDenseCells = 2 * 1024 * 1024;
constexpr qsizetype kMostRecord = 8224;

enum Record : std::uint16_t {
    kFormula = 0x0006,
    kEof = 0x000A,
    kFilePass = 0x002F,
    kCodePage = 0x0042,
    kBoundSheet = 0x0085,
    kMergedCells = 0x00E5,
    kDimensions = 0x0200,
    kString = 0x0207,
    kBof = 0x0809,
};

struct Formula {
    int row = 0;
    int column = 0;
    SheetCell::Kind kind = SheetCell::Kind::Text;
    QString text;
};

struct SheetExtras {
    std::uint32_t offset = 0;  // of its BOF record in the stream
    std::vector<CellRange> merges;
    std::vector<Formula> formulas;
};

struct Scan {
    bool biff8 = true;
    std::vector<SheetExtras> sheets;
};

QString errorText(std::uint8_t code)
{
    switch (code) {
    case 0x00:
        return QStringLiteral("#NULL!");
    case 0x07:
        return QStringLiteral("#DIV/0!");
    case 0x0F:
        return QStringLiteral("#VALUE!");
    case 0x17:
        return QStringLiteral("#REF!");
    case 0x1D:
        return QStringLiteral("#NAME?");
    case 0x24:
        return QStringLiteral("#NUM!");
    default:
        return QStringLiteral("#N/A");
    }
}

// A formula's text result, in the STRING record after it.
QString stringResult(QByteArrayView record, bool biff8, QStringDecoder& codePage)
{
    if (record.size() < 3)
        throw containers::Damaged("a STRING record cut short");
    const qsizetype length = u16(record, 0);
    if (!biff8)
        return codePage(record.sliced(2).first(std::min(length, record.size() - 2)));
    const bool wide = record[2] & 1;
    const QByteArrayView chars = record.sliced(3);
    QString text;
    for (qsizetype i = 0; i < length && (i + 1) * (wide ? 2 : 1) <= chars.size(); ++i)
        text += QChar(wide ? u16(chars, 2 * i) : std::uint8_t(chars[i]));
    return text;
}

// Whether a formula's expression may end in a text: a text constant, a
// joining "&", a function that gives a text or that may give one (IF,
// CHOOSE, a lookup), a name; or an expression this cannot follow. Its
// tokens are in reverse Polish order, the last one the formula's result.
// LibreOffice 7.4 saves a text result in an .xls as the number 0, which a
// spreadsheet opening the book works out again, and a reader of the saved
// result would take at its word.
bool mayEndInText(QByteArrayView expression, bool biff8)
{
    // Functions by their number: IF, CHOOSE, the lookups, and those of text.
    static const std::uint16_t kText[] = {1,   13,  14,  30,  31,  48,  100, 101,
                                          102, 111, 112, 113, 114, 115, 116, 118,
                                          119, 120, 130, 162, 28,  29,  336, 350};
    qsizetype at = 0;
    std::uint8_t last = 0;
    std::uint16_t function = 0;
    while (at < expression.size()) {
        const std::uint8_t token = std::uint8_t(expression[at]);
        last = token;
        qsizetype size = -1;
        if (token >= 0x03 && token <= 0x16) {
            size = 0;
        } else if (token == 0x01 || token == 0x02) {
            size = 4;
        } else if (token == 0x17) {  // a text
            if (at + 1 >= expression.size())
                return true;
            const qsizetype length = std::uint8_t(expression[at + 1]);
            if (!biff8)
                size = 1 + length;
            else if (at + 2 < expression.size())
                size = 2 + length * ((expression[at + 2] & 1) ? 2 : 1);
        } else if (token == 0x19) {  // tAttr: a choice carries its jumps
            if (at + 3 >= expression.size())
                return true;
            size = 3;
            if (expression[at + 1] & 0x04)
                size += 2 * (qsizetype(u16(expression, at + 2)) + 1);
        } else if (token == 0x1C || token == 0x1D) {
            size = 1;
        } else if (token == 0x1E) {
            size = 2;
        } else if (token == 0x1F) {
            size = 8;
        } else if (token >= 0x20 && token < 0x80) {
            static const qsizetype kClassified[32] = {7,  2,  3,  4,  4,  8,  6,  6,  6,  2,  4,
                                                      8,  4,  8,  -1, -1, -1, -1, -1, -1, -1, -1,
                                                      -1, -1, -1, 6,  6,  10, 6,  10, -1, -1};
            const int base = token & 0x1F;
            size = kClassified[base];
            if (!biff8 && size > 0) {
                // BIFF5's references are shorter: a row and column in 3 bytes.
                static const qsizetype kBiff5[32] = {7,  1,  2,  14, 3,  6,  6,  6,  6,  2,  3,
                                                     6,  3,  6,  -1, -1, -1, -1, -1, -1, -1, -1,
                                                     -1, -1, -1, 24, 17, 20, 17, 20, -1, -1};
                size = kBiff5[base];
            }
            // tFunc: the function's number after the token; tFuncVar: after
            // the count of its arguments.
            const qsizetype id = at + (base == 0x01 ? 1 : 2);
            if ((base == 0x01 || base == 0x02) && id + 2 <= expression.size())
                function = u16(expression, id) & 0x7FFF;
        }
        if (size < 0)
            return true;
        at += 1 + size;
    }
    if (at != expression.size())
        return true;
    if (last == 0x17 || last == 0x08)
        return true;
    const int base = last >= 0x20 && last < 0x80 ? last & 0x1F : -1;
    if (base == 0x03 || base == 0x19)  // a name, here or in another book
        return true;
    if (base == 0x01 || base == 0x02)
        return std::find(std::begin(kText), std::end(kText), function) != std::end(kText);
    return false;
}

// The records that carry a cell, by where they keep its row and last column.
bool cellRecord(std::uint16_t type)
{
    switch (type) {
    case 0x0006:  // FORMULA
    case 0x00FD:  // LABELSST
    case 0x0201:  // BLANK
    case 0x0203:  // NUMBER
    case 0x0204:  // LABEL
    case 0x0205:  // BOOLERR
    case 0x027E:  // RK
    case 0x00BD:  // MULRK
    case 0x00BE:  // MULBLANK
        return true;
    default:
        return false;
    }
}

bool multiple(std::uint16_t type) { return type == 0x00BD || type == 0x00BE; }

// Between a formula and its STRING record may stand the records of a shared,
// array or table formula.
bool keepsStringAwaited(std::uint16_t type)
{
    return type == kString || type == 0x04BC || type == 0x0221 || type == 0x0236;
}

Scan scan(QByteArrayView stream, const BookBuilder& book)
{
    Scan result;
    struct Extent {
        qint64 rows = 0;
        qint64 columns = 0;
    };
    std::vector<Extent> declared;
    std::vector<Extent> seen;
    int sheet = -1;
    qsizetype awaitingString = -1;  // the formula of `sheet` whose text comes next
    QStringDecoder codePage(QStringDecoder::Latin1);
    for (qsizetype at = 0; at + 4 <= stream.size();) {
        const std::uint16_t type = u16(stream, at);
        const qsizetype size = u16(stream, at + 2);
        if (size > kMostRecord || at + 4 + size > stream.size())
            throw containers::Damaged("a BIFF record beyond the stream");
        const QByteArrayView record = stream.sliced(at + 4, size);
        if (!keepsStringAwaited(type))
            awaitingString = -1;
        if (sheet >= 0 && cellRecord(type) && size >= 4) {
            const qint64 last =
                multiple(type) && size >= 6 ? u16(record, size - 2) : u16(record, 2);
            seen[sheet].rows = std::max<qint64>(seen[sheet].rows, u16(record, 0) + 1);
            seen[sheet].columns = std::max<qint64>(seen[sheet].columns, last + 1);
        }
        switch (type) {
        case kBof:
            if (at == 0)
                result.biff8 = size >= 2 && u16(record, 0) == 0x0600;
            sheet = -1;
            for (std::size_t i = 0; i < result.sheets.size(); ++i) {
                if (result.sheets[i].offset == std::uint32_t(at))
                    sheet = int(i);
            }
            break;
        case kEof:
            sheet = -1;
            break;
        case kFilePass:
            throw Encrypted();
        case kCodePage:
            if (size >= 2) {
                const std::uint16_t page = u16(record, 0);
                const QByteArray name =
                    page == 1200 ? QByteArray("UTF-16LE") : "windows-" + QByteArray::number(page);
                QStringDecoder decoder(name.constData());
                if (decoder.isValid())
                    codePage = std::move(decoder);
            }
            break;
        case kBoundSheet:
            if (size >= 4 && sheet < 0) {
                result.sheets.push_back({u32(record, 0), {}, {}});
                declared.push_back({});
                seen.push_back({});
            }
            break;
        case kDimensions:
            if (sheet >= 0 && size >= (result.biff8 ? 12 : 8)) {
                declared[sheet].rows = result.biff8 ? u32(record, 4) : u16(record, 2);
                declared[sheet].columns = result.biff8 ? u16(record, 10) : u16(record, 6);
            }
            break;
        case kMergedCells:
            if (sheet >= 0 && size >= 2) {
                const qsizetype ranges = std::min<qsizetype>(u16(record, 0), (size - 2) / 8);
                for (qsizetype i = 0; i < ranges; ++i) {
                    const qsizetype r = 2 + 8 * i;
                    result.sheets[sheet].merges.push_back(
                        {u16(record, r) + 1, u16(record, r + 4) + 1, u16(record, r + 2) + 1,
                         u16(record, r + 6) + 1});
                }
            }
            break;
        case kFormula:
            if (sheet >= 0 && size >= 14) {
                Formula formula {u16(record, 0), u16(record, 2), SheetCell::Kind::Text, {}};
                const bool special = u16(record, 12) == 0xFFFF;
                const std::uint8_t kind = std::uint8_t(record[6]);
                const double number = f64(record, 6);
                const QByteArrayView expression = size >= 22
                    ? record.sliced(22).first(std::min<qsizetype>(u16(record, 20), size - 22))
                    : QByteArrayView();
                if (!special && number == 0 && mayEndInText(expression, result.biff8)) {
                    formula.kind = SheetCell::Kind::Uncomputed;
                } else if (!special) {
                    formula.kind = SheetCell::Kind::Number;
                    formula.text = numberText(number, book.decimalSeparator());
                } else if (kind == 1) {
                    formula.kind = SheetCell::Kind::Boolean;
                    formula.text = record[8] ? QStringLiteral("ИСТИНА") : QStringLiteral("ЛОЖЬ");
                } else if (kind == 2) {
                    formula.text = errorText(std::uint8_t(record[8]));
                }
                std::vector<Formula>& formulas = result.sheets[sheet].formulas;
                formulas.push_back(formula);
                // A text result follows in a STRING record.
                awaitingString = special && kind == 0 ? qsizetype(formulas.size()) - 1 : -1;
            }
            break;
        case kString:
            if (sheet >= 0 && awaitingString >= 0)
                result.sheets[sheet].formulas[awaitingString].text =
                    stringResult(record, result.biff8, codePage);
            awaitingString = -1;
            break;
        default:
            break;
        }
        at += 4 + size;
    }
    // libfreexl sets aside each sheet's dimensions, or, where a sheet
    // declares none, what its cells reach.
    qint64 dense = 0;
    for (std::size_t i = 0; i < result.sheets.size(); ++i) {
        const qint64 rows = std::max(declared[i].rows, seen[i].rows);
        const qint64 columns = std::max(declared[i].columns, seen[i].columns);
        dense += rows * columns;
        if (rows > kMaxRows || dense > kMostDenseCells)
            throw Error(QStringLiteral("Книга xls отводит листам больше ячеек, чем может занять "
                                       "таблица классов или журнал: %1 строк и %2 столбцов на "
                                       "листе %3.")
                            .arg(rows)
                            .arg(columns)
                            .arg(i + 1)
                            .toStdString());
    }
    return result;
}

// The records libfreexl reads cells from, each of the one size its fields
// fit, and nothing else: on a record of a wrong size or of a kind it does not
// expect, libfreexl 1.0.6 reads and frees beyond what it holds. The records
// the pass above reads (formulas, merges) stay out of it.
QByteArray plainRecords(QByteArrayView stream, bool biff8)
{
    // A string's characters after a count and a flags byte fill the record.
    const auto stringFits = [biff8](QByteArrayView record, qsizetype at, qsizetype count) {
        if (!biff8)
            return at + count == record.size();
        return at < record.size() && (record[at] & ~1) == 0 &&
            at + 1 + count * ((record[at] & 1) ? 2 : 1) == record.size();
    };
    QByteArray kept;
    QHash<std::uint32_t, std::uint32_t> movedBof;  // where each BOF was, where it is
    QList<qsizetype> boundSheets;                  // in kept
    bool inStrings = false;                        // CONTINUE records of the shared strings
    for (qsizetype at = 0; at + 4 <= stream.size();) {
        const std::uint16_t type = u16(stream, at);
        const qsizetype size = u16(stream, at + 2);
        const QByteArrayView record = stream.sliced(at + 4, size);
        bool keep = false;
        switch (type) {
        case kBof:
            keep = size >= 8;
            break;
        case kEof:
            keep = size == 0;
            break;
        case kCodePage:
        case 0x0022:  // DATEMODE
            keep = size == 2;
            break;
        case kBoundSheet:
            keep = size >= 8 && stringFits(record, biff8 ? 7 : 7, std::uint8_t(record[6]));
            break;
        case kDimensions:
            keep = size == (biff8 ? 14 : 10);
            break;
        case 0x00E0:  // XF
            keep = size == (biff8 ? 20 : 16);
            break;
        case 0x041E:  // FORMAT
            keep = size >= 4 &&
                stringFits(record, biff8 ? 4 : 3, biff8 ? u16(record, 2) : std::uint8_t(record[2]));
            break;
        case 0x0203:  // NUMBER
            keep = size == 14;
            break;
        case 0x027E:  // RK
        case 0x00FD:  // LABELSST
            keep = size == 10;
            break;
        case 0x0205:  // BOOLERR
            keep = size == 8;
            break;
        case 0x00BD:  // MULRK: a first column, cells of 6 bytes, the last column
            keep = size >= 12 && (size - 6) % 6 == 0 &&
                u16(record, size - 2) == u16(record, 2) + (size - 6) / 6 - 1;
            break;
        case 0x0204:  // LABEL
            keep = size >= 8 && stringFits(record, 8, u16(record, 6));
            break;
        case 0x00FC:  // SST
            keep = biff8 && size >= 8;
            break;
        case 0x003C:  // CONTINUE
            keep = inStrings;
            break;
        default:
            break;
        }
        if (type != 0x003C)
            inStrings = type == 0x00FC && keep;
        if (keep && type == kBof)
            movedBof.insert(std::uint32_t(at), std::uint32_t(kept.size()));
        if (keep && type == kBoundSheet)
            boundSheets.append(kept.size());
        if (keep)
            kept += stream.sliced(at, 4 + size);
        at += 4 + size;
    }
    // A sheet is found by where its BOF stands in the stream.
    for (const qsizetype record : boundSheets) {
        const std::uint32_t moved = movedBof.value(u32(kept, record + 4), 0xFFFFFFFF);
        for (int i = 0; i < 4; ++i)
            kept[record + 4 + i] = char((moved >> (8 * i)) & 0xFF);
    }
    return kept;
}

// libfreexl reads from a path: the bytes already read and checked are given
// to it as a file in memory, so that it reads exactly those.
class MemoryFile {
public:
    explicit MemoryFile(QByteArrayView bytes) : fd_(memfd_create("workbook", MFD_CLOEXEC))
    {
        if (fd_ < 0)
            throw Error("Не удалось прочитать книгу xls: системе не хватило памяти.");
        for (qsizetype written = 0; written < bytes.size();) {
            const ssize_t n =
                ::write(fd_, bytes.data() + written, std::size_t(bytes.size() - written));
            if (n <= 0)
                throw Error("Не удалось прочитать книгу xls: системе не хватило памяти.");
            written += n;
        }
    }
    ~MemoryFile() { ::close(fd_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    std::string path() const { return "/proc/self/fd/" + std::to_string(fd_); }

private:
    int fd_;
};

struct Handle {
    const void* handle = nullptr;
    ~Handle()
    {
        if (handle)
            freexl_close(handle);
    }
};

void check(int status)
{
    if (status != FREEXL_OK)
        throw containers::Damaged("libfreexl: " + std::to_string(status));
}

QString dateCell(const char* iso)
{
    // "2024-09-01", "2024-09-01 08:30:00", "08:30:00".
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(iso, "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second) >= 3)
        return dateText(year, month, day, hour, minute, second);
    return QString::fromUtf8(iso);
}

}  // namespace

void readXls(const containers::CompoundFile& file, BookBuilder& book)
{
    std::optional<QByteArray> stream = file.stream(QStringLiteral("Workbook"));
    if (!stream)
        stream = file.stream(QStringLiteral("Book"));
    if (!stream)
        throw containers::Damaged("no Workbook stream");
    const Scan extras = scan(*stream, book);

    // libfreexl's own reading of a container is easily led astray: it is
    // given the stream alone, in a container of the plainest kind.
    const MemoryFile memory(containers::plainCompoundFile(plainRecords(*stream, extras.biff8)));
    Handle xls;
    const void* opened = nullptr;
    // On a failure libfreexl leaves a handle that cannot always be closed.
    check(freexl_open(memory.path().c_str(), &opened));
    xls.handle = opened;
    unsigned int sheets = 0;
    check(freexl_get_info(xls.handle, FREEXL_BIFF_SHEET_COUNT, &sheets));
    if (sheets != extras.sheets.size())
        throw containers::Damaged("sheet counts differ");
    for (unsigned int s = 0; s < sheets; ++s) {
        const char* name = nullptr;
        check(freexl_get_worksheet_name(xls.handle, std::uint16_t(s), &name));
        const int sheet = book.addSheet(QString::fromUtf8(name ? name : ""));
        check(freexl_select_active_worksheet(xls.handle, std::uint16_t(s)));
        unsigned int rows = 0;
        unsigned short columns = 0;
        check(freexl_worksheet_dimensions(xls.handle, &rows, &columns));
        for (unsigned int row = 0; row < rows; ++row) {
            for (unsigned short column = 0; column < columns; ++column) {
                FreeXL_CellValue value;
                check(freexl_get_cell_value(xls.handle, row, column, &value));
                switch (value.type) {
                case FREEXL_CELL_INT:
                    book.setNumber(sheet, row, column, value.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    book.setNumber(sheet, row, column, value.value.double_value);
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    book.setCell(sheet, row, column, SheetCell::Kind::Text,
                                 QString::fromUtf8(value.value.text_value));
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                    book.setCell(sheet, row, column, SheetCell::Kind::Date,
                                 dateCell(value.value.text_value));
                    break;
                case FREEXL_CELL_TIME:
                    book.setCell(sheet, row, column, SheetCell::Kind::Text,
                                 QString::fromUtf8(value.value.text_value));
                    break;
                default:
                    break;
                }
            }
        }
        const SheetExtras& more = extras.sheets[s];
        for (const Formula& formula : more.formulas)
            book.setCell(sheet, formula.row, formula.column, formula.kind, formula.text);
        for (const CellRange& merge : more.merges)
            book.addMerge(sheet, merge.firstRow - 1, merge.firstColumn - 1, merge.lastRow - 1,
                          merge.lastColumn - 1);
    }
}

}  // namespace entries::workbook::detail

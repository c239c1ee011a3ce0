// Workbooks beyond the bounds, opened as Open opens them, against two
// floors: a bare run of this program, and the same reading of a small class
// table. Each reading runs in a child process of its own, the cases
// alternating round by round, timed from spawn to exit with its peak RSS
// from wait4; the books are made here first (bench/README.md). Then the
// first workbook a process reads, which loads the readers' module, against
// a later one in the same process.
//
//   bench_workbooks [ROUNDS]        make the books, run the rounds, print
//   bench_workbooks open FILE       one reading (what a child runs)
//   bench_workbooks none            a run that reads nothing
//   bench_workbooks first FILE      the first reading and the median of nine
//                                   later ones, in ms, and the peak memory
//                                   the first added, in MB (a child again)

#include "entries/file.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <zlib.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// Acts as parent or child depending on the first argument: the parent writes synthetic
// spreadsheets through ZipWriter, then starts its own executable again to read them. xlsx and ods
// feed generated XML into the archive in pieces, so a book of about two gigabytes of cells needs
// only about a megabyte of it in memory at once. Each child started through spawn adds one time
// and one peak to its Case, and the tables print medians of these. The books must be finished
// before the cases run, and the case at index 1 must stay the small table, since the other figures
// are set against it.
extern char** environ;

namespace {

// A zip archive of deflated entries; an entry's bytes come from a function
// called until it returns none, so that gigabytes need not be held at once.
class ZipWriter {
public:
    // The archive is complete only after finish(), which writes the central directory; nothing
    // does that on destruction.
    explicit ZipWriter(const QString& path) : file_(path) { file_.open(QIODevice::WriteOnly); }

    // declared: the size written into both headers; -1 for the true one.
    void add(const QByteArray& name, const std::function<QByteArray()>& next, qint64 declared = -1)
    {
        add(name, next, declared, 9);
    }

    // Stored, not deflated, as an OpenDocument file's "mimetype" must be.
    void store(const QByteArray& name, const QByteArray& bytes)
    {
        // The flag outlives every call of the lambda, because add() calls it only before
        // returning.
        bool given = false;
        add(
            name,
            [&] {
                if (given)
                    return QByteArray();
                given = true;
                return bytes;
            },
            -1, 0);
    }

private:
    // Writes a placeholder local header, the data, then goes back to fill in the CRC and sizes,
    // which are known only once the data has been through. The level only separates stored (0)
    // from deflated entries. Sizes and offsets go into 32-bit fields, so each must stay below 4
    // GiB; the 2 GB books fit.
    void add(const QByteArray& name, const std::function<QByteArray()>& next, qint64 declared,
             int level)
    {
        const bool stored = level == 0;
        const qint64 local = file_.pos();
        // Reserves the header's place. Its length depends only on the name, so the later rewrite
        // covers exactly these bytes and leaves the data after them alone.
        file_.write(header(0x04034b50, name, 0, 0, 0, 0, stored));
        if (stored) {
            // A stored entry takes a single chunk, so the first call has to hand over the whole
            // content.
            const QByteArray bytes = next();
            file_.write(bytes);
            const std::uint32_t crc =
                crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size()));
            const qint64 end = file_.pos();
            const std::uint32_t size = std::uint32_t(bytes.size());
            file_.seek(local);
            file_.write(header(0x04034b50, name, crc, size, size, 0, true));
            // Back to the end, where the next entry or the directory is to start.
            file_.seek(end);
            directory_ += header(0x02014b50, name, crc, size, size, local, true);
            ++count_;
            return;
        }
        // Zeroed, so that zlib falls back on its own allocator.
        z_stream z {};
        // Negative window bits give a raw deflate stream without zlib's header and trailer, which
        // is the form a zip entry holds.
        deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
        std::uint32_t crc = crc32(0, nullptr, 0);
        qint64 size = 0;
        qint64 packed = 0;
        std::vector<unsigned char> out(1 << 20);
        for (QByteArray chunk = next();; chunk = next()) {
            // An empty chunk ends the entry, so a source must not return one midway. It still
            // passes through the loop below, adding nothing to the CRC or the size, because
            // deflate needs the Z_FINISH call to flush what it holds.
            const bool last = chunk.isEmpty();
            crc = crc32(crc, reinterpret_cast<const Bytef*>(chunk.constData()), uInt(chunk.size()));
            size += chunk.size();
            z.next_in = reinterpret_cast<Bytef*>(chunk.data());
            z.avail_in = uInt(chunk.size());
            // A full output buffer means deflate may have more to give, so it is called again with
            // the buffer emptied. Space left over means that this chunk's input is used up, and on
            // the last chunk that the stream is closed.
            do {
                z.next_out = out.data();
                z.avail_out = uInt(out.size());
                deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
                const qint64 n = qint64(out.size()) - z.avail_out;
                file_.write(reinterpret_cast<const char*>(out.data()), n);
                packed += n;
            } while (z.avail_out == 0);
            if (last)
                break;
        }
        deflateEnd(&z);
        const qint64 end = file_.pos();
        // Only the unpacked size can be overridden; the CRC and the packed size stay true. With
        // declared = 1048576 the headers announce 1 MB, though the data inflates to whatever the
        // source gave.
        const std::uint32_t written = std::uint32_t(declared < 0 ? size : declared);
        file_.seek(local);
        file_.write(header(0x04034b50, name, crc, std::uint32_t(packed), written, 0, false));
        file_.seek(end);
        // The central record repeats the local header's figures and adds the offset at which that
        // header starts.
        directory_ += header(0x02014b50, name, crc, std::uint32_t(packed), written, local, false);
        ++count_;
    }

public:
    // Wraps ready bytes as a source that gives them once and then ends. Empty bytes end the entry
    // on the first call.
    void add(const QByteArray& name, const QByteArray& bytes)
    {
        bool given = false;
        add(name, [&] {
            if (given)
                return QByteArray();
            given = true;
            return bytes;
        });
    }

    void finish()
    {
        // Each add() leaves the position at the end of its data, so this is where the directory
        // begins.
        const qint64 at = file_.pos();
        file_.write(directory_);
        // The end record without a comment. The count goes in twice, for this disk and for the
        // whole archive, in two bytes each, so at most 65535 entries fit.
        QByteArray end(22, '\0');
        put(end, 0, 0x06054b50, 4);
        put(end, 8, count_, 2);
        put(end, 10, count_, 2);
        put(end, 12, std::uint32_t(directory_.size()), 4);
        put(end, 16, std::uint32_t(at), 4);
        file_.write(end);
        file_.close();
    }

private:
    // Writes the low `size` bytes of the value, least significant first, as zip requires:
    // 0x04034b50 in four bytes becomes 50 4b 03 04. The array must already reach at + size.
    static void put(QByteArray& bytes, int at, std::uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            bytes[at + i] = char((value >> (8 * i)) & 0xFF);
    }

    // Builds either record from one set of offsets, as the fields from the needed version to the
    // name's length have the same order in both, two bytes later in the central one. Fields not
    // set stay zero; zero flags tell a reader that the sizes stand in the header itself, not after
    // the data.
    static QByteArray header(std::uint32_t signature, const QByteArray& name, std::uint32_t crc,
                             std::uint32_t packed, std::uint32_t size, qint64 local, bool stored)
    {
        const bool central = signature == 0x02014b50;
        QByteArray h(central ? 46 : 30, '\0');
        put(h, 0, signature, 4);
        const int o = central ? 2 : 0;  // the central record has "version made by" first
        put(h, 4 + o, 20, 2);
        put(h, 8 + o, stored ? 0 : 8, 2);
        put(h, 14 + o, crc, 4);
        put(h, 18 + o, packed, 4);
        put(h, 22 + o, size, 4);
        put(h, 26 + o, std::uint32_t(name.size()), 2);
        if (central)
            put(h, 42, std::uint32_t(local), 4);
        return h + name;
    }

    QFile file_;
    QByteArray directory_;
    std::uint32_t count_ = 0;
};

const QByteArray kTypes =
    "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/"
    "content-types\"><Default Extension=\"rels\" ContentType=\"application/"
    "vnd.openxmlformats-package.relationships+xml\"/><Override PartName=\"/xl/workbook.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/"
    "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/></Types>";
const QByteArray kRels =
    "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
    "relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
    "officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
    "</Relationships>";
// The sheet's r:id must match the Id in kWorkbookRels, which leads on to the worksheet's part.
const QByteArray kWorkbook =
    "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/"
    "main\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheets><sheet name=\"Лист1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
const QByteArray kWorkbookRels =
    "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
    "relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
    "officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
    "</Relationships>";
const QByteArray kSheetStart =
    "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/"
    "2006/main\"><sheetData>";
const QByteArray kSheetEnd = "</sheetData></worksheet>";

// An xlsx book whose one sheet is kSheetStart, `rows` times the row, the end.
void xlsx(const QString& path, const QByteArray& row, qint64 rows, qint64 declared = -1)
{
    // The small parts go first; the sheet is then generated while it is being compressed.
    ZipWriter zip(path);
    zip.add("[Content_Types].xml", kTypes);
    zip.add("_rels/.rels", kRels);
    zip.add("xl/workbook.xml", kWorkbook);
    zip.add("xl/_rels/workbook.xml.rels", kWorkbookRels);
    // In chunks of about a megabyte.
    const qint64 perChunk = std::max<qint64>(1, (1 << 20) / row.size());
    qint64 left = rows;
    // 0 before the opening tags, 1 while rows remain or the end is due, 2 once the end is given;
    // after that the source returns the empty chunk that stops add(). With no rows the sheet is
    // just its start and end.
    int stage = 0;
    zip.add(
        "xl/worksheets/sheet1.xml",
        [&]() -> QByteArray {
            if (stage == 0) {
                stage = 1;
                return kSheetStart;
            }
            if (left > 0) {
                const qint64 n = std::min(left, perChunk);
                left -= n;
                return row.repeated(n);
            }
            if (stage == 1) {
                stage = 2;
                return kSheetEnd;
            }
            return {};
        },
        declared);
    zip.finish();
}

// An ods book with one row of counts repeated `rows` times.
void ods(const QString& path, qint64 rows)
{
    ZipWriter zip(path);
    // Must come before the other entries: OpenDocument wants the mimetype first in the archive.
    zip.store("mimetype", "application/vnd.oasis.opendocument.spreadsheet");
    zip.add("content.xml",
            "<?xml version=\"1.0\"?><office:document-content "
            "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
            "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\"><office:body>"
            "<office:spreadsheet><table:table table:name=\"Лист1\"><table:table-row "
            "table:number-rows-repeated=\"" +
                QByteArray::number(rows) +
                "\"><table:table-cell office:value-type=\"float\" office:value=\"5\" "
                "table:number-columns-repeated=\"6\"/></table:table-row></table:table>"
                "</office:spreadsheet></office:body></office:document-content>");
    zip.finish();
}

// One thing to measure. The two lists grow together, one figure each per child run; arguments
// exclude the program's name.
struct Case {
    std::string name;
    std::vector<std::string> arguments;
    std::vector<double> milliseconds;
    std::vector<double> megabytes;
};

// Runs the program once with the case's arguments and waits for it, so children never overlap. A
// failure to start ends the whole benchmark.
void spawn(const std::string& program, Case& c)
{
    std::vector<char*> argv {const_cast<char*>(program.c_str())};
    // The pointers lead into the case's own strings, which must not change until the child has
    // started.
    for (std::string& a : c.arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        std::exit(1);
    int status = 0;
    rusage usage {};
    // Gives the usage of this one child, where RUSAGE_CHILDREN would give the largest of all those
    // waited for so far.
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    c.milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    // Linux reports the peak in kilobytes.
    c.megabytes.push_back(double(usage.ru_maxrss) / 1024.0);
}

// Sorts its own copy, so the caller's order stays. An even count gives the upper of the middle
// two: of four values, the third. The list must not be empty.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

// A missing or unknown first argument falls through to the full benchmark.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // Placed after the application object is built, so the bare run includes that cost, as the
    // readings do.
    if (arguments.value(1) == u"none")
        return 0;
    if (arguments.value(1) == u"first") {
        // The peak never falls during a process's life, so the difference around the first reading
        // is how far that reading raised it.
        const auto peak = [] {
            rusage usage {};
            getrusage(RUSAGE_SELF, &usage);
            return double(usage.ru_maxrss) / 1024.0;
        };
        const auto timed = [&] {
            const auto start = std::chrono::steady_clock::now();
            // The result is dropped at once, so the time includes freeing it.
            entries::openEntries(arguments.value(2));
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                             start)
                .count();
        };
        const double before = peak();
        const double first = timed();
        const double added = peak() - before;
        std::vector<double> later;
        for (int i = 0; i < 9; ++i)
            later.push_back(timed());
        // The parent parses these three numbers in this order.
        std::printf("%.4f %.4f %.3f\n", first, median(later), added);
        return 0;
    }
    if (arguments.value(1) == u"open") {
        // A refusal is an answer as well: it is printed and the child exits normally, so the time
        // to refuse a book is measured like any other.
        try {
            const entries::Entries entries = entries::openEntries(arguments.value(2));
            std::printf("%lld classes\n", static_cast<long long>(entries.classes.size()));
        } catch (const entries::Error& e) {
            std::printf("%s\n", e.what());
        }
        return 0;
    }

    // Text that is no number converts to 0 and so gives one round; the medians need at least one.
    const int rounds = std::max(1, arguments.value(1).toInt());
    QTemporaryDir dir;
    // A non-empty USP_KEEP_BOOKS leaves the books on disk after the run.
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("USP_KEEP_BOOKS"));
    const auto file = [&dir](const char* name) { return dir.filePath(QLatin1StringView(name)); };
    std::printf("making the books in %s\n", qPrintable(dir.path()));
    {
        QByteArray table = "<row><c t=\"inlineStr\"><is><t>Класс</t></is></c>"
                           "<c t=\"inlineStr\"><is><t>Всего</t></is></c><c><v>5</v></c>"
                           "<c><v>4</v></c><c><v>3</v></c><c><v>2</v></c></row>";
        ZipWriter zip(file("small.xlsx"));
        zip.add("[Content_Types].xml", kTypes);
        zip.add("_rels/.rels", kRels);
        zip.add("xl/workbook.xml", kWorkbook);
        zip.add("xl/_rels/workbook.xml.rels", kWorkbookRels);
        // Fourteen classes, two to a grade: i = 0 and 1 give 5а and 5б, i = 13 gives 11б. The
        // counts agree with the total, 6 + 10 + 7 + 2 = 25.
        for (int i = 0; i < 14; ++i)
            table += "<row><c t=\"inlineStr\"><is><t>" + QByteArray::number(5 + i / 2) +
                (i % 2 ? "б" : "а") +
                "</t></is></c><c><v>25</v></c><c><v>6</v></c><c><v>10</v></c><c><v>7</v></c>"
                "<c><v>2</v></c></row>";
        zip.add("xl/worksheets/sheet1.xml", kSheetStart + table + kSheetEnd);
        zip.finish();
    }
    // 15 bytes a cell, 15011 for the row. Two gigabytes then take 133235 rows, and the 16 MB book
    // has 1065 - 10 = 1055 rows, or 15836605 bytes of cells.
    const QByteArray row = "<row>" + QByteArray("<c><v>1</v></c>").repeated(1000) + "</row>";
    // 2 GB of cells, declared as they are.
    xlsx(file("bomb.xlsx"), row, 2LL * 1000 * 1000 * 1000 / row.size());
    // The same, declared as 1 MB.
    xlsx(file("lying.xlsx"), row, 2LL * 1000 * 1000 * 1000 / row.size(), 1024 * 1024);
    // 16 MB of cells, just within the bound on unpacking: the collector stops.
    xlsx(file("cells.xlsx"), row, 16 * 1000 * 1000 / row.size() - 10);
    // A million rows of a number each (26 MB), and a million empty rows (6 MB).
    xlsx(file("million.xlsx"), "<row><c><v>1</v></c></row>", 1000 * 1000);
    xlsx(file("million-empty.xlsx"), "<row/>", 1000 * 1000);
    // A million rows of six counts, repeated in a few bytes.
    ods(file("million.ods"), 1000 * 1000);

    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    // The order matters: index 1 is the floor for the table below. The bare run has no file
    // argument, which the size printed for each case allows for.
    std::vector<Case> cases {
        {"bare run, reads nothing", {"none"}, {}, {}},
        {"small class table (floor)", {"open", file("small.xlsx").toStdString()}, {}, {}},
        {"zip bomb, 2 GB declared", {"open", file("bomb.xlsx").toStdString()}, {}, {}},
        {"zip bomb, 2 GB declared as 1 MB", {"open", file("lying.xlsx").toStdString()}, {}, {}},
        {"16 MB of cells, within the unpacked bound",
         {"open", file("cells.xlsx").toStdString()},
         {},
         {}},
        {"a million rows of a number, xlsx", {"open", file("million.xlsx").toStdString()}, {}, {}},
        {"a million empty rows, xlsx", {"open", file("million-empty.xlsx").toStdString()}, {}, {}},
        {"a million rows repeated, ods", {"open", file("million.ods").toStdString()}, {}, {}},
    };
    for (Case& c : cases) {
        // The children write to the same descriptor, so buffered text must go out first or their
        // answers would appear ahead of it.
        std::fflush(stdout);
        std::printf("%-45s file %9lld bytes: ", c.name.c_str(),
                    c.arguments.size() > 1 ? QFile(QString::fromStdString(c.arguments[1])).size()
                                           : 0LL);
        std::fflush(stdout);
        spawn(self, c);  // its answer, once; not counted
        // Drops the warm-up's figures, so the medians cover the counted rounds alone.
        c.milliseconds.clear();
        c.megabytes.clear();
    }
    for (int round = 0; round < rounds; ++round) {
        for (Case& c : cases) {
            // Children inherit descriptor 1, so it points at /dev/null while one runs and is then
            // restored. The switch lies outside the time spawn() takes.
            const int out = dup(1);
            FILE* null = std::fopen("/dev/null", "w");
            dup2(fileno(null), 1);
            spawn(self, c);
            dup2(out, 1);
            close(out);
            std::fclose(null);
        }
    }
    const double floor = median(cases[1].milliseconds);
    const double floorMemory = median(cases[1].megabytes);
    std::printf("\n%d rounds; medians\n%-45s %10s %8s %10s %10s\n", rounds, "case", "wall ms",
                "x floor", "peak MB", "+floor MB");
    for (const Case& c : cases) {
        std::printf("%-45s %10.1f %8.2f %10.1f %+10.1f\n", c.name.c_str(), median(c.milliseconds),
                    median(c.milliseconds) / floor, median(c.megabytes),
                    median(c.megabytes) - floorMemory);
    }

    // The small table read first and then again, each round in a process
    // of its own.
    std::vector<double> first, later, ratio, added;
    for (int round = 0; round < rounds; ++round) {
        // The child takes its times itself, so the shell that popen starts does not count in them.
        const std::string command =
            "'" + self + "' first '" + file("small.xlsx").toStdString() + "'";
        FILE* child = popen(command.c_str(), "r");
        double f = 0, l = 0, a = 0;
        if (!child || std::fscanf(child, "%lf %lf %lf", &f, &l, &a) != 3)
            std::exit(1);
        pclose(child);
        first.push_back(f);
        later.push_back(l);
        // The ratio is taken within each process and its median printed, which need not equal the
        // quotient of the two medians: firsts of 10, 20, 30 against laters of 1, 4, 3 give 10, not
        // 20 / 3.
        ratio.push_back(f / l);
        added.push_back(a);
    }
    std::printf("\nthe small class table, first read in a process against a later read, "
                "medians of %d processes:\nfirst %.3f ms, later %.3f ms, first / later %.2f, "
                "peak memory added by the first %.2f MB\n",
                rounds, median(first), median(later), median(ratio), median(added));
    return 0;
}

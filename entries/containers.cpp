/*
 * Reads the directories of the two containers a workbook comes in, zip archives and OLE compound
 * files, and builds a minimal compound file around one workbook stream. Offsets and sizes taken
 * from the bytes go through require before they are used, and a failed check throws Damaged.
 * readZipDirectory lists entries whose data storedBytes can then slice out. A CompoundFile loads
 * its sector tables and directory in the constructor, and hasStream and stream search the result.
 */
#include "containers.h"

#include <algorithm>

namespace entries::containers {

namespace {

constexpr auto u16 = le16;
constexpr auto u32 = le32;

void require(bool ok, const char* what)
{
    if (!ok)
        throw Damaged(what);
}

// Room for `size` bytes at `at`, in 64 bits so that no sum wraps.
bool fits(QByteArrayView bytes, qint64 at, qint64 size)
{
    return at >= 0 && size >= 0 && at + size <= bytes.size();
}

constexpr std::uint32_t kEndRecord = 0x06054b50;
constexpr std::uint32_t kDirectoryRecord = 0x02014b50;
constexpr std::uint32_t kLocalHeader = 0x04034b50;
// The end record without its comment, so also the least size of an archive.
constexpr qsizetype kEndRecordSize = 22;
// Deflate cannot expand by more than 1032:1.
constexpr std::uint32_t kMostDeflateRatio = 1032;

// The end record as readers find it: the first signature met going back from
// the end, within the reach of the longest comment.
qsizetype findEndRecord(QByteArrayView bytes)
{
    // The comment is at most 0xFFFF bytes long. For a file of 100000 bytes the search stops at
    // 100000 - 22 - 65535 = 34443; a short file stops at 0.
    const qsizetype earliest = std::max<qsizetype>(0, bytes.size() - kEndRecordSize - 0xFFFF);
    // Starting four bytes from the end leaves room to read a signature. One found in the last 21
    // bytes is returned too, and readZipDirectory then refuses it as cut short.
    for (qsizetype at = bytes.size() - 4; at >= earliest; --at) {
        if (u32(bytes, at) == kEndRecord)
            return at;
    }
    return -1;
}

}  // namespace

// The first entry with exactly this name, or null. The pointer leads into entries, so it lasts
// only as long as the directory does and its list is not changed.
const ZipEntry* ZipDirectory::find(QByteArrayView name) const
{
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [name](const ZipEntry& entry) { return entry.name == name; });
    return found == entries.end() ? nullptr : &*found;
}

ZipDirectory readZipDirectory(QByteArrayView bytes)
{
    require(bytes.size() >= kEndRecordSize, "too short for a zip archive");
    const qsizetype end = findEndRecord(bytes);
    require(end >= 0, "no end of central directory record");
    require(fits(bytes, end, kEndRecordSize), "end record cut short");
    require(u16(bytes, end + 4) == 0 && u16(bytes, end + 6) == 0, "an archive split over disks");
    const std::uint16_t count = u16(bytes, end + 10);
    const std::uint32_t directorySize = u32(bytes, end + 12);
    const std::uint32_t directoryAt = u32(bytes, end + 16);
    // A field of all ones says that the real value stands in a ZIP64 record, which this reader
    // does not follow.
    require(count != 0xFFFF && directorySize != 0xFFFFFFFF && directoryAt != 0xFFFFFFFF, "ZIP64");
    require(u16(bytes, end + 8) == count, "entry counts differ");
    // The directory has to end before the end record begins. The sum is made in 64 bits, since two
    // 32-bit fields could wrap.
    require(qint64(directoryAt) + directorySize <= end, "central directory outside the file");

    ZipDirectory directory;
    qsizetype at = directoryAt;
    for (int i = 0; i < count; ++i) {
        require(fits(bytes, at, 46) && u32(bytes, at) == kDirectoryRecord,
                "central directory entry missing");
        ZipEntry entry;
        const std::uint16_t flags = u16(bytes, at + 8);
        entry.method = u16(bytes, at + 10);
        entry.compressedSize = u32(bytes, at + 20);
        entry.uncompressedSize = u32(bytes, at + 24);
        const std::uint16_t nameSize = u16(bytes, at + 28);
        // The extra field and the comment are not kept, but their lengths are needed to reach the
        // next entry. A name of 15 bytes with neither puts it 46 + 15 = 61 bytes on.
        const qsizetype skipped = qsizetype(u16(bytes, at + 30)) + u16(bytes, at + 32);
        const std::uint32_t local = u32(bytes, at + 42);
        require(fits(bytes, at + 46, nameSize + skipped), "central directory entry cut short");
        entry.name = bytes.sliced(at + 46, nameSize).toByteArray();
        at += 46 + nameSize + skipped;

        require((flags & 1) == 0, "an encrypted entry");
        require(entry.method == 0 || entry.method == 8, "an entry neither stored nor deflated");
        require(entry.compressedSize != 0xFFFFFFFF && entry.uncompressedSize != 0xFFFFFFFF,
                "ZIP64 entry");
        require(entry.method == 8 || entry.compressedSize == entry.uncompressedSize,
                "a stored entry of two sizes");
        // The division rounds down: 10 bytes may declare up to 10329, and 10330 is refused. The
        // max keeps an entry of no compressed bytes from dividing by zero.
        require(entry.method == 0 ||
                    entry.uncompressedSize / std::max<std::uint32_t>(entry.compressedSize, 1) <=
                        kMostDeflateRatio,
                "a deflated size beyond what deflate makes");
        require(fits(bytes, local, 30) && u32(bytes, local) == kLocalHeader,
                "local header outside the file");
        // The local header has its own name and extra lengths, which may differ from the
        // directory's, so the data is found from these. A header at 0 with a name of 8 bytes and
        // no extra field puts the data at 38.
        entry.dataOffset =
            qsizetype(local) + 30 + qsizetype(u16(bytes, local + 26)) + u16(bytes, local + 28);
        require(fits(bytes, entry.dataOffset, entry.compressedSize), "entry outside the file");
        // Sums the declared sizes, so that checkZip can refuse a book by its unpacked size without
        // unpacking it.
        directory.unpackedBytes += entry.uncompressedSize;
        directory.entries.append(entry);
    }
    require(at <= qint64(directoryAt) + directorySize, "central directory longer than declared");
    return directory;
}

// Expects an entry that readZipDirectory made from these same bytes, because the slice is not
// checked again here. A deflated entry gives nullopt, an empty stored one an empty array.
std::optional<QByteArray> storedBytes(QByteArrayView bytes, const ZipEntry& entry)
{
    if (entry.method != 0)
        return std::nullopt;
    return bytes.sliced(entry.dataOffset, entry.compressedSize).toByteArray();
}

namespace {

constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
// The same value as kFreeSector in another role: here it fills the links between directory
// entries, there the slots of the sector tables.
constexpr std::uint32_t kNoStream = 0xFFFFFFFF;
constexpr qsizetype kHeaderSize = 512;
constexpr qsizetype kMiniSectorSize = 64;
constexpr qsizetype kEntrySize = 128;

QList<std::uint32_t> words(QByteArrayView bytes)
{
    QList<std::uint32_t> result;
    result.reserve(bytes.size() / 4);
    for (qsizetype at = 0; at + 4 <= bytes.size(); at += 4)
        result.append(u32(bytes, at));
    return result;
}

}  // namespace

// The order matters. The header gives the sector size, the DIFAT gives the FAT's sectors, and only
// with the FAT loaded can chain follow the directory. The root entry then leads to the mini
// stream, which small streams are read from.
CompoundFile::CompoundFile(QByteArrayView bytes) : bytes_(bytes)
{
    require(bytes.size() >= kHeaderSize && bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"),
            "no compound file header");
    require(u16(bytes, 28) == 0xFFFE, "byte order mark");
    const std::uint16_t major = u16(bytes, 26);
    const std::uint16_t shift = u16(bytes, 30);
    require((major == 3 && shift == 9) || (major == 4 && shift == 12), "version or sector size");
    require(u16(bytes, 32) == 6, "mini sector size");
    sectorSize_ = qsizetype(1) << shift;
    miniCutoff_ = u32(bytes, 56);
    require(miniCutoff_ == 4096, "mini stream cutoff");
    // Sector n lies at (n + 1) * size; only whole sectors are read.
    const qsizetype sectors = bytes.size() / sectorSize_ - 1;
    const auto sector = [&](std::uint32_t n) {
        // A file shorter than two sectors gives a count of 0 or less. The max makes that 0, where
        // a cast of -1 would let nearly every number through.
        require(n < std::uint32_t(std::max<qsizetype>(sectors, 0)), "sector outside the file");
        return bytes.sliced((qsizetype(n) + 1) * sectorSize_, sectorSize_);
    };

    // The FAT's own sectors: 109 in the header, the rest in the DIFAT chain.
    QList<std::uint32_t> fatSectors = words(bytes.sliced(76, 109 * 4));
    std::uint32_t difat = u32(bytes, 68);
    for (std::uint32_t n = u32(bytes, 72), seen = 0; n > 0 && difat != kEndOfChain; --n) {
        require(++seen <= std::uint32_t(sectors), "DIFAT chain loops");
        QList<std::uint32_t> more = words(sector(difat));
        // The last word of a DIFAT sector is the number of the next one. In a sector of 512 bytes,
        // 127 of the 128 words name FAT sectors.
        difat = more.takeLast();
        fatSectors += more;
    }
    const std::uint32_t fatCount = u32(bytes, 44);
    // Unused header slots hold the free mark. With those removed, the first fatCount elements are
    // the FAT's sectors in order.
    fatSectors.removeAll(kFreeSector);
    require(fatSectors.size() >= fatCount && fatCount <= std::uint32_t(sectors),
            "FAT sectors missing");
    for (std::uint32_t i = 0; i < fatCount; ++i)
        fat_ += words(sector(fatSectors[i]));

    const QByteArray directory = chain(u32(bytes, 48), fat_, {}, sectorSize_);
    for (qsizetype at = 0; at + kEntrySize <= directory.size(); at += kEntrySize) {
        const QByteArrayView raw = QByteArrayView(directory).sliced(at, kEntrySize);
        Entry entry;
        const std::uint16_t nameBytes = u16(raw, 64);
        entry.type = std::uint8_t(raw[66]);
        if (entry.type == 0)
            continue;  // unused
        require(nameBytes <= 64 && nameBytes % 2 == 0, "directory entry name");
        // The length in bytes includes the closing zero, which the loop leaves out: 18 bytes are 9
        // units, and 8 of them form Workbook.
        for (qsizetype i = 0; i + 1 < nameBytes / 2; ++i)
            entry.name += QChar(u16(raw, 2 * i));
        entry.start = u32(raw, 116);
        // In version 3 only the low 32 bits are taken as the size; version 4 uses all 64.
        entry.size = major == 3 ? u32(raw, 120)
                                : std::uint64_t(u32(raw, 120)) | std::uint64_t(u32(raw, 124)) << 32;
        entries_.append(entry);
    }
    require(!entries_.isEmpty() && entries_.front().type == 5, "no root entry");
    const Entry& root = entries_.front();
    // The root entry's start and size describe the mini stream. Without one, miniFat_ stays empty
    // and chain refuses any small stream that has contents.
    if (root.start != kEndOfChain && root.size > 0) {
        miniStream_ = chain(root.start, fat_, {}, sectorSize_);
        require(root.size <= std::uint64_t(miniStream_.size()), "mini stream cut short");
        miniStream_.truncate(qsizetype(root.size));
        miniFat_ = words(chain(u32(bytes, 60), fat_, {}, sectorSize_));
    }
}

// A chain of sectors (or, from the mini stream, mini sectors) joined.
QByteArray CompoundFile::chain(std::uint32_t start, const QList<std::uint32_t>& table,
                               QByteArrayView from, qsizetype unit) const
{
    // The unit alone tells the two stores apart, since a regular sector is 512 or 4096 bytes and
    // so cannot be 64.
    const bool mini = unit == kMiniSectorSize;
    const QByteArrayView source = mini ? from : bytes_;
    const qsizetype first = mini ? 0 : 1;  // the header takes sector -1's place
    const qsizetype units = source.size() / unit - first;
    QByteArray joined;
    for (std::uint32_t n = start; n != kEndOfChain;) {
        // The number indexes both the source and the table, so it has to lie within both. A free
        // mark in the middle of a chain fails here too.
        require(n < std::uint32_t(std::max<qsizetype>(units, 0)) && n < std::uint32_t(table.size()),
                "sector outside the file");
        // A chain longer than the source has units must visit one twice. With 10 sectors and links
        // 3 to 4 to 3, the eleventh is refused, so the loop ends and memory stays bounded.
        require(joined.size() / unit < units, "sector chain loops");
        joined += source.sliced((qsizetype(n) + first) * unit, unit);
        n = table[n];
    }
    return joined;
}

QByteArray CompoundFile::read(const Entry& entry) const
{
    if (entry.size == 0 || entry.start == kNoStream || entry.start == kEndOfChain)
        return {};
    // A stream of 4095 bytes comes from the mini stream, one of 4096 from regular sectors. Chains
    // give whole units, so 100 bytes arrive as two mini sectors, 128 bytes, and are cut back
    // below.
    QByteArray bytes = entry.size < miniCutoff_
        ? chain(entry.start, miniFat_, miniStream_, kMiniSectorSize)
        : chain(entry.start, fat_, {}, sectorSize_);
    require(entry.size <= std::uint64_t(bytes.size()), "stream cut short");
    bytes.truncate(qsizetype(entry.size));
    return bytes;
}

// Looks through one flat list, so a stream matches by name at whatever depth it lies. Type 2 marks
// a stream; a storage of the same name does not match.
bool CompoundFile::hasStream(const QString& name) const
{
    return std::any_of(entries_.begin(), entries_.end(), [&name](const Entry& entry) {
        return entry.type == 2 && entry.name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

std::optional<QByteArray> CompoundFile::stream(const QString& name) const
{
    for (const Entry& entry : entries_) {
        if (entry.type == 2 && entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return read(entry);
    }
    return std::nullopt;
}

namespace {

void put16(QByteArray& bytes, qsizetype at, std::uint16_t value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8);
}

void put32(QByteArray& bytes, qsizetype at, std::uint32_t value)
{
    put16(bytes, at, std::uint16_t(value & 0xFFFF));
    put16(bytes, at + 2, std::uint16_t(value >> 16));
}

}  // namespace

// Lays out the header, the FAT, one directory sector and the stream, in that order. A stream of
// 10000 bytes is padded to 10240, which is 20 sectors: the FAT is sector 0, the directory sector
// 1, the stream sectors 2 to 21, and the file 23 * 512 = 11776 bytes long.
QByteArray plainCompoundFile(QByteArrayView workbookStream)
{
    constexpr qsizetype kSector = 512;
    constexpr std::uint32_t kFatSector = 0xFFFFFFFD;
    constexpr qsizetype kWordsPerSector = kSector / 4;
    // Longer than the mini stream's cutoff, in whole sectors.
    const qsizetype streamSize = std::max<qsizetype>(
        4096 + kSector, (workbookStream.size() + kSector - 1) / kSector * kSector);
    const qsizetype streamSectors = streamSize / kSector;
    // The FAT covers its own sectors, the directory's and the stream's.
    qsizetype fatSectors = 1;
    // Each FAT sector added needs a word itself. A stream of 126 sectors fits one FAT sector, 1 +
    // 1 + 126 = 128 words; 127 sectors need two.
    while (fatSectors * kWordsPerSector < fatSectors + 1 + streamSectors)
        ++fatSectors;
    // The header has 109 slots and no DIFAT sectors are written. That leaves 109 * 128 - 110 =
    // 13842 sectors for the stream, or 7087104 bytes.
    if (fatSectors > 109)
        throw Damaged("a stream too long for a plain compound file");

    QByteArray file(kSector * (1 + fatSectors + 1 + streamSectors), '\0');
    file.replace(0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
    put16(file, 24, 0x3E);    // minor version
    put16(file, 26, 3);       // major version
    put16(file, 28, 0xFFFE);  // byte order
    put16(file, 30, 9);       // 512-byte sectors
    put16(file, 32, 6);       // 64-byte mini sectors
    put32(file, 44, std::uint32_t(fatSectors));
    const std::uint32_t directory = std::uint32_t(fatSectors);
    put32(file, 48, directory);
    put32(file, 56, 4096);
    put32(file, 60, kEndOfChain);  // no mini FAT
    put32(file, 68, kEndOfChain);  // no DIFAT sectors
    for (qsizetype i = 0; i < 109; ++i)
        put32(file, 76 + 4 * i, i < fatSectors ? std::uint32_t(i) : kFreeSector);

    const auto sectorAt = [](qsizetype n) { return (n + 1) * kSector; };
    // Fills every word of the FAT, including those past the end of the file, which stay free. In
    // the example of 10000 bytes, word 0 marks the FAT, word 1 ends the directory, words 2 to 20
    // point to the next sector and word 21 ends the stream.
    for (qsizetype n = 0; n < fatSectors * kWordsPerSector; ++n) {
        std::uint32_t next = kFreeSector;
        if (n < fatSectors)
            next = kFatSector;
        else if (n == directory)
            next = kEndOfChain;
        else if (n <= directory + streamSectors)
            next = n == directory + streamSectors ? kEndOfChain : std::uint32_t(n + 1);
        put32(file, sectorAt(n / kWordsPerSector) + 4 * (n % kWordsPerSector), next);
    }

    const auto entry = [&](qsizetype index, const QString& name, std::uint8_t type,
                           std::uint32_t child, std::uint32_t start, std::uint32_t size) {
        const qsizetype at = sectorAt(directory) + index * kEntrySize;
        for (qsizetype i = 0; i < name.size(); ++i)
            put16(file, at + 2 * i, name[i].unicode());
        // Counts the closing zero, which the zero-filled buffer already supplies.
        put16(file, at + 64, std::uint16_t(2 * (name.size() + 1)));
        file[at + 66] = char(type);
        file[at + 67] = 1;  // black
        put32(file, at + 68, kNoStream);
        put32(file, at + 72, kNoStream);
        put32(file, at + 76, child);
        put32(file, at + 116, start);
        put32(file, at + 120, size);
    };
    entry(0, QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0);
    // The size is the padded one. It is at least 4608, above the cutoff of 4096, so readers follow
    // the FAT and need no mini stream. The zeros after the workbook therefore belong to the
    // stream.
    entry(1, QStringLiteral("Workbook"), 2, kNoStream, directory + 1, std::uint32_t(streamSize));
    // The two slots left in the sector keep type 0, unused. Their links still need the mark for
    // none, because a zero would name the root entry.
    for (qsizetype i = 2; i < kSector / kEntrySize; ++i) {
        const qsizetype at = sectorAt(directory) + i * kEntrySize;
        put32(file, at + 68, kNoStream);
        put32(file, at + 72, kNoStream);
        put32(file, at + 76, kNoStream);
    }
    // Replaces as many bytes as it writes, so the file keeps its length and the sectors stay where
    // the FAT says.
    file.replace(sectorAt(directory + 1), workbookStream.size(), workbookStream.toByteArray());
    return file;
}

}  // namespace entries::containers

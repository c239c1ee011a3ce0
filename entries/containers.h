#pragma once

// The two containers a workbook comes in, read by the program itself before
// any library sees them: a zip archive's central directory (xlsx, ods), with
// every size checked against the file and the bounds, and an OLE compound
// file's streams (xls, and the encrypted package of a password-protected
// xlsx). Plain C++ over bytes; what is damaged throws Damaged.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace entries::containers {

// Little-endian numbers in bytes, as both containers and the records in
// them keep them; the caller has checked that they lie inside.
inline std::uint16_t le16(QByteArrayView bytes, qsizetype at)
{
    return std::uint16_t(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
}

inline std::uint32_t le32(QByteArrayView bytes, qsizetype at)
{
    return std::uint32_t(le16(bytes, at)) | std::uint32_t(le16(bytes, at + 2)) << 16;
}

// A container that does not hold together; what() says where, in English,
// for a developer: the user is told the file is damaged.
class Damaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ZipEntry {
    QByteArray name;
    std::uint16_t method = 0;  // 0 stored, 8 deflated: the only two taken
    std::uint32_t compressedSize = 0;
    std::uint32_t uncompressedSize = 0;
    qsizetype dataOffset = 0;  // where the entry's bytes begin in the file
};

struct ZipDirectory {
    QList<ZipEntry> entries;
    qint64 unpackedBytes = 0;  // what all of them declare they unpack to

    const ZipEntry* find(QByteArrayView name) const;
};

// The central directory, checked as a library reading the archive will
// trust it: its end record found as a reader looks for it (the last one
// within the comment's reach of the end), no archive split over disks, no
// ZIP64, every entry stored or deflated, not encrypted, with its local
// header and bytes inside the file, and a deflated size no more than 1,032
// times its compressed size (more cannot be deflate's). Throws Damaged.
ZipDirectory readZipDirectory(QByteArrayView bytes);

// The bytes of a stored entry (the "mimetype" of an OpenDocument file);
// none for a deflated one.
std::optional<QByteArray> storedBytes(QByteArrayView bytes, const ZipEntry& entry);

// An OLE compound file (MS-CFB, versions 3 and 4): its directory's stream
// names and each stream's bytes, every sector chain followed within the
// file and without a loop. Throws Damaged.
class CompoundFile {
public:
    explicit CompoundFile(QByteArrayView bytes);

    bool hasStream(const QString& name) const;
    // The stream's bytes, or none when the directory lacks it. Throws
    // Damaged for a chain that leaves the file or is shorter than the size.
    std::optional<QByteArray> stream(const QString& name) const;

private:
    struct Entry {
        QString name;
        int type = 0;  // 2 stream, 5 root
        std::uint32_t start = 0;
        std::uint64_t size = 0;
    };

    QByteArray chain(std::uint32_t start, const QList<std::uint32_t>& table, QByteArrayView from,
                     qsizetype unit) const;
    QByteArray read(const Entry& entry) const;

    QByteArrayView bytes_;
    qsizetype sectorSize_ = 512;
    std::uint32_t miniCutoff_ = 4096;
    QList<std::uint32_t> fat_;
    QList<std::uint32_t> miniFat_;
    QByteArray miniStream_;
    QList<Entry> entries_;
};

// A compound file holding one stream, "Workbook", laid out the plainest way:
// a header, its FAT, one directory sector, the stream in whole sectors of
// its own (never in the mini stream: it is given at least 4,608 bytes, the
// rest zeros, which end a BIFF stream). A library reading a workbook's
// records from a path is handed this, not the container it came in.
QByteArray plainCompoundFile(QByteArrayView workbookStream);

}  // namespace entries::containers

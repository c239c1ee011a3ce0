/*
 * Tells a workbook by its first bytes and gives each format its name for messages.
 */
#include "workbook.h"

namespace entries::workbook {

namespace {

// The mark of a local file header, so a zip with no entries does not match.
constexpr QByteArrayView kZip("PK\x03\x04");
constexpr QByteArrayView kCompoundFile("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");

}  // namespace

bool looksLikeWorkbook(QByteArrayView bytes)
{
    return bytes.startsWith(kZip) || bytes.startsWith(kCompoundFile);
}

QString formatName(Format format)
{
    switch (format) {
    case Format::Xlsx:
        return QStringLiteral("xlsx");
    case Format::Ods:
        return QStringLiteral("ods");
    case Format::Xls:
        return QStringLiteral("xls");
    }
    return {};
}

}  // namespace entries::workbook

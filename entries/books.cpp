/*
 * Tells from the first bytes and the parts inside what kind of file it has, refuses what is not a
 * readable workbook with a Russian sentence, and passes the rest to the reader of its format.
 * readBook drives this: checkZip or checkCompoundFile first, then one reader filling a
 * BookBuilder, then finish. Refusals leave as Error, lack of memory as bad_alloc.
 */
#include "bookreaders.h"
#include "containers.h"
#include "entries.h"
#include "files/files.h"
#include "workbook.h"

#include <orcus/format_detection.hpp>

#include <algorithm>
#include <exception>
#include <optional>

namespace entries::workbook {

namespace {

using containers::Damaged;

[[noreturn]] void fail(const QString& message) { throw Error(message.toStdString()); }

const QString kChooseAnother = QStringLiteral("выберите книгу электронной таблицы (xlsx, ods или "
                                              "xls) или таблицу CSV.");

[[noreturn]] void failOtherKind(const QString& what)
{
    fail(QStringLiteral("Это %1, а не таблица: ").arg(what) + kChooseAnother);
}

[[noreturn]] void failDamaged(const QString& format)
{
    fail(QStringLiteral("Книга %1 повреждена, прочитать ее не удалось. Если электронная таблица "
                        "ее открывает, сохраните ее там заново и откройте снова.")
             .arg(format));
}

[[noreturn]] void failEncrypted()
{
    fail(QStringLiteral("Книга защищена паролем, и прочитать ее нельзя. Откройте ее в "
                        "электронной таблице, сохраните без пароля и откройте снова."));
}

// What a zip archive is, by its parts: a workbook is read, another kind of
// document is named.
Format zipFormat(QByteArrayView bytes, const containers::ZipDirectory& directory)
{
    // An OpenDocument file says what it is in its first part, stored.
    if (const containers::ZipEntry* mimetype = directory.find("mimetype")) {
        // A deflated mimetype part gives no bytes here, so kind stays empty and the archive goes
        // on to the tests for Office parts.
        const QByteArray type = storedBytes(bytes, *mimetype).value_or(QByteArray());
        // The prefix is 35 characters long, so application/vnd.oasis.opendocument.text leaves
        // text.
        const QByteArray kind =
            type.startsWith("application/vnd.oasis.opendocument.") ? type.sliced(35) : QByteArray();
        if (kind == "spreadsheet" || kind == "spreadsheet-template")
            return Format::Ods;
        if (kind.startsWith("text"))
            failOtherKind(QStringLiteral("текстовый документ (odt)"));
        if (kind.startsWith("presentation"))
            failOtherKind(QStringLiteral("презентация (odp)"));
        if (!kind.isEmpty())
            failOtherKind(QStringLiteral("документ OpenDocument другого рода"));
    }
    if (directory.find("[Content_Types].xml")) {
        if (directory.find("word/document.xml"))
            failOtherKind(QStringLiteral("текстовый документ (docx)"));
        if (directory.find("ppt/presentation.xml"))
            failOtherKind(QStringLiteral("презентация (pptx)"));
        if (directory.find("xl/workbook.xml"))
            return Format::Xlsx;
    }
    // A package that has [Content_Types].xml but none of the three main parts ends here as well.
    failOtherKind(QStringLiteral("архив ZIP"));
}

// The checked sizes first, then the library's own look at the parts.
Format checkZip(QByteArrayView bytes)
{
    containers::ZipDirectory directory;
    try {
        directory = containers::readZipDirectory(bytes);
    } catch (const Damaged&) {
        failDamaged(QStringLiteral("xlsx или ods"));
    }
    // The kind is settled before the size, so a very large docx is named as a text document and
    // not as a workbook that is too big.
    const Format format = zipFormat(bytes, directory);
    // The total is the sum of the sizes the directory declares; no part has been unpacked to
    // measure it.
    if (directory.unpackedBytes > kMaxUnpackedBytes)
        fail(QStringLiteral("Книга при распаковке займет больше %1, а таблица классов или журнал "
                            "намного меньше.")
                 .arg(files::sizeText(kMaxUnpackedBytes)));
    if (format == Format::Ods && detail::odsEncrypted(bytes))
        failEncrypted();
    const orcus::format_t detected = orcus::detect(
        reinterpret_cast<const unsigned char*>(bytes.data()), std::size_t(bytes.size()));
    // The library has to find the same format as the parts did. A disagreement is reported as
    // damage before a reader starts.
    if (detected != (format == Format::Xlsx ? orcus::format_t::xlsx : orcus::format_t::ods))
        failDamaged(formatName(format));
    return format;
}

// Returns Xls or throws. A stream named Workbook or Book decides before the streams of other
// programs are looked for, so a file holding both kinds is read as a workbook.
Format checkCompoundFile(const containers::CompoundFile& file)
{
    // A password-protected xlsx is an encrypted package in a compound file.
    if (file.hasStream(QStringLiteral("EncryptionInfo")) ||
        file.hasStream(QStringLiteral("EncryptedPackage")))
        failEncrypted();
    if (file.hasStream(QStringLiteral("Workbook")) || file.hasStream(QStringLiteral("Book")))
        return Format::Xls;
    if (file.hasStream(QStringLiteral("WordDocument")))
        failOtherKind(QStringLiteral("текстовый документ (doc)"));
    if (file.hasStream(QStringLiteral("PowerPoint Document")))
        failOtherKind(QStringLiteral("презентация (ppt)"));
    failOtherKind(QStringLiteral("файл другого рода (составной файл OLE без книги)"));
}

}  // namespace

Workbook detail::readBook(QByteArrayView bytes, const QString& decimalSeparator)
{
    Workbook book;
    detail::BookBuilder builder(decimalSeparator);
    try {
        if (bytes.startsWith(QByteArrayView("PK\x03\x04"))) {
            book.format = checkZip(bytes);
            if (book.format == Format::Xlsx)
                detail::readXlsx(bytes, builder);
            else
                detail::readOds(bytes, builder);
        } else {
            // Set before the reader runs, because the last catch below takes the format's name
            // from it.
            book.format = Format::Xls;
            // Optional, so that it can be built inside the inner try and still be there for the
            // check and the reader that follow.
            std::optional<containers::CompoundFile> file;
            try {
                file.emplace(bytes);
            } catch (const Damaged&) {
                failDamaged(QStringLiteral("xls"));
            }
            checkCompoundFile(*file);
            detail::readXls(*file, builder);
        }
    } catch (const Error&) {
        throw;
    } catch (const detail::Encrypted&) {
        // Encrypted does not derive from std::exception, so without a catch of its own it would
        // leave readBook unchanged.
        failEncrypted();
    } catch (const std::bad_alloc&) {
        // bad_alloc is a std::exception, so this has to stand before the general catch, which
        // would report a damaged book.
        throw;
    } catch (const std::exception&) {
        // The libraries' own errors, and what the readers found damaged.
        failDamaged(formatName(book.format));
    }
    book.sheets = builder.finish();
    if (book.sheets.isEmpty())
        fail(QStringLiteral("В книге нет ни одного листа."));
    if (std::none_of(book.sheets.begin(), book.sheets.end(),
                     [](const Sheet& sheet) { return sheet.holdsAnything(); }))
        fail(QStringLiteral("В книге нет ни одного листа с данными: все листы пусты."));
    return book;
}

}  // namespace entries::workbook

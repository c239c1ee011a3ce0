#include "file.h"

#include "files/files.h"
#include "table.h"
#include "workbook.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace entries {

namespace {

[[noreturn]] void fail(const QString& message) { throw Error(message.toStdString()); }

QString lowerFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

[[noreturn]] void failSaving(const QString& path, const QString& cause)
{
    fail(QStringLiteral("Не удалось сохранить файл «%1»: %2.").arg(files::nativePath(path), cause));
}

// A workbook may be larger than a text table: its first bytes say which it
// is. A file that cannot be opened here gets the text bound, and readWhole
// says why it cannot (nor is a pipe opened, which would block).
qint64 sizeLimit(const QString& path)
{
    return workbook::looksLikeWorkbook(firstBytes(path, 8)) ? workbook::kMaxFileBytes
                                                            : kMaxFileBytes;
}

// The file's bytes read by `read`, a message naming the file; Unsure stays
// Unsure.
template <class Read>
auto readFile(const QString& path, Read read)
{
    const QByteArray bytes = readToOpen(path, sizeLimit(path));
    const auto named = [&path](const Error& e) {
        return openFailure(path) + QStringLiteral(".\n") + QString::fromStdString(e.message());
    };
    try {
        return read(bytes);
    } catch (const Unsure& e) {
        throw Unsure(named(e).toStdString());
    } catch (const Error& e) {
        fail(named(e));
    }
}

}  // namespace

QString openFailure(const QString& path)
{
    return QStringLiteral("Не удалось открыть файл «%1»").arg(files::nativePath(path));
}

QByteArray firstBytes(const QString& path, qsizetype count)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.read(count);
}

QByteArray readToOpen(const QString& path, qint64 limit)
{
    QByteArray bytes;
    try {
        bytes = files::readWhole(path, limit);
    } catch (const files::ReadError& e) {
        fail(openFailure(path) + QStringLiteral(": ") + e.cause() + u'.');
    }
    if (bytes.isEmpty())
        fail(openFailure(path) + QStringLiteral(": файл пуст."));
    return bytes;
}

Entries openEntries(const QString& path, const QStringList& names, const QString& decimalSeparator)
{
    return readFile(
        path, [&](const QByteArray& bytes) { return readTable(bytes, names, decimalSeparator); });
}

std::variant<OpenedTable, TableReading> openTable(const QString& path, const QStringList& names,
                                                  const QString& decimalSeparator)
{
    return readFile(path, [&](const QByteArray& bytes) {
        return readForOpening(bytes, names, decimalSeparator);
    });
}

void saveEntries(const Entries& entries, const QString& path, const QStringList& names)
{
    QByteArray bytes;
    try {
        bytes = writeTable(entries, names);
    } catch (const Error& e) {
        // Fits a sentence into failSaving()'s: "В поле … знаков." becomes "в поле … знаков", and
        // the full stop is added there.
        QString cause = lowerFirst(QString::fromStdString(e.message()));
        cause.chop(1);  // its full stop
        failSaving(path, cause);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        failSaving(path, files::saveFailureCause(path, file));
    // A short write skips the commit, so the earlier file stays.
    if (file.write(bytes) != bytes.size() || !files::commitWhole(file))
        failSaving(path, files::saveFailureCause(path, file));
}

}  // namespace entries

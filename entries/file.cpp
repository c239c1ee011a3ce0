/*
 * Moves entries between a file and memory, leaving the table's format to readTable() and
 * writeTable(). Failures of reading, parsing, building or writing become one Error that names the
 * path. Saving builds all the bytes before it touches the disk.
 */
#include "file.h"

#include "files/files.h"
#include "table.h"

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

}  // namespace

Entries openEntries(const QString& path, const QStringList& names)
{
    const QString lead =
        QStringLiteral("Не удалось открыть файл «%1»").arg(files::nativePath(path));
    QByteArray bytes;
    try {
        bytes = files::readWhole(path, kMaxFileBytes);
    } catch (const files::ReadError& e) {
        fail(lead + QStringLiteral(": ") + e.cause() + u'.');
    }
    if (bytes.isEmpty())
        fail(lead + QStringLiteral(": файл пуст."));
    try {
        return readTable(bytes, names);
    } catch (const Error& e) {
        // The parser's message is whole sentences already, so it gets its own line.
        fail(lead + QStringLiteral(".\n") + QString::fromStdString(e.message()));
    }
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

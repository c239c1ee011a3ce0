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
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return kMaxFileBytes;
    return workbook::looksLikeWorkbook(file.read(8)) ? workbook::kMaxFileBytes : kMaxFileBytes;
}

// The file's bytes read by `read`, a message naming the file.
template <class Read>
auto readFile(const QString& path, Read read)
{
    const QString lead =
        QStringLiteral("Не удалось открыть файл «%1»").arg(files::nativePath(path));
    QByteArray bytes;
    try {
        bytes = files::readWhole(path, sizeLimit(path));
    } catch (const files::ReadError& e) {
        fail(lead + QStringLiteral(": ") + e.cause() + u'.');
    }
    if (bytes.isEmpty())
        fail(lead + QStringLiteral(": файл пуст."));
    const auto named = [&lead](const Error& e) {
        return lead + QStringLiteral(".\n") + QString::fromStdString(e.message());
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
        QString cause = lowerFirst(QString::fromStdString(e.message()));
        cause.chop(1);  // its full stop
        failSaving(path, cause);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        failSaving(path, files::saveFailureCause(path, file));
    if (file.write(bytes) != bytes.size() || !files::commitWhole(file))
        failSaving(path, files::saveFailureCause(path, file));
}

}  // namespace entries

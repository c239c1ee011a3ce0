#include "files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <algorithm>

namespace files {

QString nativePath(const QString& path) { return QDir::toNativeSeparators(path); }

QString sizeText(qint64 bytes)
{
    constexpr qint64 kKiB = 1024;
    constexpr qint64 kMiB = kKiB * kKiB;
    if (bytes >= kMiB && bytes % kMiB == 0)
        return QStringLiteral("%1 МБ").arg(bytes / kMiB);
    if (bytes >= kKiB && bytes % kKiB == 0)
        return QStringLiteral("%1 КБ").arg(bytes / kKiB);
    return QStringLiteral("%1 байт").arg(bytes);
}

bool commitWhole(QSaveFile& file) { return file.flush() && file.commit(); }

QString saveFailureCause(const QString& path, const QSaveFile& file)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        return QStringLiteral("папки «%1» нет").arg(nativePath(folder.filePath()));
    if (!folder.isDir())
        return QStringLiteral("«%1» — не папка").arg(nativePath(folder.filePath()));
    if (target.isDir())
        return QStringLiteral("под этим именем уже есть папка");
    if (target.fileName().toUtf8().size() > 255)
        return QStringLiteral("имя файла слишком длинное");
    const QStorageInfo storage(folder.absoluteFilePath());
    if (storage.isValid() && storage.isReadOnly())
        return QStringLiteral("диск доступен только для чтения");
    if (!folder.isWritable())
        return QStringLiteral("нет права записи в папку «%1»").arg(nativePath(folder.filePath()));
    if (file.error() == QFileDevice::WriteError && storage.isValid() &&
        storage.bytesAvailable() < 1024 * 1024)
        return QStringLiteral("на диске не хватает места");
    const QString what = file.error() == QFileDevice::OpenError
        ? QStringLiteral("файл не удалось создать")
        : QStringLiteral("запись не удалась");
    const QString system = file.errorString();
    return system.isEmpty() ? what : QStringLiteral("%1 (%2)").arg(what, system);
}

QByteArray readWhole(const QString& path, qint64 limit)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw ReadError(QStringLiteral("файла нет: его переместили, переименовали или удалили"));
    if (info.isDir())
        throw ReadError(QStringLiteral("это папка, а не файл"));
    if (!info.isFile())
        throw ReadError(QStringLiteral("это не обычный файл"));
    if (info.size() > limit)
        throw ReadError(QStringLiteral("файл больше %1").arg(sizeText(limit)));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.error() == QFileDevice::OpenError && !QFileInfo::exists(path))
            throw ReadError(
                QStringLiteral("файла нет: его переместили, переименовали или удалили"));
        const QString what = info.isReadable() ? QStringLiteral("файл не удалось открыть")
                                               : QStringLiteral("нет права на чтение файла");
        throw ReadError(QStringLiteral("%1 (%2)").arg(what, file.errorString()));
    }
    // Read on to one byte over the limit, which tells a file that grew since
    // it was measured, or one whose size the system does not know.
    QByteArray bytes;
    while (bytes.size() <= limit) {
        const QByteArray chunk = file.read(std::min<qint64>(limit + 1 - bytes.size(), 1 << 16));
        if (file.error() != QFileDevice::NoError)
            throw ReadError(
                QStringLiteral("файл не удалось прочитать (%1)").arg(file.errorString()));
        if (chunk.isEmpty())
            return bytes;
        bytes += chunk;
    }
    throw ReadError(QStringLiteral("файл больше %1").arg(sizeText(limit)));
}

}  // namespace files

#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

class QSaveFile;

namespace files {

// A path as the system writes it, for messages.
QString nativePath(const QString& path);

// A size limit in the units a user knows: "1 МБ", "64 КБ", "100 байт".
QString sizeText(qint64 bytes);

// Commits what was written to file, or nothing: false when any of it failed.
// QSaveFile alone commits a cut file when the failure first shows in the
// buffer's last flush, which its close() does without noting the error
// (Qt 6.4); flushing first catches it.
bool commitWhole(QSaveFile& file);

// Why a QSaveFile could not be opened or committed, in the user's words; what
// the system says when nothing more telling is found.
QString saveFailureCause(const QString& path, const QSaveFile& file);

// A file that could not be read; cause() says why in the user's words, as the
// end of a sentence ("файла нет …").
class ReadError : public std::runtime_error {
public:
    explicit ReadError(const QString& cause)
        : std::runtime_error(cause.toStdString()), cause_(cause)
    {
    }
    const QString& cause() const { return cause_; }

private:
    QString cause_;
};

// Every byte of the regular file at path, or ReadError. A file larger than
// limit is refused by its size before it is read, and read with that bound
// all the same, in case it grows meanwhile. Folders, pipes and devices are
// refused without opening them: a pipe would block.
QByteArray readWhole(const QString& path, qint64 limit);

}  // namespace files

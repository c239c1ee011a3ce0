#include "filename.h"

namespace document {

namespace {

// Room for the date and the extension within the 255 bytes most file systems
// allow for a name.
constexpr int kMaxCharacters = 100;
constexpr int kMaxUtf8Bytes = 200;

bool reserved(QChar c) { return QStringView(u"/\\:*?\"<>|").contains(c); }

// Invisible characters, bidirectional overrides among them, could make a
// name look like another.
bool invisible(QChar c)
{
    return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
        c.isSpace();
}

// Leading text of at most the bounds, never half of a surrogate pair.
QString bounded(const QString& text)
{
    QString result;
    int bytes = 0;
    for (int i = 0; i < text.size();) {
        const int length = text[i].isHighSurrogate() ? 2 : 1;
        const QString character = text.mid(i, length);
        bytes += int(character.toUtf8().size());
        if (result.size() + length > kMaxCharacters || bytes > kMaxUtf8Bytes)
            break;
        result += character;
        i += length;
    }
    return result;
}

}  // namespace

QString proposedFileName(const QString& subject, const QDate& date, QStringView extension)
{
    QString name;
    for (qsizetype i = 0; i < subject.size(); ++i) {
        const QChar c = subject[i];
        if (c.isHighSurrogate() && i + 1 < subject.size() && subject[i + 1].isLowSurrogate()) {
            name += c;
            name += subject[++i];
        } else if (c.isSurrogate() || reserved(c)) {
            name += u'_';
        } else if (invisible(c)) {
            name += u' ';
        } else {
            name += c;
        }
    }
    name = name.simplified();
    while (name.startsWith(u'-') || name.startsWith(u'.') || name.startsWith(u' '))
        name.remove(0, 1);
    name = bounded(name).trimmed();
    if (name.isEmpty())
        name = QStringLiteral("Отчет");
    if (date.isValid())
        name += u' ' + date.toString(Qt::ISODate);
    return name + u'.' + extension.toString();
}

}  // namespace document

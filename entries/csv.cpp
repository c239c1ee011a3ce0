#include "csv.h"

#include "entries.h"

#include <QStringDecoder>

#include <algorithm>

namespace entries::csv {

namespace {

QString at(int row, int cell)
{
    return QStringLiteral("Строка %1, ячейка %2: ").arg(row).arg(cell);
}

[[noreturn]] void fail(const QString& message) { throw Error(message.toStdString()); }

bool lineBreak(QChar c) { return c == u'\r' || c == u'\n'; }

bool russianLetter(QChar c) { return (c >= u'А' && c <= u'я') || c == u'Ё' || c == u'ё'; }

const QString kSaveAgain = QStringLiteral("сохраните таблицу как CSV в кодировке UTF-8 или "
                                          "Windows-1251 и откройте снова.");

// The single-byte code pages after Windows-1251, by their names in Qt.
const struct {
    Encoding encoding;
    const char* name;
} kOtherCodePages[] = {
    {Encoding::MacCyrillic, "MacCyrillic"},
    {Encoding::Koi8R, "KOI8-R"},
    {Encoding::Dos866, "IBM866"},
    {Encoding::Iso8859_5, "ISO-8859-5"},
};

qsizetype highBytes(QByteArrayView bytes)
{
    return std::count_if(bytes.begin(), bytes.end(),
                         [](char b) { return static_cast<unsigned char>(b) >= 0x80; });
}

// Windows-1251 is taken unless it reads the text as nonsense. Then the code
// page that reads it far better is taken if it reads it as Russian (a slip
// in fifty letters at most); a text no Cyrillic one reads is refused, rather
// than opened as gibberish.
void useOtherCodePage(QByteArrayView bytes, Decoded& decoded)
{
    const qsizetype own = misfits(bytes, decoded.text);
    if (own < 2)
        return;
    const qsizetype high = highBytes(bytes);
    for (const auto& other : kOtherCodePages) {
        QStringDecoder decoder(other.name);
        if (!decoder.isValid())
            continue;
        const QString text = decoder.decode(bytes);
        const qsizetype theirs = misfits(bytes, text);
        if (theirs * 4 > own)
            continue;
        if (theirs * 50 > high)
            fail(QStringLiteral("Текст, похоже, в кодировке %1, но и в ней читается с ошибками: ")
                     .arg(encodingName(other.encoding)) +
                 kSaveAgain);
        decoded.text = text;
        decoded.encoding = other.encoding;
        return;
    }
    if (own * 3 > high)
        fail(QStringLiteral("Текст не в UTF-8 и не в Windows-1251, а в кодировке, которую "
                            "программа не читает: ") +
             kSaveAgain);
}

}  // namespace

Decoded decode(QByteArrayView bytes)
{
    // Zip (xlsx, ods) and OLE (xls) containers: the book itself, not its CSV.
    if (bytes.startsWith("PK\x03\x04") || bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        fail(QStringLiteral("Это книга электронной таблицы (xlsx, xls или ods), а не текст CSV: "
                            "сохраните ее в электронной таблице как «Текст CSV» и откройте "
                            "снова."));
    // A saved report lies beside the entries in the same folder.
    if (bytes.startsWith("%PDF-"))
        fail(QStringLiteral("Это документ PDF, а не таблица с данными: выберите файл данных "
                            "(CSV), сохраненный командой «Сохранить данные…», или таблицу "
                            "классов."));
    // Excel's «Текст Юникод»: UTF-16 with its mark, little-endian.
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    if (littleEndian || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        Decoded decoded {utf16.decode(bytes.sliced(2)), Encoding::Utf16, false};
        // Qt passes half of a surrogate pair through, and drops a byte left
        // over: each stands as U+FFFD here, as a broken UTF-8 byte does.
        QString& text = decoded.text;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            else if (text[i].isSurrogate())
                text[i] = QChar::ReplacementCharacter;
        }
        if (bytes.size() % 2 != 0)
            text += QChar::ReplacementCharacter;
        decoded.broken =
            utf16.hasError() || !text.isValidUtf16() || text.contains(QChar::ReplacementCharacter);
        return decoded;
    }
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0)
        fail(QStringLiteral("Строка %1: двоичные данные (нулевой байт), это не текст таблицы.")
                 .arg(bytes.first(nul).count('\n') + 1));

    Decoded decoded;
    constexpr QByteArrayView kBom("\xEF\xBB\xBF");
    // The mark is taken off here, so that a second one stays in the text.
    // Stateless: a character cut off at the end is an error, not dropped.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    if (bytes.startsWith(kBom)) {
        decoded.text = utf8.decode(bytes.sliced(kBom.size()));
        decoded.broken = utf8.hasError();
        return decoded;
    }
    decoded.text = utf8.decode(bytes);
    if (!utf8.hasError())
        return decoded;

    QStringDecoder windows1251("windows-1251");
    if (!windows1251.isValid())
        fail(QStringLiteral("Текст не в UTF-8, а кодировка Windows-1251 в этой системе "
                            "недоступна."));
    decoded.text = windows1251.decode(bytes);
    decoded.encoding = Encoding::Windows1251;
    useOtherCodePage(bytes, decoded);
    return decoded;
}

QString encodingName(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return QStringLiteral("UTF-8");
    case Encoding::Utf16:
        return QStringLiteral("UTF-16");
    case Encoding::Windows1251:
        return QStringLiteral("Windows-1251");
    case Encoding::MacCyrillic:
        return QStringLiteral("Mac Cyrillic (старых компьютеров Mac)");
    case Encoding::Koi8R:
        return QStringLiteral("KOI8-R");
    case Encoding::Dos866:
        return QStringLiteral("DOS (CP866)");
    case Encoding::Iso8859_5:
        return QStringLiteral("ISO-8859-5");
    }
    return {};
}

qsizetype misfits(QByteArrayView bytes, QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < std::min(bytes.size(), text.size()); ++i) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80)
            continue;
        const QChar c = text[i];
        if (russianLetter(c)) {
            if (c.isUpper() && i > 0 && russianLetter(text[i - 1]) && text[i - 1].isLower())
                ++count;
        } else if (!QStringView(u"«»№–—…“”„‘’\u00A0").contains(c)) {
            ++count;
        }
    }
    return count;
}

QChar detectSeparator(QStringView text)
{
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u';' || c == u',' || c == u'\t'))
            return c;
    }
    return u';';
}

void Row::append(const QString& cell)
{
    cells.append(unguard(cell));
    guarded.append(cell.startsWith(u'\''));
}

bool Row::holds(qsizetype cell) const
{
    const QString& text = cells.at(cell);
    return guarded.at(cell)
        ? !text.isEmpty()
        : std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
}

bool Row::isEmpty() const
{
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (holds(i))
            return false;
    }
    return true;
}

// The place is named only once a cell fails: every cell of a table is checked.
void checkCell(const QString& cell, int row, int cellNumber)
{
    if (cell.size() > kMaxTextLength)
        fail(at(row, cellNumber) +
             QStringLiteral("в ячейке больше %1 знаков.").arg(kMaxTextLength));
    for (const QChar c : cell) {
        if (forbidden(c))
            fail(at(row, cellNumber) +
                 QStringLiteral("в ячейке управляющий символ %1.").arg(characterCode(c)));
    }
}

Reader::Reader(const Decoded& decoded, QChar separator) : decoded_(decoded), separator_(separator)
{
}

bool Reader::next(Row& row)
{
    if (ended_ || at_ >= decoded_.text.size()) {
        ended_ = true;
        return false;
    }
    row = Row {++rowNumber_, {}, {}};
    for (bool rowEnds = false; !rowEnds;) {
        const int cellNumber = int(row.cells.size()) + 1;
        const QString cell = readCell(cellNumber, rowEnds);
        check(cell, cellNumber);
        row.append(cell);
    }
    return true;
}

// Reads one cell and what follows it: a separator (the row goes on), or a
// line break or the end of the text (the row ends).
QString Reader::readCell(int cellNumber, bool& rowEnds)
{
    const QString& text = decoded_.text;
    const qsizetype size = text.size();
    QString cell;
    const bool quoted = at_ < size && text[at_] == u'"';
    if (quoted) {
        ++at_;
        for (;;) {
            const qsizetype quote = text.indexOf(u'"', at_);
            if (quote < 0)
                fail(at(rowNumber_, cellNumber) +
                     QStringLiteral("кавычка в начале ячейки так и не закрыта."));
            cell += QStringView(text).sliced(at_, quote - at_);
            at_ = quote + 1;
            if (at_ >= size || text[at_] != u'"')
                break;
            cell += u'"';
            ++at_;
        }
    } else {
        const qsizetype start = at_;
        while (at_ < size && text[at_] != separator_ && !lineBreak(text[at_]))
            ++at_;
        cell = text.sliced(start, at_ - start);
    }

    rowEnds = true;
    if (at_ >= size)
        return cell;
    const QChar next = text[at_];
    if (next == separator_) {
        rowEnds = false;
    } else if (!lineBreak(next)) {
        fail(at(rowNumber_, cellNumber) +
             QStringLiteral("после закрывающей кавычки идет текст, а не разделитель."));
    } else if (next == u'\r' && at_ + 1 < size && text[at_ + 1] == u'\n') {
        ++at_;
    }
    ++at_;
    return cell;
}

void Reader::check(const QString& cell, int cellNumber) const
{
    if (cell.size() <= kMaxTextLength) {
        for (const QChar c : cell) {
            if (decoded_.broken && c == QChar::ReplacementCharacter)
                fail(at(rowNumber_, cellNumber) +
                     QStringLiteral("текст отмечен как %1, но эти байты — не %1.")
                         .arg(encodingName(decoded_.encoding)));
            // The single-byte code pages, Windows-1251 and after.
            if (decoded_.encoding >= Encoding::Windows1251 && c.unicode() >= 0x80 && forbidden(c))
                fail(at(rowNumber_, cellNumber) +
                     QStringLiteral("байты не в UTF-8 и не в %1.")
                         .arg(encodingName(decoded_.encoding)));
        }
    }
    checkCell(cell, rowNumber_, cellNumber);
}

bool needsGuard(QStringView text)
{
    if (text.isEmpty())
        return false;
    return QStringView(u"=+-@\t\r'").contains(text.front()) ||
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

QString guard(const QString& text) { return needsGuard(text) ? u'\'' + text : text; }

QString unguard(const QString& cell) { return cell.startsWith(u'\'') ? cell.sliced(1) : cell; }

QString writeCell(const QString& text)
{
    QString cell = guard(text);
    if (std::none_of(cell.cbegin(), cell.cend(),
                     [](QChar c) { return QStringView(u";,\t\"\r\n").contains(c); }))
        return cell;
    cell.replace(u'"', QStringLiteral("\"\""));
    return u'"' + cell + u'"';
}

QString characterCode(QChar c)
{
    return QStringLiteral("U+") +
        QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
}

bool forbidden(QChar c)
{
    return c.category() == QChar::Other_Control && c != u'\t' && c != u'\r' && c != u'\n';
}

QString shown(const QString& text)
{
    constexpr qsizetype kMost = 40;
    QString line;
    for (const QChar c : text) {
        const auto category = c.category();
        line += category == QChar::Other_Control || category == QChar::Other_Format ? u' ' : c;
    }
    line = line.simplified();
    if (line.size() <= kMost)
        return line;
    return line.first(line[kMost - 1].isHighSurrogate() ? kMost - 1 : kMost) + u'…';
}

QString firstOf(const QStringList& items, qsizetype most)
{
    return items.mid(0, most).join(QStringLiteral(", ")) +
        (items.size() > most ? QStringLiteral(", …") : QString());
}

}  // namespace entries::csv

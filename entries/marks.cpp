#include "marks.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace entries::marks {

namespace {

// «на» is a word of its own too ("на уроке"): it takes a reason only in
// brackets. Every other spelling of «н/а» and «осв» takes one in words too.
constexpr char16_t kBareWord[] = u"на";

const QList<Spelling>& table()
{
    static const QList<Spelling> spellings {
        {QStringLiteral("5"), Mark::Five},
        {QStringLiteral("4"), Mark::Four},
        {QStringLiteral("3"), Mark::Three},
        {QStringLiteral("2"), Mark::Two},
        {QStringLiteral("1"), Mark::One},
        {QStringLiteral("н/а"), Mark::NotGraded},
        {QStringLiteral("на"), Mark::NotGraded},
        {QStringLiteral("н/атт"), Mark::NotGraded},
        {QStringLiteral("н/аттест"), Mark::NotGraded},
        {QStringLiteral("не атт"), Mark::NotGraded},
        {QStringLiteral("не аттест"), Mark::NotGraded},
        {QStringLiteral("не аттестов"), Mark::NotGraded},
        {QStringLiteral("не аттестован"), Mark::NotGraded},
        {QStringLiteral("не аттестована"), Mark::NotGraded},
        {QStringLiteral("не аттестовано"), Mark::NotGraded},
        {QStringLiteral("не аттестованы"), Mark::NotGraded},
        {QStringLiteral("нет аттестации"), Mark::NotGraded},
        {QStringLiteral("осв"), Mark::Exempt},
        {QStringLiteral("освоб"), Mark::Exempt},
        {QStringLiteral("освобожд"), Mark::Exempt},
        {QStringLiteral("освобожден"), Mark::Exempt},
        {QStringLiteral("освобождена"), Mark::Exempt},
        {QStringLiteral("освобождено"), Mark::Exempt},
        {QStringLiteral("освобождены"), Mark::Exempt},
    };
    return spellings;
}

// Latin capitals and small letters a reader cannot tell from Cyrillic ones,
// paired by position.
constexpr QStringView kLatin = u"AaCcEeHKkMOoPpTXxy";
constexpr QStringView kCyrillic = u"АаСсЕеНКкМОоРрТХху";

bool slash(QChar c) { return QStringView(u"/\\∕⁄／").contains(c); }

// The text as words are matched: invisible characters out, every blank a
// space, look-alike Latin letters as Cyrillic, case folded, "ё" as "е",
// every slash "/".
QString folded(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c.category() == QChar::Other_Format)
            continue;
        if (const qsizetype at = kLatin.indexOf(c); at >= 0)
            c = kCyrillic[at];
        out += slash(c) ? QChar(u'/') : c.isSpace() ? QChar(u' ') : c;
    }
    out = out.toCaseFolded();
    out.replace(u'ё', u'е');
    return out.trimmed();
}

// Words written together, dots left out: "не аттест." and "неаттест" alike.
QString key(const QStringList& words)
{
    QString joined = words.join(QString());
    joined.remove(u'.');
    return joined;
}

QString key(const QString& spelling)
{
    return key(folded(spelling).split(u' ', Qt::SkipEmptyParts));
}

const QHash<QString, Mark>& byKey()
{
    static const QHash<QString, Mark> keys = [] {
        QHash<QString, Mark> found;
        for (const Spelling& spelling : table()) {
            Q_ASSERT(!found.contains(key(spelling.text)));
            found.insert(key(spelling.text), spelling.mark);
        }
        return found;
    }();
    return keys;
}

bool hasDigit(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

bool hasLetter(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

Mark readNumber(const QString& text)
{
    // What a spreadsheet writes for a whole number kept as a fraction: 5.0, 5,00.
    static const QRegularExpression number(QStringLiteral("^([0-9]+)(?:[.,]0+)?$"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return Mark::Unknown;
    return byKey().value(match.captured(1), Mark::Unknown);
}

}  // namespace

Mark readMark(const QString& text)
{
    // What most cells hold.
    if (text.size() == 1 && text.front() >= u'1' && text.front() <= u'5')
        return byKey().value(text);
    const QString cell = folded(text);
    if (cell.isEmpty())
        return Mark::Empty;
    if (!hasLetter(cell))
        return readNumber(cell);

    const auto opening = std::find_if(cell.cbegin(), cell.cend(),
                                      [](QChar c) { return c == u'(' || c == u'[' || c == u'{'; });
    const qsizetype bracket = opening == cell.cend() ? -1 : opening - cell.cbegin();
    const QString head = bracket < 0 ? cell : cell.first(bracket);
    const QStringView inBrackets = bracket < 0 ? QStringView() : QStringView(cell).sliced(bracket);
    static const QRegularExpression between(QStringLiteral("[ ,;]+"));
    const QStringList words = head.split(between, Qt::SkipEmptyParts);
    // The longest run of words from the first that spells a mark; the rest is
    // its reason.
    for (qsizetype k = words.size(); k > 0; --k) {
        const QString spelled = key(words.first(k));
        const auto found = byKey().constFind(spelled);
        if (found == byKey().cend())
            continue;
        const Mark mark = *found;
        const QStringList after = words.sliced(k);
        if (after.isEmpty() && inBrackets.isEmpty())
            return mark;
        const bool reasoned = mark == Mark::NotGraded || mark == Mark::Exempt;
        const bool inWords = !after.isEmpty();
        if (!reasoned || (inWords && spelled == QStringView(kBareWord)) ||
            hasDigit(after.join(u' ')) || hasDigit(inBrackets))
            return Mark::Unknown;
        return mark;
    }
    return Mark::Unknown;
}

const QList<Mark>& givableMarks()
{
    static const QList<Mark> marks {Mark::Five, Mark::Four,      Mark::Three, Mark::Two,
                                    Mark::One,  Mark::NotGraded, Mark::Exempt};
    return marks;
}

bool givable(Mark mark) { return givableMarks().contains(mark); }

QString markText(Mark mark)
{
    switch (mark) {
    case Mark::Five:
        return QStringLiteral("5");
    case Mark::Four:
        return QStringLiteral("4");
    case Mark::Three:
        return QStringLiteral("3");
    case Mark::Two:
        return QStringLiteral("2");
    case Mark::One:
        return QStringLiteral("1");
    case Mark::NotGraded:
        return QStringLiteral("н/а");
    case Mark::Exempt:
        return QStringLiteral("осв");
    case Mark::Empty:
    case Mark::Unknown:
    case Mark::Unsaved:
        break;
    }
    return QString();
}

const QList<Spelling>& spellings() { return table(); }

}  // namespace entries::marks

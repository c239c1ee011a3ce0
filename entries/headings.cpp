#include "headings.h"

#include "words.h"

#include <algorithm>
#include <bitset>
#include <initializer_list>

namespace entries {

namespace {

using report::Count;
using report::CountDescription;
using report::kCountTable;

bool oneOf(const QString& word, std::initializer_list<const char16_t*> set)
{
    return std::any_of(set.begin(), set.end(), [&word](const char16_t* w) { return word == w; });
}

bool startsWithOneOf(const QString& word, std::initializer_list<const char16_t*> set)
{
    return std::any_of(set.begin(), set.end(),
                       [&word](const char16_t* w) { return word.startsWith(QStringView(w)); });
}

// A word of three letters or fewer is matched whole: «отл» is no start of
// «отличник» to be guessed from, «уд» none of «удален».
bool matches(const QString& word, const QString& stem)
{
    return stem.size() <= 3 ? word == stem : word.startsWith(stem);
}

// What the words of a heading say, put together.
struct Said {
    std::bitset<report::kCountsPerClass> counts;  // named by a word of their own or a mark
    bool broad = false;      // the pupils' words, which other counts' headings hold too
    bool total = false;      // «всего»: the pupils, or a heading over others
    bool classWord = false;  // «класс», «классы»: the class column
    bool nameWord = false;   // «название»: of the class, with it
    bool group = false;      // «оценки»: over others
    bool other = false;      // a rate, a number, notes: no count
    bool unknown = false;
    QString why;  // a word that could mean two things, and why

    void add(const Said& more)
    {
        counts |= more.counts;
        broad = broad || more.broad;
        total = total || more.total;
        classWord = classWord || more.classWord;
        nameWord = nameWord || more.nameWord;
        group = group || more.group;
        other = other || more.other;
        unknown = unknown || more.unknown;
        if (why.isEmpty())
            why = more.why;
    }
};

// Each count's words from the count table, folded as words are.
const QList<QStringList>& countWords()
{
    static const QList<QStringList> words = [] {
        QList<QStringList> list;
        for (const CountDescription& d : kCountTable) {
            QStringList stems;
            for (const char* word : d.headingWords) {
                if (word)
                    stems << QString::fromUtf8(word).toCaseFolded();
            }
            list << stems;
        }
        return list;
    }();
    return words;
}

std::optional<Count> countOfMark(unsigned mark)
{
    for (const CountDescription& d : kCountTable) {
        if (d.mark == mark)
            return d.count;
    }
    return std::nullopt;
}

void sayWord(const QString& word, Said& said)
{
    if (std::all_of(word.cbegin(), word.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        const std::optional<Count> count =
            word.size() == 1 ? countOfMark(word.front().unicode() - u'0') : std::nullopt;
        if (count)
            said.counts.set(std::size_t(*count));
        else
            said.unknown = true;  // «1 четверть», «2024»
        return;
    }
    if (oneOf(
            word,
            {u"на", u"в", u"во", u"по", u"из", u"них", u"и", u"с", u"со", u"том", u"числе", u"за"}))
        return;
    // A rate or a note first: «успеваемость» begins as «успевают» does.
    if (oneOf(word, {u"%", u"№", u"п/п", u"соу", u"сок", u"фио"}) ||
        startsWithOneOf(word,
                        {u"успеваемост", u"качеств", u"процент", u"средн", u"балл", u"обученност",
                         u"примечан", u"коммент", u"номер", u"фамил", u"учител", u"подпис",
                         u"дата"})) {
        said.other = true;
        return;
    }
    // Words of more than one meaning come before the counts whose words
    // begin them («хор» is «хорошо», not «хорошисты»).
    if (word.startsWith(u"хорошист")) {
        said.why = QStringLiteral("так называют и учащихся на 4, и учащихся на 4 и 5 вместе");
        return;
    }
    if (word.startsWith(u"успева")) {
        said.why = QStringLiteral("так называют учащихся на 5, 4 и 3 вместе, а не одну оценку");
        return;
    }
    if (word.startsWith(u"аттест")) {
        said.why = QStringLiteral("так называют всех учащихся с оценкой, а не одну оценку");
        return;
    }
    for (std::size_t c = 0; c < report::kCountsPerClass; ++c) {
        for (const QString& stem : countWords()[qsizetype(c)]) {
            if (!matches(word, stem))
                continue;
            if (kCountTable[c].broadWords) {
                said.broad = true;
                said.total = said.total || word == u"всего";
            } else {
                said.counts.set(c);
            }
            return;
        }
    }
    // «В классе», «человек в классе»: of the class, the whole of it.
    if (word == u"классе") {
        said.broad = true;
        return;
    }
    if (word.startsWith(u"класс") || word == u"кл") {
        said.classWord = true;
        return;
    }
    if (startsWithOneOf(word, {u"назван", u"наименован"})) {
        said.nameWord = true;
        return;
    }
    if (startsWithOneOf(word, {u"оцен", u"отмет"})) {
        said.group = true;
        return;
    }
    // «По списку», «списочный состав»: the class as listed.
    if (startsWithOneOf(word, {u"списк", u"списоч", u"состав"})) {
        said.broad = true;
        return;
    }
    said.unknown = true;
}

Said sayHeading(const QString& heading)
{
    Said said;
    const QStringList words = headingWords(heading);
    for (qsizetype i = 0; i < words.size(); ++i) {
        // «Не аттест.», «не успевают»: one word.
        if (words[i] == u"не" && i + 1 < words.size()) {
            sayWord(words[i] + words[i + 1], said);
            ++i;
        } else {
            sayWord(words[i], said);
        }
    }
    return said;
}

HeadingMeaning names(ColumnUse use) { return {HeadingMeaning::Kind::Names, use, false, {}}; }

HeadingMeaning unsure(const QString& why)
{
    return {HeadingMeaning::Kind::Unsure, ColumnUse::None, false, why};
}

HeadingMeaning meaningOf(const Said& said)
{
    using Kind = HeadingMeaning::Kind;
    // A rate or a note, whatever it is of («Качество знаний»).
    if (said.other)
        return {Kind::Other, ColumnUse::None, false, {}};
    if (said.unknown)
        return {};
    if (!said.why.isEmpty())
        return unsure(said.why);
    if (said.counts.count() > 1) {
        QStringList named;
        for (std::size_t c = 0; c < said.counts.size(); ++c) {
            if (said.counts.test(c))
                named << u'«' + useName(useOf(report::kCounts[c])) + u'»';
        }
        return unsure(QStringLiteral("в нем названо сразу несколько столбцов: %1")
                          .arg(named.join(QStringLiteral(", "))));
    }
    if (said.counts.any()) {
        // «5 класс» is no heading of a count.
        if (said.classWord || said.nameWord)
            return {};
        for (std::size_t c = 0; c < said.counts.size(); ++c) {
            if (said.counts.test(c))
                return names(useOf(report::kCounts[c]));
        }
    }
    if (said.classWord)
        return said.broad || said.group ? HeadingMeaning {} : names(ColumnUse::Class);
    if (said.nameWord)
        return {};
    if (said.group)
        return said.broad ? unsure(QStringLiteral("не сказано, каких оценок"))
                          : HeadingMeaning {Kind::Group, ColumnUse::None, false, {}};
    if (said.broad)
        return names(useOf(report::Count::Pupils));
    return {};
}

// wordKey of each listed heading, by its column.
const QList<QStringList>& listedKeys()
{
    static const QList<QStringList> keys = [] {
        QList<QStringList> list;
        for (const QStringList& headings : knownHeadings()) {
            QStringList column;
            for (const QString& heading : headings)
                column << wordKey(heading);
            list << column;
        }
        return list;
    }();
    return keys;
}

}  // namespace

QString useName(ColumnUse use)
{
    if (use == ColumnUse::Class)
        return QStringLiteral("Класс");
    if (use == ColumnUse::None)
        return QStringLiteral("Не использовать");
    return columnHeadings()[int(use) - 1];
}

const QStringList& columnHeadings()
{
    static const QStringList headings = [] {
        QStringList list;
        for (const CountDescription& d : kCountTable)
            list << QString::fromUtf8(d.fileHeading);
        return list;
    }();
    return headings;
}

const QList<QStringList>& knownHeadings()
{
    static const QList<QStringList> words = [] {
        QList<QStringList> list {{QStringLiteral("Класс"), QStringLiteral("Классы")}};
        for (const CountDescription& d : kCountTable) {
            QStringList count {QString::fromUtf8(d.fileHeading)};
            for (const char* heading : d.otherHeadings) {
                if (heading)
                    count << QString::fromUtf8(heading);
            }
            list << count;
        }
        return list;
    }();
    return words;
}

QString wordKey(const QString& text)
{
    QString key = text.toCaseFolded();
    key.replace(u'ё', u'е');
    key.removeIf(quoteMark);
    key = key.simplified();
    while (key.endsWith(u':') || key.endsWith(u'.'))
        key = key.chopped(1).trimmed();
    return key;
}

HeadingMeaning headingMeaning(const QString& heading)
{
    HeadingMeaning meaning = meaningOf(sayHeading(heading));
    if (meaning.names())
        meaning.listed = listedKeys()[int(meaning.use)].contains(wordKey(heading));
    return meaning;
}

HeadingMeaning headingMeaning(const QString& upper, const QString& lower)
{
    const auto blank = [](const QString& text) { return text.trimmed().isEmpty(); };
    if (blank(lower))
        return headingMeaning(upper);
    if (blank(upper))
        return headingMeaning(lower);
    Said said = sayHeading(upper);
    const Said under = sayHeading(lower);
    if (said.total && under.counts.any())
        return unsure(QStringLiteral("«Всего» над оценками — это может быть и число учащихся, "
                                     "и заголовок над ними"));
    said.add(under);
    return meaningOf(said);
}

bool totalLabel(const QString& cell)
{
    const QString words = headingWords(cell).join(u' ');
    return oneOf(words,
                 {u"итого", u"всего", u"по школе", u"общее", u"общий итог", u"итого по школе",
                  u"всего по школе", u"итого по классам", u"всего по классам"});
}

}  // namespace entries

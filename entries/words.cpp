/*
 * Reduces the text of a heading or label cell to plain words and matches them against fixed lists.
 * labelCell cuts the cell at its first separator and hands the part before it to labelOf, which
 * compares the words headingWords makes, joined by single spaces. The lists must therefore be
 * spelt as headingWords leaves them: lower case, "е" for "ё", no hyphens.
 */
#include "words.h"

#include <QRegularExpression>

#include <algorithm>

namespace entries {

namespace {

bool cyrillic(QChar c) { return c.script() == QChar::Script_Cyrillic; }

bool oneOf(const QString& word, std::initializer_list<const char16_t*> set)
{
    return std::any_of(set.begin(), set.end(), [&word](const char16_t* w) { return word == w; });
}

}  // namespace

bool quoteMark(QChar c) { return QStringView(u"\"'`«»„“”‘’‚‹›").contains(c); }

QStringList headingWords(const QString& text)
{
    QString spaced;
    QChar last;
    for (QChar c : text.toCaseFolded()) {
        if (c == u'ё')
            c = u'е';
        if (quoteMark(c))
            continue;
        if (c == u'№' || c == u'%') {
            spaced += u' ';
            spaced += c;
            spaced += u' ';
        } else if (c.isLetterOrNumber() || c == u'/') {
            // "1ч" becomes "1 ч"; a quote in between does not hide the change, since last skips
            // quotes.
            if (!last.isNull() && last.isLetterOrNumber() && last.isDigit() != c.isDigit())
                spaced += u' ';
            spaced += c;
        } else {
            spaced += u' ';
        }
        // Each branch above has appended something, so back() has a character to give.
        last = spaced.back();
    }
    QStringList joined;
    bool letters = false;  // the last word is a run of single letters
    for (const QString& word : spaced.split(u' ', Qt::SkipEmptyParts)) {
        const bool single = word.size() == 1 && cyrillic(word.front());
        // letters is true only after a word was added, so joined is not empty here.
        if (single && letters)
            joined.back() += word;
        else
            joined << word;
        letters = single;
    }
    return joined;
}

std::optional<Label> labelOf(const QString& text)
{
    const QString w = headingWords(text).join(u' ');
    if (w == u"класс")
        return Label::Class;
    if (oneOf(w, {u"предмет", u"учебный предмет", u"дисциплина"}))
        return Label::Subject;
    if (oneOf(w, {u"учитель", u"преподаватель", u"педагог", u"фио учителя", u"учитель предметник"}))
        return Label::Teacher;
    return std::nullopt;
}

std::optional<LabelCell> labelCell(const QString& cell)
{
    // A dash needs a space on both sides, so "учитель-предметник" stays whole; a colon needs none.
    static const QRegularExpression split(QStringLiteral("\\s*(?::|\\s[-–—]\\s)\\s*"));
    const QRegularExpressionMatch match = split.match(cell);
    const QString head = match.hasMatch() ? cell.first(match.capturedStart()) : cell;
    const std::optional<Label> found = labelOf(head);
    if (!found)
        return std::nullopt;
    return LabelCell {*found,
                      match.hasMatch() ? cell.sliced(match.capturedEnd()).trimmed() : QString()};
}

}  // namespace entries

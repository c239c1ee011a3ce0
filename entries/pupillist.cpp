/*
 * Turns a workbook's sheets or delimited text into class lists with each pupil's marks read. Both
 * inputs become the same kind of sheet rows, and one walk down the rows gathers a block: a
 * heading, the labels standing above it and the pupils below it. Marks are read only once a block
 * is closed, because a subject's column is recognised by what its pupils have in it; the block is
 * then split into classes and its columns put in the order they are offered. One context and one
 * result pass through all the sheets, so the limit on classes, the notes and the reason for
 * finding no list cover the whole file.
 */
#include "pupillist.h"

#include "table.h"
#include "words.h"
#include "workbook.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace entries::marks {

// `cell` counts from zero and is written from one; a negative one leaves out the cell and its
// heading with it. Row 12, cell 3 and the heading «2 четверть» on an unnamed sheet give "Строка
// 12, ячейка 4 («2 четверть»): ". The heading goes in as given, so a caller shortens it beforehand
// where that is needed.
QString placeText(const QString& sheet, int row, qsizetype cell, const QString& heading)
{
    // Both values go into one arg() call: chained calls would take a "%2" inside a sheet's name
    // for the place of the row number.
    QString text = sheet.isEmpty()
        ? QStringLiteral("Строка %1").arg(row)
        : QStringLiteral("Лист «%1», строка %2").arg(csv::shown(sheet), QString::number(row));
    if (cell >= 0) {
        text += QStringLiteral(", ячейка %1").arg(cell + 1);
        if (!heading.isEmpty())
            text += QStringLiteral(" («%1»)").arg(heading);
    }
    return text + QStringLiteral(": ");
}

namespace {

// Being [[noreturn]], it lets callers go on without a return after a failed check. The message
// travels as UTF-8.
[[noreturn]] void fail(const QString& message) { throw Error(message.toStdString()); }

// An exact comparison: the sets have to be spelled in the form headingWords() gives, lower case
// and with "е" for "ё", or a spelling in them is never met.
bool oneOf(const QString& word, std::initializer_list<const char16_t*> set)
{
    return std::any_of(set.begin(), set.end(), [&word](const char16_t* w) { return word == w; });
}

// For stems, where one entry covers a word's endings: u"пропуск" takes "пропуски" and "пропусков".
bool startsWithOneOf(const QString& word, std::initializer_list<const char16_t*> set)
{
    return std::any_of(set.begin(), set.end(),
                       [&word](const char16_t* w) { return word.startsWith(QStringView(w)); });
}

// ---- The pupils' column

bool nameWord(const QString& w)
{
    return oneOf(w, {u"фио", u"фи", u"ио", u"фамилия", u"фамилии", u"имя", u"отчество"});
}

// Any of these names the pupils' column by itself, unlike the words of pluralWord(), which need
// «список» or a name word beside them.
bool personWord(const QString& w)
{
    return oneOf(w,
                 {u"ученик", u"ученика", u"ученики", u"ученица", u"ученицы", u"учащийся",
                  u"учащаяся", u"учащегося", u"учащиеся", u"обучающийся", u"обучающаяся",
                  u"обучающегося", u"обучающиеся", u"воспитанник", u"воспитанника"});
}

// "Учащихся" alone counts pupils in a class table; it names them after
// «Список» or «ФИО».
bool pluralWord(const QString& w)
{
    return oneOf(w, {u"учеников", u"учащихся", u"обучающихся", u"воспитанников"});
}

// Whole is one column holding the full name. The last three are parts, each in a column of its
// own, which readHeading() gathers and readSheet() joins into one name.
enum class NameHeading { None, Whole, Surname, Given, Patronymic };

// What a heading says of the pupils' names: their whole column, a part of
// it («Фамилия», «Имя», «Отчество» alone), or nothing.
NameHeading nameHeading(const QString& heading)
{
    // Most cells of a list are marks, numbers and names: told apart quickly.
    constexpr qsizetype kLongest = 60;
    // A digit rules a heading out as well, so a cell such as "ФИО 1" is no pupils' column. These
    // tests are run for the cells of pupils' rows too, which is why they come before the splitting
    // into words.
    if (heading.size() > kLongest ||
        std::none_of(heading.cbegin(), heading.cend(), [](QChar c) { return c.isLetter(); }) ||
        std::any_of(heading.cbegin(), heading.cend(), [](QChar c) { return c.isDigit(); }))
        return NameHeading::None;
    const QStringList w = headingWords(heading);
    // A part is meant only when its word stands alone: «Фамилия» is the surname's column, while
    // the two words of «Фамилия, имя» go on to the test below and make a whole one.
    if (w.size() == 1) {
        if (w.front() == u"фамилия")
            return NameHeading::Surname;
        if (w.front() == u"имя")
            return NameHeading::Given;
        if (w.front() == u"отчество")
            return NameHeading::Patronymic;
    }
    bool person = false;
    bool list = false;
    bool plural = false;
    // One word outside the known sets is enough to refuse the heading, so a sentence that merely
    // mentions a pupil does not start a list.
    for (const QString& word : w) {
        if (nameWord(word) || personWord(word))
            person = true;
        else if (pluralWord(word))
            plural = true;
        else if (word == u"список")
            list = true;
        else if (!oneOf(word, {u"и", u"полное", u"полностью"}))
            return NameHeading::None;
    }
    // «Список учащихся» is a whole column by its last two flags together; «Учащихся» alone sets
    // only `plural` and gives None.
    return person || (list && plural) ? NameHeading::Whole : NameHeading::None;
}

// ---- Periods

enum class Kind { Quarter, Half, Trimester };

// The word alone is not yet a period: periodOrder() also asks for a number beside it.
std::optional<Kind> kindWord(const QString& w)
{
    if (oneOf(w,
              {u"четверть", u"четверти", u"четв", u"ч", u"четвертная", u"четвертные", u"четвертной",
               u"четвертное"}))
        return Kind::Quarter;
    if (oneOf(w,
              {u"полугодие", u"полугодия", u"полугодье", u"полуг", u"пг", u"п/г", u"полугодовая",
               u"полугодовые"}))
        return Kind::Half;
    if (oneOf(w, {u"триместр", u"триместра", u"трим", u"тр"}))
        return Kind::Trimester;
    return std::nullopt;
}

bool yearWord(const QString& w)
{
    return oneOf(w, {u"год", u"года", u"годовая", u"годовые", u"годовой", u"годовое"});
}

bool examWord(const QString& w)
{
    return oneOf(
        w, {u"экзамен", u"экзамена", u"экзаменационная", u"экзаменационные", u"экз", u"экзам"});
}

bool finalWord(const QString& w)
{
    return oneOf(w, {u"итоговая", u"итоговые", u"итоговый", u"итоговое", u"итог"});
}

// A period's number from 1 to 4 as a digit, a Roman numeral or an ordinal word. Anything else, "5"
// included, gives none, so a heading with it is no period.
std::optional<int> number(const QString& w)
{
    static const QStringList roman {u"i"_qs, u"ii"_qs, u"iii"_qs, u"iv"_qs};
    if (w.size() == 1 && w.front() >= u'1' && w.front() <= u'4')
        return w.front().unicode() - u'0';
    // The place in the list is one less than the value: "iii" stands at 2 and gives 3.
    if (const qsizetype at = roman.indexOf(w); at >= 0)
        return int(at) + 1;
    if (oneOf(w, {u"первая", u"первое", u"первый", u"первой"}))
        return 1;
    if (oneOf(w, {u"вторая", u"второе", u"второй"}))
        return 2;
    if (oneOf(w, {u"третья", u"третье", u"третий", u"третьей"}))
        return 3;
    if (oneOf(w, {u"четвертая", u"четвертое", u"четвертый", u"четвертой"}))
        return 4;
    return std::nullopt;
}

// ---- Other headings

bool numberColumn(const QString& heading)
{
    // The words are joined first, so "№ п/п" and "№п/п" compare alike. The "#" is looked for in
    // the heading itself, not in its words.
    const QString w = headingWords(heading).join(QString());
    return oneOf(w, {u"№", u"№п/п", u"№пп", u"п/п", u"пп", u"n", u"no", u"nп/п", u"номер"}) ||
        heading.trimmed() == u"#";
}

bool classColumn(const QString& heading)
{
    // Only a heading of this one word counts: «Классный руководитель» or a class's own name is not
    // the class column.
    const QStringList w = headingWords(heading);
    return w.size() == 1 && oneOf(w.front(), {u"класс", u"классы", u"кл"});
}

// Headings of what is no mark, though it may stand in digits 1 to 5 (lessons
// missed, an average, a date).
bool noMarkColumn(const QString& heading)
{
    // One such word anywhere in the heading is enough. Without this check a column of lessons
    // missed, full of digits 1 to 5, would pass for a subject in markColumns().
    for (const QString& w : headingWords(heading)) {
        // Compared as whole words, since as stems they would catch too much: u"пол" would also
        // take «полугодие».
        if (oneOf(w, {u"ср",  u"пол",  u"кол", u"во",  u"%",   u"янв",  u"фев",
                      u"мар", u"апр",  u"май", u"мая", u"сен", u"сент", u"окт",
                      u"ноя", u"нояб", u"дек", u"авг", u"н/б", u"нб",   u"дата"}) ||
            startsWithOneOf(w, {u"средн",   u"балл",    u"пропуск", u"пропущ",    u"урок",
                                u"опозд",   u"примеч",  u"коммент", u"рожд",      u"телефон",
                                u"адрес",   u"рейтинг", u"процент", u"качеств",   u"успеваем",
                                u"сумм",    u"итого",   u"всего",   u"количеств", u"число",
                                u"замечан", u"подпис",  u"январ",   u"феврал",    u"март",
                                u"апрел",   u"июн",     u"июл",     u"август",    u"сентябр",
                                u"октябр",  u"ноябр",   u"декабр"}))
            return true;
    }
    return false;
}

// A row of sums or averages under the pupils.
bool summaryRow(const QString& firstText)
{
    // Only the first word of the row's first filled cell is looked at, so «Средний балл» is a
    // summary, and one of these words later in the cell changes nothing.
    const QStringList w = headingWords(firstText);
    return !w.isEmpty() &&
        oneOf(w.front(),
              {u"итого", u"итог", u"всего", u"средний", u"средняя", u"среднее", u"ср", u"качество",
               u"успеваемость", u"количество", u"кол", u"сумма", u"процент", u"%", u"соу", u"сок"});
}

// ---- Classes

struct ClassHit {
    // Otherwise an index into the keys, and so into the class names the caller gave. `written` is
    // filled only for -1, to tell the teacher what was read.
    int index = -1;  // -1: a class the list does not have
    QString written;
};

// A class named by the whole text as classKey matches it, or by one
// class-like word in it ("Алгебра 7Б", "Журнал_5а"), the same wherever it is
// named; none for no class or two different ones.
std::optional<ClassHit> findClass(const QString& text, const QStringList& keys, bool whole)
{
    // The whole text is tried first, so a listed class whose name does not look like a number and
    // a letter is still found.
    if (const QString key = classKey(text); !key.isEmpty()) {
        if (const qsizetype at = keys.indexOf(key); at >= 0)
            return ClassHit {int(at), QString()};
    }
    // A number from 1 to 11 and a single letter, with no letter or digit touching either end: "7
    // Б" and "11-А" match, "12а" and the "7 к" of "7 класс" do not. The underscore in "Журнал_5а"
    // is neither letter nor digit, so it does not get in the way.
    static const QRegularExpression classWord(
        QStringLiteral("(?<![\\p{L}\\p{N}])(1[01]|[1-9])\\s*[-–]?\\s*[\"'«„“]?(\\p{L})[\"'»”“]?"
                       "(?![\\p{L}\\p{N}])"));
    // Keys already met: a class named twice is still one class, and only a different one makes the
    // text ambiguous.
    QSet<QString> seen;
    std::optional<ClassHit> hit;
    for (auto it = classWord.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // The end is compared with the trimmed size, so in this mode the text has to come without
        // leading blanks, as className() passes it.
        if (whole && (match.capturedStart() != 0 || match.capturedEnd() != text.trimmed().size()))
            continue;
        const QString key = classKey(match.captured(1) + match.captured(2));
        if (seen.contains(key))
            continue;
        seen.insert(key);
        // Two classes in one text, as in "7А и 7Б", give none rather than the first of them.
        if (hit)
            return std::nullopt;
        const qsizetype at = keys.indexOf(key);
        // indexOf() gives -1 for a class that is not listed, which is the very value ClassHit uses
        // for it.
        hit = ClassHit {int(at), at < 0 ? csv::shown(match.captured(0)) : QString()};
    }
    return hit;
}

// A cell that is a class's name and nothing else ("7б", "7 Б класс").
std::optional<ClassHit> className(const QString& text, const QStringList& keys)
{
    // "7 Б класс" is cut to "7 Б" before the match. As the match has to cover the whole text, a
    // pupil's name or a sentence with a class in it does not pass for a class line.
    QString bare = text.trimmed();
    static const QRegularExpression word(QStringLiteral("\\s*(класс|кл\\.?)\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    bare.remove(word);
    return findClass(bare, keys, true);
}

// ---- Rows

// A sheet's row as the reader walks it: a text for each cell from the first
// column to the last one the row holds, empty where it holds none.
struct Row {
    // The sheet's own row number, as messages name it. The two lists below have the same length,
    // and their index is the column less one.
    int number = 0;
    QStringList cells;
    // A formula whose result the file did not keep: no text to read.
    QList<bool> unsaved;

    bool unsavedAt(qsizetype cell) const
    {
        return cell >= 0 && cell < unsaved.size() && unsaved[cell];
    }
};

Row rowOf(const SheetRow& from)
{
    // The last cell's column sets the width, so the cells have to come in ascending column order,
    // counted from one. Cells in columns 2 and 5 give five texts, three of them empty; a later
    // cell with a smaller column would leave the lists too short.
    const int width = from.cells.isEmpty() ? 0 : from.cells.back().column;
    Row row {from.number, QStringList(width), QList<bool>(width, false)};
    for (const SheetCell& cell : from.cells) {
        // The text is left empty and only the flag tells such a cell from an empty one, so code
        // that reads `cells` directly has to look at the flag too.
        if (cell.kind == SheetCell::Kind::Uncomputed)
            row.unsaved[cell.column - 1] = true;
        else
            row.cells[cell.column - 1] = cell.text;
    }
    return row;
}

// An uncomputed formula counts as held although it has no text: otherwise its row could look empty
// and be skipped without a word. A cell outside the row holds nothing.
bool holds(const Row& row, qsizetype cell)
{
    if (cell < 0 || cell >= row.cells.size())
        return false;
    if (row.unsavedAt(cell))
        return true;
    const QString& text = row.cells[cell];
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
}

QList<qsizetype> held(const Row& row)
{
    QList<qsizetype> cells;
    for (qsizetype i = 0; i < row.cells.size(); ++i) {
        if (holds(row, i))
            cells << i;
    }
    return cells;
}

// Empty for three cases alike: outside the row, blank, or an uncomputed formula. Where the last
// one matters, callers ask unsavedAt() as well.
QString text(const Row& row, qsizetype cell)
{
    return holds(row, cell) && !row.unsavedAt(cell) ? row.cells[cell].trimmed() : QString();
}

// What the lines around a list say of it. `classRow` goes with `cls` and means nothing without it.
struct Labels {
    std::optional<ClassHit> cls;
    int classRow = 0;
    std::optional<QString> subject;
    std::optional<QString> teacher;
};

// Reads the labels of a line into `labels`.
void readLabels(const Row& row, Labels& labels, const QStringList& keys)
{
    // Only filled cells are walked, so a label and its value may have empty cells between them, as
    // a merged label leaves.
    const QList<qsizetype> cells = held(row);
    for (qsizetype k = 0; k < cells.size(); ++k) {
        const std::optional<LabelCell> found = labelCell(text(row, cells[k]));
        if (!found)
            continue;
        QString value = found->text;
        // A label with nothing after it takes the next filled cell as its value, unless that is a
        // label itself, which then gets its own turn. The extra step keeps the value from being
        // examined again.
        if (value.isEmpty() && k + 1 < cells.size() && !labelCell(text(row, cells[k + 1]))) {
            value = text(row, cells[k + 1]);
            ++k;
        }
        if (value.isEmpty())
            continue;
        switch (found->label) {
        case Label::Class:
            // A value that names no class, or two, leaves the class found earlier in place.
            if (const auto hit = findClass(value, keys, false)) {
                labels.cls = hit;
                labels.classRow = row.number;
            }
            break;
        case Label::Subject:
            labels.subject = value;
            break;
        case Label::Teacher:
            labels.teacher = value;
            break;
        }
    }
}

// What reading a sheet needs to know, and what it leaves for the end.
struct Context {
    // Set anew for each sheet by readSheets(); the other fields last for the whole file.
    QString sheet;
    QString fileName;
    // In the order of the caller's class names, so a position here serves as the class's index
    // there.
    QStringList keys;
    // Where the first heading of a pupils' column alone stood, and the first
    // list without pupils: what is said when no list is read.
    QString pupilsAlone;
    QString emptyList;
};

// ---- The heading

struct Heading {
    // readHeading() fills either `nameCell` or `nameParts`, not both. Cells are counted from zero,
    // and -1 means there is no such column.
    int row = 0;
    qsizetype nameCell = -1;  // the pupils' column
    QList<qsizetype> nameParts;  // or «Фамилия», «Имя», «Отчество» as they stand
    qsizetype classCell = -1;      // «Класс»
    QList<qsizetype> numberCells;  // «№»
    // Stays as the first row had it after a second row is joined, because a repeated heading is
    // recognised by comparing it.
    QStringList written;           // by cell, as the heading row has them
    QStringList texts;             // by cell, a second heading row's joined in
    // The pupils' column alone in its row: a heading only where a second
    // row of periods completes it.
    bool alone = false;

    bool nameColumn(qsizetype cell) const { return cell == nameCell || nameParts.contains(cell); }
    // The columns that are passed over in the search for marks and that a second heading row may
    // not write in.
    bool markless(qsizetype cell) const
    {
        return nameColumn(cell) || cell == classCell || numberCells.contains(cell);
    }
};

// Whether the row is a list's heading: a pupils' column and one cell more,
// or alone. Throws for two pupils' columns.
std::optional<Heading> readHeading(const Row& row, const QString& sheet)
{
    // Every cell of the row is judged before anything is built, so a row with no name heading is
    // turned down with nothing to undo, and a conflict is reported wherever the second column
    // stands.
    const QList<qsizetype> cells = held(row);
    QList<qsizetype> whole;
    QList<std::pair<qsizetype, NameHeading>> parts;
    for (const qsizetype i : cells) {
        const NameHeading kind = nameHeading(text(row, i));
        if (kind == NameHeading::Whole)
            whole << i;
        else if (kind != NameHeading::None)
            parts.append({i, kind});
    }
    if (whole.isEmpty() && parts.isEmpty())
        return std::nullopt;
    // Ends in fail() and so does not return; the checks below rely on that and have no branch of
    // their own for going on.
    const auto twice = [&](qsizetype first, qsizetype second) {
        fail(placeText(sheet, row.number) +
             QStringLiteral("два столбца с именами учеников — ячейки %1 («%2») и %3 («%4»); "
                            "на листе должен быть один список.")
                 .arg(QString::number(first + 1), csv::shown(row.cells[first]),
                      QString::number(second + 1), csv::shown(row.cells[second])));
    };
    if (whole.size() > 1)
        twice(whole[0], whole[1]);
    // «ФИО» beside «Фамилия» is refused too, as it would leave two sources for one name. The
    // smaller index goes first so that the message names the cells from left to right.
    if (!whole.isEmpty() && !parts.isEmpty())
        twice(std::min(whole[0], parts[0].first), std::max(whole[0], parts[0].first));
    for (qsizetype a = 0; a < parts.size(); ++a) {
        for (qsizetype b = a + 1; b < parts.size(); ++b) {
            if (parts[a].second == parts[b].second)
                twice(parts[a].first, parts[b].first);
        }
    }

    Heading heading;
    heading.row = row.number;
    // Counts every filled cell of the row, so a «№» beside «ФИО» already makes the heading more
    // than alone.
    heading.alone = cells.size() == 1;
    if (!whole.isEmpty())
        heading.nameCell = whole.front();
    for (const auto& [cell, part] : parts)
        heading.nameParts << cell;
    for (qsizetype i = 0; i < row.cells.size(); ++i)
        heading.written << text(row, i);
    heading.texts = heading.written;
    for (const qsizetype i : cells) {
        if (heading.nameColumn(i))
            continue;
        // The first «Класс» is taken; a further one fits neither branch and stays an ordinary
        // column.
        if (heading.classCell < 0 && classColumn(heading.texts[i]))
            heading.classCell = i;
        else if (numberColumn(heading.texts[i]))
            heading.numberCells << i;
    }
    return heading;
}

// A second heading row right under the first, as a merged «Четверти» over
// «1», «2», «3», «4» gives, or periods under an empty first row: nothing in
// the pupils' column, and each cell a period with what stands above it.
bool joinSecondRow(Heading& heading, const Row& row)
{
    const QList<qsizetype> cells = held(row);
    if (cells.isEmpty())
        return false;
    // Joined in a copy: a row refused halfway leaves the heading untouched, and the caller can
    // read it as an ordinary row.
    QStringList joined = heading.texts;
    joined.resize(std::max(joined.size(), row.cells.size()));
    for (const qsizetype i : cells) {
        // Text under the name, class or number column means a pupil's row, not a second heading.
        if (heading.markless(i) || row.unsavedAt(i))
            return false;
        // A merged cell's text stands in its first cell alone.
        QString upper;
        // Walks left to the nearest text above, since «Четверти» over four cells is stored in the
        // first of them. With «Четверти» in cell 2 and "3" in cell 4, cells 4 and 3 above are
        // empty, cell 2 gives "Четверти 3", and periodOrder() makes that 90. It reads the first
        // row, not `joined`, so a neighbour's finished title is not picked up; a name, class or
        // number column ends the walk.
        for (qsizetype j = std::min(i, heading.texts.size() - 1); j >= 0 && upper.isEmpty(); --j) {
            if (heading.markless(j))
                break;
            upper = heading.texts[j];
        }
        const QString lower = text(row, i);
        const QString both = upper.isEmpty() ? lower : upper + u' ' + lower;
        if (!periodOrder(both))
            return false;
        joined[i] = both;
    }
    heading.texts = joined;
    return true;
}

// ---- A list read row by row

struct RawPupil {
    // A row as it was met. Its marks stay unread until finish(), because which columns hold marks
    // is not known before the list's end.
    int row = 0;
    QString name;
    Row cells;
    // Its class: the class column's text (carried down from the cell above
    // where it is empty, as a merged cell leaves it), else the line above.
    QString classText;
    // Where the class text itself stood, which is above the pupil's row when the text was carried
    // down.
    int classRow = 0;
    std::optional<ClassHit> section;
    int sectionRow = 0;
};

// One list while it is being gathered. `labels` are those that stood above the heading; lines met
// under it are kept for the next list.
struct Block {
    Heading heading;
    Labels labels;
    QList<RawPupil> pupils;
    QStringList notes;
};

// Checked while rows are gathered, so that an endless sheet is stopped before its marks are read.
constexpr int kMaxListRows = report::kMaxClasses * kMaxPupils;

// A mark as read; a cell of blanks or invisible characters alone holds none.
MarkCell markCell(const Row& row, qsizetype cell)
{
    MarkCell mark;
    // Has to come first: the text of such a cell is empty and would be read as no mark, and the
    // pupil would quietly drop out of the counts.
    if (row.unsavedAt(cell)) {
        mark.read = Mark::Unsaved;
        return mark;
    }
    // A row ends at its last filled cell, so it may be shorter than the heading; the cells it
    // lacks are empty.
    const QString written = cell < row.cells.size() ? row.cells[cell] : QString();
    mark.read = readMark(written);
    mark.text = mark.read == Mark::Empty ? QString() : csv::shown(written);
    return mark;
}

// The mark columns of a block: periods by their heading, subjects by the
// marks under them. Throws for none, or too many.
QList<MarkColumn> markColumns(const Block& block, const Context& context)
{
    const Heading& heading = block.heading;
    QList<MarkColumn> columns;
    QStringList markless;
    for (qsizetype i = 0; i < heading.texts.size(); ++i) {
        const QString& title = heading.texts[i];
        if (title.isEmpty() || heading.markless(i))
            continue;
        // A period is taken whatever stands under it, so a quarter without marks yet is still a
        // column. It is tested before noMarkColumn(), whose words do not apply to it.
        if (const auto order = periodOrder(title)) {
            columns.append({i, csv::shown(title), *order});
            continue;
        }
        if (!std::any_of(title.cbegin(), title.cend(), [](QChar c) { return c.isLetter(); }) ||
            noMarkColumn(title) || nameHeading(title) != NameHeading::None)
            continue;
        // A subject's: a grade under it at least, and marks in half its cells
        // or more («Физкультура» of «зач» alone is none).
        int marks = 0;
        // `filled` counts cells with anything in them, `marks` those of a known mark, `grades`
        // those from 5 to 1. Rows without a pupil's name are left out of all three.
        int grades = 0;
        int filled = 0;
        for (const RawPupil& pupil : block.pupils) {
            const Mark mark = markCell(pupil.cells, i).read;
            if (pupil.name.isEmpty() || mark == Mark::Empty)
                continue;
            ++filled;
            // Relies on the order of Mark, where Five to One stand together; a value put between
            // them would be counted as a grade.
            grades += mark >= Mark::Five && mark <= Mark::One ? 1 : 0;
            marks += givable(mark) ? 1 : 0;
        }
        // With five cells filled, two grades and three «зач» give 4 against 5 and the column is
        // refused; three grades and two «зач» give 6 and it is taken. The order -1 stands for a
        // column that is no period.
        if (grades > 0 && marks * 2 >= filled)
            columns.append({i, csv::shown(title), -1});
        else
            markless << QStringLiteral("ячейка %1 «%2»").arg(i + 1).arg(csv::shown(title));
    }
    // The refused headings are named only here, where no column is left: otherwise they are simply
    // not mark columns.
    if (columns.isEmpty()) {
        QString message = placeText(context.sheet, heading.row) +
            QStringLiteral("в заголовке нет столбца с оценками: ни периода («1 четверть», "
                           "«Год»), ни предмета, под которым стоят оценки.");
        constexpr qsizetype kMostNamed = 3;
        if (!markless.isEmpty())
            message += QStringLiteral(" Под этими заголовками оценок нет: %1.")
                           .arg(csv::firstOf(markless, kMostNamed));
        fail(message);
    }
    if (columns.size() > kMaxMarkColumns)
        fail(placeText(context.sheet, heading.row) +
             QStringLiteral("столбцов с оценками больше %1, в списке класса их намного меньше.")
                 .arg(kMaxMarkColumns));
    return columns;
}

// A pupil's row with its marks read, by the list's columns as they stand.
struct ReadPupil {
    // Points into the block's list of pupils, which therefore must not change or go away while
    // these are in use.
    const RawPupil* raw = nullptr;
    QList<MarkCell> marks;
};

// The order the columns are offered in, as indexes: periods with marks, the
// last first; subjects with marks as they stand; then the columns without
// marks, as they stand.
QList<qsizetype> offered(const QList<MarkColumn>& columns, const QList<ReadPupil>& pupils)
{
    QList<int> rank;
    for (qsizetype c = 0; c < columns.size(); ++c) {
        // A mark that cannot be counted is a mark here too, so its column is not pushed to the
        // end, where the teacher might miss it. Only this class's pupils are asked, so two classes
        // of one list may get different orders.
        const bool marks = std::any_of(pupils.begin(), pupils.end(), [c](const ReadPupil& pupil) {
            return !pupil.raw->name.isEmpty() && pupil.marks[c].read != Mark::Empty;
        });
        rank << (!marks ? 2 : columns[c].period() ? 0 : 1);
    }
    QList<qsizetype> order(columns.size());
    std::iota(order.begin(), order.end(), 0);
    // Three quarters with marks and an empty fourth come out as 3, 2, 1, 4 by their orders 90, 60,
    // 30 and then the rank. Being stable, the sort keeps subjects and empty columns as they stand
    // in the sheet.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        if (rank[a] != rank[b])
            return rank[a] < rank[b];
        return rank[a] == 0 && columns[a].order > columns[b].order;
    });
    return order;
}

// Pupils of one class found in one way; `row` is the class's row as its first pupil had it.
struct Group {
    ClassFrom from = ClassFrom::Nowhere;
    ClassHit hit;
    int row = 0;
    QList<ReadPupil> pupils;
};

// Where a pupil's class is found: the class column, the line above, the
// sheet's name, the file's name.
std::pair<ClassFrom, std::optional<ClassHit>> classOf(const RawPupil& pupil, const Context& context,
                                                      int& row)
{
    // The nearest source wins. A class cell that names no listed class does not fall through to
    // the next source: it comes back with -1 and its text, so the teacher sees what the list says.
    if (!pupil.classText.isEmpty()) {
        row = pupil.classRow;
        if (const auto hit = className(pupil.classText, context.keys))
            return {ClassFrom::Column, hit};
        return {ClassFrom::Column, ClassHit {-1, csv::shown(pupil.classText)}};
    }
    if (pupil.section) {
        row = pupil.sectionRow;
        return {ClassFrom::Line, pupil.section};
    }
    // A sheet's or a file's name has no row to point to.
    row = 0;
    if (!context.sheet.isEmpty()) {
        if (const auto hit = findClass(context.sheet, context.keys, false))
            return {ClassFrom::SheetName, hit};
    }
    if (!context.fileName.isEmpty()) {
        // completeBaseName() drops the folder and the last extension only: "журнал.7Б.xlsx" is
        // searched as "журнал.7Б".
        if (const auto hit =
                findClass(QFileInfo(context.fileName).completeBaseName(), context.keys, false))
            return {ClassFrom::FileName, hit};
    }
    return {ClassFrom::Nowhere, std::nullopt};
}

// A list with no pupil under its heading is passed over, and noted.
void passOver(const Block& block, Context& context, Reading& reading)
{
    const QString at = placeText(context.sheet, block.heading.row);
    // The first such list of the file is kept; readSheets() reports it if no class is read at all.
    if (context.emptyList.isEmpty())
        context.emptyList = at + QStringLiteral("под заголовком списка нет ни одного ученика.");
    reading.notes << at +
            QStringLiteral("под заголовком списка нет ни одного ученика, список пропущен.");
}

void finish(Block& block, Context& context, Reading& reading)
{
    if (block.pupils.isEmpty())
        return passOver(block, context, reading);
    // Decided from the whole block before it is split, so the classes of one list share the same
    // set of columns.
    const QList<MarkColumn> columns = markColumns(block, context);

    QList<Group> groups;
    for (const RawPupil& pupil : block.pupils) {
        // Marks are read in the sheet's column order; the order for offering depends on the class
        // and comes later. A nameless row with a mark is kept, for the count to stop at it rather
        // than lose the mark.
        ReadPupil read {&pupil, {}};
        for (const MarkColumn& column : columns)
            read.marks << markCell(pupil.cells, column.cell);
        // A row without a name is one only where it holds a mark.
        if (pupil.name.isEmpty() &&
            std::all_of(read.marks.begin(), read.marks.end(),
                        [](const MarkCell& mark) { return mark.read == Mark::Empty; }))
            continue;
        int row = 0;
        const auto classFound = classOf(pupil, context, row);
        const ClassFrom from = classFound.first;
        // With no class found this is index -1 and an empty text, so all such pupils fall into one
        // group.
        const ClassHit found = classFound.second.value_or(ClassHit {});
        // Listed classes are told apart by index, unlisted ones by their text. The source has to
        // match too, so a class found by its column and by a line gives two groups. Groups are
        // sought from the first on, so a class's rows need not stand together.
        const auto same = [&](const Group& group) {
            return group.from == from && group.hit.index == found.index &&
                (found.index >= 0 || group.hit.written == found.written);
        };
        auto group = std::find_if(groups.begin(), groups.end(), same);
        if (group == groups.end()) {
            groups.append({from, found, row, {}});
            group = groups.end() - 1;
        }
        if (group->pupils.size() == kMaxPupils)
            fail(placeText(context.sheet, pupil.row) +
                 QStringLiteral("в классе больше %1 учеников, столько в одном классе не бывает. "
                                "Если в списке несколько классов, добавьте столбец «Класс» или "
                                "строку с названием класса перед его учениками.")
                     .arg(kMaxPupils));
        group->pupils << std::move(read);
    }
    // Rows were gathered, but each was without a name and without a mark, which is the same as no
    // pupil.
    if (groups.isEmpty())
        return passOver(block, context, reading);

    for (const Group& group : groups) {
        // Counts the classes of earlier lists and sheets as well, since `reading` gathers them
        // all.
        if (reading.classes.size() == report::kMaxClasses)
            fail(placeText(context.sheet, group.pupils.front().raw->row) +
                 QStringLiteral("здесь начинается %1-й класс, а в отчете их не больше %2.")
                     .arg(report::kMaxClasses + 1)
                     .arg(report::kMaxClasses));
        ClassList list;
        list.classIndex = group.hit.index;
        list.classFrom = group.from;
        list.classWritten = group.hit.written;
        list.classRow = group.row;
        list.sheet = context.sheet;
        list.headingRow = block.heading.row;
        list.subject = block.labels.subject;
        list.teacher = block.labels.teacher;
        // The same order is used for the columns here and for each pupil's marks below; if they
        // differed, marks would stand under another column's heading.
        const QList<qsizetype> order = offered(columns, group.pupils);
        for (const qsizetype c : order)
            list.columns << columns[c];
        list.notes = block.notes;
        for (const ReadPupil& read : group.pupils) {
            const RawPupil* raw = read.raw;
            Pupil pupil;
            pupil.row = raw->row;
            pupil.name = raw->name;
            if (pupil.name.size() > kMaxNameLength) {
                // The length is in UTF-16 units. If the last unit kept would be the first half of
                // a surrogate pair, one less is taken, so no broken character is left before the
                // «…».
                pupil.name = pupil.name.first(pupil.name[kMaxNameLength - 1].isHighSurrogate()
                                                  ? kMaxNameLength - 1
                                                  : kMaxNameLength) +
                    u'…';
                list.notes << placeText(context.sheet, raw->row) +
                        QStringLiteral("имя ученика длиннее %1 знаков, в окне видно его начало.")
                            .arg(kMaxNameLength);
            }
            for (const qsizetype c : order)
                pupil.marks << read.marks[c];
            list.pupils << pupil;
        }
        reading.classes << list;
    }
}

// The lists of one sheet; whether it has any.
bool readSheet(const Sheet& sheet, Context& context, Reading& reading, bool& anything)
{
    std::optional<Block> block;
    // Waits for one filled row: if that is no row of periods, the heading is dropped and the row
    // is read as any other.
    std::optional<Heading> alone;  // waiting for its second row
    Labels pending;                // the lines since the last pupil: for the next list
    // True only between a heading and the next filled row.
    bool secondRowPossible = false;
    // The class line in force for the rows below, next to the class column's text carried down;
    // classOf() prefers the latter.
    std::optional<ClassHit> section;
    int sectionRow = 0;
    QString classText;
    int classRow = 0;
    // Set when a list begins, even if it turns out to have no pupils.
    bool found = false;

    for (const SheetRow& sheetRow : sheet.rows) {
        Row row = rowOf(sheetRow);
        const QList<qsizetype> cells = held(row);
        // Empty rows change nothing, so one may stand between a heading and its second row.
        if (cells.isEmpty())
            continue;
        anything = true;
        // The old list is finished before it is replaced. The class line and the carried class
        // text start afresh from what stood above the new heading, so a class of the previous list
        // does not reach these pupils.
        const auto begin = [&](const Heading& heading) {
            if (block)
                finish(*block, context, reading);
            block = Block {heading, pending, {}, {}};
            section = pending.cls;
            sectionRow = pending.classRow;
            pending = Labels {};
            classText.clear();
            found = true;
        };
        if (alone) {
            Heading heading = *std::exchange(alone, std::nullopt);
            if (joinSecondRow(heading, row)) {
                begin(heading);
                continue;
            }
        }
        // Cleared before the attempt, so only the first filled row is tried; later a row of bare
        // digits is no longer taken for periods.
        if (block && secondRowPossible) {
            secondRowPossible = false;
            if (joinSecondRow(block->heading, row))
                continue;
        }
        // A new label since the last pupil makes an equal heading start a new list: it is then
        // another class's or subject's, not a printed page's repetition.
        if (std::optional<Heading> heading = readHeading(row, context.sheet)) {
            // The heading again, as a page of a printed list repeats it.
            if (block && heading->written == block->heading.written && !pending.cls &&
                !pending.subject && !pending.teacher)
                continue;
            // Nothing is begun yet; the place is remembered for the message given when no list is
            // found in the file.
            if (heading->alone) {
                if (context.pupilsAlone.isEmpty())
                    context.pupilsAlone = placeText(context.sheet, row.number);
                alone = heading;
                continue;
            }
            begin(*heading);
            secondRowPossible = true;
            continue;
        }
        const QString first = text(row, cells.front());
        // A class's name alone: the class of the pupils below.
        if (cells.size() == 1) {
            // The class is set twice: in `section` for pupils right below, and in `pending` in
            // case a new heading comes first. In the class column it also replaces the text
            // carried down, which would otherwise outrank it.
            if (const auto hit = className(first, context.keys)) {
                if (block && cells.front() == block->heading.classCell) {
                    classText = first;
                    classRow = row.number;
                }
                pending.cls = hit;
                pending.classRow = row.number;
                section = hit;
                sectionRow = row.number;
                continue;
            }
        }
        // Above the first heading only labels matter; other rows, such as a title, are passed by.
        if (!block) {
            readLabels(row, pending, context.keys);
            continue;
        }
        const Heading& heading = block->heading;
        // A line «Учитель: …» under the list; not a pupil's row with a colon
        // in the name and marks beside it.
        const bool beside = std::any_of(cells.begin() + 1, cells.end(), [&](qsizetype i) {
            return i < heading.texts.size() && !heading.texts[i].isEmpty() && !heading.markless(i);
        });
        if (labelCell(first) || (first.contains(u':') && !beside)) {
            Labels labels;
            readLabels(row, labels, context.keys);
            // A class named here holds at once for the pupils below; the subject and the teacher
            // only wait for the next heading, and the current list keeps its own.
            if (labels.cls) {
                section = labels.cls;
                sectionRow = labels.classRow;
                pending.cls = labels.cls;
                pending.classRow = labels.classRow;
            }
            if (labels.subject)
                pending.subject = labels.subject;
            if (labels.teacher)
                pending.teacher = labels.teacher;
            continue;
        }
        // The row is noted, not silently dropped, so a pupil whose first cell happens to begin
        // with such a word can be noticed.
        if (summaryRow(first)) {
            block->notes << placeText(context.sheet, row.number) +
                    QStringLiteral("итоговая строка таблицы, не ученик.");
            continue;
        }

        RawPupil pupil;
        pupil.row = row.number;
        if (heading.nameCell >= 0) {
            pupil.name = text(row, heading.nameCell);
        } else {
            // Joined in the order of the columns, so «Имя» before «Фамилия» gives the given name
            // first.
            QStringList parts;
            for (const qsizetype cell : heading.nameParts) {
                if (const QString part = text(row, cell); !part.isEmpty())
                    parts << part;
            }
            pupil.name = parts.join(u' ');
        }
        // A dash or a number in the name column is no name; the row then counts as nameless.
        if (!std::any_of(pupil.name.cbegin(), pupil.name.cend(),
                         [](QChar c) { return c.isLetter(); }))
            pupil.name.clear();
        if (pupil.name.isEmpty() && std::all_of(cells.begin(), cells.end(), [&](qsizetype i) {
                return heading.markless(i);
            }))
            continue;  // a «№» waiting for a pupil
        // An empty class cell keeps the text from above. An uncomputed one must not: the pupil
        // would be put in the class above without a word, so reading stops.
        if (heading.classCell >= 0 && holds(row, heading.classCell)) {
            if (row.unsavedAt(heading.classCell))
                fail(placeText(context.sheet, row.number, heading.classCell) +
                     QStringLiteral("в ячейке класса формула, результат которой не сохранен в "
                                    "файле: откройте его в электронной таблице, пересчитайте и "
                                    "сохраните снова."));
            classText = text(row, heading.classCell);
            classRow = row.number;
        }
        pupil.classText = classText;
        pupil.classRow = classRow;
        pupil.section = section;
        pupil.sectionRow = sectionRow;
        // The row is moved away here, so nothing after this may read `row`; the message below uses
        // the pupil's copy of its number.
        pupil.cells = std::move(row);
        if (block->pupils.size() == kMaxListRows)
            fail(placeText(context.sheet, pupil.row) +
                 QStringLiteral("в списке больше %1 строк учеников — больше, чем в %2 классах "
                                "по %3.")
                     .arg(kMaxListRows)
                     .arg(report::kMaxClasses)
                     .arg(kMaxPupils));
        block->pupils << std::move(pupil);
        // A pupil has followed, so the lines above belonged to this list and must not pass to the
        // next one. `section` stays in force.
        pending = Labels {};
    }
    if (block)
        finish(*block, context, reading);
    return found;
}

// The separator on the most lines: a list's texts hold commas («Фамилия,
// имя», «4,5», «Иванова А. А., Петрова Б. Б.») that a spreadsheet saving
// with ";" leaves unquoted, so the first separator seen may be none. Ties go
// to tab, then ";".
QChar separator(QStringView text)
{
    // In the order that settles ties, as max_element() gives the first of equal counts.
    constexpr QStringView kCandidates = u"\t;,";
    std::array<qsizetype, 3> lines {};
    std::array<bool, 3> onLine {};
    bool quoted = false;
    const auto endLine = [&] {
        // A line counts once for a separator, however many it has. Three lines with ";" of which
        // two also hold commas give 0, 3 and 2, so ";" is chosen. The flags are cleared here, so
        // the second half of a CR LF adds nothing.
        for (int i = 0; i < 3; ++i) {
            lines[i] += onLine[i] ? 1 : 0;
            onLine[i] = false;
        }
    };
    for (const QChar c : text) {
        // A doubled quote inside a quoted cell flips this twice and leaves it as it was.
        // Separators and line ends within quotes are not counted.
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            endLine();
        else if (const qsizetype at = kCandidates.indexOf(c); !quoted && at >= 0)
            onLine[at] = true;
    }
    // For a last line without a line end.
    endLine();
    const auto most = std::max_element(lines.begin(), lines.end());
    // With no separator on any line the text is one column, and ";" is as good as another.
    return *most == 0 ? QChar(u';') : kCandidates[most - lines.begin()];
}

}  // namespace

Sheet textSheet(const csv::Decoded& decoded, const QString& name)
{
    Sheet sheet {name, {}, {}};
    csv::Reader reader(decoded, separator(decoded.text));
    csv::Row read;
    while (reader.next(read)) {
        SheetRow row {read.number, {}};
        for (qsizetype i = 0; i < read.cells.size(); ++i) {
            // Empty cells are left out and the column number keeps the place, as rowOf() expects:
            // ";;5" gives a single cell in column 3.
            if (!read.cells[i].isEmpty())
                row.cells.append({int(i) + 1, SheetCell::Kind::Text, read.cells[i]});
        }
        if (!row.cells.isEmpty())
            sheet.rows << std::move(row);
    }
    return sheet;
}

Reading readSheets(const QList<Sheet>& sheets, const QString& fileName, const QStringList& names)
{
    Context context;
    context.fileName = fileName;
    // One key for every name, kept in order, even if two are equal: positions here are the class
    // indexes in the result.
    for (const QString& name : names)
        context.keys << classKey(name);

    Reading reading;
    bool anyList = false;
    for (const Sheet& sheet : sheets) {
        context.sheet = sheet.name;
        bool anything = false;
        const bool found = readSheet(sheet, context, reading, anything);
        anyList = anyList || found;
        // Only a named sheet with something on it is noted; an empty sheet is passed over
        // silently, and so is one without a name, which the note could not point to.
        if (!found && anything && !sheet.name.isEmpty())
            reading.notes << QStringLiteral("Лист «%1» пропущен: на нем нет списка учеников.")
                                 .arg(csv::shown(sheet.name));
    }
    // The most exact reason comes first: a pupils' column without marks, then no list at all. The
    // latter has a type of its own, so a caller can tell it from a list with a mistake in it.
    if (!anyList && !context.pupilsAlone.isEmpty())
        fail(context.pupilsAlone +
             QStringLiteral("в списке учеников нет столбца с оценками: в строке заголовка "
                            "рядом со столбцом имен нет ни одного другого."));
    if (!anyList)
        throw NotAList(
            ((sheets.size() > 1 ? QStringLiteral("Ни на одном листе нет списка учеников")
                                : QStringLiteral("В таблице нет списка учеников")) +
             QStringLiteral(": строки заголовка со столбцом «ФИО», «Ученик» или «Фамилия, имя» "
                            "и столбцами оценок."))
                .toStdString());
    // Lists were begun but none gave a class, so each went through passOver() and the message is
    // filled.
    if (reading.classes.isEmpty())
        fail(context.emptyList);
    return reading;
}

Reading readText(QByteArrayView bytes, const QString& fileName, const QStringList& names)
{
    return readSheets({textSheet(csv::decode(bytes))}, fileName, names);
}

Reading readBytes(QByteArrayView bytes, const QString& fileName, const QString& decimalSeparator,
                  const QStringList& names)
{
    // The bytes decide, not the file's extension. The decimal separator matters for workbooks
    // alone, as text already has its numbers written out.
    if (!workbook::looksLikeWorkbook(bytes))
        return readText(bytes, fileName, names);
    return readSheets(workbook::read(bytes, decimalSeparator).sheets, fileName, names);
}

// Places periods on one scale by when they end: quarters at 30, 60, 90 and 120, halves at 61 and
// 121, trimesters at 42, 82 and 122, then the year at 130, the exam at 140 and the final mark at
// 150. None for a heading that is no period; offered() puts the greatest first.
std::optional<int> periodOrder(const QString& heading)
{
    QStringList w = headingWords(heading);
    // These words say nothing of which period it is. A heading of them alone is left empty and is
    // refused below.
    w.removeIf([](const QString& word) {
        return oneOf(word, {u"оценка", u"оценки", u"отметка", u"отметки", u"за"});
    });
    // «1-я», «2-ая»: the ending of the number.
    for (qsizetype i = 1; i < w.size(); ++i) {
        // Only right after a number, as "я" elsewhere is an unknown word. Stepping the index back
        // keeps the loop from passing over the word that moves into the gap.
        if (number(w[i - 1]) && oneOf(w[i], {u"я", u"ая", u"й", u"ый", u"ое", u"е", u"ой"}))
            w.removeAt(i--);
    }
    if (w.isEmpty())
        return std::nullopt;
    std::optional<int> n;
    std::optional<Kind> kind;
    bool year = false;
    bool exam = false;
    bool final = false;
    for (const QString& word : w) {
        // Every word has to be known, and a second number or another kind of period makes the
        // heading unclear. The same kind named twice is accepted.
        if (const auto value = number(word)) {
            if (n)
                return std::nullopt;
            n = value;
        } else if (const auto k = kindWord(word)) {
            if (kind && *kind != *k)
                return std::nullopt;
            kind = k;
        } else if (yearWord(word)) {
            year = true;
        } else if (examWord(word)) {
            exam = true;
        } else if (finalWord(word)) {
            final = true;
        } else {
            return std::nullopt;
        }
    }
    // A kind needs its number, so «Четверти» alone is no period until a second row gives one.
    if (kind) {
        // «Итоговая за 1 четверть» is the quarter's.
        if (!n || year || exam)
            return std::nullopt;
        switch (*kind) {
        case Kind::Quarter:
            return 30 * *n;
        case Kind::Half:
            // There is no third half and no fourth trimester, though number() accepts those
            // digits.
            return *n <= 2 ? std::optional(60 * *n + 1) : std::nullopt;
        case Kind::Trimester:
            return *n <= 3 ? std::optional(40 * *n + 2) : std::nullopt;
        }
    }
    // A bare number is a quarter: "III" gives 90. With a year, exam or final word beside it the
    // meaning is unclear, and there is no period.
    if (n)
        return year || exam || final ? std::nullopt : std::optional(30 * *n);
    // The later stage wins where words meet: «Итоговая годовая» gives 150. Past both checks only
    // the year is left, since every word was known and at least one was there.
    if (exam)
        return 140;
    if (final)
        return 150;
    return 130;
}

// True for a whole-name column only: «Фамилия» alone gives false, although readHeading() accepts
// it as a part of the name.
bool pupilsHeading(const QString& heading) { return nameHeading(heading) == NameHeading::Whole; }

// For each source there are two sentences: where a listed class was taken from, or, for index -1,
// what was written there and a request to choose.
QString classSource(const ClassList& list)
{
    const QString pick = QStringLiteral("выберите класс.");
    const QString notListed = QStringLiteral("класс «%1», которого нет в списке: ");
    switch (list.classFrom) {
    case ClassFrom::Column:
        // Each piece is filled by itself before the pieces are joined, so a "%1" in the class text
        // from the file is not taken for a place to fill.
        return list.classIndex >= 0
            ? QStringLiteral("Класс взят из столбца «Класс».")
            : QStringLiteral("В столбце «Класс» (строка %1) указан ").arg(list.classRow) +
                notListed.arg(list.classWritten) + pick;
    case ClassFrom::Line:
        return list.classIndex >= 0 ? QStringLiteral("Класс указан в строке %1.").arg(list.classRow)
                                    : QStringLiteral("В строке %1 указан ").arg(list.classRow) +
                notListed.arg(list.classWritten) + pick;
    case ClassFrom::SheetName:
        return list.classIndex >= 0
            ? QStringLiteral("Класс взят из названия листа «%1».").arg(csv::shown(list.sheet))
            : QStringLiteral("В названии листа указан ") + notListed.arg(list.classWritten) + pick;
    case ClassFrom::FileName:
        return list.classIndex >= 0
            ? QStringLiteral("Класс взят из названия файла.")
            : QStringLiteral("В названии файла указан ") + notListed.arg(list.classWritten) + pick;
    case ClassFrom::Nowhere:
        break;
    }
    // The sheet's name is mentioned only where there was one to search.
    return (list.sheet.isEmpty()
                ? QStringLiteral("Класс не указан ни в списке, ни в названии файла: ")
                : QStringLiteral("Класс не указан ни в списке, ни в названии листа или файла: ")) +
        pick;
}

}  // namespace entries::marks

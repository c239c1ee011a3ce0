/*
 * Turns one column of a class list into the numbers a report takes. The count pass sorts the
 * pupils into a Tally: numbers, pupils without a mark, and rows it could not decide. The message
 * functions word those rows for the teacher, who answers by giving a mark or leaving the pupil
 * out. These edits change the list and not a Tally already made, so count has to run again after
 * each of them.
 */
#include "markcount.h"

#include <stdexcept>

namespace entries::marks {

namespace {

// Throws std::out_of_range for a negative index too. It looks at list.columns alone, so the
// callers that go on to index a pupil's marks rely on these having a cell for that column.
void checkColumn(const ClassList& list, qsizetype column)
{
    if (column < 0 || column >= list.columns.size())
        throw std::out_of_range("marks: no such column in the class list");
}

Pupil& pupilAt(ClassList& list, qsizetype pupil)
{
    if (pupil < 0 || pupil >= list.pupils.size())
        throw std::out_of_range("marks: no such pupil in the class list");
    return list.pupils[pupil];
}

// "строка 12" or "строки 12, 15, …": rows a message names, the first ten.
QString rowsText(const ClassList& list, const QList<qsizetype>& pupils)
{
    // Twelve pupils give ten row numbers and «и еще 2».
    constexpr qsizetype kMostNamed = 10;
    QStringList rows;
    // The indexes are positions in list.pupils; what is printed is the row each pupil has in the
    // sheet.
    for (qsizetype i = 0; i < std::min(pupils.size(), kMostNamed); ++i)
        rows << QString::number(list.pupils[pupils[i]].row);
    QString text = (pupils.size() == 1 ? QStringLiteral("строка ") : QStringLiteral("строки ")) +
        rows.join(QStringLiteral(", "));
    if (pupils.size() > kMostNamed)
        text += QStringLiteral(" и еще %1").arg(pupils.size() - kMostNamed);
    return text;
}

// A mark as a message quotes it: short, as no mark is long.
QString quoted(const QString& text)
{
    constexpr qsizetype kMost = 12;
    return u'«' + (text.size() <= kMost ? text : text.first(kMost) + u'…') + u'»';
}

}  // namespace

// Each pupil ends in one branch: `break` leads to the pupils total at the bottom, `continue` skips
// it. So pupils equals graded5 + graded4 + graded3 + failing. Cells Five, Four, Two, NotGraded,
// Exempt and Empty give pupils 4, failing 2, notGraded 1, exempt 1, withoutMark 1.
Tally count(const ClassList& list, qsizetype column)
{
    checkColumn(list, column);
    Tally tally;
    tally.column = column;
    Counts& counts = tally.counts;
    for (qsizetype i = 0; i < list.pupils.size(); ++i) {
        const Pupil& pupil = list.pupils[i];
        // Tested first, so a row left out can raise no problem, whatever its cell holds.
        if (pupil.leftOut) {
            ++counts.leftOut;
            continue;
        }
        const MarkCell& cell = pupil.marks.at(column);
        const Mark mark = cell.counted();
        // A mark the teacher gave settles a nameless row. Without one, even an unknown mark there
        // is reported as NoName, and an empty cell falls through to withoutMark.
        if (!pupil.named() && !cell.given && mark != Mark::Empty) {
            tally.problems.append({i, Stop::NoName});
            continue;
        }
        switch (mark) {
        case Mark::Empty:
            ++counts.withoutMark;
            tally.withoutMark << i;
            continue;
        case Mark::Five:
            ++counts.graded5;
            break;
        case Mark::Four:
            ++counts.graded4;
            break;
        case Mark::Three:
            ++counts.graded3;
            break;
        case Mark::Two:
        case Mark::One:
            ++counts.failing;
            break;
        // NotGraded is a part of failing, not a group beside it, so adding both would count the
        // pupil twice.
        case Mark::NotGraded:
            ++counts.failing;
            ++counts.notGraded;
            break;
        case Mark::Exempt:
            ++counts.exempt;
            continue;
        case Mark::Unknown:
            tally.problems.append({i, Stop::UnknownMark});
            continue;
        case Mark::Unsaved:
            tally.problems.append({i, Stop::UnsavedFormula});
            continue;
        }
        ++counts.pupils;
    }
    return tally;
}

void giveMark(ClassList& list, qsizetype pupil, qsizetype column, Mark mark)
{
    checkColumn(list, column);
    // All checks come before the assignment, so a throw leaves the list as it was.
    if (!givable(mark))
        throw std::invalid_argument("marks: a teacher gives 5 to 1, н/а or осв");
    pupilAt(list, pupil).marks[column].given = mark;
}

void takeBackMark(ClassList& list, qsizetype pupil, qsizetype column)
{
    checkColumn(list, column);
    // Clears the teacher's mark and leaves the cell's text alone.
    pupilAt(list, pupil).marks[column].given.reset();
}

// Marks given earlier stay, so a pupil taken back in has them again.
void leaveOut(ClassList& list, qsizetype pupil, bool out) { pupilAt(list, pupil).leftOut = out; }

int countOf(const Counts& counts, report::Count count)
{
    switch (count) {
    case report::Count::Pupils:
        return counts.pupils;
    case report::Count::Graded5:
        return counts.graded5;
    case report::Count::Graded4:
        return counts.graded4;
    case report::Count::Graded3:
        return counts.graded3;
    case report::Count::Failing:
        return counts.failing;
    case report::Count::NotGraded:
        return counts.notGraded;
    case report::Count::Exempt:
        return counts.exempt;
    }
    return 0;
}

std::optional<report::PerCount<QString>> countTexts(const Tally& tally)
{
    // An incomplete tally yields no texts at all, rather than numbers that lack the undecided
    // rows.
    if (!tally.complete())
        return std::nullopt;
    report::PerCount<QString> texts;
    for (const report::Count count : report::kCounts)
        texts[count] = QString::number(countOf(tally.counts, count));
    return texts;
}

QString problemText(const ClassList& list, const Tally& tally, const Problem& problem)
{
    checkColumn(list, tally.column);
    // The problem must come from a tally of this same list, since its pupil is an index.
    const Pupil& pupil = list.pupils.at(problem.pupil);
    const MarkColumn& column = list.columns[tally.column];
    const QString cell = placeText(list.sheet, pupil.row, column.cell, column.heading);
    switch (problem.why) {
    case Stop::UnknownMark:
        return cell + quoted(pupil.marks.at(tally.column).text) +
            QStringLiteral(" — такую оценку программа не считает: поставьте ученику оценку или "
                           "не учитывайте его.");
    case Stop::UnsavedFormula:
        return cell +
            QStringLiteral("в ячейке формула, результат которой не сохранен в файле: поставьте "
                           "ученику оценку или пересчитайте и сохраните файл в электронной "
                           "таблице.");
    case Stop::NoName:
        return cell +
            QStringLiteral("оценка есть, а имени ученика в строке нет: не учитывайте строку "
                           "или поставьте оценку сами.");
    }
    return QString();
}

QString stopText(const ClassList& list, const Tally& tally)
{
    if (tally.complete())
        return QString();
    checkColumn(list, tally.column);
    QList<qsizetype> pupils;
    // Count adds at most one problem a pupil, so no row is named twice and a size of 1 means one
    // pupil.
    for (const Problem& problem : tally.problems)
        pupils << problem.pupil;
    const bool one = pupils.size() == 1;
    // One arg call with all four texts replaces the markers in a single pass, so a heading that
    // itself contains "%2" stays as written; chained calls would fill it in.
    return QStringLiteral("Класс не переносится в отчет: в столбце «%1» %2 %3 — %4")
        .arg(list.columns[tally.column].heading,
             one ? QStringLiteral("не учтена") : QStringLiteral("не учтены"),
             rowsText(list, pupils),
             one ? QStringLiteral("поставьте этому ученику оценку или не учитывайте его.")
                 : QStringLiteral("поставьте этим ученикам оценку или не учитывайте их."));
}

// Empty cells are not among the tally's problems, so this notice is worded apart from stopText.
QString withoutMarkText(const ClassList& list, const Tally& tally)
{
    if (tally.withoutMark.isEmpty())
        return QString();
    checkColumn(list, tally.column);
    const bool one = tally.withoutMark.size() == 1;
    return QStringLiteral("Без оценки в столбце «%1»: %2 — %3")
        .arg(list.columns[tally.column].heading, rowsText(list, tally.withoutMark),
             one ? QStringLiteral("среди учащихся этот ученик не считается.")
                 : QStringLiteral("среди учащихся эти ученики не считаются."));
}

}  // namespace entries::marks

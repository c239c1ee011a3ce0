#pragma once

// What the pupils' list targets share: a reading judged class by class
// (within the bounds, every column's counts adding up, a mark given to each
// stopping row letting the class be counted, everyone left out leaving no
// pupil, no name in any message), and a reader's message of a known form.

#include "entries/markcount.h"
#include "entries/pupillist.h"
#include "input.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <string>

namespace fuzz::lists {

using namespace entries::marks;

// Messages begin as the readers' own do; `more` are a caller's own starts.
inline void checkMessage(const QString& message, std::initializer_list<const char16_t*> more = {})
{
    bool known = false;
    for (const char16_t* start :
         {u"Строка ", u"Лист «", u"В таблице нет списка учеников", u"Ни на одном листе нет списка",
          u"Это книга ", u"Это документ PDF", u"Текст"})
        known = known || message.startsWith(QStringView(start));
    for (const char16_t* start : more)
        known = known || message.startsWith(QStringView(start));
    fuzz::check(known && message.endsWith(u'.'), "an unexpected message: " + message.toStdString());
}

// A name longer than any text a message quotes (csv::shown keeps 40
// characters) can be in a message only if it was put there.
inline void checkNoName(const ClassList& list, const QString& text)
{
    for (const Pupil& pupil : list.pupils) {
        if (pupil.name.size() > 41 && text.contains(pupil.name))
            fuzz::fail("a message holds a pupil's name: " + text.toStdString());
    }
}

inline void checkTally(ClassList list, qsizetype column)
{
    Tally tally = count(list, column);
    const Counts& c = tally.counts;
    fuzz::check(c.pupils == c.graded5 + c.graded4 + c.graded3 + c.failing,
                "the pupils are not the graded and the failing");
    fuzz::check(c.notGraded <= c.failing, "more н/а than failing");
    fuzz::check(c.pupils + c.exempt + c.withoutMark + c.leftOut + tally.problems.size() ==
                    list.pupils.size(),
                "a pupil counted twice or not at all");
    fuzz::check(tally.withoutMark.size() == c.withoutMark, "the pupils without a mark miscounted");
    fuzz::check(countTexts(tally).has_value() == tally.complete(),
                "count texts for a stopped class, or none for a complete one");
    if (const auto texts = countTexts(tally))
        fuzz::check((*texts)[report::Count::Pupils] == QString::number(c.pupils) &&
                        (*texts)[report::Count::NotGraded] == QString::number(c.notGraded),
                    "the count texts are not the counts");
    for (const Problem& problem : tally.problems)
        checkNoName(list, problemText(list, tally, problem));
    checkNoName(list, stopText(list, tally));
    checkNoName(list, withoutMarkText(list, tally));

    const qsizetype stopped = tally.problems.size();
    for (const Problem& problem : tally.problems)
        giveMark(list, problem.pupil, column, Mark::Three);
    const Tally given = count(list, column);
    fuzz::check(given.complete(), "a class with every stopping row given a mark still stops");
    fuzz::check(given.counts.graded3 == c.graded3 + stopped &&
                    given.counts.pupils == c.pupils + stopped,
                "the marks given are not counted");

    for (qsizetype i = 0; i < list.pupils.size(); ++i)
        leaveOut(list, i);
    const Tally none = count(list, column);
    fuzz::check(none.complete() && none.counts.pupils == 0 &&
                    none.counts.leftOut == list.pupils.size(),
                "with everyone left out, someone is counted");
}

inline void checkList(const ClassList& list)
{
    fuzz::check(!list.pupils.isEmpty() && list.pupils.size() <= kMaxPupils,
                "a class of " + std::to_string(list.pupils.size()) + " pupils");
    fuzz::check(!list.columns.isEmpty() && list.columns.size() <= kMaxMarkColumns,
                "a list of " + std::to_string(list.columns.size()) + " mark columns");
    fuzz::check(list.classIndex >= -1 && list.classIndex < entries::classNames().size() &&
                    (list.classIndex < 0 || list.classWritten.isEmpty()),
                "class index " + std::to_string(list.classIndex));
    bool anyMarks = false;
    for (const Pupil& pupil : list.pupils) {
        fuzz::check(pupil.marks.size() == list.columns.size(), "marks not by the columns");
        fuzz::check(pupil.name.size() <= kMaxNameLength + 1, "a name longer than kept");
        for (const MarkCell& cell : pupil.marks) {
            fuzz::check(!cell.given, "a mark given before the teacher gave it");
            anyMarks = anyMarks || (pupil.named() && cell.read != Mark::Empty);
        }
    }
    // The first column offered has marks, when any has.
    if (anyMarks)
        fuzz::check(std::any_of(list.pupils.begin(), list.pupils.end(),
                                [](const Pupil& pupil) {
                                    return pupil.named() && pupil.marks[0].read != Mark::Empty;
                                }),
                    "the first column offered has no marks");
    for (const QString& text : list.notes + QStringList {classSource(list)})
        checkNoName(list, text);
    for (qsizetype column = 0; column < list.columns.size(); ++column)
        checkTally(list, column);
}

// A reading: 1 to 14 classes, each judged, no note naming a pupil.
inline void checkReading(const Reading& reading)
{
    fuzz::check(!reading.classes.isEmpty() && reading.classes.size() <= report::kMaxClasses,
                "a reading of " + std::to_string(reading.classes.size()) + " classes");
    for (const ClassList& list : reading.classes) {
        for (const QString& note : reading.notes)
            checkNoName(list, note);
        checkList(list);
    }
}

}  // namespace fuzz::lists

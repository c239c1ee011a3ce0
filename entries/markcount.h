#pragma once

// A class list counted by one of its mark columns, by the rules the
// e-journals publish: the pupils are those with a mark, exempt pupils and
// pupils with no mark left out of them; «н/а» are among the failing and
// counted apart as well. A mark the program cannot count stops the class
// until the teacher gives that pupil a mark or leaves the pupil out; the
// counts hold no name, and neither does any message here.

#include "pupillist.h"
#include "report/counttable.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace entries::marks {

struct Counts {
    int pupils = 0;  // graded 5, 4, 3 and failing
    int graded5 = 0;
    int graded4 = 0;
    int graded3 = 0;
    int failing = 0;      // 2, 1 and «н/а»
    int notGraded = 0;    // «н/а», among the failing
    int exempt = 0;       // not among the pupils
    int withoutMark = 0;  // an empty cell: not among the pupils
    int leftOut = 0;      // by the teacher: not among the pupils

    friend bool operator==(const Counts&, const Counts&) = default;
};

// Why a pupil's row stops the class from being counted.
enum class Stop : quint8 {
    UnknownMark,     // a text the program cannot count
    UnsavedFormula,  // a formula whose result was not saved
    NoName,          // marks in a row without a pupil's name
};

struct Problem {
    qsizetype pupil = 0;  // into the class list's pupils
    Stop why = Stop::UnknownMark;

    friend bool operator==(const Problem&, const Problem&) = default;
};

struct Tally {
    qsizetype column = 0;  // into the class list's columns
    Counts counts;
    QList<qsizetype> withoutMark;  // the pupils whose cell is empty
    QList<Problem> problems;       // the rows that stop the class, top to bottom

    // Whether the counts may be brought into the report.
    bool complete() const { return problems.isEmpty(); }
};

// The class counted by its column `column`, with the teacher's marks given
// and pupils left out. A pupil left out is in no count but leftOut; a row
// without a name stops the class only where it has a mark in that column.
// Throws std::out_of_range for a column the list does not have.
Tally count(const ClassList& list, qsizetype column);

// The teacher's decisions, each followed by count() again: a pupil's mark
// in a column given (one of givableMarks(), else std::invalid_argument) or
// taken back to what the cell holds, a pupil left out of the class or taken
// back into it. std::out_of_range for a pupil or column the list lacks.
void giveMark(ClassList& list, qsizetype pupil, qsizetype column, Mark mark);
void takeBackMark(ClassList& list, qsizetype pupil, qsizetype column);
void leaveOut(ClassList& list, qsizetype pupil, bool out = true);

// Each of a class's counts as the report has it (report::kCounts) from the
// marks; a count added there is decided here, as what the marks give for it.
int countOf(const Counts& counts, report::Count count);

// The counts as the report takes a class's texts; none while the class is
// stopped.
std::optional<report::PerCount<QString>> countTexts(const Tally& tally);

// The messages, in whole Russian sentences, naming rows and cells, never a
// name: why a row stops the class («Строка 12, ячейка 4 («2 четверть»):
// «зач» — …»), what stops it as a whole (empty when nothing does), and who
// has no mark (empty when everyone has one).
QString problemText(const ClassList& list, const Tally& tally, const Problem& problem);
QString stopText(const ClassList& list, const Tally& tally);
QString withoutMarkText(const ClassList& list, const Tally& tally);

}  // namespace entries::marks

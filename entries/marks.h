#pragma once

// A pupil's mark as a cell of a class list holds it, read by the rules the
// e-journals publish: 5, 4 and 3 are graded, 2 and 1 failing, «н/а» failing
// and not graded, «осв» exempt, an empty cell no mark. Every other text is a
// mark the program cannot count; nothing is guessed.

#include <QList>
#include <QString>

namespace entries::marks {

enum class Mark : quint8 {
    Empty,  // no mark: not among the pupils
    Five,
    Four,
    Three,
    Two,  // Two and One are failing
    One,
    NotGraded,  // «н/а»: failing, and not graded
    Exempt,     // «осв»: not among the pupils
    Unknown,    // a text the program cannot count («зач», «5/4», «4-»)
    Unsaved,    // a formula whose result the file did not keep
};

// The cell's text as a mark. Spellings are told apart by their normal form:
// case, blanks, dots, "ё", the slash's direction and Latin letters that look
// like Cyrillic ones aside; a number stored as 5.0 is a 5; «н/а» and «осв»
// may carry a reason in brackets or in words after them («н/а(б)», «н/а по
// болезни»), but one with a digit in it is no longer sure.
Mark readMark(const QString& text);

// 5 … 1, «н/а» and «осв»: the marks a teacher may give a pupil in place of
// what the cell holds, and every mark that counts.
const QList<Mark>& givableMarks();
bool givable(Mark mark);

// The mark as a teacher writes it: "5" … "1", "н/а", "осв"; empty for the
// others.
QString markText(Mark mark);

struct Spelling {
    QString text;
    Mark mark;
};

// The one table of spellings readMark knows, each written as a teacher
// writes it; readMark takes each of them, and every text of the same normal
// form, for its mark.
const QList<Spelling>& spellings();

}  // namespace entries::marks

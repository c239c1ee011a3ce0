// Marks as cells hold them, by kind: the forms teachers and e-journals
// write, and what the program cannot count for sure.
#include "entries/marks.h"

#include <gtest/gtest.h>

namespace {

using entries::marks::Mark;
using entries::marks::readMark;

// Gives a printable name, so that a failed comparison shows "5" or "cannot count" and not the
// bytes of an enum value.
const char* kindName(Mark mark)
{
    switch (mark) {
    case Mark::Empty:
        return "no mark";
    case Mark::Five:
        return "5";
    case Mark::Four:
        return "4";
    case Mark::Three:
        return "3";
    case Mark::Two:
        return "2";
    case Mark::One:
        return "1";
    case Mark::NotGraded:
        return "н/а";
    case Mark::Exempt:
        return "осв";
    case Mark::Unknown:
        return "cannot count";
    case Mark::Unsaved:
        return "unsaved";
    }
    // Reached only by a value without a case above. Two such values would share the name "?" and
    // compare equal, so a new kind of mark needs a case here.
    return "?";
}

TEST(MarkSpellings, EachKindInTheFormsTeachersAndJournalsWrite)
{
    // Each kind stands with the texts that must read as it. The near misses under Unknown draw the
    // borders: "5.0" is a five but "5." is not, and a reason after н/а is accepted unless it holds
    // a digit, as in "н/а (2)".
    const struct {
        Mark mark;
        QStringList texts;
    } kinds[] = {
        {Mark::Five, {"5", " 5 ", "5.0", "5,0", "5,00", "\u00A05", "5\u200B"}},
        {Mark::Four, {"4", "4.0", "4,0"}},
        {Mark::Three, {"3", "3,000"}},
        {Mark::Two, {"2", "2.0"}},
        {Mark::One, {"1"}},
        // Case, blanks, the slash's direction, dots, brackets and a reason.
        {Mark::NotGraded,
         {"н/а", "Н/А", "н\\а", "Н\\а", "на", "НА", "н / а", "н.а.", "н/а(б)", "н/а (б)",
          "н/а (по болезни)", "на (б)", "н/а по болезни", "Н/А, болел", "не аттест.", "НЕ АТТЕСТ.",
          "не атт.", "н/атт", "не аттестован", "не аттестована", "не аттестован(а)", "неаттестован",
          "Не аттестовано", "нет аттестации",
          // Latin look-alikes: "H/A", "н/a", "нa".
          "H/A", "н/a", "нa"}},
        {Mark::Exempt,
         {"осв", "осв.", "Осв.", "ОСВ", "освоб.", "освобожд.", "освобожден", "освобождён",
          "освобождена", "освобождено", "освобождены", "освобожден(а)", "осв. (физкультура)",
          "освобождена по болезни", "oсв"}},
        {Mark::Empty, {"", " ", "\t", "\u00A0", "\u200B"}},
        // Nothing is guessed: not a count by these rules, or not for sure.
        {Mark::Unknown,
         {"зач",      "незач", "зачет",   "5/4",   "4/5",      "4,5",     "4.5",     "2.5",
          "нб",       "н",     "4-",      "5+",    "0",        "6",       "05",      "-",
          "—",        "?",     "5.",      ".5",    "5 5",      "=5",      "отлично", "н/я",
          "на уроке", "н/а 5", "н/а (2)", "осв 1", "5 (пять)", "3 (н/а)", "(н/а)",   "на5"}},
    };
    for (const auto& kind : kinds) {
        for (const QString& text : kind.texts) {
            // Many texts share one assertion, so the trace tells which spelling failed; it matters
            // most for those that differ only in invisible characters.
            SCOPED_TRACE(text.toStdString());
            EXPECT_STREQ(kindName(readMark(text)), kindName(kind.mark));
        }
    }
}

TEST(MarkSpellings, TheTableReadsAsItSaysAndTheGivenMarksReadBack)
{
    // Each entry of the program's own table must be read as the mark it is listed under, so the
    // table and the reader cannot drift apart.
    for (const entries::marks::Spelling& spelling : entries::marks::spellings()) {
        SCOPED_TRACE(spelling.text.toStdString());
        EXPECT_EQ(readMark(spelling.text), spelling.mark);
        // Only the two kinds written in words are tried in capitals with a dot added. A digit with
        // a bare dot, such as "5.", is not counted, so the number marks would fail here.
        if (spelling.mark == Mark::NotGraded || spelling.mark == Mark::Exempt) {
            EXPECT_EQ(readMark(spelling.text.toUpper() + QStringLiteral(".")), spelling.mark);
        }
    }
    // The text shown for a mark the teacher can give must read back as that same mark.
    for (const Mark mark : entries::marks::givableMarks()) {
        SCOPED_TRACE(kindName(mark));
        EXPECT_EQ(readMark(entries::marks::markText(mark)), mark);
    }
    // The same three kinds that giveMark refuses: they cannot be given, and so have no text to
    // show.
    for (const Mark mark : {Mark::Empty, Mark::Unknown, Mark::Unsaved}) {
        EXPECT_FALSE(entries::marks::givable(mark)) << kindName(mark);
        EXPECT_TRUE(entries::marks::markText(mark).isEmpty()) << kindName(mark);
    }
}

}  // namespace

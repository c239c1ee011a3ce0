// The whole job end to end, driven through the windows as a teacher would:
// keys on the track bar, classes chosen from the lists, counts typed, "Далее".
#include "report_fixture.h"

#include <cctype>
#include <string_view>

namespace {

using app::Figure;
using report::Count;
using namespace testing_support;

// A block reads name, pupils, success rate, failing, rate of fives and fours, their number, and
// threes. For 5а that is (25 - 3) / 25 = 88 % and (5 + 10) / 25 = 60 %. The overall row holds the
// sums of pupils, fives with fours, threes and failing, then the means of the two rates: (88 + 80
// + 93) / 3 = 87 and (60 + 50 + 73) / 3 = 61.
TEST_F(ReportTest, TypicalRoadForThreeClasses)
{
    enter({{0, {"25", "5", "10", "7", "3"}},
           {3, {"20", "2", "8", "6", "4"}},
           {13, {"30", "10", "12", "6", "2"}}});
    // build gives back the error messages, so an empty list means that the report ran to its end.
    EXPECT_TRUE(build(3).isEmpty());

    EXPECT_EQ(visibleMainWindows(), QStringList {"Form3"});
    EXPECT_EQ(block(1), (Block {"5а класс", "25", "88", "3", "60", "15", "7"}));
    EXPECT_EQ(block(2), (Block {"6б класс", "20", "80", "4", "50", "10", "6"}));
    EXPECT_EQ(block(3), (Block {"11б класс", "30", "93", "2", "73", "22", "6"}));
    EXPECT_EQ(overall(), (QStringList {"75", "47", "19", "9", "87", "61"}));
    for (int slot = 1; slot <= app::kSlotCount; ++slot)
        EXPECT_EQ(blockShown(slot), slot <= 3) << slot;
    EXPECT_TRUE(overallShown());
}

// Both entries of blocks are read without a size check, so an example needs exactly two rows and
// two blocks.
struct Example {
    const char* what;
    std::vector<ClassRow> rows;
    std::vector<Block> blocks;
    QStringList overall;
};

TEST_F(ReportTest, WorkedExamplesForTwoClasses)
{
    // The second example gives (100 + 50) / 2 = 75, where pooling the pupils would give 25 / 40 =
    // 62.5. In the third, the means 58.5 and 41.5 become 58 and 42, each going to the even side.
    // In the fourth, "025" is shown as typed but adds 25 to the sum, and the decimal sign is a
    // comma.
    const Example examples[] = {
        {"complete report",
         {{0, {"25", "5", "10", "7", "3"}}, {1, {"20", "2", "8", "6", "4"}}},
         {{"5а класс", "25", "88", "3", "60", "15", "7"},
          {"5б класс", "20", "80", "4", "50", "10", "6"}},
         {"45", "25", "13", "7", "84", "55"}},
        {"a mean, not a pooled rate",
         {{4, {"10", "2", "3", "5", "0"}}, {5, {"30", "3", "6", "6", "15"}}},
         {{"7а класс", "10", "100", "0", "50", "5", "5"},
          {"7б класс", "30", "50", "15", "30", "9", "6"}},
         {"40", "14", "11", "15", "75", "40"}},
        {"a half goes to the even neighbour",
         {{10, {"3", "1", "0", "1", "1"}}, {11, {"2", "1", "0", "0", "1"}}},
         {{"10а класс", "3", "67", "1", "33", "1", "1"},
          {"10б класс", "2", "50", "1", "50", "1", "0"}},
         {"5", "2", "1", "2", "58", "42"}},
        {"fractions and leading zeros",
         {{12, {"025", "5", "10", "7", "3"}}, {6, {"4", "0,5", "1,25", "2,5", "1"}}},
         {{"11а класс", "025", "88", "3", "60", "15", "7"},
          {"8а класс", "4", "75", "1", "44", "1,75", "2,5"}},
         {"29", "16,75", "9,5", "4", "82", "52"}},
    };
    for (const Example& e : examples) {
        enter(e.rows);
        EXPECT_TRUE(build(2).isEmpty()) << e.what;
        EXPECT_EQ(block(1), e.blocks[0]) << e.what;
        EXPECT_EQ(block(2), e.blocks[1]) << e.what;
        EXPECT_EQ(overall(), e.overall) << e.what;
        // The windows are reused from one example to the next, so entry has to be on screen again
        // before the next rows are typed.
        backToEntry();
    }
}

// Field 4, the number of threes, is left empty here and would raise an error if it were converted;
// with one class it is just copied. Both rates are 5 / 8 = 62.5, shown as the even 62.
TEST_F(ReportTest, OneClassShowsNoOverallBlockAndNeverReadsField4)
{
    enter({{2, {"8", "2", "3", "", "3"}}});
    EXPECT_TRUE(build(1).isEmpty());
    EXPECT_EQ(block(1), (Block {"6а класс", "8", "62", "3", "62", "5", ""}));
    EXPECT_TRUE(blockShown(1));
    EXPECT_FALSE(overallShown());
    EXPECT_EQ(overall(), (QStringList {"", "", "", "", "", ""}));
}

// The expected blocks and overall row describe the labels as they stand after the error, with ""
// for a label not yet written. There must be one block for each row, since the test indexes them
// by slot.
struct Failure {
    const char* what;
    std::vector<ClassRow> rows;
    QString message;
    std::vector<Block> blocks;
    QStringList overall;
};

// GoogleTest finds this by argument-dependent lookup and prints the short description in place of
// the raw bytes of the struct.
void PrintTo(const Failure& f, std::ostream* out) { *out << f.what; }

// GoogleTest accepts no spaces or punctuation in a parameter name and needs each name to be
// unique. Spaces and hyphens become underscores and other signs are dropped, so "slot 2's field 4
// empty" turns into slot_2s_field_4_empty. Descriptions that differ in punctuation alone would
// collide.
std::string failureName(const testing::TestParamInfo<Failure>& info)
{
    std::string name;
    for (const char c : std::string_view(info.param.what))
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (c == ' ' || c == '-')
            name += '_';
    return name;
}

// The gaps show the order of writing. Each slot in turn gets its pupils, success rate and failing,
// then its name, second rate and number of fives and fours; threes come after all slots, which is
// why slot 1 lacks them when slot 2 fails early. With no pupils, -4 / 0 is a division by zero but
// 0 / 0 an invalid operation. In the last case (1 - 10^17) * 100 is about -10^19, below the 64-bit
// minimum of about -9.2 * 10^18.
const Failure kFailures[] = {
    {"count of zero",
     {{0, {"0", "1", "2", "3", "4"}}},
     "Floating point division by zero.",
     {{"", "0", "", "", "", "", ""}},
     {"", "", "", "", "", ""}},
    {"zero pupils and zero failing",
     {{0, {"0", "1", "2", "3", "0"}}},
     "Invalid floating point operation.",
     {{"", "0", "", "", "", "", ""}},
     {"", "", "", "", "", ""}},
    {"not a number in field 1 of slot 2",
     {{0, {"25", "5", "10", "7", "3"}}, {1, {"abc", "2", "8", "6", "4"}}},
     "'abc' is not a valid floating point value.",
     {{"5а класс", "25", "88", "3", "60", "15", ""}, {"", "abc", "", "", "", "", ""}},
     {"", "", "", "", "", ""}},
    {"graded 5 not a number",
     {{0, {"25", "5", "10", "7", "3"}}, {1, {"20", "2.5", "8", "6", "4"}}},
     "'2.5' is not a valid floating point value.",
     {{"5а класс", "25", "88", "3", "60", "15", ""}, {"", "20", "80", "4", "", "", ""}},
     {"", "", "", "", "", ""}},
    {"slot 2's field 4 empty",
     {{0, {"25", "5", "10", "7", "3"}}, {1, {"20", "2", "8", "", "4"}}},
     "'' is not a valid floating point value.",
     {{"5а класс", "25", "88", "3", "60", "15", "7"},
      {"5б класс", "20", "80", "4", "50", "10", ""}},
     {"45", "25", "", "", "", ""}},
    {"a rate beyond the 64-bit range",
     {{0, {"1", "0", "0", "0", "0"}}, {1, {"1", "0", "0", "0", "100000000000000000"}}},
     "Invalid floating point operation.",
     {{"5а класс", "1", "100", "0", "0", "0", ""}, {"", "1", "", "", "", "", ""}},
     {"", "", "", "", "", ""}},
};

// Each case on a fresh set of windows, so that "kept" means empty.
class ReportFailureTest : public ReportTest, public testing::WithParamInterface<Failure> { };

TEST_P(ReportFailureTest, FirstFailureStopsTheReportWithEarlierWritesKept)
{
    const Failure& f = GetParam();
    enter(f.rows);
    const int n = static_cast<int>(f.rows.size());
    // Exactly one message is expected: the first error ends the run, so later bad fields are not
    // reported.
    EXPECT_EQ(build(n), QStringList {f.message}) << f.what;
    EXPECT_EQ(visibleMainWindows(), QStringList {"Form3"}) << f.what;
    for (int slot = 1; slot <= n; ++slot) {
        EXPECT_EQ(block(slot), f.blocks[slot - 1]) << f.what << " slot " << slot;
        EXPECT_TRUE(blockShown(slot)) << f.what;
    }
    EXPECT_EQ(overall(), f.overall) << f.what;
    // Which blocks are visible depends on the class count alone, so the overall block shows even
    // when its labels are still empty.
    EXPECT_EQ(overallShown(), n >= 2) << f.what;
}

INSTANTIATE_TEST_SUITE_P(Report, ReportFailureTest, testing::ValuesIn(kFailures), failureName);

// Slot 2 is applied but neither chosen nor filled. Slot 1 still gets its block, except for the
// threes, which are written after the pass over all slots.
TEST_F(ReportTest, SlotNeverFilledFailsOnItsEmptyCount)
{
    chooseClassCount(2);
    chooseClass(1, 0);
    click(slotAdd(1));
    const QStringList counts = {"25", "5", "10", "7", "3"};
    for (const Count f : report::kTypedCounts)
        retype(field(1, f), counts[static_cast<int>(f)]);
    EXPECT_EQ(build(2), QStringList {"'' is not a valid floating point value."});
    EXPECT_EQ(block(1), (Block {"5а класс", "25", "88", "3", "60", "15", ""}));
    EXPECT_EQ(block(2), (Block {"", "", "", "", "", "", ""}));
}

// The second run gets as far as the overall pupils (26 + 20 = 46) and the 25 fives and fours, then
// fails on the empty threes. The remaining 13, 7, 84 and 55 are left from the first run; a
// finished run would have given 54 as the last figure, since 15 / 26 is 58 %.
TEST_F(ReportTest, FailureKeepsTheEarlierReportsFiguresWhereNotReached)
{
    enter({{0, {"25", "5", "10", "7", "3"}}, {1, {"20", "2", "8", "6", "4"}}});
    EXPECT_TRUE(build(2).isEmpty());
    backToEntry();
    retype(field(1, Count::Pupils), "26");
    retype(field(2, Count::Graded3), "");
    EXPECT_EQ(build(2), QStringList {"'' is not a valid floating point value."});
    EXPECT_EQ(block(1).count, "26");
    EXPECT_EQ(block(2).graded3, "");
    EXPECT_EQ(overall(), (QStringList {"46", "25", "13", "7", "84", "55"}));
}

// The name label is written only when the list has a selection, so it starts empty, takes "9б
// класс" once a class is chosen, and keeps it after the selection is lost. The numbers are written
// either way.
TEST_F(ReportTest, UnselectedClassKeepsItsNameLabel)
{
    enter({{0, {"25", "5", "10", "7", "3"}}, {-1, {"20", "2", "8", "6", "4"}}});
    EXPECT_TRUE(build(2).isEmpty());
    EXPECT_EQ(block(2).name, "");
    EXPECT_EQ(block(2).count, "20");

    backToEntry();
    chooseClass(2, 9);
    EXPECT_TRUE(build(2).isEmpty());
    EXPECT_EQ(block(2).name, "9б класс");

    backToEntry();
    // Typed text that names no class leaves the list without a selection.
    retype(list(2)->lineEdit(), "12в");
    EXPECT_TRUE(build(2).isEmpty());
    EXPECT_EQ(block(2).name, "9б класс");
}

TEST_F(ReportTest, SmallerReportShowsOnlyItsOwnBlocks)
{
    enter({{0, {"25", "5", "10", "7", "3"}},
           {1, {"20", "2", "8", "6", "4"}},
           {2, {"30", "10", "12", "6", "2"}}});
    EXPECT_TRUE(build(3).isEmpty());
    EXPECT_TRUE(blockShown(3));

    backToEntry();
    // Slot 3 keeps its typed entries, but the new count leaves them out: the pupils add up to 45,
    // not 75.
    chooseClassCount(2);
    EXPECT_TRUE(build(2).isEmpty());
    EXPECT_TRUE(blockShown(1));
    EXPECT_TRUE(blockShown(2));
    EXPECT_FALSE(blockShown(3));
    EXPECT_EQ(overall(), (QStringList {"45", "25", "13", "7", "84", "55"}));

    backToEntry();
    chooseClassCount(1);
    EXPECT_TRUE(build(1).isEmpty());
    EXPECT_FALSE(blockShown(2));
    EXPECT_FALSE(overallShown());
}

// End moves the slider to 14 and changes the displayed number, but the count is not applied. The
// report must still divide by 2, giving (100 + 50) / 2 = 75.
TEST_F(ReportTest, DaleeBelongsToItsCountNotToTheTrackBar)
{
    enter({{0, {"10", "2", "3", "5", "0"}}, {1, {"30", "3", "6", "6", "15"}}});
    QTest::keyClick(trackBar(), Qt::Key_End);
    EXPECT_EQ(label(Form2, design::kCountDisplay)->caption(), "14");
    EXPECT_TRUE(build(2).isEmpty());
    EXPECT_FALSE(blockShown(3));
    EXPECT_EQ(overall()[4], "75");  // the mean over 2 classes
}

TEST_F(ReportTest, FourteenClasses)
{
    std::vector<ClassRow> rows;
    // Failing runs 0, 1, 2 over and over, which adds up to 13 over fourteen rows. The last row has
    // k = 13, so 33 pupils and 1 failing: 32 / 33 is 97 % and 10 / 33 is 30 %.
    for (int k = 0; k < design::kClassNames; ++k)
        rows.push_back({k, {QString::number(20 + k), "5", "5", "5", QString::number(k % 3)}});
    enter(rows);
    EXPECT_TRUE(build(14).isEmpty());
    for (int slot = 1; slot <= 14; ++slot)
        EXPECT_TRUE(blockShown(slot)) << slot;
    EXPECT_EQ(block(14), (Block {"11б класс", "33", "97", "1", "30", "10", "5"}));
    // 20 + … + 33 pupils; the rates are means of the fourteen shown rates.
    EXPECT_EQ(overall()[0], "371");
    EXPECT_EQ(overall()[1], "140");
    EXPECT_EQ(overall()[3], "13");
}

TEST_F(ReportTest, CorrectionRoadKeepsEveryEntry)
{
    enter({{0, {"25", "5", "10", "7", "3"}}, {1, {"20", "2", "8", "6", "4"}}});
    EXPECT_TRUE(build(2).isEmpty());

    backToEntry();
    EXPECT_EQ(visibleMainWindows(), QStringList {"Form2"});
    EXPECT_EQ(list(1)->currentText(), "5а класс");
    EXPECT_EQ(list(2)->currentText(), "5б класс");
    EXPECT_EQ(field(1, Count::Pupils)->text(), "25");
    EXPECT_EQ(field(2, Count::Failing)->text(), "4");
    EXPECT_TRUE(shown(next(2)));

    // Only one field is retyped, so the new figures also prove that the others were kept: 20 / 20
    // gives 100 %, and the failing total falls from 7 to the 3 of slot 1.
    retype(field(2, Count::Failing), "0");
    EXPECT_TRUE(build(2).isEmpty());
    EXPECT_EQ(block(2).success, "100");
    EXPECT_EQ(overall()[3], "3");
}

// Every slot is read from its own list and fields: a text of its own in each
// copied field and a class of its own in each list.
TEST_F(ReportTest, EachSlotIsReadFromItsOwnListAndFields)
{
    applyClassCount(14);
    for (int slot = 1; slot <= app::kSlotCount; ++slot) {
        // The lists are set in reverse, slot 1 to the last class and slot 14 to the first, so a
        // report that took the class from the slot number would show wrong names.
        list(slot)->setCurrentIndex(design::kClassNames - slot);
        const QStringList fields = {QString::number(20 + slot), "1", "2",
                                    QString::number(100 + slot), QString::number(slot % 5)};
        for (const Count f : report::kTypedCounts)
            field(slot, f)->setText(fields[static_cast<int>(f)]);
    }
    EXPECT_TRUE(build(14).isEmpty());
    for (int slot = 1; slot <= app::kSlotCount; ++slot) {
        const Block b = block(slot);
        EXPECT_EQ(b.name,
                  label(Form2, design::classNameLabel(design::kClassNames - slot))->caption())
            << slot;
        EXPECT_EQ(b.count, QString::number(20 + slot)) << slot;
        EXPECT_EQ(b.failing, QString::number(slot % 5)) << slot;
        // This is the sum of the 1 and 2 set above; the other figures checked here are copies of
        // the field texts.
        EXPECT_EQ(b.graded45, "3") << slot;
        EXPECT_EQ(b.graded3, QString::number(100 + slot)) << slot;
    }
}

TEST_F(ReportTest, EachNextBuildsTheReportForItsOwnCount)
{
    for (int slot = 1; slot <= app::kSlotCount; ++slot)
        for (const Count f : report::kTypedCounts)
            field(slot, f)->setText("1");
    // Counting upwards matters: labels keep their old text, so the single-class report has to run
    // while the overall row is still empty. From n = 2 on, one pupil per class makes the pupil
    // total equal to n.
    for (int n = 1; n <= app::kSlotCount; ++n) {
        applyClassCount(n);
        EXPECT_TRUE(build(n).isEmpty()) << n;
        for (int slot = 1; slot <= app::kSlotCount; ++slot)
            EXPECT_EQ(blockShown(slot), slot <= n) << n << " " << slot;
        EXPECT_EQ(overallShown(), n >= 2) << n;
        EXPECT_EQ(overall()[0], n >= 2 ? QString::number(n) : QString()) << n;
        backToEntry();
    }
}

}  // namespace

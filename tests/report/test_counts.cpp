// The check made while a class's counts are typed: marked exactly when all
// five texts read as whole numbers >= 0 by the number rules and graded 5 +
// graded 4 + graded 3 + failing differs from the pupils; silent otherwise.
#include "report/counts.h"
#include "report/numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using report::Count;
using report::CountsStatus;
using report::CountTexts;

class CountsTest : public ::testing::Test {
protected:
    report::NumberFormat format {","};
};

std::string describe(const CountTexts& t)
{
    std::string out;
    for (const std::string& text : t)
        out += (out.empty() ? "'" : " '") + text + "'";
    return out;
}

// The mark's words, or "" for no mark.
std::string mark(const CountTexts& texts,
                 const report::NumberFormat& format = report::NumberFormat(","))
{
    const auto mismatch = report::checkCounts(texts, format);
    return mismatch ? report::mismatchMessage(*mismatch) : std::string();
}

std::string more(const char* accounted, const char* pupils)
{
    return std::string("Сумма оценок и неуспевающих (") + accounted + ") больше числа учащихся (" +
        pupils + ")";
}

std::string fewer(const char* accounted, const char* pupils)
{
    return std::string("Сумма оценок и неуспевающих (") + accounted + ") меньше числа учащихся (" +
        pupils + ")";
}

struct Case {
    CountTexts texts;  // pupils, graded 5, graded 4, graded 3, failing
    std::string mark;
};

TEST_F(CountsTest, MarksExactlyWhenWholeCountsDoNotAddUp)
{
    const Case cases[] = {
        // Adds up: no mark.
        {{"25", "5", "10", "7", "3"}, ""},
        // One pupil too many, one missing.
        {{"25", "5", "10", "8", "3"}, more("26", "25")},
        {{"25", "5", "10", "6", "3"}, fewer("24", "25")},
        // Whole numbers however written: 25,0 and 2,5e1 are 25; blanks, a
        // sign and leading zeros are read past; 5e is 5 (no exponent digits);
        // a lone separator and -0 are 0.
        {{"25,0", "5", "10", "8", "3"}, more("26", "25")},
        {{"2,5e1", "5", "10", "7", "3"}, ""},
        {{" 25 ", "+5", "010", "7", "3"}, ""},
        {{"25", "5e", "10", "7", "3"}, ""},
        {{"1e3", "500", "300", "150", "49"}, fewer("999", "1000")},
        {{"1", ",", ",", ",", ","}, fewer("0", "1")},
        {{",", "0", "0", "0", "-0"}, ""},
        {{"25", "5", "10", "9", "-0"}, fewer("24", "25")},
        {{"0", "0", "0", "0", "0"}, ""},
        {{"0", "0", "0", "0", "1"}, more("1", "0")},
        // Not whole numbers >= 0: silent, their errors belong to the report.
        {{"25,5", "5", "10", "8", "3"}, ""},
        {{"25", "5", "10", "8", "-1"}, ""},
        {{"25", "0,5", "10", "8", "3"}, ""},
        {{"1e-1", "0", "0", "0", "0"}, ""},
        {{"", "5", "10", "8", "3"}, ""},
        {{"25", "5", "10", "", "3"}, ""},
        {{"abc", "5", "10", "8", "3"}, ""},
        {{"25.0", "5", "10", "8", "3"}, ""},  // "." is not the separator
        {{"25", "5", "10", "8", "\t3"}, ""},
        {{"1e4999", "5", "10", "8", "3"}, ""},  // too large to read at all
        // Counts over 10^9 are checked and written in full.
        {{"2000000000", "1000000000", "500000000", "300000000", "200000001"},
         more("2000000001", "2000000000")},
        {{"1e9", "1e9", "0", "0", "0"}, ""},
        // Counts up to 10^15, and the sum of four of them.
        {{"1000000000000000", "999999999999999", "0", "0", "0"},
         fewer("999999999999999", "1000000000000000")},
        {{"1e15", "1e15", "1e15", "1e15", "1e15"}, more("4000000000000000", "1000000000000000")},
        // Beyond 10^15: silent, though they would not add up.
        {{"1000000000000001", "0", "0", "0", "0"}, ""},
        {{"1e30", "1", "0", "0", "0"}, ""},
        {{"18446744073709551617", "18446744073709551616", "0", "0", "0"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mark(c.texts), c.mark) << describe(c.texts);
}

// The pupils not graded are some of the failing: more of them is marked with
// words of its own, once the five add up; the exempt are apart and never
// marked. Texts of either that are no counts silence the check, and empty
// ones are none.
TEST_F(CountsTest, NotGradedBeyondTheFailingIsMarked)
{
    const auto texts = [](CountTexts typed, const char* notGraded, const char* exempt = "") {
        typed[Count::NotGraded] = notGraded;
        typed[Count::Exempt] = exempt;
        return typed;
    };
    const CountTexts adds = {"25", "5", "10", "6", "4"};
    const Case cases[] = {
        {texts(adds, "2"), ""},
        {texts(adds, "4"), ""},
        {texts(adds, ""), ""},
        {texts(adds, "5"), "Не аттестовано (5) больше, чем неуспевающих (4)"},
        {texts(adds, "4,0e0", "30"), ""},
        {texts({"21", "5", "10", "6", "0"}, "1"),
         "Не аттестовано (1) больше, чем неуспевающих (0)"},
        // The pupils' sum first.
        {texts({"25", "5", "10", "7", "4"}, "9"), more("26", "25")},
        // No counts, no check.
        {texts(adds, "x"), ""},
        {texts(adds, "5", "x"), ""},
        {texts({"25", "5", "10", "7", "4"}, "", "-1"), ""},
        {texts(adds, "1e16"), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mark(c.texts), c.mark) << describe(c.texts);
}

TEST_F(CountsTest, WhatCountsNothing)
{
    for (const char* nothing : {"", "0", "00", " 0 ", "0,0", "0.00", "-0", "+0", "\t0"})
        EXPECT_TRUE(report::countsNothing(nothing)) << "'" << nothing << "'";
    for (const char* something : {" ", "1", "01", "0,5", "abc", "0x", ",", "-", "0,0,0", "1e0"})
        EXPECT_FALSE(report::countsNothing(something)) << "'" << something << "'";
}

TEST_F(CountsTest, FollowsTheDecimalSeparator)
{
    const report::NumberFormat point(".");
    EXPECT_EQ(mark({"25.0", "5", "10", "8", "3"}, point), more("26", "25"));
    EXPECT_EQ(mark({"25,0", "5", "10", "8", "3"}, point), "");
}

TEST_F(CountsTest, TellsWhyTextsAreNoCounts)
{
    const std::pair<CountTexts, CountsStatus> cases[] = {
        {{"25", "5", "10", "8", "3"}, CountsStatus::Read},
        {{"25", "5", "10", "8", "x"}, CountsStatus::NotWhole},
        {{"1e16", "5", "10", "8", "3"}, CountsStatus::TooLarge},
        // A text that is no count at all outweighs one that is too large.
        {{"1e16", "5", "10", "8", "-3"}, CountsStatus::NotWhole},
        // A count a class may lack reads empty as 0; one it must have does not.
        {{"25", "5", "10", "8", "3", "", ""}, CountsStatus::Read},
        {{"25", "5", "10", "8", "3", " ", ""}, CountsStatus::NotWhole},
        {{"25", "5", "10", "8", "3", "", "1e16"}, CountsStatus::TooLarge},
    };
    for (const auto& [texts, status] : cases)
        EXPECT_EQ(report::readCounts(texts, format).status, status) << describe(texts);

    const report::Counts counts =
        report::readCounts({"25,0", "5", "1e1", "8", "-0"}, format).counts;
    EXPECT_EQ(counts[report::Count::Pupils], 25u);
    EXPECT_EQ(counts[report::Count::Graded4], 10u);
    EXPECT_EQ(counts[report::Count::Failing], 0u);
    EXPECT_EQ(counts.accounted(), 23u);
}

}  // namespace

/*
 * Drives classFigures through a fake record that hands out field texts and collects label texts,
 * then compares the labels, the order of access and the state left behind by an error. Inputs
 * travel as strings from a table row into the fake's fields, through the calculation's two
 * callbacks, and back as strings in its labels. The later tests call the rate and overall helpers
 * directly with numbers. The expected values rest on the arithmetic mode that the fixture sets
 * before each test.
 */
#include "report/arith.h"
#include "report/errors.h"
#include "report/figures.h"
#include "report/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

// One slot's fields and labels with a log of every read and write.
struct Slot {
    std::map<std::string, std::string> fields;
    std::vector<std::string> log;
    std::map<std::string, std::string> labels;

    void run()
    {
        // A Count or Figure missing from these two maps makes at() throw inside the callback, so a
        // new one needs its name here.
        static const std::map<report::Count, std::string> fieldNames = {
            {report::Count::Pupils, "T1"},  {report::Count::Graded5, "T2"},
            {report::Count::Graded4, "T3"}, {report::Count::Graded3, "T4"},
            {report::Count::Failing, "T5"},
        };
        static const std::map<report::Figure, std::string> labelNames = {
            {report::Figure::Count, "count"},          {report::Figure::Success, "success"},
            {report::Figure::Failing, "failing"},      {report::Figure::Quality, "quality"},
            {report::Figure::Graded4And5, "graded45"}, {report::Figure::Graded3, "graded3"},
        };
        report::classFigures(
            [this](report::Count field) {
                const std::string& name = fieldNames.at(field);
                log.push_back("read " + name);
                // A field the test never filled comes back as an empty string, the same as a blank
                // entry.
                return fields[name];
            },
            [this](report::Figure figure, const report::FigureValue& value) {
                const std::string& name = labelNames.at(figure);
                log.push_back("write " + name);
                labels[name] = value.text;
            },
            report::NumberFormat(","));
    }
};

class FiguresTest : public ::testing::Test {
protected:
    // Set anew for each test, so that none depends on another having run first.
    void SetUp() override { report::setArithmeticMode(); }

    const report::NumberFormat format {","};
};

// T4 has no column because the calculation never reads it, as the expected log further down shows.
struct Row {
    const char *t1, *t2, *t3, *t5;
    const char *count, *success, *failing, *quality, *graded45;
};

TEST_F(FiguresTest, ComputesTheSixFigures)
{
    // Count and failing are the field's text unchanged ("025", " 10 ", "-0"), while the rates come
    // from parsed numbers. Halves go to even: 5 of 8 is 62.5, giving 62, and 7 of 8 is 87.5,
    // giving 88. Rates are not clamped: 3 pupils with 5 failing give -67. With 59 of 200 both
    // rates are 29.5 on paper, yet success is 29 and quality 30: success divides first, and 0.295
    // has no exact binary form, while quality multiplies first, and 5900 / 200 is exact.
    const Row rows[] = {
        {"25", "5", "10", "3", "25", "88", "3", "60", "15"},
        {"8", "2", "3", "3", "8", "62", "3", "62", "5"},
        {"8", "1", "2", "1", "8", "88", "1", "38", "3"},
        {"200", "29", "30", "141", "200", "29", "141", "30", "59"},
        {"7", "1", "1", "0", "7", "100", "0", "29", "2"},
        {"3", "3", "3", "5", "3", "-67", "5", "200", "6"},
        {"025", "5", "10", "3", "025", "88", "3", "60", "15"},
        // k × 100 would wrap; the rate is written as k itself.
        {"1", "0", "0", "10000000000000000", "1", "-1E18", "10000000000000000", "0", "0"},
        {"4", "0,5", "1,25", "1", "4", "75", "1", "44", "1,75"},
        {" 10 ", "+2", "3", "-0", " 10 ", "100", "-0", "50", "5"},
    };
    for (const Row& r : rows) {
        Slot slot;
        slot.fields = {{"T1", r.t1}, {"T2", r.t2}, {"T3", r.t3}, {"T5", r.t5}};
        slot.run();
        EXPECT_EQ(slot.labels["count"], r.count) << r.t1;
        EXPECT_EQ(slot.labels["success"], r.success) << r.t1 << " " << r.t5;
        EXPECT_EQ(slot.labels["failing"], r.failing);
        EXPECT_EQ(slot.labels["quality"], r.quality) << r.t1 << " " << r.t2 << " " << r.t3;
        EXPECT_EQ(slot.labels["graded45"], r.graded45);
    }
}

TEST_F(FiguresTest, ReadsAndWritesInOrder)
{
    Slot slot;
    slot.fields = {{"T1", "25"}, {"T2", "5"}, {"T3", "10"}, {"T5", "3"}};
    slot.run();
    // T1 is read afresh for each use instead of being kept, and each figure is written before the
    // next one's fields are read. That interleaving decides which labels survive an error.
    const std::vector<std::string> expected = {
        "read T1",       "write count",   "read T1",       "read T5", "read T1",
        "write success", "read T5",       "write failing", "read T2", "read T3",
        "read T1",       "write quality", "read T2",       "read T3", "write graded45"};
    EXPECT_EQ(slot.log, expected);
}

struct Failure {
    const char *t1, *t2, *t3, *t5;
    const char* message;
    std::vector<std::string> written;
};

TEST_F(FiguresTest, FirstErrorStopsWithEarlierWritesInPlace)
{
    // Count is copied before anything is parsed, so it is written even for "" or "abc". A zero T1
    // gives division by zero when T5 is 5, but an invalid operation for 0 / 0. With T5 at 10^17
    // the rate is near -10^19, outside a 64-bit integer. In the last case success is written
    // because 1e4931 / 1e4931 is 1, while quality overflows at 2e4931 · 100.
    const Failure cases[] = {
        {"", "1", "1", "1", "'' is not a valid floating point value", {"count"}},
        {"abc", "1", "1", "1", "'abc' is not a valid floating point value", {"count"}},
        {"5", "1", "1", "x", "'x' is not a valid floating point value", {"count"}},
        {"0", "1", "1", "5", "Floating point division by zero", {"count"}},
        {"0", "1", "1", "0", "Invalid floating point operation", {"count"}},
        {"1", "1", "1", "100000000000000000", "Invalid floating point operation", {"count"}},
        {"5",
         "y",
         "1",
         "1",
         "'y' is not a valid floating point value",
         {"count", "success", "failing"}},
        {"5",
         "1",
         "1,,",
         "1",
         "'1,,' is not a valid floating point value",
         {"count", "success", "failing"}},
        {"5",
         "1",
         "1.5",
         "1",
         "'1.5' is not a valid floating point value",
         {"count", "success", "failing"}},
        {"1e-4931", "1", "1", "1e4931", "Floating point overflow", {"count"}},
        {"1e-4931", "1e4931", "0", "0", "Floating point overflow", {"count", "success", "failing"}},
        {"1e4931",
         "1e4931",
         "1e4931",
         "0",
         "Floating point overflow",
         {"count", "success", "failing"}},
    };
    for (const Failure& c : cases) {
        Slot slot;
        slot.fields = {{"T1", c.t1}, {"T2", c.t2}, {"T3", c.t3}, {"T5", c.t5}};
        // Stays in place when nothing is thrown, so a missing error fails the comparison below.
        std::string message = "no error";
        try {
            slot.run();
        } catch (const report::ReportError& e) {
            message = e.what();
        }
        EXPECT_EQ(message, c.message) << c.t1 << " " << c.t2 << " " << c.t3 << " " << c.t5;
        std::vector<std::string> written;
        for (const auto& [name, text] : slot.labels)
            written.push_back(name);
        std::vector<std::string> expected = c.written;
        // The labels come out of a map in name order, so the expected names are sorted to match.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(written, expected) << c.t1 << " " << c.t5;
        EXPECT_EQ(slot.labels["count"], c.t1);
    }
}

TEST_F(FiguresTest, RateIsWrittenAsTheIntegerItselfWithoutWrapping)
{
    // Fifteen digits are written plainly; from 10^15 on the text turns to an exponent with at most
    // 15 significant digits. 92233720368547758 is the largest value whose hundredfold still fits
    // in 64 signed bits, so it and its successor sit on either side of that limit and must read
    // alike.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {-67, "-67"},
        {999999999999999, "999999999999999"},
        {1000000000000000, "1E15"},
        {92233720368547758, "9,22337203685478E16"},
        {92233720368547759, "9,22337203685478E16"},
        {-10000000000000000, "-1E16"},
        {std::numeric_limits<std::int64_t>::max(), "9,22337203685478E18"},
        {std::numeric_limits<std::int64_t>::min(), "-9,22337203685478E18"},
    };
    for (const auto& [k, text] : cases)
        EXPECT_EQ(report::rateText(k, format), text) << k;
}

TEST_F(FiguresTest, MeanRatesRoundHalvesToEven)
{
    // 117 / 2 = 58.5 goes down to 58 and 83 / 2 = 41.5 goes up to 42, both to the even neighbour.
    // 10^19 exceeds the 64-bit range and must throw.
    EXPECT_EQ(report::meanRate(67 + 50, 2), 58);
    EXPECT_EQ(report::meanRate(33 + 50, 2), 42);
    EXPECT_EQ(report::meanRate(100 + 50, 2), 75);
    EXPECT_EQ(report::meanRate(88 + 80 + 1, 3), 56);
    EXPECT_THROW(report::meanRate(1e19L, 1), report::InvalidOperationError);
}

TEST_F(FiguresTest, OverallAddsCountsAndAveragesRates)
{
    using report::Figure;
    // For counts the divisor 2 has no effect: the sum 58.5 passes through unrounded.
    for (const Figure f : {Figure::Count, Figure::Graded4And5, Figure::Graded3, Figure::Failing})
        EXPECT_EQ(report::overallFigure(f, 58.5L, 2, format), (report::FigureValue {"58,5", 58.5L}))
            << static_cast<int>(f);
    // Rates are divided by the number of classes, and the returned number is the rounded 58,
    // matching its text, not 58.5.
    for (const Figure f : {Figure::Success, Figure::Quality})
        EXPECT_EQ(report::overallFigure(f, 67 + 50, 2, format), (report::FigureValue {"58", 58}))
            << static_cast<int>(f);
}

}  // namespace

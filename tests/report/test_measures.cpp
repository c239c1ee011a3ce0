// The average grade and the degree of learning (СОУ), worked out by hand.
//
// СОУ = (100·n5 + 64·n4 + 36·n3 + 16·n2 + 7·n_na) / N, the weights as a
// lyceum's published help page on the report forms gives them:
// http://lyc.zelenogorsk.ru:8083/Help/formulas.htm (the same text is on
// https://sgo.edu-74.ru/Help/formulas.htm). The pupils not graded, n_na, are
// among the failing: n2 = failing − n_na.
// Average grade = (5·n5 + 4·n4 + 3·n3 + 2·n2) / (N − n_na), to hundredths,
// over the pupils who have a mark. Pupils exempt are not among the N.
// Each is one integer division q r of the weighted sum (times 100 for the
// average) by N, rounded up when the remainder r is at least N − r.
#include "report/measures.h"
#include "report/numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using report::Count;
using report::CountTexts;
using report::MeasureRow;

class MeasuresTest : public ::testing::Test {
protected:
    report::NumberFormat format {","};
};

void expectRow(const MeasureRow& row, const MeasureRow& expected)
{
    EXPECT_EQ(row.average, expected.average);
    EXPECT_EQ(row.degree, expected.degree);
    EXPECT_EQ(row.check, expected.check);
}

std::string describe(const CountTexts& t)
{
    std::string out;
    for (const std::string& text : t)
        out += (out.empty() ? "" : "/") + text;
    return out;
}

const char* const kDash = "—";

// Texts with the counts beyond the typed five given by name.
CountTexts with(CountTexts texts, std::initializer_list<std::pair<Count, const char*>> others)
{
    for (const auto& [count, text] : others)
        texts[count] = text;
    return texts;
}

// pupils / graded 5 / graded 4 / graded 3 / failing
const CountTexts kClassA = {"25", "5", "10", "7", "3"};
const CountTexts kClassB = {"20", "2", "8", "6", "4"};
const CountTexts kClassOffByOne = {"25", "5", "10", "8", "3"};
// Failing 4, of whom 2 not graded.
const CountTexts kClassNotGraded = with({"25", "5", "10", "6", "4"}, {{Count::NotGraded, "2"}});

TEST_F(MeasuresTest, ClassesWorkedOutByHand)
{
    const std::pair<CountTexts, MeasureRow> cases[] = {
        // The page's formula on the report's usual class:
        // average 5·5 + 4·10 + 3·7 + 2·3 = 92; 9200 / 25 = 368 r 0 → 3,68;
        // СОУ 5·100 + 10·64 + 7·36 + 3·16 = 500 + 640 + 252 + 48 = 1440;
        // 1440 / 25 = 57 r 15, 15 ≥ 10 → 58.
        {kClassA, {"3,68", "58", ""}},
        // 2·5 + 8·4 + 6·3 + 4·2 = 68; 6800 / 20 = 340 → 3,40 (two decimals);
        // 200 + 512 + 216 + 64 = 992; 992 / 20 = 49 r 12, 12 ≥ 8 → 50.
        {kClassB, {"3,40", "50", ""}},
        // All graded 5: 15000 / 30 = 500; 3000 / 30 = 100.
        {{"30", "30", "0", "0", "0"}, {"5,00", "100", ""}},
        // All failing, counted as graded 2: 2000 / 10 = 200; 160 / 10 = 16.
        {{"10", "0", "0", "0", "10"}, {"2,00", "16", ""}},
        // Halves go up, where ties to even would go down:
        // 3 + 7·2 = 17; 1700 / 8 = 212 r 4, 4 ≥ 4 → 2,13;
        // 36 + 7·16 = 148; 148 / 8 = 18 r 4, 4 ≥ 4 → 19.
        {{"8", "0", "0", "1", "7"}, {"2,13", "19", ""}},
        // A half that floating point misses: 67·5 + 133·2 = 601, and
        // 601 / 200 = 3,005 is 3,00499… as a double, which "%.2f" writes
        // 3.00. Exactly: 60100 / 200 = 300 r 100, 100 ≥ 100 → 3,01.
        // 6700 + 2128 = 8828; 8828 / 200 = 44 r 28, 28 < 172 → 44.
        {{"200", "67", "0", "0", "133"}, {"3,01", "44", ""}},
        // 5 + 8 + 9 + 2 = 24; 2400 / 7 = 342 r 6, 6 ≥ 1 → 3,43;
        // 100 + 128 + 108 + 16 = 352; 352 / 7 = 50 r 2, 2 < 5 → 50.
        {{"7", "1", "2", "3", "1"}, {"3,43", "50", ""}},
        // 6 + 14 = 20; 2000 / 9 = 222 r 2 → 2,22;
        // 72 + 112 = 184; 184 / 9 = 20 r 4, 4 < 5 → 20.
        {{"9", "0", "0", "2", "7"}, {"2,22", "20", ""}},
        // 12; 1200 / 3 = 400 → 4,00; 200 / 3 = 66 r 2, 2 ≥ 1 → 67.
        {{"3", "1", "1", "1", "0"}, {"4,00", "67", ""}},
        // Counts as the number rules read them.
        {{"25,0", "5", "1e1", "7", " 3 "}, {"3,68", "58", ""}},
        // 10^15 pupils, one graded 5: 5 + 2·999999999999999 = 2000000000000003;
        // ·100 / 10^15 = 200 r 300 → 2,00;
        // 100 + 16·999999999999999 = 16000000000000084; / 10^15 = 16 r 84 → 16.
        {{"1000000000000000", "1", "0", "0", "999999999999999"}, {"2,00", "16", ""}},
        // No measure built on a slip, or on texts that are no counts.
        {kClassOffByOne,
         {kDash, kDash, "Сумма оценок и неуспевающих (26) больше числа учащихся (25)"}},
        {{"25", "5", "10", "6", "3"},
         {kDash, kDash, "Сумма оценок и неуспевающих (24) меньше числа учащихся (25)"}},
        {{"4", "0,5", "1,5", "1", "1"}, {kDash, kDash, "Не все числа — целые неотрицательные"}},
        {{"25", "5", "10", "7", "-3"}, {kDash, kDash, "Не все числа — целые неотрицательные"}},
        {{"25", "5", "10", "", "3"}, {kDash, kDash, "Не все числа — целые неотрицательные"}},
        {{"1e30", "1e30", "0", "0", "0"}, {kDash, kDash, "Слишком большие числа"}},
        // A class of no pupils adds up, but has no average.
        {{"0", "0", "0", "0", "0"}, {kDash, kDash, "Нет учащихся"}},
    };
    for (const auto& [texts, row] : cases) {
        SCOPED_TRACE(describe(texts));
        expectRow(report::classMeasures(texts, format), row);
    }
    // A class the report did not finish.
    expectRow(report::classMeasures(std::nullopt, format), {kDash, kDash, "Не рассчитан"});
}

// Pupils not graded are among the failing: they leave the average's base and
// weigh 7 in СОУ. Pupils exempt are not among the pupils and weigh nothing.
TEST_F(MeasuresTest, NotGradedAndExemptByTheEjournalsRule)
{
    const MeasureRow classA = {"3,68", "58", ""};
    const std::pair<CountTexts, MeasureRow> cases[] = {
        // 25 pupils, 5/10/6 graded, failing 4 of whom 2 not graded, n2 = 2:
        // average (25 + 40 + 18 + 4) = 87, 8700 / 23 = 378 r 6 → 3,78;
        // СОУ 500 + 640 + 216 + 32 + 14 = 1402, 1402 / 25 = 56 r 2 → 56.
        {kClassNotGraded, {"3,78", "56", ""}},
        // The same four failing all graded 2: 91, 9100 / 25 = 364 → 3,64;
        // 500 + 640 + 216 + 64 = 1420, 1420 / 25 = 56 r 20 → 57.
        {{"25", "5", "10", "6", "4"}, {"3,64", "57", ""}},
        // Every failing pupil not graded: 25 + 20 + 15 = 60, 6000 / 15 = 400;
        // 500 + 320 + 180 + 35 = 1035, 1035 / 20 = 51 r 15 → 52.
        {with({"20", "5", "5", "5", "5"}, {{Count::NotGraded, "5"}}), {"4,00", "52", ""}},
        // A half over the pupils with a mark: 5 + 4 + 2 = 11, 1100 / 3 = 366
        // r 2 → 3,67; 100 + 64 + 16 + 7 = 187, 187 / 4 = 46 r 3 → 47.
        {with({"4", "1", "1", "0", "2"}, {{Count::NotGraded, "1"}}), {"3,67", "47", ""}},
        // No pupil has a mark: no average; СОУ 7 · 5 / 5 = 7.
        {with({"5", "0", "0", "0", "5"}, {{Count::NotGraded, "5"}}),
         {kDash, "7", "Нет оценок: все учащиеся не аттестованы"}},
        // More not graded than failing: they cannot all be among them.
        {with({"25", "5", "10", "6", "4"}, {{Count::NotGraded, "5"}}),
         {kDash, kDash, "Не аттестовано (5) больше, чем неуспевающих (4)"}},
        // The pupils' own sum is told first.
        {with(kClassOffByOne, {{Count::NotGraded, "5"}}),
         {kDash, kDash, "Сумма оценок и неуспевающих (26) больше числа учащихся (25)"}},
        // Exempt pupils change nothing, however many.
        {with(kClassA, {{Count::Exempt, "3"}}), classA},
        {with(kClassA, {{Count::Exempt, "1e15"}, {Count::NotGraded, "0"}}), classA},
        // Empty is none; a number by the number rules; anything else, or a
        // count beyond 10^15, gives no measures.
        {with(kClassA, {{Count::NotGraded, ""}, {Count::Exempt, ""}}), classA},
        {with({"25", "5", "10", "6", "4"}, {{Count::NotGraded, "2,0"}}), {"3,78", "56", ""}},
        {with(kClassA, {{Count::NotGraded, "abc"}}),
         {kDash, kDash, "Не все числа — целые неотрицательные"}},
        {with(kClassA, {{Count::Exempt, " "}}),
         {kDash, kDash, "Не все числа — целые неотрицательные"}},
        {with(kClassA, {{Count::Exempt, "-1"}}),
         {kDash, kDash, "Не все числа — целые неотрицательные"}},
        {with(kClassA, {{Count::Exempt, "1e16"}}), {kDash, kDash, "Слишком большие числа"}},
    };
    for (const auto& [texts, row] : cases) {
        SCOPED_TRACE(describe(texts));
        expectRow(report::classMeasures(texts, format), row);
    }
    const MeasureRow noMarks = report::classMeasures(cases[4].first, format);
    ASSERT_TRUE(noMarks.values);
    EXPECT_EQ(noMarks.values->averageHundredths, std::nullopt);
    EXPECT_EQ(noMarks.values->degreePercent, 7u);
}

TEST_F(MeasuresTest, OverallPoolsNotGradedAndExempt)
{
    const CountTexts allNotGraded = with({"5", "0", "0", "0", "5"}, {{Count::NotGraded, "5"}});
    const std::pair<std::vector<std::optional<CountTexts>>, MeasureRow> cases[] = {
        // 50 pupils, 10/20/13 graded, failing 7 of whom 2 not graded:
        // 50 + 80 + 39 + 10 = 179, 17900 / 48 = 372 r 44 → 3,73;
        // 1000 + 1280 + 468 + 80 + 14 = 2842, 2842 / 50 = 56 r 42 → 57.
        {{kClassA, kClassNotGraded}, {"3,73", "57", ""}},
        // A class of pupils all not graded adds to СОУ's base alone:
        // 92, 9200 / 25 → 3,68; 1440 + 35 = 1475, 1475 / 30 = 49 r 5 → 49.
        {{kClassA, allNotGraded}, {"3,68", "49", ""}},
        {{allNotGraded, allNotGraded}, {kDash, "7", "Нет оценок: все учащиеся не аттестованы"}},
        {{kClassA, with(kClassB, {{Count::NotGraded, "5"}})},
         {kDash, kDash, "Не рассчитано: не у всех классов есть показатели"}},
        {{with(kClassA, {{Count::Exempt, "2"}}), with(kClassB, {{Count::Exempt, "1"}})},
         {"3,56", "54", ""}},
    };
    for (const auto& [classes, row] : cases) {
        SCOPED_TRACE(classes.size());
        expectRow(report::overallMeasures(classes, format), row);
    }
    // The overall row keeps the counts pooled, those in no measure too.
    const MeasureRow exempt = report::overallMeasures(cases[4].first, format);
    ASSERT_TRUE(exempt.counts);
    EXPECT_EQ((*exempt.counts)[Count::Exempt], 3u);
    EXPECT_EQ((*exempt.counts)[Count::Pupils], 45u);
    EXPECT_EQ((*report::overallMeasures(cases[0].first, format).counts)[Count::NotGraded], 2u);
}

TEST_F(MeasuresTest, OverallPoolsTheClassesCounts)
{
    const MeasureRow missing = {kDash, kDash, "Не рассчитано: не у всех классов есть показатели"};
    const MeasureRow noPupils = {kDash, kDash, "Нет учащихся"};
    const std::pair<std::vector<std::optional<CountTexts>>, MeasureRow> cases[] = {
        // N = 45, n5 = 7, n4 = 18, n3 = 13, n2 = 7: 92 + 68 = 160;
        // 16000 / 45 = 355 r 25, 25 ≥ 20 → 3,56 (the mean of 3,68 and 3,40
        // would be 3,54); 1440 + 992 = 2432; 2432 / 45 = 54 r 2 → 54.
        {{kClassA, kClassB}, {"3,56", "54", ""}},
        // One class off by one, or not finished: no overall figure.
        {{kClassA, kClassB, kClassOffByOne}, missing},
        {{kClassA, std::nullopt, kClassB}, missing},
        {{kClassA, CountTexts {"25", "5", "10", "7", "x"}}, missing},
        // A class of no pupils adds nothing; all of them leave nothing.
        {{kClassA, CountTexts {"0", "0", "0", "0", "0"}}, {"3,68", "58", ""}},
        {{CountTexts {"0", "0", "0", "0", "0"}, CountTexts {"0", "0", "0", "0", "0"}}, noPupils},
    };
    for (const auto& [classes, row] : cases) {
        SCOPED_TRACE(classes.size());
        expectRow(report::overallMeasures(classes, format), row);
    }
}

// What a screen reader says for a measure: a «—» is silent in RHVoice, so
// it is said in words, with the check's reason.
TEST_F(MeasuresTest, AMeasureNotComputedIsSaidWithItsReason)
{
    const struct {
        MeasureRow row;
        const char* average;
    } cases[] = {
        {report::classMeasures(kClassA, format), "3,68"},
        {report::classMeasures(kClassOffByOne, format),
         "не рассчитано: Сумма оценок и неуспевающих (26) больше числа учащихся (25)"},
        {report::classMeasures(CountTexts {"25", "5", "10", "7", "-3"}, format),
         "не рассчитано: Не все числа — целые неотрицательные"},
        {report::classMeasures(CountTexts {"0", "0", "0", "0", "0"}, format),
         "не рассчитано: Нет учащихся"},
        {report::classMeasures(std::nullopt, format), "не рассчитано"},
        {report::overallMeasures({kClassA, kClassOffByOne}, format),
         "не рассчитано: не у всех классов есть показатели"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.check);
        EXPECT_EQ(report::spokenMeasure(c.row.average, c.row), c.average);
        EXPECT_EQ(report::spokenMeasure(c.row.degree, c.row),
                  c.row.values ? c.row.degree : std::string(c.average));
    }
}

TEST_F(MeasuresTest, FourteenHugeClassesStayExact)
{
    // 14 classes of 10^9: 250000000 each of 5, 4, 3 and failing.
    // Per class 250000000·(5 + 4 + 3 + 2) = 3,5·10^9 and
    // 250000000·(100 + 64 + 36 + 16) = 5,4·10^10; pooled over 1,4·10^10
    // pupils: 4,9·10^12 / 1,4·10^10 = 350 → 3,50; 7,56·10^11 / 1,4·10^10 = 54.
    const CountTexts billion = {"1000000000", "250000000", "250000000", "250000000", "250000000"};
    expectRow(report::overallMeasures(std::vector<std::optional<CountTexts>>(14, billion), format),
              {"3,50", "54", ""});

    // 14 classes of 10^15, all graded 5: 500·1,4·10^16 = 7·10^18 < 2^64.
    const CountTexts most = {"1e15", "1e15", "0", "0", "0"};
    expectRow(report::overallMeasures(std::vector<std::optional<CountTexts>>(14, most), format),
              {"5,00", "100", ""});

    // Forty of them would overflow the average's sum: refused, not wrapped.
    const report::Counts largest {report::kMaxCount, report::kMaxCount, 0, 0, 0};
    EXPECT_FALSE(report::pooled(std::vector<report::Counts>(40, largest)));
    expectRow(report::overallMeasures(std::vector<std::optional<CountTexts>>(40, most), format),
              {kDash, kDash, "Слишком большие числа"});
}

TEST_F(MeasuresTest, MeasuresRefuseCountsThatCouldWrap)
{
    // Counts that "add up" only modulo 2^64.
    const report::Counts wrapped {5, ~std::uint64_t {0}, 6, 0, 0};
    EXPECT_FALSE(report::measures(wrapped));
    EXPECT_FALSE(report::measures(report::Counts {}));
    const auto a = report::measures({25, 5, 10, 7, 3});
    ASSERT_TRUE(a);
    EXPECT_EQ(a->averageHundredths, 368u);
    EXPECT_EQ(a->degreePercent, 58u);
}

TEST_F(MeasuresTest, AverageUsesTheDecimalSeparator)
{
    EXPECT_EQ(report::hundredthsText(368, format), "3,68");
    EXPECT_EQ(report::hundredthsText(305, format), "3,05");
    EXPECT_EQ(report::hundredthsText(500, format), "5,00");
    format = report::NumberFormat(".");
    EXPECT_EQ(report::classMeasures(kClassA, format).average, "3.68");
}

}  // namespace

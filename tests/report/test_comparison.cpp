// The report on screen beside earlier periods: every period computed by
// makeReport(), classes matched by name, each measure's text per period and
// the change from the period before, worked out here by hand.
#include "report/arith.h"
#include "report/comparison.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using report::Measure;

const report::NumberFormat kComma {","};

// The fourteen names of the class lists, in their order.
const std::vector<std::string> kClassOrder = {
    "5а класс", "5б класс", "6а класс", "6б класс",  "7а класс",  "7б класс",  "8а класс",
    "8б класс", "9а класс", "9б класс", "10а класс", "10б класс", "11а класс", "11б класс"};

// A class: its name (nullptr for none) and pupils, graded 5, 4, 3, failing.
struct Typed {
    const char* name;
    report::CountTexts counts;
};

report::Period period(std::string heading, std::vector<Typed> classes,
                      std::string subject = "Алгебра")
{
    report::Entries entries {std::move(subject), "Иванова И. И.", {}};
    for (Typed& c : classes)
        entries.classes.push_back(
            {c.name ? std::optional<std::string>(c.name) : std::nullopt, std::move(c.counts)});
    return {std::move(heading), report::makeReport(entries, kComma)};
}

using Texts = std::vector<std::string>;  // success, quality, average, СОУ

// One period's four measures or changes: their texts, or what a screen
// reader says of them.
Texts texts(const report::ComparedRow& row, std::size_t p, bool change,
            std::string report::Compared::*part)
{
    Texts texts;
    for (const Measure m : report::kMeasures)
        texts.push_back((change ? row.change(p, m) : row.value(p, m)).*part);
    return texts;
}

Texts values(const report::ComparedRow& row, std::size_t p)
{
    return texts(row, p, false, &report::Compared::text);
}
Texts changes(const report::ComparedRow& row, std::size_t p)
{
    return texts(row, p, true, &report::Compared::text);
}
Texts spokenValues(const report::ComparedRow& row, std::size_t p)
{
    return texts(row, p, false, &report::Compared::spoken);
}
Texts spokenChanges(const report::ComparedRow& row, std::size_t p)
{
    return texts(row, p, true, &report::Compared::spoken);
}

std::vector<std::string> names(const report::Comparison& c)
{
    std::vector<std::string> result;
    for (const auto& row : c.rows)
        result.push_back(row.name);
    return result;
}

const Texts kMissing(4, "нет в периоде");
const Texts kNoChange(4, "—");
const std::string kMinus = "\u2212";

class Comparison : public ::testing::Test {
protected:
    void SetUp() override { report::setArithmeticMode(); }
};

// Three quarters of three classes: 7а gone this term, 8а new, and 6а's
// counts in the second quarter one too many, so its measures are «—" there.
//
// Rates (the report's own rules, halves to even):
//   success = (pupils − failing) / pupils · 100, quality = (n5 + n4) · 100 / pupils;
//   «Общее»: the mean of the classes' rates as shown.
// Measures (halves up): average = (5n5 + 4n4 + 3n3 + 2n2) / N to hundredths,
//   СОУ = (100n5 + 64n4 + 36n3 + 16n2) / N; «Общее» pools the counts.
TEST_F(Comparison, ThreeQuartersWorkedByHand)
{
    const std::vector<report::Period> periods = {
        period("1 четверть",
               {// 5а: 22/25 = 88 %; 15/25 = 60 %; (25 + 40 + 21 + 6) / 25 = 92/25 = 3,68;
                //     (500 + 640 + 252 + 48) / 25 = 1440/25 = 57,6 → 58
                {"5а класс", {"25", "5", "10", "7", "3"}},
                // 6а: 16/20 = 80; 10/20 = 50; 68/20 = 3,40; 992/20 = 49,6 → 50
                {"6а класс", {"20", "2", "8", "6", "4"}},
                // 7а: 22/24 = 91,67 → 92; 14/24 = 58,33 → 58; (30 + 32 + 24 + 4) / 24 =
                //     90/24 = 3,75; (600 + 512 + 288 + 32) / 24 = 1432/24 = 59,67 → 60
                {"7а класс", {"24", "6", "8", "8", "2"}}}),
        // Общее: (88 + 80 + 92) / 3 = 86,67 → 87; (60 + 50 + 58) / 3 = 56;
        //        (92 + 68 + 90) / 69 = 250/69 = 3,623 → 3,62; 3864/69 = 56
        period("2 четверть",
               {// 5а: 23/25 = 92; 17/25 = 68; (30 + 44 + 18 + 4) / 25 = 96/25 = 3,84;
                //     (600 + 704 + 216 + 32) / 25 = 1552/25 = 62,08 → 62
                {"5а класс", {"25", "6", "11", "6", "2"}},
                // 6а: 2 + 8 + 7 + 4 = 21 of 20 pupils: 16/20 = 80; 10/20 = 50; no measures
                {"6а класс", {"20", "2", "8", "7", "4"}},
                // 7а: 22/24 → 92; 15/24 = 62,5 → 62 (to even); (30 + 36 + 21 + 4) / 24 =
                //     91/24 = 3,79; (600 + 576 + 252 + 32) / 24 = 1460/24 = 60,83 → 61
                {"7а класс", {"24", "6", "9", "7", "2"}}}),
        // Общее: (92 + 80 + 92) / 3 = 88; (68 + 50 + 62) / 3 = 60; no measures (6а)
        period("Сейчас",
               {// 5а: 23/26 = 88,46 → 88; 16/26 = 61,54 → 62; (25 + 44 + 21 + 6) / 26 =
                //     96/26 = 3,69; (500 + 704 + 252 + 48) / 26 = 1504/26 = 57,85 → 58
                {"5а класс", {"26", "5", "11", "7", "3"}},
                // 6а: 18/20 = 90; 11/20 = 55; (15 + 32 + 21 + 4) / 20 = 72/20 = 3,60;
                //     (300 + 512 + 252 + 32) / 20 = 1096/20 = 54,8 → 55
                {"6а класс", {"20", "3", "8", "7", "2"}},
                // 8а: 20/22 = 90,91 → 91; 13/22 = 59,09 → 59; (20 + 36 + 21 + 4) / 22 =
                //     81/22 = 3,68; (400 + 576 + 252 + 32) / 22 = 1260/22 = 57,27 → 57
                {"8а класс", {"22", "4", "9", "7", "2"}}}),
        // Общее: (88 + 90 + 91) / 3 = 89,67 → 90; (62 + 55 + 59) / 3 = 58,67 → 59;
        //        (96 + 72 + 81) / 68 = 249/68 = 3,66; 3860/68 = 56,76 → 57
    };
    const report::Comparison c = report::compare(periods, kComma, kClassOrder);

    EXPECT_EQ(c.periods, (std::vector<std::string> {"1 четверть", "2 четверть", "Сейчас"}));
    ASSERT_EQ(names(c),
              (std::vector<std::string> {"5а класс", "6а класс", "7а класс", "8а класс", "Общее"}));
    const auto& a5 = c.rows[0];
    const auto& a6 = c.rows[1];
    const auto& a7 = c.rows[2];
    const auto& a8 = c.rows[3];
    const auto& all = c.rows[4];

    EXPECT_EQ(values(a5, 0), (Texts {"88", "60", "3,68", "58"}));
    EXPECT_EQ(values(a5, 1), (Texts {"92", "68", "3,84", "62"}));
    EXPECT_EQ(values(a5, 2), (Texts {"88", "62", "3,69", "58"}));
    // 92 − 88, 68 − 60, 3,84 − 3,68, 62 − 58
    EXPECT_EQ(changes(a5, 1), (Texts {"+4", "+8", "+0,16", "+4"}));
    // 88 − 92, 62 − 68, 3,69 − 3,84, 58 − 62
    EXPECT_EQ(changes(a5, 2), (Texts {kMinus + "4", kMinus + "6", kMinus + "0,15", kMinus + "4"}));

    EXPECT_EQ(values(a6, 0), (Texts {"80", "50", "3,40", "50"}));
    EXPECT_EQ(values(a6, 1), (Texts {"80", "50", "—", "—"}));
    EXPECT_EQ(values(a6, 2), (Texts {"90", "55", "3,60", "55"}));
    // 80 − 80, 50 − 50; the measures «—» in the second quarter on either side
    EXPECT_EQ(changes(a6, 1), (Texts {"0", "0", "—", "—"}));
    // 90 − 80, 55 − 50
    EXPECT_EQ(changes(a6, 2), (Texts {"+10", "+5", "—", "—"}));

    EXPECT_EQ(values(a7, 0), (Texts {"92", "58", "3,75", "60"}));
    EXPECT_EQ(values(a7, 1), (Texts {"92", "62", "3,79", "61"}));
    EXPECT_EQ(values(a7, 2), kMissing);
    // 92 − 92, 62 − 58, 3,79 − 3,75, 61 − 60; then gone
    EXPECT_EQ(changes(a7, 1), (Texts {"0", "+4", "+0,04", "+1"}));
    EXPECT_EQ(changes(a7, 2), kNoChange);
    EXPECT_EQ(a7.present, (std::vector<bool> {true, true, false}));

    EXPECT_EQ(values(a8, 0), kMissing);
    EXPECT_EQ(values(a8, 1), kMissing);
    EXPECT_EQ(values(a8, 2), (Texts {"91", "59", "3,68", "57"}));
    EXPECT_EQ(changes(a8, 1), kNoChange);
    EXPECT_EQ(changes(a8, 2), kNoChange);

    EXPECT_TRUE(all.overall);
    EXPECT_EQ(values(all, 0), (Texts {"87", "56", "3,62", "56"}));
    EXPECT_EQ(values(all, 1), (Texts {"88", "60", "—", "—"}));
    EXPECT_EQ(values(all, 2), (Texts {"90", "59", "3,66", "57"}));
    // 88 − 87, 60 − 56; 90 − 88, 59 − 60
    EXPECT_EQ(changes(all, 1), (Texts {"+1", "+4", "—", "—"}));
    EXPECT_EQ(changes(all, 2), (Texts {"+2", kMinus + "1", "—", "—"}));

    // In words, each sign and each «—» with the reason where there is one.
    const std::string counted = "не рассчитано: Сумма оценок и неуспевающих (21) больше числа "
                                "учащихся (20)";
    const std::string oneSide = "не рассчитано: нет показателя в одном из периодов";
    const std::string goneInOne = "класса нет в одном из периодов";
    const Texts goneInOneTexts(4, goneInOne);
    EXPECT_EQ(spokenValues(a5, 1), (Texts {"92", "68", "3,84", "62"}));
    EXPECT_EQ(spokenChanges(a5, 1), (Texts {"плюс 4", "плюс 8", "плюс 0,16", "плюс 4"}));
    EXPECT_EQ(spokenChanges(a5, 2), (Texts {"минус 4", "минус 6", "минус 0,15", "минус 4"}));
    EXPECT_EQ(spokenValues(a6, 1), (Texts {"80", "50", counted, counted}));
    EXPECT_EQ(spokenChanges(a6, 1), (Texts {"без изменений", "без изменений", oneSide, oneSide}));
    EXPECT_EQ(spokenValues(a7, 2), kMissing);
    EXPECT_EQ(spokenChanges(a7, 2), goneInOneTexts);
    EXPECT_EQ(spokenChanges(a8, 1), Texts(4, "класса нет в обоих периодах"));
    EXPECT_EQ(spokenChanges(a8, 2), goneInOneTexts);
    // «Общее» has no measures while one class has none.
    const std::string notAll = "не рассчитано: не у всех классов есть показатели";
    EXPECT_EQ(spokenValues(all, 1), (Texts {"88", "60", notAll, notAll}));
    EXPECT_EQ(spokenChanges(all, 2), (Texts {"плюс 2", "минус 1", oneSide, oneSide}));

    // The numbers behind them, for the chart: rates in percent, the average
    // in hundredths.
    EXPECT_EQ(a5.value(2, Measure::Quality).number, 62);
    EXPECT_EQ(a5.value(1, Measure::Average).number, 384);
    EXPECT_EQ(a5.change(2, Measure::Average).number, -15);
    EXPECT_EQ(a7.value(2, Measure::Success).number, std::nullopt);
    EXPECT_EQ(a6.value(1, Measure::Degree).number, std::nullopt);
    EXPECT_TRUE(changes(a5, 0) == Texts(4, ""));
}

// A class with no name chosen matches nothing; a second class of one name
// matches the second of that name.
TEST_F(Comparison, ClassesWithoutANameOrTwiceTheSameName)
{
    const report::CountTexts counts {"20", "2", "8", "6", "4"};
    const report::Comparison c = report::compare(
        {period("1 четверть",
                {{"6а класс", counts},
                 {nullptr, counts},
                 {"5а класс", counts},
                 {"6а класс", {"20", "4", "8", "6", "2"}}}),
         period("Сейчас", {{"6а класс", counts}, {"6а класс", counts}, {nullptr, counts}})},
        kComma, kClassOrder);
    EXPECT_EQ(names(c),
              (std::vector<std::string> {"5а класс", "6а класс", "6а класс (2)",
                                         "Класс 2 без названия (1 четверть)",
                                         "Класс 3 без названия (Сейчас)", "Общее"}));
    EXPECT_EQ(c.rows[0].present, (std::vector<bool> {true, false}));
    // The second 6а: 12/20 = 60 % of quality, then 10/20 = 50.
    EXPECT_EQ(values(c.rows[2], 0)[1], "60");
    EXPECT_EQ(changes(c.rows[2], 1)[1], kMinus + "10");
    EXPECT_EQ(c.rows[3].present, (std::vector<bool> {true, false}));
    EXPECT_EQ(c.rows[4].present, (std::vector<bool> {false, true}));
    EXPECT_EQ(changes(c.rows[4], 1), kNoChange);
}

// The average grade and СОУ compared are the reports' own, by the rule for
// pupils not graded; a class whose pupils are all not graded has no average,
// and no change of it either.
TEST_F(Comparison, MeasuresFollowThePupilsNotGraded)
{
    report::CountTexts notGraded = {"25", "5", "10", "6", "4"};
    notGraded[report::Count::NotGraded] = "2";
    report::CountTexts none = {"5", "0", "0", "0", "5"};
    none[report::Count::NotGraded] = "5";
    const report::Comparison c = report::compare(
        {period("1 четверть", {{"5а класс", {"25", "5", "10", "6", "4"}}, {"5б класс", none}}),
         period("Сейчас", {{"5а класс", notGraded}, {"5б класс", none}})},
        kComma, kClassOrder);
    // Success and quality stay: the pupils not graded are among the failing.
    EXPECT_EQ(values(c.rows[0], 0), (Texts {"84", "60", "3,64", "57"}));
    EXPECT_EQ(values(c.rows[0], 1), (Texts {"84", "60", "3,78", "56"}));
    EXPECT_EQ(changes(c.rows[0], 1), (Texts {"0", "0", "+0,14", kMinus + "1"}));
    EXPECT_EQ(values(c.rows[1], 1), (Texts {"0", "0", "—", "7"}));
    EXPECT_EQ(changes(c.rows[1], 1), (Texts {"0", "0", "—", "0"}));
}

// Names outside the lists keep the order in which they were first met,
// after those of the lists.
TEST_F(Comparison, RowsFollowTheListsThenFirstAppearance)
{
    const report::CountTexts counts {"20", "2", "8", "6", "4"};
    const report::Comparison c = report::compare(
        {period("1", {{"9а класс", counts}, {"Кружок", counts}}),
         period("2", {{"Группа", counts}, {"5б класс", counts}, {"Кружок", counts}})},
        kComma, kClassOrder);
    EXPECT_EQ(names(c),
              (std::vector<std::string> {"5б класс", "9а класс", "Кружок", "Группа", "Общее"}));
}

// A report of one class has no overall block: its «Общее» is the class, as
// the block would be (the mean of one rate, the counts of one class).
TEST_F(Comparison, OneClassPeriodsOverallIsItsClass)
{
    const report::Comparison c =
        report::compare({period("1 четверть", {{"5а класс", {"25", "5", "10", "7", "3"}}}),
                         period("Сейчас",
                                {{"5а класс", {"25", "5", "10", "7", "3"}},
                                 {"6а класс", {"20", "2", "8", "6", "4"}}})},
                        kComma, kClassOrder);
    const report::ComparedRow& all = c.rows.back();
    EXPECT_EQ(values(all, 0), (Texts {"88", "60", "3,68", "58"}));
    // (88 + 80) / 2 = 84; (60 + 50) / 2 = 55; (92 + 68) / 45 = 3,56; 2432/45 = 54,04 → 54
    EXPECT_EQ(values(all, 1), (Texts {"84", "55", "3,56", "54"}));
    EXPECT_EQ(changes(all, 1), (Texts {kMinus + "4", kMinus + "5", kMinus + "0,12", kMinus + "4"}));
}

TEST_F(Comparison, HeadingsAreTheFilesNamesToldApart)
{
    const std::vector<Typed> one = {{"5а класс", {"25", "5", "10", "7", "3"}}};
    const std::string longName(70, 'x');
    const struct {
        const char* what;
        std::vector<report::Period> periods;
        std::vector<std::string> headings;
    } cases[] = {
        {"another subject, none, the same with blanks",
         {period("1 четверть", one, "Геометрия"), period("2 четверть", one, ""),
          period("3 четверть", one, " Алгебра "), period("Сейчас", one)},
         {"1 четверть (Геометрия)", "2 четверть (без предмета)", "3 четверть", "Сейчас"}},
        {"a name twice, and the report on screen's",
         {period("отчет", one), period("отчет", one), period("Сейчас", one), period("Сейчас", one)},
         {"отчет", "отчет (2)", "Сейчас (2)", "Сейчас"}},
        {"a name too long",
         {period(longName, one), period("Сейчас", one)},
         {std::string(60, 'x') + "…", "Сейчас"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(report::compare(test.periods, kComma).periods, test.headings);
    }
}

// What a stopped report did not write is «—»; the report on screen is
// never compared when it stopped, but nothing here depends on that.
TEST_F(Comparison, WhatAStoppedReportDidNotWriteIsADash)
{
    const report::Comparison c = report::compare(
        {period("1",
                {{"5а класс", {"25", "5", "10", "7", "3"}}, {"6а класс", {"abc", "", "", "", ""}}}),
         period("2",
                {{"5а класс", {"25", "5", "10", "7", "3"}},
                 {"6а класс", {"20", "2", "8", "6", "4"}}})},
        kComma, kClassOrder);
    EXPECT_EQ(values(c.rows[0], 0), (Texts {"88", "60", "3,68", "58"}));
    EXPECT_EQ(values(c.rows[1], 0), (Texts {"—", "—", "—", "—"}));
    EXPECT_EQ(changes(c.rows[1], 1), kNoChange);
    EXPECT_EQ(spokenValues(c.rows[1], 0), Texts(4, "не рассчитано"));
    EXPECT_EQ(spokenChanges(c.rows[1], 1),
              Texts(4, "не рассчитано: нет показателя в одном из периодов"));
}

// Rates of more failing pupils than pupils are negative: said with a word,
// as is the change from them. 10 pupils, 12 failing: (10 − 12) / 10 = −20 %;
// then 10 failing: 0 %, and the counts add up, so the measures are there.
TEST_F(Comparison, ANegativeRateAndItsChangeAreSaidInWords)
{
    const report::Comparison c =
        report::compare({period("1", {{"5а класс", {"10", "0", "0", "0", "12"}}}),
                         period("2", {{"5а класс", {"10", "0", "0", "0", "10"}}})},
                        kComma, kClassOrder);
    EXPECT_EQ(values(c.rows[0], 0)[0], "-20");
    EXPECT_EQ(spokenValues(c.rows[0], 0)[0], "минус 20");
    EXPECT_EQ(changes(c.rows[0], 1)[0], "+20");
    EXPECT_EQ(spokenChanges(c.rows[0], 1)[0], "плюс 20");
    EXPECT_EQ(spokenValues(c.rows[0], 0)[2],
              "не рассчитано: Сумма оценок и неуспевающих (12) больше числа учащихся (10)");
    EXPECT_EQ(spokenValues(c.rows[0], 1)[2], "2,00");
    EXPECT_EQ(spokenChanges(c.rows[0], 1)[2], "не рассчитано: нет показателя в одном из периодов");
}

TEST(ChangeText, SignedWithAMinusSignAndTheSeparatorAndInWords)
{
    const report::NumberFormat point {"."};
    const struct {
        report::Extended change;
        Measure measure;
        const report::NumberFormat& format;
        std::string text;
        std::string words;
    } cases[] = {
        {4, Measure::Success, kComma, "+4", "плюс 4"},
        {-2, Measure::Quality, kComma, kMinus + "2", "минус 2"},
        {0, Measure::Degree, kComma, "0", "без изменений"},
        {0, Measure::Average, kComma, "0", "без изменений"},
        {12, Measure::Average, kComma, "+0,12", "плюс 0,12"},
        {-150, Measure::Average, point, kMinus + "1.50", "минус 1.50"},
        {-7, Measure::Average, kComma, kMinus + "0,07", "минус 0,07"},
        // The widest two rates can differ by: 2^63 − 1 − (−2^63).
        {18446744073709551615.0L, Measure::Success, kComma, "+18446744073709551615",
         "плюс 18446744073709551615"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(report::changeText(c.change, c.measure, c.format), c.text);
        EXPECT_EQ(report::changeWords(c.change, c.measure, c.format), c.words);
    }
}

}  // namespace

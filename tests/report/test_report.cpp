// The report as a value: makeReport() from the entries, what it wrote and
// where it stopped, and what a results window then shows (ShownReport).
#include "report/arith.h"
#include "report/errors.h"
#include "report/report.h"
#include "report/shown.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using report::Count;
using report::Figure;

const report::NumberFormat kComma {","};

report::ClassEntry entry(const char* name, report::CountTexts counts)
{
    return {name ? std::optional<std::string>(name) : std::nullopt, std::move(counts)};
}

report::Report make(std::vector<report::ClassEntry> classes)
{
    return report::makeReport({"Алгебра", "Иванова И. И.", std::move(classes)}, kComma);
}

// A block as the window's test tables write it: the name, then count,
// success, failing, quality, 4-and-5, graded 3; nullptr where nothing was
// written.
using Texts = std::vector<const char*>;

constexpr Figure kOrder[] = {Figure::Count,   Figure::Success,     Figure::Failing,
                             Figure::Quality, Figure::Graded4And5, Figure::Graded3};

Texts texts(const report::WrittenBlock& block, std::vector<std::string>& keep)
{
    keep.clear();
    keep.reserve(7);
    Texts out;
    const auto add = [&](const std::optional<std::string>& text) {
        if (!text) {
            out.push_back(nullptr);
            return;
        }
        keep.push_back(*text);
        out.push_back(keep.back().c_str());
    };
    add(block.name);
    for (const Figure f : kOrder)
        add(block[f] ? std::optional<std::string>(block[f]->text) : std::nullopt);
    return out;
}

// Compares texts, nullptr equal to nullptr only.
::testing::AssertionResult sameTexts(const Texts& actual, const Texts& expected)
{
    const auto show = [](const Texts& t) {
        std::string s;
        for (const char* p : t)
            s += p ? "\"" + std::string(p) + "\" " : "· ";
        return s;
    };
    bool same = actual.size() == expected.size();
    for (std::size_t i = 0; same && i < actual.size(); ++i)
        same = (!actual[i] && !expected[i]) ||
            (actual[i] && expected[i] && std::string(actual[i]) == expected[i]);
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << show(actual) << "\nwant " << show(expected);
}

Texts overallTexts(const report::Report& r, std::vector<std::string>& keep)
{
    Texts t = texts(*r.overall, keep);
    t.erase(t.begin());  // the overall block's heading is no report's to write
    return t;
}

class ReportValueTest : public ::testing::Test {
protected:
    void SetUp() override { report::setArithmeticMode(); }

    std::vector<std::string> keep_, keepOverall_;
};

struct Example {
    const char* what;
    std::vector<report::ClassEntry> classes;
    std::vector<Texts> blocks;
    Texts overall;  // count, success, failing, quality, 4-and-5, graded 3
};

TEST_F(ReportValueTest, WorkedExamples)
{
    const Example examples[] = {
        {"three classes",
         {entry("5а класс", {"25", "5", "10", "7", "3"}),
          entry("6б класс", {"20", "2", "8", "6", "4"}),
          entry("11б класс", {"30", "10", "12", "6", "2"})},
         {{"5а класс", "25", "88", "3", "60", "15", "7"},
          {"6б класс", "20", "80", "4", "50", "10", "6"},
          {"11б класс", "30", "93", "2", "73", "22", "6"}},
         {"75", "87", "9", "61", "47", "19"}},
        {"a mean of the shown rates, not a pooled rate",
         {entry("7а класс", {"10", "2", "3", "5", "0"}),
          entry("7б класс", {"30", "3", "6", "6", "15"})},
         {{"7а класс", "10", "100", "0", "50", "5", "5"},
          {"7б класс", "30", "50", "15", "30", "9", "6"}},
         {"40", "75", "15", "40", "14", "11"}},
        {"a half goes to the even neighbour",
         {entry("10а класс", {"3", "1", "0", "1", "1"}),
          entry("10б класс", {"2", "1", "0", "0", "1"})},
         {{"10а класс", "3", "67", "1", "33", "1", "1"},
          {"10б класс", "2", "50", "1", "50", "1", "0"}},
         {"5", "58", "2", "42", "2", "1"}},
        {"fractions, leading zeros, a class without a name",
         {entry("11а класс", {"025", "5", "10", "7", "3"}),
          entry(nullptr, {"4", "0,5", "1,25", "2,5", "1"})},
         {{"11а класс", "025", "88", "3", "60", "15", "7"},
          {nullptr, "4", "75", "1", "44", "1,75", "2,5"}},
         {"29", "82", "4", "52", "16,75", "9,5"}},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.what);
        const report::Report r = make(e.classes);
        EXPECT_TRUE(r.finished());
        ASSERT_EQ(r.classes.size(), e.blocks.size());
        for (std::size_t i = 0; i < e.blocks.size(); ++i)
            EXPECT_TRUE(sameTexts(texts(r.classes[i].written, keep_), e.blocks[i])) << i;
        ASSERT_TRUE(r.overall);
        EXPECT_TRUE(sameTexts(overallTexts(r, keepOverall_), e.overall));
        EXPECT_EQ(report::stopDescription(r), "");
        EXPECT_NO_THROW(report::raiseStop(r));
    }
}

TEST_F(ReportValueTest, OneClassHasNoOverallBlockAndNeverReadsField4)
{
    const report::Report r = make({entry("6а класс", {"8", "2", "3", "abc", "3"})});
    EXPECT_TRUE(r.finished());
    EXPECT_FALSE(r.overall);
    EXPECT_TRUE(sameTexts(texts(r.classes[0].written, keep_),
                          {"6а класс", "8", "62", "3", "62", "5", "abc"}));
}

TEST_F(ReportValueTest, RatesCarryTheirNumbersAndCopiesNone)
{
    const report::Report r = make({entry("5а класс", {"200", "29", "30", "0", "141"}),
                                   entry("5б класс", {"7", "1", "1", "5", "0"})});
    const report::WrittenBlock& first = r.classes[0].written;
    EXPECT_EQ(first[Figure::Success]->number, 29);  // 59 / 200, rounded before × 100
    EXPECT_EQ(first[Figure::Quality]->number, 30);  // 5900 / 200 is exactly 29,5
    EXPECT_EQ(first[Figure::Graded4And5]->number, 59);
    EXPECT_FALSE(first[Figure::Count]->number);
    EXPECT_FALSE(first[Figure::Graded3]->number);
    EXPECT_EQ((*r.overall)[Figure::Success]->number, 64);  // (29 + 100) / 2 = 64,5, to even
    EXPECT_EQ((*r.overall)[Figure::Count]->number, 207);
}

struct Failure {
    const char* what;
    std::vector<report::ClassEntry> classes;
    const char* message;
    int classNumber;
    std::optional<Count> field;
    std::optional<Figure> overallFigure;
    std::vector<Texts> blocks;
    Texts overall;
    const char* description;
};

void PrintTo(const Failure& f, std::ostream* out) { *out << f.what; }

const Texts kNothing(7, nullptr);
const Texts kNothingOverall(6, nullptr);

const Failure kFailures[] = {
    {"a count of zero",
     {entry("5а класс", {"0", "1", "2", "3", "4"})},
     "Floating point division by zero",
     1,
     Count::Pupils,
     std::nullopt,
     {{nullptr, "0", nullptr, nullptr, nullptr, nullptr, nullptr}},
     {},
     "Отчет остановлен ошибкой в классе 1 («5а класс»), поле «количество человек в классе»: "
     "Floating point division by zero."},
    {"zero pupils and zero failing",
     {entry("5а класс", {"0", "1", "2", "3", "0"})},
     "Invalid floating point operation",
     1,
     Count::Pupils,
     std::nullopt,
     {{nullptr, "0", nullptr, nullptr, nullptr, nullptr, nullptr}},
     {},
     nullptr},
    {"not a number in the second class's pupils",
     {entry("5а класс", {"25", "5", "10", "7", "3"}),
      entry("5б класс", {"abc", "2", "8", "6", "4"}),
      entry("6а класс", {"20", "2", "8", "6", "4"})},
     "'abc' is not a valid floating point value",
     2,
     Count::Pupils,
     std::nullopt,
     {{"5а класс", "25", "88", "3", "60", "15", nullptr},
      {nullptr, "abc", nullptr, nullptr, nullptr, nullptr, nullptr},
      kNothing},
     kNothingOverall,
     "Отчет остановлен ошибкой в классе 2 («5б класс»), поле «количество человек в классе»: "
     "'abc' is not a valid floating point value."},
    {"graded 5 not a number",
     {entry("5а класс", {"25", "5", "10", "7", "3"}),
      entry("5б класс", {"20", "2.5", "8", "6", "4"})},
     "'2.5' is not a valid floating point value",
     2,
     Count::Graded5,
     std::nullopt,
     {{"5а класс", "25", "88", "3", "60", "15", nullptr},
      {nullptr, "20", "80", "4", nullptr, nullptr, nullptr}},
     kNothingOverall,
     nullptr},
    {"failing not a number",
     {entry(nullptr, {"20", "2", "8", "6", "x"})},
     "'x' is not a valid floating point value",
     1,
     Count::Failing,
     std::nullopt,
     {{nullptr, "20", nullptr, nullptr, nullptr, nullptr, nullptr}},
     {},
     "Отчет остановлен ошибкой в классе 1, поле «неуспевающих»: 'x' is not a valid floating point "
     "value."},
    {"the second class's field 4 empty stops the overall block",
     {entry("5а класс", {"25", "5", "10", "7", "3"}), entry("5б класс", {"20", "2", "8", "", "4"})},
     "'' is not a valid floating point value",
     2,
     std::nullopt,
     Figure::Graded3,
     {{"5а класс", "25", "88", "3", "60", "15", "7"},
      {"5б класс", "20", "80", "4", "50", "10", ""}},
     {"45", nullptr, nullptr, nullptr, "25", nullptr},
     "Отчет остановлен ошибкой при подсчете блока «Общее», столбец «Учащиеся на 3», класс 2 («5б "
     "класс»): '' is not a valid floating point value."},
    {"a rate beyond the 64-bit range",
     {entry("5а класс", {"1", "0", "0", "0", "0"}),
      entry("5б класс", {"1", "0", "0", "0", "1e17"})},
     "Invalid floating point operation",
     2,
     std::nullopt,
     std::nullopt,
     {{"5а класс", "1", "100", "0", "0", "0", nullptr},
      {nullptr, "1", nullptr, nullptr, nullptr, nullptr, nullptr}},
     kNothingOverall,
     "Отчет остановлен ошибкой в классе 2 («5б класс»): Invalid floating point operation."},
    {"an overall sum that overflows",
     {entry("5а класс", {"1e4932", "0", "0", "0", "0"}),
      entry("5б класс", {"1e4932", "0", "0", "0", "0"})},
     "Floating point overflow",
     2,
     std::nullopt,
     Figure::Count,
     {{"5а класс", "1e4932", "100", "0", "0", "0", "0"},
      {"5б класс", "1e4932", "100", "0", "0", "0", "0"}},
     kNothingOverall,
     nullptr},
};

class ReportFailureTest : public ReportValueTest, public ::testing::WithParamInterface<Failure> { };

TEST_P(ReportFailureTest, FirstErrorStopsWithWhatWasWrittenBeforeIt)
{
    const Failure& f = GetParam();
    const report::Report r = make(f.classes);
    ASSERT_FALSE(r.finished());
    EXPECT_EQ(r.stop->message, f.message);
    EXPECT_EQ(r.stop->classNumber, f.classNumber);
    EXPECT_EQ(r.stop->field, f.field);
    EXPECT_EQ(r.stop->overallFigure, f.overallFigure);
    for (std::size_t i = 0; i < f.blocks.size(); ++i)
        EXPECT_TRUE(sameTexts(texts(r.classes[i].written, keep_), f.blocks[i]))
            << "class " << i + 1;
    if (f.classes.size() >= 2)
        EXPECT_TRUE(sameTexts(overallTexts(r, keepOverall_), f.overall));
    else
        EXPECT_FALSE(r.overall);
    if (f.description) {
        EXPECT_EQ(report::stopDescription(r), f.description);
    }
    // The same error, of the same kind, for the error box.
    try {
        report::raiseStop(r);
        ADD_FAILURE() << "nothing thrown";
    } catch (const report::ReportError& e) {
        EXPECT_EQ(e.message(), f.message);
        EXPECT_EQ(dynamic_cast<const report::ArithmeticError*>(&e) != nullptr,
                  std::string(f.message).find("Floating") == 0 ||
                      std::string(f.message).find("Invalid") == 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportFailureTest, ::testing::ValuesIn(kFailures));

TEST_F(ReportValueTest, MeasuresOnlyForTheClassesTheReportFinished)
{
    const report::Report stopped = make({entry("5а класс", {"25", "5", "10", "7", "3"}),
                                         entry("5б класс", {"abc", "2", "8", "6", "4"}),
                                         entry("6а класс", {"20", "2", "8", "6", "4"})});
    EXPECT_EQ(stopped.classes[0].measures.average, "3,68");
    EXPECT_EQ(stopped.classes[0].measures.degree, "58");
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(stopped.classes[i].measures.average, report::kNoMeasure) << i;
        EXPECT_EQ(stopped.classes[i].measures.check, "Не рассчитан") << i;
    }
    EXPECT_EQ(stopped.overallMeasures.check, "Не рассчитано: не у всех классов есть показатели");

    const report::Report finished = make({entry("5а класс", {"25", "5", "10", "7", "3"}),
                                          entry("5б класс", {"20", "2", "8", "6", "4"})});
    EXPECT_EQ(finished.overallMeasures.average, "3,56");  // (5·7 + 4·18 + 3·13 + 2·7) / 45 = 3,556
    EXPECT_EQ(finished.overallMeasures.values->averageHundredths, 356u);
    // A graded-3 count that does not read stops the overall block, not the
    // class's measures.
    const report::Report late = make({entry("5а класс", {"25", "5", "10", "7", "3"}),
                                      entry("5б класс", {"20", "2", "8", "", "4"})});
    EXPECT_EQ(late.classes[1].measures.check, "Не все числа — целые неотрицательные");
}

// The pupils not graded are among the failing and the exempt apart from the
// pupils: no figure of the report reads either, only the measures do, and a
// text of theirs that is no number stops nothing.
TEST_F(ReportValueTest, NotGradedAndExemptLeaveEveryFigureAsItIs)
{
    const auto counted = [](report::CountTexts texts, const char* notGraded, const char* exempt) {
        texts[Count::NotGraded] = notGraded;
        texts[Count::Exempt] = exempt;
        return texts;
    };
    const report::CountTexts a = {"25", "5", "10", "6", "4"};
    const report::CountTexts b = {"20", "2", "8", "6", "4"};
    const report::Report plain = make({entry("5а класс", a), entry("5б класс", b)});
    for (const auto& [notGraded, exempt] :
         {std::pair {"2", "1"}, std::pair {"abc", "x"}, std::pair {"9", "1e30"}}) {
        SCOPED_TRACE(notGraded);
        const report::Report r = make({entry("5а класс", counted(a, notGraded, exempt)),
                                       entry("5б класс", counted(b, "", exempt))});
        EXPECT_TRUE(r.finished());
        for (std::size_t i = 0; i < 2; ++i)
            EXPECT_EQ(r.classes[i].written, plain.classes[i].written) << i;
        EXPECT_EQ(r.overall, plain.overall);
    }
    const report::Report r = make({entry("5а класс", counted(a, "2", "1")), entry("5б класс", b)});
    EXPECT_EQ(r.classes[0].measures.average, "3,78");
    EXPECT_EQ(r.classes[0].measures.degree, "56");
    EXPECT_EQ(plain.classes[0].measures.average, "3,64");
    EXPECT_EQ(plain.classes[0].measures.degree, "57");
}

TEST_F(ReportValueTest, NumberFormatReadsAndWrites)
{
    const report::Entries entries {"", "", {entry("5а класс", {"4", "0.5", "1.25", "1", "1"})}};
    const report::Report point = report::makeReport(entries, report::NumberFormat("."));
    EXPECT_EQ(point.classes[0].written[Figure::Graded4And5]->text, "1.75");
    const report::Report comma = report::makeReport(entries, kComma);
    EXPECT_EQ(comma.stop->message, "'0.5' is not a valid floating point value");
}

// --- What the results window shows -----------------------------------------

std::vector<std::string> shownFigures(const report::BlockTexts& block)
{
    std::vector<std::string> out {block.name};
    for (const Figure f : kOrder)
        out.push_back(block[f]);
    return out;
}

TEST(ShownReportTest, AStoppedReportLeavesWhatItDidNotWrite)
{
    report::setArithmeticMode();
    report::ShownReport shown;
    EXPECT_EQ(shown.shownClasses(), 0);
    shown.setHeader("Алгебра", "Иванова И. И.");
    shown.show(make({entry("5а класс", {"25", "5", "10", "7", "3"}),
                     entry("5б класс", {"20", "2", "8", "6", "4"}),
                     entry("6а класс", {"30", "10", "12", "6", "2"})}));
    shown.show(make({entry("5а класс", {"25", "5", "10", "7", "3"}),
                     entry("5б класс", {"abc", "2", "8", "6", "4"}),
                     entry("6а класс", {"30", "10", "12", "6", "2"})}));
    EXPECT_EQ(shown.shownClasses(), 3);
    EXPECT_TRUE(shown.overallShown());
    EXPECT_EQ(shownFigures(shown.block(2)),
              (std::vector<std::string> {"5б класс", "abc", "80", "4", "50", "10", "6"}));
    EXPECT_EQ(shownFigures(shown.block(3)),
              (std::vector<std::string> {"6а класс", "30", "93", "2", "73", "22", "6"}));
    EXPECT_EQ(shown.overall()[Figure::Count], "75");
    EXPECT_FALSE(shown.report()->finished());
    EXPECT_EQ(shown.subject(), "Алгебра");
}

TEST(ShownReportTest, ASmallerReportHidesTheRestAndANamelessClassKeepsItsName)
{
    report::setArithmeticMode();
    report::ShownReport shown;
    shown.show(make({entry("5а класс", {"25", "5", "10", "7", "3"}),
                     entry("5б класс", {"20", "2", "8", "6", "4"}),
                     entry("6а класс", {"30", "10", "12", "6", "2"})}));
    shown.show(make({entry(nullptr, {"10", "1", "1", "1", "0"})}));
    EXPECT_EQ(shown.shownClasses(), 1);
    EXPECT_FALSE(shown.overallShown());
    EXPECT_EQ(shown.block(1).name, "5а класс");
    EXPECT_EQ(shown.block(1)[Figure::Count], "10");
}

}  // namespace

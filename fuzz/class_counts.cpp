// Arbitrary texts for one class's counts: the check marks exactly when all
// of them are whole counts that contradict one another (graded and failing
// that do not add up to the pupils, or more pupils not graded than failing),
// its words carry both sums, and the measures are either dashes or the exact
// rounded quotients by the rule for pupils not graded, the same whatever the
// exempt, for the class alone and for copies of it pooled.

#include "input.h"
#include "report/counts.h"
#include "report/measures.h"
#include "report/numbers.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using report::Count;

enum class Text { Count, NotWhole, TooLarge };

// What a text is, judged apart from readCounts; an empty text of a count a
// class may lack is 0.
Text judge(const std::string& text, bool mayLack, const report::NumberFormat& format,
           std::uint64_t& count)
{
    if (text.empty() && mayLack) {
        count = 0;
        return Text::Count;
    }
    const auto read = fuzz::readNumber(text, format);
    if (!read)
        return Text::NotWhole;
    const report::Extended value = *read;
    if (!(value >= 0) || std::floor(value) != value)
        return Text::NotWhole;
    if (value > 1e15L)
        return Text::TooLarge;
    count = static_cast<std::uint64_t>(value);
    return Text::Count;
}

// n / d to the nearest integer, halves up, by another road than the code's.
std::uint64_t halfUp(std::uint64_t n, std::uint64_t d) { return (2 * n + d) / (2 * d); }

std::string hundredths(std::uint64_t h, const report::NumberFormat& format)
{
    // Written in the report's format, two decimals always.
    return std::to_string(h / 100) + format.decimalSeparator() +
        std::to_string(100 + h % 100).substr(1);
}

bool holds(const std::string& words, std::uint64_t n)
{
    return words.find("(" + std::to_string(n) + ")") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

// Input: the separator, then the pupils, graded 5, 4, 3, failing, not graded
// and exempt, one per line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const auto format = fuzz::takeFormat(rest);
    if (!format)
        return 0;

    std::string t[7];
    fuzz::takeClassTexts(rest, t);
    const report::CountTexts texts {t[0], t[1], t[2], t[3], t[4], t[5], t[6]};

    std::uint64_t n[7] = {};
    bool allCounts = true;
    for (int i = 0; i < 7; ++i)
        allCounts = judge(t[i], i >= 5, *format, n[i]) == Text::Count && allCounts;
    const std::uint64_t pupils = n[0], failing = n[4], notGraded = n[5];
    const std::uint64_t accounted = n[1] + n[2] + n[3] + failing;
    const bool addsUp = allCounts && accounted == pupils;
    const bool agree = addsUp && notGraded <= failing;

    const auto mismatch = report::checkCounts(texts, *format);
    fuzz::check(mismatch.has_value() == (allCounts && !agree),
                mismatch ? "a mark where none belongs" : "no mark where one belongs");
    if (mismatch) {
        const std::string words = report::mismatchMessage(*mismatch);
        if (!addsUp)
            fuzz::check(mismatch->whole == Count::Pupils && mismatch->accounted == accounted &&
                            mismatch->total == pupils && holds(words, accounted) &&
                            holds(words, pupils),
                        "the mark's sums are not the pupils' and theirs: " + words);
        else
            fuzz::check(mismatch->whole == Count::Failing && mismatch->accounted == notGraded &&
                            mismatch->total == failing && holds(words, notGraded) &&
                            holds(words, failing),
                        "the mark's counts are not the not graded and the failing: " + words);
    }

    const report::MeasureRow row = report::classMeasures(texts, *format);
    if (agree && pupils > 0) {
        const std::uint64_t graded2 = failing - notGraded;
        const std::uint64_t points = 5 * n[1] + 4 * n[2] + 3 * n[3] + 2 * graded2;
        const std::uint64_t degree =
            100 * n[1] + 64 * n[2] + 36 * n[3] + 16 * graded2 + 7 * notGraded;
        fuzz::check(row.degree == std::to_string(halfUp(degree, pupils)),
                    "degree of learning " + row.degree);
        if (pupils > notGraded) {
            const std::uint64_t average = halfUp(100 * points, pupils - notGraded);
            fuzz::check(row.average == hundredths(average, *format),
                        "average " + row.average + ", not " + std::to_string(average) +
                            " hundredths");
            fuzz::check(average >= 200 && average <= 500 && row.check.empty(),
                        "an average outside 2 to 5, or a check note");
        } else {
            fuzz::check(row.average == report::kNoMeasure && !row.check.empty(),
                        "an average of pupils none of whom has a mark");
        }
    } else {
        fuzz::check(row.average == report::kNoMeasure && row.degree == report::kNoMeasure &&
                        !row.check.empty(),
                    "measures for counts that are not whole or contradict one another");
    }

    // The exempt weigh nothing.
    if (judge(t[6], true, *format, n[6]) == Text::Count) {
        report::CountTexts none = texts;
        none[Count::Exempt].clear();
        const report::MeasureRow without = report::classMeasures(none, *format);
        fuzz::check(without.average == row.average && without.degree == row.degree &&
                        without.check == row.check,
                    "the exempt changed the measures");
    }

    // Copies of one class pooled have its own ratios.
    const int copies = 1 + static_cast<int>(size % 3);
    const report::MeasureRow pooled = report::overallMeasures(
        std::vector<std::optional<report::CountTexts>>(copies, texts), *format);
    fuzz::check(pooled.average == row.average && pooled.degree == row.degree,
                "pooled copies differ from the class");
    return 0;
}

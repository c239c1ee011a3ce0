// Five arbitrary texts for one class: the check marks exactly when all five
// are whole counts that do not add up, its words carry both sums, and the
// measures are either dashes or the exact rounded quotients, the same for the
// class alone and for copies of it pooled.

#include "input.h"
#include "report/counts.h"
#include "report/measures.h"
#include "report/numbers.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Text { Count, NotWhole, TooLarge };

// What a text is, judged apart from readCounts.
Text judge(const std::string& text, const report::NumberFormat& format, std::uint64_t& count)
{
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

// Input: the separator, then T1 to T5 one per line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const auto format = fuzz::takeFormat(rest);
    if (!format)
        return 0;

    std::string t[5];
    fuzz::takeClassTexts(rest, t);
    const report::CountTexts texts {t[0], t[1], t[2], t[3], t[4]};

    std::uint64_t n[5] = {};
    bool allCounts = true;
    for (int i = 0; i < 5; ++i)
        allCounts = judge(t[i], *format, n[i]) == Text::Count && allCounts;
    const std::uint64_t accounted = n[1] + n[2] + n[3] + n[4];
    const bool addsUp = allCounts && accounted == n[0];

    const auto mismatch = report::checkCounts(texts, *format);
    fuzz::check(mismatch.has_value() == (allCounts && !addsUp),
                mismatch ? "a mark where none belongs" : "no mark where one belongs");
    if (mismatch) {
        fuzz::check(mismatch->accounted == accounted && mismatch->total == n[0],
                    "the mark's sums are not the counts'");
        const std::string words = report::mismatchMessage(*mismatch);
        fuzz::check(words.find("(" + std::to_string(accounted) + ")") != std::string::npos &&
                        words.find("(" + std::to_string(n[0]) + ")") != std::string::npos,
                    "the mark's words miss a sum: " + words);
    }

    const report::MeasureRow row = report::classMeasures(texts, *format);
    if (addsUp && n[0] > 0) {
        const std::uint64_t points = 5 * n[1] + 4 * n[2] + 3 * n[3] + 2 * n[4];
        const std::uint64_t degree = 100 * n[1] + 64 * n[2] + 36 * n[3] + 16 * n[4];
        const std::uint64_t average = halfUp(100 * points, n[0]);
        // Written in the report's format, two decimals always.
        const std::string cents = std::to_string(100 + average % 100).substr(1);
        fuzz::check(row.average ==
                        std::to_string(average / 100) + format->decimalSeparator() + cents,
                    "average " + row.average + ", not " + std::to_string(average) + " hundredths");
        fuzz::check(row.degree == std::to_string(halfUp(degree, n[0])),
                    "degree of learning " + row.degree);
        fuzz::check(average >= 200 && average <= 500 && row.check.empty(),
                    "an average outside 2 to 5, or a check note");
    } else {
        fuzz::check(row.average == report::kNoMeasure && row.degree == report::kNoMeasure &&
                        !row.check.empty(),
                    "measures for counts that are not whole or do not add up");
    }

    // Copies of one class pooled have its own ratios.
    const int copies = 1 + static_cast<int>(size % 3);
    const report::MeasureRow pooled = report::overallMeasures(
        std::vector<std::optional<report::CountTexts>>(copies, texts), *format);
    fuzz::check(pooled.average == row.average && pooled.degree == row.degree,
                "pooled copies differ from the class");
    return 0;
}

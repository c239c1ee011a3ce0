#include "measures.h"

#include "numbers.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

namespace report {

namespace {

// The most one pupil adds to a weighted sum: the average's is in hundredths.
constexpr std::uint64_t kMostPointsPerPupil = [] {
    std::uint64_t most = 0;
    for (const CountDescription& d : kCountTable) {
        most = std::max<std::uint64_t>(most, 100 * d.averageWeight.value_or(0));
        most = std::max<std::uint64_t>(most, d.degreeWeight.value_or(0));
    }
    return most;
}();
constexpr std::uint64_t kMaxPupilsTogether =
    std::numeric_limits<std::uint64_t>::max() / kMostPointsPerPupil;
static_assert(kMaxPupilsTogether >= 14 * kMaxCount);

// numerator / denominator to the nearest integer, a half upwards (away from
// zero, as both are positive): one division and its remainder.
std::uint64_t roundedQuotient(std::uint64_t numerator, std::uint64_t denominator)
{
    const std::uint64_t quotient = numerator / denominator;
    const std::uint64_t remainder = numerator % denominator;
    return remainder >= denominator - remainder ? quotient + 1 : quotient;
}

MeasureRow noMeasures(std::string check) { return {kNoMeasure, kNoMeasure, std::move(check), {}}; }

const char* const kNotWhole = "Не все числа — целые неотрицательные";
const char* const kTooLarge = "Слишком большие числа";
const char* const kNoPupils = "Нет учащихся";
const char* const kNotFinished = "Не рассчитан";
const char* const kNoMarks = "Нет оценок: все учащиеся не аттестованы";
const char* const kSomeClassesMissing = "Не рассчитано: не у всех классов есть показатели";

// Every count within kMaxPupilsTogether: no sum or product below can wrap.
bool bounded(const Counts& c)
{
    for (const std::uint64_t n : c)
        if (n > kMaxPupilsTogether)
            return false;
    return true;
}

// A measure as a weighted sum over the pupils in its base: each count among
// the pupils weighs its own pupils (those in no count within it) by its
// weight, or takes them out of the base where it has none.
struct Quotient {
    std::uint64_t points = 0;
    std::uint64_t base = 0;
};

Quotient weighed(const Counts& c, std::optional<unsigned> CountDescription::*weight)
{
    Quotient q {0, c[Count::Pupils]};
    for (const CountDescription& d : kCountTable) {
        if (!amongPupils(d.count))
            continue;
        const std::uint64_t own = c[d.count] - c.accounted(d.count);
        if (const auto w = d.*weight)
            q.points += *w * own;
        else
            q.base -= own;
    }
    return q;
}

// The row of counts that read and agree.
MeasureRow rowFor(const Counts& counts, const NumberFormat& format)
{
    MeasureRow row = noMeasures(kNoPupils);
    row.counts = counts;
    if (counts[Count::Pupils] == 0)
        return row;
    row.values = measures(counts);
    if (!row.values) {
        row.check = kTooLarge;
        return row;
    }
    row.degree = std::to_string(row.values->degreePercent);
    if (const auto average = row.values->averageHundredths) {
        row.average = hundredthsText(*average, format);
        row.check.clear();
    } else {
        row.check = kNoMarks;
    }
    return row;
}

}  // namespace

std::optional<Measures> measures(const Counts& c)
{
    if (!bounded(c) || mismatchOf(c) || c[Count::Pupils] == 0)
        return std::nullopt;
    const Quotient average = weighed(c, &CountDescription::averageWeight);
    const Quotient degree = weighed(c, &CountDescription::degreeWeight);
    Measures m;
    if (average.base > 0)
        m.averageHundredths = roundedQuotient(100 * average.points, average.base);
    m.degreePercent = roundedQuotient(degree.points, degree.base);
    return m;
}

std::optional<Counts> pooled(const std::vector<Counts>& classes)
{
    Counts total;
    for (const Counts& c : classes) {
        for (const Count count : kCounts) {
            // Checked before adding, so nothing wraps however many classes.
            if (c[count] > kMaxPupilsTogether - total[count])
                return std::nullopt;
            total[count] += c[count];
        }
    }
    return total;
}

std::string hundredthsText(std::uint64_t hundredths, const NumberFormat& format)
{
    const std::uint64_t cents = hundredths % 100;
    return std::to_string(hundredths / 100) + format.decimalSeparator() + (cents < 10 ? "0" : "") +
        std::to_string(cents);
}

MeasureRow classMeasures(const std::optional<CountTexts>& texts, const NumberFormat& format)
{
    if (!texts)
        return noMeasures(kNotFinished);
    const CountsReading reading = readCounts(*texts, format);
    switch (reading.status) {
    case CountsStatus::NotWhole:
        return noMeasures(kNotWhole);
    case CountsStatus::TooLarge:
        return noMeasures(kTooLarge);
    case CountsStatus::Read:
        break;
    }
    if (const auto mismatch = mismatchOf(reading.counts)) {
        MeasureRow row = noMeasures(mismatchMessage(*mismatch));
        row.counts = reading.counts;
        return row;
    }
    return rowFor(reading.counts, format);
}

MeasureRow overallMeasures(const std::vector<std::optional<CountTexts>>& classes,
                           const NumberFormat& format)
{
    std::vector<Counts> counts;
    for (const auto& texts : classes) {
        if (!texts)
            return noMeasures(kSomeClassesMissing);
        const CountsReading reading = readCounts(*texts, format);
        if (reading.status != CountsStatus::Read || mismatchOf(reading.counts))
            return noMeasures(kSomeClassesMissing);
        counts.push_back(reading.counts);
    }
    const auto total = pooled(counts);
    if (!total)
        return noMeasures(kTooLarge);
    return rowFor(*total, format);
}

std::string spokenMeasure(const std::string& text, const MeasureRow& row)
{
    if (text != kNoMeasure)
        return text;
    // A check that says "not computed" itself leaves only its reason to say.
    constexpr std::string_view kSaidAlready = "Не рассчитано: ";
    std::string_view why = row.check;
    if (why == kNotFinished)
        why = {};
    else if (why.starts_with(kSaidAlready))
        why.remove_prefix(kSaidAlready.size());
    return why.empty() ? std::string(kNotComputed)
                       : std::string(kNotComputed) + ": " + std::string(why);
}

}  // namespace report

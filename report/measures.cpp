#include "measures.h"

#include "numbers.h"

#include <limits>
#include <string_view>
#include <utility>

namespace report {

namespace {

// The average's weighted sum in hundredths is at most 500 per pupil.
constexpr std::uint64_t kMaxPupilsTogether = std::numeric_limits<std::uint64_t>::max() / 500;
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
const char* const kSomeClassesMissing = "Не рассчитано: не у всех классов есть показатели";

// Every count within kMaxPupilsTogether: no sum or product below can wrap.
bool bounded(const Counts& c)
{
    for (const std::uint64_t n : {c.pupils, c.graded5, c.graded4, c.graded3, c.failing})
        if (n > kMaxPupilsTogether)
            return false;
    return true;
}

MeasureRow rowFor(const Counts& counts, const NumberFormat& format)
{
    if (counts.pupils == 0)
        return noMeasures(kNoPupils);
    const auto m = measures(counts);
    if (!m)
        return noMeasures(kTooLarge);
    return {hundredthsText(m->averageHundredths, format), std::to_string(m->degreePercent), {}, m};
}

}  // namespace

std::optional<Measures> measures(const Counts& c)
{
    if (!bounded(c) || !c.addUp() || c.pupils == 0)
        return std::nullopt;
    const std::uint64_t gradePoints = 5 * c.graded5 + 4 * c.graded4 + 3 * c.graded3 + 2 * c.failing;
    const std::uint64_t degreePoints =
        100 * c.graded5 + 64 * c.graded4 + 36 * c.graded3 + 16 * c.failing;
    return Measures {roundedQuotient(100 * gradePoints, c.pupils),
                     roundedQuotient(degreePoints, c.pupils)};
}

std::optional<Counts> pooled(const std::vector<Counts>& classes)
{
    Counts total;
    // Checked before adding, so nothing wraps however many classes.
    const auto add = [](std::uint64_t& sum, std::uint64_t n) {
        if (n > kMaxPupilsTogether - sum)
            return false;
        sum += n;
        return true;
    };
    for (const Counts& c : classes) {
        if (!(add(total.pupils, c.pupils) && add(total.graded5, c.graded5) &&
              add(total.graded4, c.graded4) && add(total.graded3, c.graded3) &&
              add(total.failing, c.failing)))
            return std::nullopt;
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
    if (!reading.counts.addUp())
        return noMeasures(mismatchMessage({reading.counts.accounted(), reading.counts.pupils}));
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
        if (reading.status != CountsStatus::Read || !reading.counts.addUp())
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

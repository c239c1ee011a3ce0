#include "counts.h"

#include "errors.h"
#include "numbers.h"

#include <cmath>

namespace report {

namespace {

// One text by the number rules: a whole number >= 0 (NotWhole otherwise), and
// beyond kMaxCount TooLarge.
CountsStatus readCount(const std::string& text, const NumberFormat& format, std::uint64_t& count)
{
    Extended value;
    try {
        value = parseNumber(text, format);
    } catch (const ConversionError&) {
        return CountsStatus::NotWhole;
    }
    // "-0" reads as a negative zero, which is 0.
    if (value < 0 || value != std::floor(value))
        return CountsStatus::NotWhole;
    if (value > static_cast<Extended>(kMaxCount))
        return CountsStatus::TooLarge;
    count = static_cast<std::uint64_t>(value);
    return CountsStatus::Read;
}

bool hasParts(Count whole)
{
    for (const CountDescription& d : kCountTable)
        if (d.within == whole)
            return true;
    return false;
}

}  // namespace

std::uint64_t Counts::accounted(Count whole) const
{
    std::uint64_t sum = 0;
    for (const CountDescription& d : kCountTable)
        if (d.within == whole)
            sum += (*this)[d.count];
    return sum;
}

CountsReading readCounts(const CountTexts& texts, const NumberFormat& format)
{
    CountsReading reading;
    bool tooLarge = false;
    for (const CountDescription& d : kCountTable) {
        const std::string& text = texts[d.count];
        if (text.empty() && d.absentMeans) {
            reading.counts[d.count] = *d.absentMeans;
            continue;
        }
        const CountsStatus status = readCount(text, format, reading.counts[d.count]);
        if (status == CountsStatus::NotWhole) {
            reading.status = status;
            return reading;
        }
        tooLarge = tooLarge || status == CountsStatus::TooLarge;
    }
    reading.status = tooLarge ? CountsStatus::TooLarge : CountsStatus::Read;
    return reading;
}

std::optional<Mismatch> mismatchOf(const Counts& counts)
{
    if (!counts.addUp())
        return Mismatch {Count::Pupils, counts.accounted(), counts[Count::Pupils]};
    for (const Count whole : kCounts) {
        if (whole == Count::Pupils || !hasParts(whole))
            continue;
        const std::uint64_t accounted = counts.accounted(whole);
        if (accounted > counts[whole])
            return Mismatch {whole, accounted, counts[whole]};
    }
    return std::nullopt;
}

std::optional<Mismatch> checkCounts(const CountTexts& texts, const NumberFormat& format)
{
    const CountsReading reading = readCounts(texts, format);
    if (reading.status != CountsStatus::Read)
        return std::nullopt;
    return mismatchOf(reading.counts);
}

std::string mismatchMessage(const Mismatch& mismatch)
{
    const std::string accounted = " (" + std::to_string(mismatch.accounted) + ")";
    const std::string total = " (" + std::to_string(mismatch.total) + ")";
    if (mismatch.whole == Count::Pupils) {
        const char* const relation = mismatch.accounted > mismatch.total ? "больше" : "меньше";
        return "Сумма оценок и неуспевающих" + accounted + " " + relation + " числа учащихся" +
            total;
    }
    // Only ever more: fewer of them than of the whole is the usual case.
    std::string parts;
    for (const CountDescription& d : kCountTable)
        if (d.within == mismatch.whole)
            parts += (parts.empty() ? "" : " и ") + std::string(d.fileHeading);
    return parts + accounted + " больше, чем " + describe(mismatch.whole).words + total;
}

bool countsNothing(std::string_view text)
{
    if (text.empty())
        return true;
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    bool digit = false;
    bool separator = false;
    for (const char c : text) {
        if (c == '0') {
            digit = true;
        } else if ((c == ',' || c == '.') && !separator) {
            separator = true;
        } else {
            return false;
        }
    }
    return digit;
}

}  // namespace report

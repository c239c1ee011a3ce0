#include "counts.h"

#include "errors.h"
#include "numbers.h"

#include <array>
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

}  // namespace

CountsReading readCounts(const CountTexts& texts, const NumberFormat& format)
{
    CountsReading reading;
    Counts& c = reading.counts;
    const std::array<std::pair<const std::string*, std::uint64_t*>, 5> fields = {{
        {&texts.pupils, &c.pupils},
        {&texts.graded5, &c.graded5},
        {&texts.graded4, &c.graded4},
        {&texts.graded3, &c.graded3},
        {&texts.failing, &c.failing},
    }};
    bool tooLarge = false;
    for (const auto& [text, count] : fields) {
        const CountsStatus status = readCount(*text, format, *count);
        if (status == CountsStatus::NotWhole) {
            reading.status = status;
            return reading;
        }
        tooLarge = tooLarge || status == CountsStatus::TooLarge;
    }
    reading.status = tooLarge ? CountsStatus::TooLarge : CountsStatus::Read;
    return reading;
}

std::optional<Mismatch> checkCounts(const CountTexts& texts, const NumberFormat& format)
{
    const CountsReading reading = readCounts(texts, format);
    if (reading.status != CountsStatus::Read || reading.counts.addUp())
        return std::nullopt;
    return Mismatch {reading.counts.accounted(), reading.counts.pupils};
}

std::string mismatchMessage(const Mismatch& mismatch)
{
    const char* const relation = mismatch.accounted > mismatch.pupils ? "больше" : "меньше";
    return "Сумма оценок и неуспевающих (" + std::to_string(mismatch.accounted) + ") " + relation +
        " числа учащихся (" + std::to_string(mismatch.pupils) + ")";
}

}  // namespace report

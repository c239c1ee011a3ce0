#pragma once

#include "counttable.h"
#include "numbers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace report {

// A class's texts, one for each count, exactly as typed; those a slot has no
// field for are empty unless a file or a table brought them.
using CountTexts = PerCount<std::string>;

// The largest count: far beyond any school, and small enough that the sums
// and weighted sums the measures take of many classes stay exact in 64 bits.
inline constexpr std::uint64_t kMaxCount = 1'000'000'000'000'000;  // 10^15

struct Counts : PerCount<std::uint64_t> {
    // The counts within `whole` (kCountTable's "within") added up: for the
    // pupils, graded 5 + graded 4 + graded 3 + failing.
    std::uint64_t accounted(Count whole = Count::Pupils) const;
    // Every pupil is graded 5, 4 or 3, or failing.
    bool addUp() const { return accounted() == (*this)[Count::Pupils]; }

    friend bool operator==(const Counts&, const Counts&) = default;
};

enum class CountsStatus {
    Read,      // every text is a count
    NotWhole,  // a text is no number by the number rules, or negative, or fractional
    TooLarge,  // all are whole numbers >= 0, some beyond kMaxCount
};

struct CountsReading {
    CountsStatus status = CountsStatus::NotWhole;
    Counts counts;  // when Read
};

// The texts read by the number rules in the report's format: "25,0", "2,5e1",
// " +25 " and "025" are all 25 under ",", and "-0" and a lone "," are 0. An
// empty text of a count that has a meaning when absent (kCountTable) reads
// as that.
CountsReading readCounts(const CountTexts& texts, const NumberFormat& format);

// Counts that contradict one another: the counts within `whole` add up to
// `accounted`, where the pupils must be exactly that, and any other count
// at least that (the pupils not graded are some of the failing).
struct Mismatch {
    Count whole = Count::Pupils;
    std::uint64_t accounted = 0;
    std::uint64_t total = 0;  // the whole's own count

    friend bool operator==(const Mismatch&, const Mismatch&) = default;
};

// The first contradiction, the pupils' first; none for counts that agree.
std::optional<Mismatch> mismatchOf(const Counts& counts);

// The check made while the counts are typed: a mismatch only when every text
// is a count and they contradict one another. Never throws; refuses nothing.
std::optional<Mismatch> checkCounts(const CountTexts& texts, const NumberFormat& format);

// "Сумма оценок и неуспевающих (26) больше числа учащихся (25)", or "меньше";
// "Не аттестовано (3) больше, чем неуспевающих (2)". UTF-8.
std::string mismatchMessage(const Mismatch& mismatch);

// A text that gives a count nothing: empty, or zero written in digits ("0",
// "00", "0,0", " -0 "). A file leaves out a column of such texts alone.
bool countsNothing(std::string_view text);

}  // namespace report

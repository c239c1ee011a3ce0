#pragma once

#include "numbers.h"

#include <cstdint>
#include <optional>
#include <string>

namespace report {

// The five texts typed for one class, in the order of its fields.
struct CountTexts {
    std::string pupils;
    std::string graded5;
    std::string graded4;
    std::string graded3;
    std::string failing;

    friend bool operator==(const CountTexts&, const CountTexts&) = default;
};

// The largest count: far beyond any school, and small enough that the sums
// and weighted sums the measures take of many classes stay exact in 64 bits.
inline constexpr std::uint64_t kMaxCount = 1'000'000'000'000'000;  // 10^15

struct Counts {
    std::uint64_t pupils = 0;
    std::uint64_t graded5 = 0;
    std::uint64_t graded4 = 0;
    std::uint64_t graded3 = 0;
    std::uint64_t failing = 0;

    // Every pupil is graded 5, 4 or 3, or failing.
    std::uint64_t accounted() const { return graded5 + graded4 + graded3 + failing; }
    bool addUp() const { return accounted() == pupils; }
};

enum class CountsStatus {
    Read,      // all five are counts
    NotWhole,  // a text is no number by the number rules, or negative, or fractional
    TooLarge,  // all five are whole numbers >= 0, some beyond kMaxCount
};

struct CountsReading {
    CountsStatus status = CountsStatus::NotWhole;
    Counts counts;  // when Read
};

// The five texts read by the number rules in the report's format: "25,0",
// "2,5e1", " +25 " and "025" are all 25 under ",", and "-0" and a lone ","
// are 0.
CountsReading readCounts(const CountTexts& texts, const NumberFormat& format);

// Graded and failing pupils that do not add up to the pupils of a class.
struct Mismatch {
    std::uint64_t accounted = 0;  // graded 5 + graded 4 + graded 3 + failing
    std::uint64_t pupils = 0;
};

// The check made while the counts are typed: a mismatch only when all five
// texts are counts and they do not add up. Never throws; refuses nothing.
std::optional<Mismatch> checkCounts(const CountTexts& texts, const NumberFormat& format);

// "Сумма оценок и неуспевающих (26) больше числа учащихся (25)", or "меньше";
// UTF-8.
std::string mismatchMessage(const Mismatch& mismatch);

}  // namespace report

#pragma once

#include "counts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace report {

// The two measures schools ask for beside the rates, by the rule the
// e-journals publish (kCountTable holds the weights). Of the failing, those
// not graded (н/а) leave the average grade's base and weigh 7 in the degree
// of learning; the others, n2, count as graded 2:
//   average grade = (5·n5 + 4·n4 + 3·n3 + 2·n2) / (N − н/а), in hundredths;
//   degree of learning (СОУ) = (100·n5 + 64·n4 + 36·n3 + 16·n2 + 7·н/а) / N,
//   in percent.
// Pupils exempt (осв) are not among the N pupils and weigh nothing. Integers
// throughout, one division each, a half rounded away from zero.
struct Measures {
    std::optional<std::uint64_t> averageHundredths;  // 368 for 3,68; none when no pupil has a mark
    std::uint64_t degreePercent = 0;

    friend bool operator==(const Measures&, const Measures&) = default;
};

// None unless the counts agree (mismatchOf) and there are pupils.
std::optional<Measures> measures(const Counts& counts);

// Several classes as one, each count summed; none when the pupils together
// are too many for the measures to stay exact in 64 bits (never with 14
// classes of kMaxCount).
std::optional<Counts> pooled(const std::vector<Counts>& classes);

// The average in hundredths as the report writes a number: "3,68" under ",".
std::string hundredthsText(std::uint64_t hundredths, const NumberFormat& format);

// Shown in place of a measure that is not computed.
inline constexpr const char* kNoMeasure = "—";

// One row of the measures table: the two measures, and the check column,
// empty when there is nothing to say. UTF-8.
struct MeasureRow {
    std::string average;
    std::string degree;
    std::string check;
    std::optional<Measures> values {};  // the numbers behind the two, when computed
    // The counts behind them, wherever they read (for the overall row, the
    // classes' pooled), measured or not.
    std::optional<Counts> counts {};

    friend bool operator==(const MeasureRow&, const MeasureRow&) = default;
};

// A class from the texts kept when the report computed its figures;
// none when the report stopped before it finished the class.
MeasureRow classMeasures(const std::optional<CountTexts>& texts, const NumberFormat& format);

// All the classes shown, from their counts pooled: "—" when any of them does
// not read as counts, has counts that disagree or was not finished. A class
// of no pupils adds nothing.
MeasureRow overallMeasures(const std::vector<std::optional<CountTexts>>& classes,
                           const NumberFormat& format);

// Said in place of kNoMeasure: a screen reader says nothing for a dash.
inline constexpr const char* kNotComputed = "не рассчитано";

// One of the row's measures (its average or degree) as a screen reader says
// it: the text, or kNotComputed and the check's reason ("не рассчитано: Нет
// учащихся"). UTF-8.
std::string spokenMeasure(const std::string& text, const MeasureRow& row);

}  // namespace report

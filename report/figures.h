#pragma once

#include "counttable.h"
#include "extended.h"
#include "numbers.h"

#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

namespace report {

// The figures of a class block or of the overall block, in the order a
// printed report lists them. A figure added here goes into kFigures and gets
// its row in kFigureTable below and its rule in figures.cpp; the switches
// over Figure (compiled with -Werror=switch) name every other place that must
// learn it.
enum class Figure { Count, Graded4And5, Graded3, Failing, Success, Quality };
inline constexpr Figure kFigures[] = {Figure::Count,   Figure::Graded4And5, Figure::Graded3,
                                      Figure::Failing, Figure::Success,     Figure::Quality};
inline constexpr int kFigureCount = static_cast<int>(std::size(kFigures));

static_assert(inValueOrder(kFigures));

// Where a figure's labels stand among the results window's numbered labels
// (the caption is numbered one below its figure): slot i's figure is
// Label(first + step × (i − 1)), the overall block's Label(overall).
struct FigureLabels {
    int first;
    int step;
    int overall;
};

// Everything said about a figure anywhere, said once: the results window's
// blocks, the screen reader's table, the document and the benchmarks all
// take it from here. Texts are UTF-8.
struct FigureDescription {
    Figure figure;
    // Its caption on a class block and on the overall block, as designed
    // (spellings included).
    const char* caption;
    const char* overallCaption;
    // The caption as a screen reader says it: spelled right and out.
    const char* spoken;
    // The document's column heading, and the column's share of the table's
    // width in hundredths of a percent.
    const char* heading;
    int widthBasisPoints;
    FigureLabels labels;
    // When a report writes it for a class: as the n-th of the class's own
    // writes (1 first), or with 0 for every class once all of them are done.
    int classStep;
};

// clang-format off
inline constexpr FigureDescription kFigureTable[] = {
    {Figure::Count, "Кол-во учащихся:", "Кол-во учащихся:", "Количество учащихся",
     "Кол-во учащихся", 1467, {3, 11, 189}, 1},
    {Figure::Graded4And5, "Учащиеся на 4 и 5:", "Учащиеся на 4 и 5:", "Учащиеся на 4 и 5",
     "Учащиеся на 4 и 5", 1467, {11, 11, 191}, 5},
    {Figure::Graded3, "Учащиеся на 3:", "Учащиеся на 3:", "Учащиеся на 3",
     "Учащиеся на 3", 1467, {161, 2, 193}, 0},
    {Figure::Failing, "Неуспевающие:", "Неуспевающие:", "Неуспевающие",
     "Неуспевающие", 1467, {7, 11, 195}, 3},
    // The overall block's second letter is a Latin "c", as designed.
    {Figure::Success, "Успеваемость (%):", "Уcпеваемость (%):", "Успеваемость (%)",
     "Успеваемость (%)", 1467, {5, 11, 197}, 2},
    {Figure::Quality, "Качество (%):", "Качество (%):", "Качество (%)",
     "Качество (%)", 1467, {9, 11, 199}, 4},
};
// clang-format on

// The document's first column, the class, takes what the figures leave.
inline constexpr int kNameWidthBasisPoints = 1200;

constexpr const FigureDescription& describe(Figure figure)
{
    return kFigureTable[static_cast<std::size_t>(figure)];
}

namespace check {

// The class's own writes numbered 1, 2, … with no gap or twin.
constexpr bool classStepsInSequence()
{
    int steps = 0;
    for (const FigureDescription& d : kFigureTable)
        steps += d.classStep > 0 ? 1 : 0;
    for (int step = 1; step <= steps; ++step) {
        int found = 0;
        for (const FigureDescription& d : kFigureTable)
            found += d.classStep == step ? 1 : 0;
        if (found != 1)
            return false;
    }
    return true;
}

constexpr bool widthsFill()
{
    int total = kNameWidthBasisPoints;
    for (const FigureDescription& d : kFigureTable)
        total += d.widthBasisPoints;
    // Each share rounded to a hundredth of a percent.
    return total >= 10000 - kFigureCount && total <= 10000 + kFigureCount;
}

static_assert(rowsInOrder(kFigureTable, kFigures, &FigureDescription::figure),
              "one row of kFigureTable per figure, in the order of Figure");
static_assert(classStepsInSequence(), "a class's writes are numbered 1, 2, … once each");
static_assert(widthsFill(), "the document's columns must fill the table's width");

}  // namespace check

// The figures a class writes itself, in the order it writes them, then those
// written for every class once all are done.
inline constexpr auto kClassWriteOrder = [] {
    std::array<Figure, kFigureCount> order {};
    std::size_t at = 0;
    for (int step = 1; step <= kFigureCount; ++step)
        for (const FigureDescription& d : kFigureTable)
            if (d.classStep == step)
                order[at++] = d.figure;
    for (const FigureDescription& d : kFigureTable)
        if (d.classStep == 0)
            order[at++] = d.figure;
    return order;
}();

// A count's text, taken afresh on every call; a figure's text, handed on
// whole as soon as it is known. Keyed by name, so that no two of them can
// change places unnoticed.
using CountText = std::function<std::string(Count)>;

// A figure as written: its text, and the number behind it where the report
// computed it (a rate's rounded integer, a sum); none for a copied text.
struct FigureValue {
    std::string text;
    std::optional<Extended> number;

    friend bool operator==(const FigureValue&, const FigureValue&) = default;
};

// A rounded rate k written as the integer itself.
std::string rateText(std::int64_t k, const NumberFormat& format);

// sum / classes, rounded like a class rate.
std::int64_t meanRate(Extended sum, int classes);

// A class's figure from its typed counts: a copy of a text, or computed by
// the number rules, reading the texts in the order its rule sets (the
// success rate reads the pupils, the failing, the pupils again). Throws the
// report's errors.
FigureValue classFigure(Figure figure, const CountText& text, const NumberFormat& format);

// An overall figure from the sum of the classes' figures: the sum itself, or
// for a rate the mean over the classes, rounded like a class rate.
FigureValue overallFigure(Figure figure, Extended sum, int classes, const NumberFormat& format);

// A class's own figures (those of classStep 1, 2, …) in their order; each is
// handed on as soon as its text is known, so that an error leaves the
// earlier ones written.
using FigureValueSink = std::function<void(Figure, const FigureValue&)>;
void classFigures(const CountText& text, const FigureValueSink& write, const NumberFormat& format);

}  // namespace report

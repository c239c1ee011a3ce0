#pragma once

#include "extended.h"

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>

namespace report {

// The six figures of a class block or of the overall block, in the order a
// printed report lists them. A figure added here goes into kFigures too; the
// switches over Figure (compiled with -Werror=switch) then name every place
// that must learn it.
enum class Figure { Count, Graded4And5, Graded3, Failing, Success, Quality };
inline constexpr Figure kFigures[] = {Figure::Count,   Figure::Graded4And5, Figure::Graded3,
                                      Figure::Failing, Figure::Success,     Figure::Quality};
inline constexpr int kFigureCount = static_cast<int>(std::size(kFigures));

// A class's five typed counts, in the order of their fields; one added here
// goes into kFields too.
enum class Field { Pupils, Graded5, Graded4, Graded3, Failing };
inline constexpr Field kFields[] = {Field::Pupils, Field::Graded5, Field::Graded4, Field::Graded3,
                                    Field::Failing};
inline constexpr int kFieldCount = static_cast<int>(std::size(kFields));

// Each listed once, in the order of its value: the lists index arrays.
template <class Enum, std::size_t N>
constexpr bool inValueOrder(const Enum (&values)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(values[i]) != i)
            return false;
    return true;
}
static_assert(inValueOrder(kFigures) && inValueOrder(kFields));

// A field's text, taken afresh on every call; a figure's label, written whole.
// Keyed by name, so that no two of them can change places unnoticed.
using FieldText = std::function<std::string(Field)>;
using FigureSink = std::function<void(Figure, const std::string&)>;

// A rounded rate k written as the integer itself.
std::string rateText(std::int64_t k);

// sum / classes, rounded like a class rate.
std::string meanRate(Extended sum, int classes);

// An overall figure from the sum of the classes' figures: the sum itself, or
// for a rate the mean over the classes, rounded like a class rate.
std::string overallFigure(Figure figure, Extended sum, int classes);

// A class's figures but the graded-3 value (copied as typed, by the window),
// in the order count, success, failing, quality, 4-and-5; each is written as
// soon as its text is known, so that an error leaves the earlier ones on
// screen. Reads T1 (pupils), T5 (failing), T2 and T3 (graded 5 and 4), never T4.
void classFigures(const FieldText& field, const FigureSink& write);

}  // namespace report

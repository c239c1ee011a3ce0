#include "figures.h"

#include "arith.h"

namespace report {

namespace {

constexpr Extended kHundred = 100.0f;

Extended parsed(const CountText& text, Count which, const NumberFormat& format)
{
    return parseNumber(text(which), format);
}

FigureValue rate(std::int64_t k, const NumberFormat& format)
{
    return {rateText(k, format), static_cast<Extended>(k)};
}

// (v1 - v5) / v1 * 100. T1 is parsed again after T5, as designed: it gives
// the same value, and the order T1, T5, T1 is the read order tests pin.
FigureValue successRate(const CountText& text, const NumberFormat& format)
{
    Extended v1 = parsed(text, Count::Pupils, format);
    const Extended v5 = parsed(text, Count::Failing, format);
    const Extended d = subtract(v1, v5);
    v1 = parsed(text, Count::Pupils, format);
    const Extended q = divide(d, v1);
    const Extended x = multiply(q, kHundred);
    return rate(roundToInt64(x), format);
}

// (v2 + v3) * 100 / v1, parsing T2, T3, T1.
FigureValue qualityRate(const CountText& text, const NumberFormat& format)
{
    const Extended v2 = parsed(text, Count::Graded5, format);
    const Extended v3 = parsed(text, Count::Graded4, format);
    const Extended s = add(v2, v3);
    const Extended x = multiply(s, kHundred);
    const Extended v1 = parsed(text, Count::Pupils, format);
    const Extended q = divide(x, v1);
    return rate(roundToInt64(q), format);
}

// v2 + v3, unrounded.
FigureValue graded4And5(const CountText& text, const NumberFormat& format)
{
    const Extended v2 = parsed(text, Count::Graded5, format);
    const Extended v3 = parsed(text, Count::Graded4, format);
    const Extended sum = add(v2, v3);
    return {formatNumber(sum, format), sum};
}

// A text shown as typed, never parsed for display.
FigureValue copied(const CountText& text, Count which) { return {text(which), std::nullopt}; }

}  // namespace

std::string rateText(std::int64_t k, const NumberFormat& format)
{
    // Exact: any int64 fits a 64-bit significand, so k × 100 / 100 is never
    // needed and cannot wrap.
    return formatNumber(static_cast<Extended>(k), format);
}

std::int64_t meanRate(Extended sum, int classes)
{
    return roundToInt64(divide(sum, static_cast<Extended>(classes)));
}

FigureValue classFigure(Figure figure, const CountText& text, const NumberFormat& format)
{
    switch (figure) {
    case Figure::Count:
        return copied(text, Count::Pupils);
    case Figure::Graded4And5:
        return graded4And5(text, format);
    case Figure::Graded3:
        return copied(text, Count::Graded3);
    case Figure::Failing:
        return copied(text, Count::Failing);
    case Figure::Success:
        return successRate(text, format);
    case Figure::Quality:
        return qualityRate(text, format);
    }
    return {};
}

FigureValue overallFigure(Figure figure, Extended sum, int classes, const NumberFormat& format)
{
    switch (figure) {
    case Figure::Count:
    case Figure::Graded4And5:
    case Figure::Graded3:
    case Figure::Failing:
        return {formatNumber(sum, format), sum};
    case Figure::Success:
    case Figure::Quality:
        return rate(meanRate(sum, classes), format);
    }
    return {};
}

void classFigures(const CountText& text, const FigureValueSink& write, const NumberFormat& format)
{
    for (const Figure figure : kClassWriteOrder)
        if (describe(figure).classStep > 0)
            write(figure, classFigure(figure, text, format));
}

}  // namespace report

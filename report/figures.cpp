#include "figures.h"

#include "arith.h"
#include "numbers.h"

namespace report {

namespace {

constexpr Extended kHundred = 100.0f;

Extended parsed(const FieldText& field, Field which) { return parseNumber(field(which)); }

// (v1 - v5) / v1 * 100. T1 is parsed again after T5, as designed: it gives
// the same value, and the order T1, T5, T1 is the read order tests pin.
std::string successRate(const FieldText& field)
{
    Extended v1 = parsed(field, Field::Pupils);
    const Extended v5 = parsed(field, Field::Failing);
    const Extended d = subtract(v1, v5);
    v1 = parsed(field, Field::Pupils);
    const Extended q = divide(d, v1);
    const Extended x = multiply(q, kHundred);
    return rateText(roundToInt64(x));
}

// (v2 + v3) * 100 / v1, parsing T2, T3, T1.
std::string qualityRate(const FieldText& field)
{
    const Extended v2 = parsed(field, Field::Graded5);
    const Extended v3 = parsed(field, Field::Graded4);
    const Extended s = add(v2, v3);
    const Extended x = multiply(s, kHundred);
    const Extended v1 = parsed(field, Field::Pupils);
    const Extended q = divide(x, v1);
    return rateText(roundToInt64(q));
}

// v2 + v3, unrounded.
std::string graded4And5(const FieldText& field)
{
    const Extended v2 = parsed(field, Field::Graded5);
    const Extended v3 = parsed(field, Field::Graded4);
    return formatNumber(add(v2, v3));
}

}  // namespace

std::string rateText(std::int64_t k)
{
    // Exact: any int64 fits a 64-bit significand, so k × 100 / 100 is never
    // needed and cannot wrap.
    return formatNumber(static_cast<Extended>(k));
}

std::string meanRate(Extended sum, int classes)
{
    return rateText(roundToInt64(divide(sum, static_cast<Extended>(classes))));
}

std::string overallFigure(Figure figure, Extended sum, int classes)
{
    switch (figure) {
    case Figure::Count:
    case Figure::Graded4And5:
    case Figure::Graded3:
    case Figure::Failing:
        return formatNumber(sum);
    case Figure::Success:
    case Figure::Quality:
        return meanRate(sum, classes);
    }
    return {};
}

void classFigures(const FieldText& field, const FigureSink& write)
{
    write(Figure::Count, field(Field::Pupils));
    write(Figure::Success, successRate(field));
    write(Figure::Failing, field(Field::Failing));
    write(Figure::Quality, qualityRate(field));
    write(Figure::Graded4And5, graded4And5(field));
}

}  // namespace report

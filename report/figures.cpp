#include "figures.h"

#include "arith.h"
#include "numbers.h"

namespace report {

namespace {

constexpr Extended kHundred = 100.0f;

}  // namespace

std::string rateText(std::int64_t k)
{
    // Exact: any int64 fits a 64-bit significand, so k × 100 / 100 is never
    // needed and cannot wrap.
    return formatNumber(static_cast<Extended>(k));
}

std::string successRate(const TextSource& pupils, const TextSource& failing)
{
    Extended v1 = parseNumber(pupils());
    const Extended v5 = parseNumber(failing());
    const Extended d = subtract(v1, v5);
    v1 = parseNumber(pupils());
    const Extended q = divide(d, v1);
    const Extended x = multiply(q, kHundred);
    return rateText(roundToInt64(x));
}

std::string qualityRate(const TextSource& pupils, const TextSource& graded5,
                        const TextSource& graded4)
{
    const Extended v2 = parseNumber(graded5());
    const Extended v3 = parseNumber(graded4());
    const Extended s = add(v2, v3);
    const Extended x = multiply(s, kHundred);
    const Extended v1 = parseNumber(pupils());
    const Extended q = divide(x, v1);
    return rateText(roundToInt64(q));
}

std::string graded4And5(const TextSource& graded5, const TextSource& graded4)
{
    const Extended v2 = parseNumber(graded5());
    const Extended v3 = parseNumber(graded4());
    return formatNumber(add(v2, v3));
}

std::string meanRate(Extended sum, int classes)
{
    return rateText(roundToInt64(divide(sum, static_cast<Extended>(classes))));
}

void classFigures(const ClassFields& fields, const ClassLabels& labels)
{
    labels.count(fields.pupils());
    labels.success(successRate(fields.pupils, fields.failing));
    labels.failing(fields.failing());
    labels.quality(qualityRate(fields.pupils, fields.graded5, fields.graded4));
    labels.graded4And5(graded4And5(fields.graded5, fields.graded4));
}

}  // namespace report

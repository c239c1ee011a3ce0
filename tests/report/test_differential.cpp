// Seeded comparisons of the number rules against independent references:
// glibc's correctly rounded strtold for reading (and, past 19 digits, the
// reading rule taken literally), exact decimal expansions for writing.

#include "report/arith.h"
#include "report/errors.h"
#include "report/numbers.h"

#include <gtest/gtest.h>

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

using report::Extended;

namespace {

constexpr std::uint64_t kSeed = 20240601;
constexpr int kParseCases = 100000;
constexpr int kLongParseCases = 2000;
constexpr int kFormatCases = 20000;

class DifferentialTest : public ::testing::Test {
protected:
    report::NumberFormat format {","};
    void SetUp() override { report::setArithmeticMode(); }

    std::mt19937_64 rng {kSeed};

    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
    bool chance(int percent) { return uniform(1, 100) <= percent; }
    char digit(int low = 0) { return static_cast<char>('0' + uniform(low, 9)); }
};

// The sign, exponent and significand bytes; the padding of long double is
// left out.
bool sameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

std::string describe(Extended value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.21Lg (%La)", value, value);
    return buffer;
}

// --- Reading ------------------------------------------------------------------

struct ParseCase {
    std::string text;   // what the user types, with the separator under test
    std::string plain;  // the same value as sign, digits, "e", shift
};

TEST_F(DifferentialTest, ReadingMatchesStrtoldForNineteenDigitsAndShiftsUpTo27)
{
    const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    ASSERT_NE(c, nullptr);

    const char* separators[] = {",", "."};
    int mismatches = 0;
    for (int i = 0; i < kParseCases && mismatches < 10; ++i) {
        const std::string separator = separators[i % 2];
        format = report::NumberFormat(separator);

        // 1 to 19 significant digits, now and then all zero or all nine.
        const int count = uniform(1, 19);
        std::string significant(1, digit(1));
        for (int k = 1; k < count; ++k)
            significant += digit();
        if (chance(2))
            significant = std::string(count, '0');
        else if (chance(2))
            significant = std::string(count, '9');

        const int shift = uniform(-27, 27);
        std::string all = std::string(uniform(0, 3), '0') + significant;
        const int fraction = uniform(0, static_cast<int>(all.size()) + 3);
        if (fraction > static_cast<int>(all.size()))
            all.insert(0, fraction - all.size(), '0');
        const int exponent = shift + fraction;

        const char* sign = chance(30) ? "-" : chance(10) ? "+" : "";
        ParseCase test;
        test.text = std::string(uniform(0, 2), ' ') + sign;
        test.text += all.substr(0, all.size() - fraction);
        if (fraction > 0 || chance(10))
            test.text += separator + all.substr(all.size() - fraction);
        if (exponent != 0 || chance(20)) {
            test.text += chance(50) ? "e" : "E";
            test.text += exponent < 0 ? "-" : chance(30) ? "+" : "";
            test.text += std::string(uniform(0, 2), '0') + std::to_string(std::abs(exponent));
        }
        test.text += std::string(uniform(0, 2), ' ');
        test.plain = std::string(sign) + significant + "e" + std::to_string(shift);

        const Extended expected = strtold_l(test.plain.c_str(), nullptr, c);
        const Extended actual = report::parseNumber(test.text, format);
        if (!sameBits(actual, expected)) {
            ++mismatches;
            ADD_FAILURE() << "case " << i << ": '" << test.text << "' gave " << describe(actual)
                          << ", strtold of " << test.plain << " gave " << describe(expected);
        }
    }
    freelocale(c);
}

// The rule taken literally for a whole number of any length: one rounded
// multiply and add per digit, then one power of ten (exact up to 10^27, the
// only shifts it gets with a finite whole number). Nothing when either step
// overflows.
std::optional<Extended> literalReading(const std::string& digits, int shift)
{
    Extended whole = 0;
    for (const char c : digits)
        whole = whole * 10 + (c - '0');
    Extended power = 1;
    for (int i = 0; i < std::abs(shift); ++i)
        power *= 10;
    const Extended value = shift >= 0 ? whole * power : whole / power;
    if (!std::isfinite(whole) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

TEST_F(DifferentialTest, LongTextsAreReadDigitByDigit)
{
    const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    ASSERT_NE(c, nullptr);
    format = report::NumberFormat(",");

    struct LongCase {
        std::string text;
        std::string digits;  // all digits of the text as one whole number
        int shift;
    };
    const std::string zeros(5000, '0');
    std::vector<LongCase> cases = {
        {"1" + zeros.substr(0, 4932), "1" + zeros.substr(0, 4932), 0},
        {"1" + zeros.substr(0, 4940) + ",0e-4999", "1" + zeros.substr(0, 4941), -5000},
    };
    for (int i = 0; i < kLongParseCases; ++i) {
        // Thousands of leading zeros now and then; 1 to 5,000 significant
        // digits, so that the whole number sometimes overflows.
        std::string digits(chance(30) ? uniform(4, 5000) : uniform(0, 3), '0');
        const int count = chance(30) ? uniform(1, 19) : uniform(20, 5000);
        digits += digit(1);
        for (int k = 1; k < count; ++k)
            digits += digit();
        const int shift = uniform(-27, 27);
        const int fraction = uniform(0, std::min(static_cast<int>(digits.size()), 4970));
        const std::size_t point = digits.size() - fraction;
        const std::string text = digits.substr(0, point) + "," + digits.substr(point) + "e" +
            std::to_string(shift + fraction);
        cases.push_back({text, digits, shift});
    }

    int mismatches = 0;
    for (const LongCase& test : cases) {
        if (mismatches >= 10)
            break;
        const std::string shown =
            test.text.substr(0, 30) + "… of " + std::to_string(test.text.size()) + " characters";
        const std::optional<Extended> expected = literalReading(test.digits, test.shift);
        Extended actual = 0;
        try {
            actual = report::parseNumber(test.text, format);
        } catch (const report::ConversionError&) {
            if (expected) {
                ++mismatches;
                ADD_FAILURE() << "'" << shown << "' failed, literally " << describe(*expected);
            }
            continue;
        }
        if (!expected || !sameBits(actual, *expected)) {
            ++mismatches;
            ADD_FAILURE() << "'" << shown << "' gave " << describe(actual) << ", literally "
                          << (expected ? describe(*expected) : "a failure");
            continue;
        }

        // Against the correctly rounded value: equal while the whole number
        // is exact, else off by at most two roundings per significant digit.
        const std::string plain = test.digits + "e" + std::to_string(test.shift);
        const Extended nearest = strtold_l(plain.c_str(), nullptr, c);
        const std::size_t significant = test.digits.size() - test.digits.find_first_not_of('0');
        if (significant <= 19) {
            EXPECT_TRUE(sameBits(actual, nearest))
                << shown << ": " << describe(actual) << ", nearest " << describe(nearest);
        } else {
            EXPECT_LE(std::fabs(actual - nearest),
                      std::fabs(nearest) * std::ldexp(1.0L, -63) * (significant + 1))
                << shown;
        }
    }
    freelocale(c);
}

// --- Writing ------------------------------------------------------------------

// A non-negative decimal integer, least significant digit first.
using Digits = std::vector<int>;

void multiplyBy(Digits& n, std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (int& d : n) {
        carry += static_cast<std::uint64_t>(d) * factor;
        d = static_cast<int>(carry % 10);
        carry /= 10;
    }
    for (; carry > 0; carry /= 10)
        n.push_back(static_cast<int>(carry % 10));
}

// The exact value of a finite non-zero magnitude as 0.d1d2… × 10^exponent.
struct Decimal {
    std::string digits;  // no leading or trailing zeros
    long exponent;
};

Decimal exactDecimal(Extended magnitude)
{
    int binaryExponent = 0;
    const Extended fraction = std::frexp(magnitude, &binaryExponent);
    auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    long power = binaryExponent - 64;  // magnitude = significand × 2^power

    Digits n;
    for (; significand > 0; significand /= 10)
        n.push_back(static_cast<int>(significand % 10));
    long pointFromRight = 0;
    for (; power > 0; --power)
        multiplyBy(n, 2);
    for (; power < 0; ++power, ++pointFromRight)
        multiplyBy(n, 5);  // × 5 then ÷ 10 is ÷ 2

    Decimal d {{}, 0};
    for (auto it = n.rbegin(); it != n.rend(); ++it)
        d.digits += static_cast<char>('0' + *it);
    d.exponent = static_cast<long>(d.digits.size()) - pointFromRight;
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    return d;
}

// Adds one to a string of decimal digits; true when it carried out of the top.
bool increment(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

// The writing rule applied to the exact expansion: 18 digits rounded halves
// to even, then 15 digits with the 16th deciding half-up.
std::string referenceText(Extended value, const std::string& separator)
{
    if (value == 0 || std::fabs(value) < std::numeric_limits<Extended>::min())
        return "0";
    Decimal d = exactDecimal(std::fabs(value));

    std::string digits = d.digits.substr(0, 18);
    digits.resize(18, '0');
    const std::string rest = d.digits.size() > 18 ? d.digits.substr(18) : "";
    const bool tie = rest == "5";
    if ((!rest.empty() && rest[0] > '5') || (rest.size() > 1 && rest[0] == '5') ||
        (tie && (digits[17] - '0') % 2 == 1)) {
        if (increment(digits)) {
            digits = "1" + std::string(17, '0');  // 10^18 / 10 is exact
            ++d.exponent;
        }
    }

    const bool up = digits[15] >= '5';
    digits.resize(15);
    if (up && increment(digits)) {
        digits = "1";
        ++d.exponent;
    }
    digits.erase(std::max<std::size_t>(1, digits.find_last_not_of('0') + 1));

    const long e = d.exponent;
    const long m = static_cast<long>(digits.size());
    std::string text = value < 0 ? "-" : "";
    if (e > 15 || e < -3) {
        text += digits.substr(0, 1);
        if (m > 1)
            text += separator + digits.substr(1);
        text += "E" + std::to_string(e - 1);
    } else if (e >= 1) {
        text += m <= e ? digits + std::string(e - m, '0')
                       : digits.substr(0, e) + separator + digits.substr(e);
    } else {
        text += "0" + separator + std::string(-e, '0') + digits;
    }
    return text;
}

TEST(ExactDecimalTest, ExpandsBinaryValuesExactly)
{
    const std::pair<Extended, const char*> cases[] = {
        {1, "1"},
        {0.5L, "5"},
        {0.375L, "375"},
        {1e18L, "1"},
        {std::ldexp(1.0L, -10), "9765625"},
        {18446744073709551615.0L, "18446744073709551615"},
    };
    for (const auto& [value, digits] : cases)
        EXPECT_EQ(exactDecimal(value).digits, digits) << describe(value);
    EXPECT_EQ(exactDecimal(0.375L).exponent, 0);
    EXPECT_EQ(exactDecimal(1e18L).exponent, 19);
    EXPECT_EQ(exactDecimal(std::ldexp(1.0L, -10)).exponent, -3);
    EXPECT_EQ(referenceText(1000000000000005.0L, ","), "1,00000000000001E15");
    EXPECT_EQ(referenceText(999999999999999.5L, "."), "1E15");
    EXPECT_EQ(referenceText(0.0001L, ","), "0,0001");
}

int bitLength(std::uint64_t n)
{
    int bits = 0;
    for (; n > 0; n >>= 1)
        ++bits;
    return bits;
}

std::uint64_t powerOfFive(int n)
{
    std::uint64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 5;
    return p;
}

TEST_F(DifferentialTest, WritingMatchesExactExpansionsWhereScalingIsExact)
{
    std::vector<Extended> values;

    // v × 10^s lands in [10^17, 10^18) and is exact: v's significand times
    // 5^|s| fits 64 bits.
    for (int i = 0; i < kFormatCases; ++i) {
        const int s = uniform(-27, 27);
        const std::uint64_t five = powerOfFive(std::abs(s));
        const int room = 64 - bitLength(five);
        const int bits = uniform(1, room);
        std::uint64_t m = rng() >> (64 - bits);
        m |= std::uint64_t {1} << (bits - 1);
        const Extended scaledBase = s >= 0 ? static_cast<Extended>(m * five) : m;
        int j = 0;
        while (std::ldexp(scaledBase, j) >= 1e18L)
            --j;
        while (std::ldexp(scaledBase, j) < 1e17L)
            ++j;
        if (std::ldexp(scaledBase, j) >= 1e18L)
            continue;  // no power of two lands in range for this m
        values.push_back(s >= 0 ? std::ldexp(static_cast<Extended>(m), j - s)
                                : std::ldexp(static_cast<Extended>(m * five), j - s));
    }

    // Integers of up to 15 digits, and 18-digit ones whose 16th digit is 5
    // or next to it, where half-up and ties to even part ways.
    for (int i = 0; i < kFormatCases / 4; ++i) {
        const int count = uniform(1, 15);
        std::uint64_t n = static_cast<std::uint64_t>(uniform(1, 9));
        for (int k = 1; k < count; ++k)
            n = n * 10 + static_cast<std::uint64_t>(uniform(0, 9));
        values.push_back(static_cast<Extended>(n));
        if (count == 15) {
            values.push_back(static_cast<Extended>(n) + 0.5L);
            for (const int tail : {0, 499, 500, 501, 999})
                values.push_back(static_cast<Extended>(n * 1000 + tail));
            values.push_back(static_cast<Extended>(n * 1000 + 500) * 10);
        }
    }
    values.push_back(999999999999999.5L);
    values.push_back(999999999999999500.0L);
    values.push_back(999999999999999999.0L);
    values.push_back(999999999999999999.5L);  // 18 digits round up to 10^18
    values.push_back(999999999999999999.75L);

    const char* separators[] = {",", "."};
    int mismatches = 0;
    for (std::size_t i = 0; i < values.size() && mismatches < 10; ++i) {
        const std::string separator = separators[i % 2];
        format = report::NumberFormat(separator);
        const Extended value = i % 3 == 0 ? -values[i] : values[i];
        const std::string expected = referenceText(value, separator);
        const std::string actual = report::formatNumber(value, format);
        if (actual != expected) {
            ++mismatches;
            ADD_FAILURE() << describe(value) << " was written \"" << actual << "\", exactly \""
                          << expected << "\"";
        }
    }
}

}  // namespace

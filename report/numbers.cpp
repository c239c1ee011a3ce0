#include "numbers.h"

#include "errors.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace report {

namespace {

// Powers of ten up to 10^27 are exact in a 64-bit significand.
constexpr int kExactPowers = 27;

constexpr std::array<Extended, kExactPowers + 1> exactPowers = [] {
    std::array<Extended, kExactPowers + 1> p {};
    p[0] = 1;
    for (int i = 1; i <= kExactPowers; ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

// value * 10^n. Exact powers give one rounding; beyond them the power is
// applied in chunks that stay finite, so only a true overflow gives inf.
Extended scaleByPowerOfTen(Extended value, long n)
{
    constexpr long kChunk = 4900;
    while (n != 0 && value != 0 && std::isfinite(value)) {
        const long step = std::min(std::labs(n), kChunk);
        const Extended power = step <= kExactPowers ? exactPowers[step] : std::pow(10.0L, step);
        value = n > 0 ? value * power : value / power;
        n += n > 0 ? -step : step;
    }
    return value;
}

// Mode-independent rounding to an integer, halves to even.
Extended roundHalfEven(Extended x)
{
    const Extended down = std::floor(x);
    const Extended diff = x - down;
    if (diff > 0.5L)
        return down + 1;
    if (diff < 0.5L)
        return down;
    return std::fmod(down, 2.0L) == 0 ? down : down + 1;
}

std::size_t utf8Length(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

NumberFormat::NumberFormat(std::string_view separator)
{
    // Built by assign(): GCC 12 warns falsely on operator= from a literal.
    if (!separator.empty())
        separator_.assign(
            separator.substr(0, std::min(separator.size(), utf8Length(separator[0]))));
}

Extended parseNumber(std::string_view text, const NumberFormat& format)
{
    const std::string& separator = format.decimalSeparator();
    std::size_t pos = 0;
    const auto skipBlanks = [&] {
        while (pos < text.size() && text[pos] == ' ')
            ++pos;
    };

    skipBlanks();
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';

    // The integer and fraction digits are one whole number, built with one
    // rounded multiply and one rounded add per digit however long the text,
    // so every digit counts in the last bits. Leading zeros leave it an exact
    // zero. Once it overflows it stays infinite (times ten plus a digit, then
    // scaled by any finite power) and the text fails whatever follows:
    // failing at that digit changes no outcome, and past the leading zeros
    // no more than about 4,933 digits are ever worked on.
    Extended mantissa = 0;
    long fractionDigits = 0;
    const auto takeDigits = [&](bool fraction) {
        for (; pos < text.size() && isDigit(text[pos]); ++pos) {
            mantissa = mantissa * 10 + (text[pos] - '0');
            if (std::isinf(mantissa))
                throw ConversionError(text);
            fractionDigits += fraction ? 1 : 0;
        }
    };

    const std::size_t numberStart = pos;
    takeDigits(false);
    if (text.substr(pos, separator.size()) == separator) {
        pos += separator.size();
        takeDigits(true);
    }
    if (pos == numberStart)
        throw ConversionError(text);

    long exponent = 0;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            negativeExponent = text[pos++] == '-';
        while (exponent < 500 && pos < text.size() && isDigit(text[pos]))
            exponent = exponent * 10 + (text[pos++] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }

    skipBlanks();
    if (pos != text.size())
        throw ConversionError(text);

    const Extended value = scaleByPowerOfTen(mantissa, exponent - fractionDigits);
    if (!std::isfinite(value))
        throw ConversionError(text);
    return negative ? -value : value;
}

std::int64_t roundToInt64(Extended value)
{
    constexpr Extended kTwoTo63 = 9223372036854775808.0L;
    if (std::isnan(value))
        throw InvalidOperationError();
    const Extended rounded = roundHalfEven(value);
    if (rounded >= kTwoTo63 || rounded < -kTwoTo63)
        throw InvalidOperationError();
    return static_cast<std::int64_t>(rounded);
}

std::string formatNumber(Extended value, const NumberFormat& format)
{
    const std::string& separator = format.decimalSeparator();
    if (std::isnan(value))
        throw InvalidOperationError();
    if (std::isinf(value))
        throw OverflowError();

    const Extended magnitude = std::fabs(value);
    if (magnitude < std::numeric_limits<Extended>::min())
        return "0";

    // Scale into [10^17, 10^18) and take 18 digits, halves to even.
    constexpr Extended kLow = 1e17L;
    constexpr Extended kHigh = 1e18L;
    long scale = 17 - static_cast<long>(std::floor(std::log10(magnitude)));
    Extended scaled = scaleByPowerOfTen(magnitude, scale);
    for (int tries = 0; tries < 4 && (scaled < kLow || scaled >= kHigh); ++tries) {
        scale += scaled < kLow ? 1 : -1;
        scaled = scaleByPowerOfTen(magnitude, scale);
    }
    Extended integer = roundHalfEven(scaled);
    long exponent = 18 - scale;
    if (integer >= kHigh) {
        integer = roundHalfEven(integer / 10);
        ++exponent;
    }
    std::string digits = std::to_string(static_cast<std::uint64_t>(integer));

    // Cut to 15 digits; the 16th decides half-up.
    const bool roundUp = digits[15] >= '5';
    digits.resize(15);
    if (roundUp) {
        int i = 14;
        for (; i >= 0 && digits[i] == '9'; --i)
            digits[i] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.assign(1, '1');
            ++exponent;
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = value < 0 ? "-" : "";
    const long count = static_cast<long>(digits.size());
    if (exponent > 15 || exponent < -3) {
        text += digits[0];
        if (count > 1)
            text.append(separator).append(digits, 1);
        text.append("E").append(std::to_string(exponent - 1));
    } else if (exponent >= 1) {
        if (count <= exponent) {
            text.append(digits).append(exponent - count, '0');
        } else {
            text.append(digits, 0, exponent).append(separator).append(digits, exponent);
        }
    } else {
        text.append("0").append(separator).append(-exponent, '0').append(digits);
    }
    return text;
}

std::string spokenNumber(std::string_view text)
{
    const std::size_t start = std::min(text.find_first_not_of(" \t"), text.size());
    const std::string_view number = text.substr(start);
    constexpr std::string_view kMinusSign = "\u2212";
    const auto sign = [&]() -> std::pair<std::string_view, std::size_t> {
        if (number.starts_with('-'))
            return {"минус", 1};
        if (number.starts_with(kMinusSign))
            return {"минус", kMinusSign.size()};
        if (number.starts_with('+'))
            return {"плюс", 1};
        return {{}, 0};
    }();
    const std::string_view rest = number.substr(sign.second);
    const bool digitFollows =
        !rest.empty() && std::isdigit(static_cast<unsigned char>(rest.front())) != 0;
    if (sign.first.empty() || !digitFollows)
        return std::string(text);
    return std::string(sign.first) + ' ' + std::string(rest);
}

}  // namespace report

#pragma once

// What the fuzz targets share: a check that stops the run with a message
// libFuzzer keeps next to the input, how an input to the number rules names
// the decimal separator, and what a written number must be.

#include "report/errors.h"
#include "report/extended.h"
#include "report/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

[[noreturn]] inline void fail(const std::string& what)
{
    std::fprintf(stderr, "\nFAILED: %s\n", what.c_str());
    std::abort();
}

inline void check(bool ok, const std::string& what)
{
    if (!ok)
        fail(what);
}

// The input starts with the separator, one character: a byte, or a UTF-8
// lead byte and the continuation bytes after it. The rest is left in `rest`.
inline std::string takeSeparator(std::string_view& rest)
{
    if (rest.empty())
        return {};
    const auto lead = static_cast<unsigned char>(rest[0]);
    const std::size_t most = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::size_t size = 1;
    while (size < most && size < rest.size() &&
           (static_cast<unsigned char>(rest[size]) & 0xC0) == 0x80)
        ++size;
    std::string separator(rest.substr(0, size));
    rest.remove_prefix(size);
    return separator;
}

// Takes the separator off the input and makes a number format of it; none
// when the input is empty.
inline std::optional<report::NumberFormat> takeFormat(std::string_view& rest)
{
    const std::string separator = takeSeparator(rest);
    if (separator.empty())
        return std::nullopt;
    report::NumberFormat format(separator);
    // The format keeps the character whole, truncated UTF-8 included: a
    // format that kept less would read numbers the input never meant.
    check(format.decimalSeparator() == separator,
          "the separator '" + separator + "' became '" + format.decimalSeparator() + "'");
    return format;
}

// One line, without its line feed; the last line may lack one.
inline std::string takeLine(std::string_view& rest)
{
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    std::string line(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return line;
}

// A class's texts, one per line (T1 to T5 for the five typed counts);
// lines missing are empty.
template <std::size_t N>
inline void takeClassTexts(std::string_view& rest, std::string (&texts)[N])
{
    for (auto& text : texts)
        text = takeLine(rest);
}

// A digit or an exponent letter for a separator makes a written number
// ambiguous ("1E25" could be 1.25): such numbers need not read back.
inline bool writtenNumbersReadBack(const std::string& separator)
{
    return separator.find_first_of("0123456789eE") == std::string::npos;
}

inline std::string conversionMessage(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid floating point value";
}

// The text as the report's rules read it; none where it is no number.
inline std::optional<report::Extended> readNumber(std::string_view text,
                                                  const report::NumberFormat& format)
{
    try {
        return report::parseNumber(text, format);
    } catch (const report::ConversionError&) {
        return std::nullopt;
    }
}

// A computed figure must be a number the program could show: not empty and
// no word a printed NaN or infinity would leave.
inline bool looksLikeANumber(std::string text, const std::string& separator)
{
    if (text.empty())
        return false;
    for (std::size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, at + 1))
        text.replace(at, separator.size(), ".");
    std::string lower;
    for (const char c : text)
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower.find("nan") == std::string::npos && lower.find("inf") == std::string::npos;
}

// The power of ten of the last of the 15 digits a written number can hold.
inline long unitExponent(const std::string& written, const std::string& separator)
{
    const std::string body = written.substr(written[0] == '-' ? 1 : 0);
    const std::size_t e = body.find('E');
    if (e != std::string::npos)
        return std::stol(body.substr(e + 1)) - 14;
    const std::size_t point = std::min(body.find(separator), body.size());
    if (body.substr(0, point) != "0")
        return static_cast<long>(point) - 15;
    const std::size_t first = body.find_first_not_of('0', point + separator.size());
    return -static_cast<long>(first - point - separator.size()) - 15;
}

// How far a normal number may lie from what it was written as: half a unit
// in the 15th digit, plus a little for the 18-digit step before the cut and
// the rounding of long texts.
inline report::Extended writtenTolerance(const std::string& written, const std::string& separator)
{
    return 0.5L * std::pow(10.0L, unitExponent(written, separator)) * 1.002L;
}

// A figure's text computed from `number`: shown as a number and, where the
// separator leaves it unambiguous, read back to that number within the
// digits written; a number below the normal range is written "0".
inline void checkWrittenNumber(const std::string& written, report::Extended number,
                               const report::NumberFormat& format, const std::string& what)
{
    const std::string& separator = format.decimalSeparator();
    check(looksLikeANumber(written, separator), what + " shows '" + written + "'");
    if (!writtenNumbersReadBack(separator))
        return;
    const auto again = readNumber(written, format);
    check(again.has_value(), what + " shows '" + written + "', which does not read back");
    if (std::fabs(number) < std::numeric_limits<report::Extended>::min()) {
        check(written == "0", what + ": a value below the normal range was written " + written);
        return;
    }
    check(std::fabs(*again - number) <= writtenTolerance(written, separator),
          what + " shows '" + written + "', too far from the number behind it");
}

}  // namespace fuzz

#pragma once

// What the fuzz targets share: a check that stops the run with a message
// libFuzzer keeps next to the input, and how an input to the number rules
// names the decimal separator.

#include "report/numbers.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

// Takes the separator off the input and makes it the program's; false when
// the input is empty.
inline bool useSeparatorFrom(std::string_view& rest, std::string& separator)
{
    separator = takeSeparator(rest);
    if (separator.empty())
        return false;
    report::setDecimalSeparator(separator);
    return true;
}

// A class's five texts, T1 to T5, one per line; lines missing are empty.
inline void takeClassTexts(std::string_view& rest, std::string (&texts)[5])
{
    for (auto& text : texts) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        text = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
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

}  // namespace fuzz

#pragma once

#include "extended.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace report {

// How a report reads and writes numbers: the user's decimal separator, one
// character stored as its UTF-8 bytes. It is a value handed to each rule that
// needs it, so that what reads a number and what writes one cannot disagree.
class NumberFormat {
public:
    NumberFormat() = default;
    // The first character of `separator`; an empty one means "could not be
    // read" and gives ".".
    explicit NumberFormat(std::string_view separator);

    const std::string& decimalSeparator() const { return separator_; }

    friend bool operator==(const NumberFormat&, const NumberFormat&) = default;

private:
    std::string separator_ = ".";
};

// Text to number; throws ConversionError naming the text as passed in.
Extended parseNumber(std::string_view text, const NumberFormat& format);

// Nearest integer, halves to even; throws InvalidOperationError outside int64.
std::int64_t roundToInt64(Extended value);

// General notation with at most 15 significant digits. Never fails for a
// finite value.
std::string formatNumber(Extended value, const NumberFormat& format);

// A number's text as a screen reader is to say it: a sign before its digits
// in words, since a voice may say nothing for it (RHVoice drops "−"): "-20"
// and "−20" (U+2212) are "минус 20", " +4" "плюс 4". Any other text comes
// back as it is.
std::string spokenNumber(std::string_view text);

}  // namespace report

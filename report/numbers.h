#pragma once

#include "extended.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace report {

// One character, stored as its UTF-8 bytes; shared by reading and writing.
// An empty argument means "could not be read" and gives ".".
void setDecimalSeparator(std::string_view separator);
const std::string& decimalSeparator();

// Text to number; throws ConversionError naming the text as passed in.
Extended parseNumber(std::string_view text);

// Nearest integer, halves to even; throws InvalidOperationError outside int64.
std::int64_t roundToInt64(Extended value);

// General notation with at most 15 significant digits. Never fails for a
// finite value.
std::string formatNumber(Extended value);

}  // namespace report

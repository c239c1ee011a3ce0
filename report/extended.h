#pragma once

#include <limits>

namespace report {

// Every figure of a report is an x87 80-bit extended number: a 64-bit
// significand with an explicit integer bit, about 19 decimal digits.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "the report needs x87 80-bit extended long double");

}  // namespace report

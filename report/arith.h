#pragma once

#include "extended.h"

namespace report {

// Extended precision, round to nearest with ties to even, no stale flags.
// Called at start-up and again after every arithmetic error.
void setArithmeticMode();

// One extended operation each. Errors are found by looking at the operands
// and the result, which holds at any optimisation level, unlike status flags.
Extended add(Extended a, Extended b);
Extended subtract(Extended a, Extended b);
Extended multiply(Extended a, Extended b);
Extended divide(Extended a, Extended b);

}  // namespace report

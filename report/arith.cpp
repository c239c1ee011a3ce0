#include "arith.h"

#include "errors.h"

#include <cfenv>
#include <cmath>

#if defined(__GLIBC__) && (defined(__x86_64__) || defined(__i386__))
#include <fpu_control.h>
#define USP_HAVE_X87_CONTROL 1
#endif

namespace report {

void setArithmeticMode()
{
#ifdef USP_HAVE_X87_CONTROL
    // 0x037F: all exceptions masked, 64-bit significand, round to nearest.
    fpu_control_t word = _FPU_DEFAULT;
    _FPU_SETCW(word);
#endif
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
}

namespace {

Extended checked(Extended result)
{
    if (std::isnan(result))
        throw InvalidOperationError();
    if (std::isinf(result))
        throw OverflowError();
    return result;
}

}  // namespace

Extended add(Extended a, Extended b) { return checked(a + b); }
Extended subtract(Extended a, Extended b) { return checked(a - b); }
Extended multiply(Extended a, Extended b) { return checked(a * b); }

Extended divide(Extended a, Extended b)
{
    if (b == 0) {
        if (a == 0 || std::isnan(a))
            throw InvalidOperationError();
        throw DivisionByZeroError();
    }
    return checked(a / b);
}

}  // namespace report

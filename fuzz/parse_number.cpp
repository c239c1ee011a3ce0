// Any bytes, any separator: the text-to-number rule gives a finite value or
// the conversion error naming the text; a value written and read back stays
// within the 15-digit rounding.

#include "input.h"
#include "report/arith.h"
#include "report/errors.h"
#include "report/numbers.h"

#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>

using report::Extended;

namespace {

// The power of ten of the last of the 15 digits a written number can hold.
long unitExponent(const std::string& written)
{
    const std::string body = written.substr(written[0] == '-' ? 1 : 0);
    const std::size_t e = body.find('E');
    if (e != std::string::npos)
        return std::stol(body.substr(e + 1)) - 14;
    const std::string& separator = report::decimalSeparator();
    const std::size_t point = std::min(body.find(separator), body.size());
    if (body.substr(0, point) != "0")
        return static_cast<long>(point) - 15;
    const std::size_t first = body.find_first_not_of('0', point + separator.size());
    return -static_cast<long>(first - point - separator.size()) - 15;
}

void checkRoundTrip(Extended value, const std::string& text)
{
    const std::string written = report::formatNumber(value);
    fuzz::check(fuzz::looksLikeANumber(written, report::decimalSeparator()),
                "'" + text + "' was written '" + written + "'");

    int digits = 0;
    for (const char c : written.substr(0, written.find('E')))
        digits += (c >= '1' && c <= '9') || (c == '0' && digits > 0) ? 1 : 0;
    fuzz::check(digits <= 15, "'" + written + "' has more than 15 significant digits");

    Extended again = 0;
    try {
        again = report::parseNumber(written);
    } catch (const report::ConversionError&) {
        fuzz::fail("'" + written + "', written from '" + text + "', cannot be read back");
    }

    const Extended magnitude = std::fabs(value);
    if (magnitude < std::numeric_limits<Extended>::min()) {
        fuzz::check(written == "0", "a value below the normal range was written " + written);
        return;
    }
    // Half a unit in the 15th digit of what was written, plus a little for
    // the 18-digit step before the cut and the rounding of long texts.
    const Extended bound = 0.5L * std::pow(10.0L, unitExponent(written)) * 1.002L;
    fuzz::check(std::fabs(again - value) <= bound,
                "'" + text + "' was written '" + written + "', which reads back too far off");
    fuzz::check(std::signbit(again) == std::signbit(value), "'" + written + "' lost the sign");
    if (std::fabs(again) >= std::numeric_limits<Extended>::min())
        fuzz::check(report::formatNumber(again) == written,
                    "'" + written + "' read back is written differently");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    report::setArithmeticMode();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::string separator;
    if (!fuzz::useSeparatorFrom(rest, separator))
        return 0;
    const std::string text(rest);

    Extended value = 0;
    try {
        value = report::parseNumber(text);
    } catch (const report::ConversionError& e) {
        // what() ends at a NUL byte, as any C string would.
        fuzz::check(std::strcmp(e.what(), fuzz::conversionMessage(text).c_str()) == 0,
                    std::string("wrong message: ") + e.what());
        return 0;
    }
    fuzz::check(std::isfinite(value), "'" + text + "' read as a non-finite value");
    fuzz::check(std::fegetround() == FE_TONEAREST, "the rounding mode changed");
    if (fuzz::writtenNumbersReadBack(separator))
        checkRoundTrip(value, text);
    return 0;
}

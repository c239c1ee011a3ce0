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

void checkRoundTrip(Extended value, const std::string& text, const report::NumberFormat& format)
{
    const std::string& separator = format.decimalSeparator();
    const std::string written = report::formatNumber(value, format);
    fuzz::check(fuzz::looksLikeANumber(written, separator),
                "'" + text + "' was written '" + written + "'");

    int digits = 0;
    for (const char c : written.substr(0, written.find('E')))
        digits += (c >= '1' && c <= '9') || (c == '0' && digits > 0) ? 1 : 0;
    fuzz::check(digits <= 15, "'" + written + "' has more than 15 significant digits");

    Extended again = 0;
    try {
        again = report::parseNumber(written, format);
    } catch (const report::ConversionError&) {
        fuzz::fail("'" + written + "', written from '" + text + "', cannot be read back");
    }

    const Extended magnitude = std::fabs(value);
    if (magnitude < std::numeric_limits<Extended>::min()) {
        fuzz::check(written == "0", "a value below the normal range was written " + written);
        return;
    }
    fuzz::check(std::fabs(again - value) <= fuzz::writtenTolerance(written, separator),
                "'" + text + "' was written '" + written + "', which reads back too far off");
    fuzz::check(std::signbit(again) == std::signbit(value), "'" + written + "' lost the sign");
    if (std::fabs(again) >= std::numeric_limits<Extended>::min())
        fuzz::check(report::formatNumber(again, format) == written,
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
    const auto format = fuzz::takeFormat(rest);
    if (!format)
        return 0;
    const std::string text(rest);

    Extended value = 0;
    try {
        value = report::parseNumber(text, *format);
    } catch (const report::ConversionError& e) {
        // what() ends at a NUL byte, as any C string would; message() does not.
        fuzz::check(std::strcmp(e.what(), fuzz::conversionMessage(text).c_str()) == 0,
                    std::string("wrong message: ") + e.what());
        fuzz::check(e.message() == fuzz::conversionMessage(text),
                    "the message cut short: " + e.message());
        return 0;
    }
    fuzz::check(std::isfinite(value), "'" + text + "' read as a non-finite value");
    fuzz::check(std::fegetround() == FE_TONEAREST, "the rounding mode changed");
    if (fuzz::writtenNumbersReadBack(format->decimalSeparator()))
        checkRoundTrip(value, text, *format);
    return 0;
}

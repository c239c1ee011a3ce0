#include "report/arith.h"
#include "report/errors.h"
#include "report/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

using report::Extended;

namespace {

class NumbersTest : public ::testing::Test {
protected:
    void SetUp() override { report::setArithmeticMode(); }

    report::NumberFormat format {","};
};

std::string conversionMessage(const std::string& text,
                              const report::NumberFormat& format = report::NumberFormat(","))
{
    try {
        report::parseNumber(text, format);
    } catch (const report::ConversionError& e) {
        return e.message();
    }
    return "parsed";
}

struct Parsed {
    const char* text;
    Extended value;
};

TEST_F(NumbersTest, ReadsNumbersByTheRule)
{
    const Parsed cases[] = {
        {" 12 ", 12},
        {"+7", 7},
        {"00012", 12},
        {"12,5", 12.5L},
        {",", 0},
        {"-,", 0},
        {"1e3", 1000},
        {"1,5e-3", 0.0015L},
        {"5e", 5},
        {"5e+", 5},
        {"5E-", 5},
        {"025", 25},
        {"  -3  ", -3},
        {"1e0499", 1e499L},
        {"0e4999", 0},
        {"0,1", 0.1L},
        {"123456789012345678", 123456789012345678.0L},
        {"1234567890123456789", 1234567890123456789.0L},
        {"1e-27", 1e-27L},
        {"9999999999999999999e27", 9999999999999999999e27L},
    };
    for (const auto& c : cases)
        EXPECT_EQ(report::parseNumber(c.text, format), c.value) << c.text;

    EXPECT_NEAR(static_cast<double>(report::parseNumber("1e999", format) / 1e999L), 1.0, 1e-15);
}

TEST_F(NumbersTest, MinusZeroKeepsItsSign)
{
    const Extended zero = report::parseNumber("-0", format);
    EXPECT_EQ(zero, 0);
    EXPECT_TRUE(std::signbit(zero));
}

TEST_F(NumbersTest, RejectsTextsOutsideTheRule)
{
    const char* bad[] = {"",
                         " ",
                         "-",
                         "+",
                         "E5",
                         "1.5",
                         "1 000",
                         "\t1",
                         "1\t",
                         "1,2,3",
                         "1e5000",
                         "1e4999",
                         "abc",
                         "12a",
                         "- 5",
                         "1e5x",
                         "1\xc2\xa0",
                         "\xc2\xa0"
                         "1",
                         "１２"};
    for (const char* text : bad)
        EXPECT_EQ(conversionMessage(text),
                  "'" + std::string(text) + "' is not a valid floating point value")
            << text;
}

TEST_F(NumbersTest, MessageNamesTheTextUnchanged)
{
    using namespace std::string_literals;
    for (const std::string& text :
         {"%s"s, "%n%n"s, "<b>x</b>"s, "a&b"s, " 1 2 "s, "Физика"s, "1\0"s, "a\0b"s}) {
        // message(), not what(): a C string would end at the NUL.
        EXPECT_EQ(conversionMessage(text), "'" + text + "' is not a valid floating point value");
    }
}

// An extended number from its ten bytes: significand, then sign and exponent.
Extended fromBits(std::uint16_t signAndExponent, std::uint64_t significand)
{
    Extended value = 0;
    std::memcpy(&value, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<char*>(&value) + sizeof significand, &signAndExponent,
                sizeof signAndExponent);
    return value;
}

TEST_F(NumbersTest, LongTextsAccumulateDigitByDigit)
{
    const std::string zeros(100000, '0');
    // clang-format off
    // Each step rounded: "11" and 4,931 zeros is not the nearest to 1.1e4932,
    // which ends in …75e1.
    const std::pair<std::string, Extended> cases[] = {
        {"1" + zeros.substr(0, 4932),                       fromBits(0x7ffe, 0xd72cb2a95c7ef6cd)},
        {"-1" + zeros.substr(0, 4932),                      fromBits(0xfffe, 0xd72cb2a95c7ef6cd)},
        {"11" + zeros.substr(0, 4931),                      fromBits(0x7ffe, 0xecb12aed7f5875c4)},
        {zeros.substr(0, 99981) + "1234567890123456789",    1234567890123456789.0L},
        {zeros + "7",                                       7},
        {"0," + zeros.substr(0, 4990) + "25e4999",          250000000},
        {"0," + zeros + "1",                                0},
        {"-" + zeros,                                       -0.0L},
    };
    // clang-format on
    for (const auto& [text, value] : cases) {
        const Extended parsed = report::parseNumber(text, format);
        EXPECT_EQ(parsed, value) << text.substr(0, 40) << "… of " << text.size();
        EXPECT_EQ(std::signbit(parsed), std::signbit(value)) << text.substr(0, 40);
    }
}

TEST_F(NumbersTest, LongTextsFailOnceTheWholeNumberOverflows)
{
    const std::string zeros(100000, '0');
    // The value is small or zero; the digits as one whole number are not.
    const std::string texts[] = {
        "12" + zeros.substr(0, 4931),
        "1" + zeros.substr(0, 4940) + ",0e-4999",
        "1," + zeros,
        "0," + zeros.substr(0, 5000) + "1" + zeros.substr(0, 5000),
        std::string(100000, '9'),
        "1" + zeros.substr(0, 5000) + "x",
    };
    for (const std::string& text : texts)
        EXPECT_EQ(conversionMessage(text), "'" + text + "' is not a valid floating point value")
            << text.substr(0, 40) << "… of " << text.size();
}

TEST_F(NumbersTest, PointSeparatorRejectsComma)
{
    format = report::NumberFormat(".");
    EXPECT_EQ(report::parseNumber("12.5", format), 12.5L);
    EXPECT_EQ(report::parseNumber(".", format), 0);
    EXPECT_EQ(conversionMessage("12,5", format), "'12,5' is not a valid floating point value");
}

TEST_F(NumbersTest, SeparatorIsOneCharacterAndDefaultsToPoint)
{
    format = report::NumberFormat("");
    EXPECT_EQ(format.decimalSeparator(), ".");
    format = report::NumberFormat(",.");
    EXPECT_EQ(format.decimalSeparator(), ",");
    format = report::NumberFormat("\xd9\xab");  // Arabic decimal separator, two bytes
    EXPECT_EQ(report::parseNumber("1\xd9\xab"
                                  "5",
                                  format),
              1.5L);
    EXPECT_EQ(report::formatNumber(2.5L, format),
              "2\xd9\xab"
              "5");
}

TEST_F(NumbersTest, RoundsHalvesToEven)
{
    const std::pair<Extended, std::int64_t> cases[] = {
        {62.5L, 62},
        {87.5L, 88},
        {0.5L, 0},
        {-2.5L, -2},
        {1.5L, 2},
        {-0.5L, 0},
        {29.4999L, 29},
        {-67.3L, -67},
        {-0.0L, 0},
        {9223372036854775807.0L, std::numeric_limits<std::int64_t>::max()},
        {-9223372036854775808.0L, std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(report::roundToInt64(value), expected) << static_cast<double>(value);
}

TEST_F(NumbersTest, RoundingOutsideInt64IsInvalid)
{
    for (const Extended value : {9223372036854775808.0L, -9223372036854775809.0L, -1e19L, 1e300L})
        EXPECT_THROW(report::roundToInt64(value), report::InvalidOperationError);
}

struct Formatted {
    Extended value;
    const char* comma;
    const char* point;
};

TEST_F(NumbersTest, WritesGeneralNotationWithFifteenDigits)
{
    const Formatted cases[] = {
        {12.5L, "12,5", "12.5"},
        {0.1L + 0.2L, "0,3", "0.3"},
        {2.5L + 1.25L, "3,75", "3.75"},
        {100.0L / 3, "33,3333333333333", "33.3333333333333"},
        {2.0L / 3, "0,666666666666667", "0.666666666666667"},
        {0.0001L, "0,0001", "0.0001"},
        {0.00001L, "1E-5", "1E-5"},
        {1.5e-7L, "1,5E-7", "1.5E-7"},
        {999999999999999.0L, "999999999999999", "999999999999999"},
        {1e15L, "1E15", "1E15"},
        {1000000000000005.0L, "1,00000000000001E15", "1.00000000000001E15"},
        {999999999999999.7L, "1E15", "1E15"},
        {123456789012345678.0L, "1,23456789012346E17", "1.23456789012346E17"},
        {-7.76627963145223e16L, "-7,76627963145223E16", "-7.76627963145223E16"},
        {100, "100", "100"},
        {-67, "-67", "-67"},
        {0, "0", "0"},
        {-0.0L, "0", "0"},
        {1, "1", "1"},
        {0.5L, "0,5", "0.5"},
        {-1e18L, "-1E18", "-1E18"},
        {1e-4931L, "1E-4931", "1E-4931"},
        {std::numeric_limits<Extended>::denorm_min(), "0", "0"},
        {-std::numeric_limits<Extended>::min() / 2, "0", "0"},
    };
    for (const auto& c : cases) {
        format = report::NumberFormat(",");
        EXPECT_EQ(report::formatNumber(c.value, format), c.comma);
        format = report::NumberFormat(".");
        EXPECT_EQ(report::formatNumber(c.value, format), c.point);
    }
}

// What a screen reader gets: the sign in words, since RHVoice says nothing
// for "−" and the ASCII signs sound only where a voice reads them.
TEST(SpokenNumber, SaysTheSignInWords)
{
    const std::pair<const char*, const char*> cases[] = {
        {"-20", "минус 20"},
        {"\u221220", "минус 20"},
        {"+4", "плюс 4"},
        {" +25", "плюс 25"},
        {"-7,76627963145223E16", "минус 7,76627963145223E16"},
        {"\u22120,15", "минус 0,15"},
        // Nothing else changes.
        {"93", "93"},
        {"3,68", "3,68"},
        {"1E-5", "1E-5"},
        {"", ""},
        {"-", "-"},
        {"-abc", "-abc"},
        {"abc-1", "abc-1"},
        {" 25", " 25"},
    };
    for (const auto& [text, spoken] : cases)
        EXPECT_EQ(report::spokenNumber(text), spoken) << text;
}

TEST_F(NumbersTest, NegativeZeroSumIsWrittenAsZero)
{
    const Extended sum =
        report::add(report::parseNumber("-0", format), report::parseNumber("-0", format));
    EXPECT_TRUE(std::signbit(sum));
    EXPECT_EQ(report::formatNumber(sum, format), "0");
}

TEST_F(NumbersTest, LargestAndSmallestNormalsAreWritten)
{
    EXPECT_EQ(report::formatNumber(std::numeric_limits<Extended>::max(), format),
              "1,18973149535723E4932");
    EXPECT_EQ(report::formatNumber(std::numeric_limits<Extended>::min(), format),
              "3,36210314311209E-4932");
}

TEST(ArithmeticTest, RaisesTheThreeErrors)
{
    report::setArithmeticMode();
    const Extended big = std::numeric_limits<Extended>::max();
    EXPECT_THROW(report::divide(5, 0), report::DivisionByZeroError);
    EXPECT_THROW(report::divide(-5, -0.0L), report::DivisionByZeroError);
    EXPECT_THROW(report::divide(0, 0), report::InvalidOperationError);
    EXPECT_THROW(report::multiply(big, 2), report::OverflowError);
    EXPECT_THROW(report::add(big, big), report::OverflowError);
    EXPECT_THROW(report::subtract(-big, big), report::OverflowError);
    EXPECT_THROW(report::divide(big, 1e-10L), report::OverflowError);
    EXPECT_EQ(report::divide(1e-4945L, 1e10L), 0);  // underflow is no error

    const std::pair<report::ArithmeticError, const char*> messages[] = {
        {report::DivisionByZeroError(), "Floating point division by zero"},
        {report::InvalidOperationError(), "Invalid floating point operation"},
        {report::OverflowError(), "Floating point overflow"},
    };
    for (const auto& [error, text] : messages)
        EXPECT_STREQ(error.what(), text);
}

}  // namespace

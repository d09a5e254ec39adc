/*
 * Pins the exact text for chosen doubles and ints against literals worked out in advance, so a
 * change of even one character in the output fails. The tests on doubles pass rows to one shared
 * helper or compare directly, and the int test loops over its own table. No state is shared, so
 * the tests can run in any order.
 */
#include "shell/number/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

struct FloatToStrRow {
    const char* what;
    double value;
    const char* text;
};

void ExpectTexts(std::initializer_list<FloatToStrRow> rows) {
    for (const FloatToStrRow& row : rows) {
        // The trace puts the row's label into a failure message, and EXPECT_EQ carries on
        // afterwards, so one run reports each row that differs.
        SCOPED_TRACE(row.what);
        EXPECT_EQ(FloatToStr(row.value), row.text);
    }
}

TEST(FloatToStr, DocumentedExamples) {
    // Fixed form covers magnitudes from 0.0001 to below 10^15, and exponent form the rest. 2^53 is
    // 9007199254740992, 16 digits, so it is cut to 15 and shown as 9.00719925474099E15.
    ExpectTexts({
        {"0.001", 0.001, "0.001"},
        {"the double nearest 1E-8", 1E-8, "1E-8"},
        {"360", 360, "360"},
        {"pi", 3.141592653589793, "3.14159265358979"},
        {"1/3", 1.0 / 3, "0.333333333333333"},
        {"2/3", 2.0 / 3, "0.666666666666667"},
        {"0.1 + 0.2", 0.30000000000000004, "0.3"},
        {"0.00001", 0.00001, "1E-5"},
        {"0.00015", 0.00015, "0.00015"},
        {"999999999999999", 999999999999999, "999999999999999"},
        {"10^15", 1E15, "1E15"},
        {"2^53", 0x1p53, "9.00719925474099E15"},
        {"100000000000000.5", 100000000000000.5, "100000000000001"},
        {"2^-22", 0x1p-22, "2.38418579101563E-7"},
        {"-2.5", -2.5, "-2.5"},
        {"-0", -0.0, "0"},
        {"largest double", 1.7976931348623157E308, "1.79769313486232E308"},
    });
}

// Where the 15-digit rounding meets the boundaries of the fixed form and where it
// differs from a correctly rounded 15-digit conversion.
TEST(FloatToStr, RoundingAtFifteenDigits) {
    // A carry can change the form as well as the digits: 999999999999999.9 rounds up to 10^15,
    // which no longer fits the fixed form and becomes 1E15.
    ExpectTexts({
        {"carry out of the first digit", 999999999999999.9, "1E15"},
        {"carry up to 0.0001", 9.999999999999999E-5, "0.0001"},
        {"just below 0.0001 without carry", 0.00009, "9E-5"},
        {"0.0001 itself", 0.0001, "0.0001"},
        {"18 significant digits in fixed form", 0.000123456789012346, "0.000123456789012346"},
        {"carry to 10", 9.999999999999999, "10"},
        // The exact value is 9.481271205446414995776...: the 18-digit step makes the 16th
        // digit a 5, which then rounds up; a correctly rounded "%.15g" gives ...41.
        {"18-digit step rounds up", 9.481271205446415, "9.48127120544642"},
        {"half away from zero when negative", -100000000000000.5, "-100000000000001"},
        {"16th digit 3 is dropped", 1.000000000000004, "1"},
        {"16th digit 5 rounds up", 1.000000000000005, "1.00000000000001"},
    });
}

TEST(FloatToStr, FixedAndExponentForms) {
    // Trailing zeros go only after the separator: 1000 keeps its zeros, while DBL_MIN,
    // 2.22507385850720E-308 at 15 digits, loses its last one.
    ExpectTexts({
        {"one digit", 1, "1"},
        {"trailing zeros of an integer", 1000, "1000"},
        {"10^14 in fixed form", 1E14, "100000000000000"},
        {"mixed", 123456.789, "123456.789"},
        {"fraction below one", 0.5, "0.5"},
        {"exponent form with fraction", 1.5E-8, "1.5E-8"},
        {"negative exponent form", -2.5E20, "-2.5E20"},
        {"exponent form above 10^15", 1.5E15, "1.5E15"},
        {"negative small", -0.00001, "-1E-5"},
        {"three-digit exponent", 1E100, "1E100"},
        {"smallest normal", DBL_MIN, "2.2250738585072E-308"},
        {"smallest subnormal", 0x1p-1074, "4.94065645841247E-324"},
        {"negative largest", -DBL_MAX, "-1.79769313486232E308"},
    });
}

TEST(FloatToStr, NotANumberAndInfinities) {
    // The sign bit shows for an infinity but not for a NaN or a zero.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    ExpectTexts({
        {"NaN", nan, "NAN"},
        {"NaN with the sign bit", std::copysign(nan, -1.0), "NAN"},
        {"+infinity", inf, "INF"},
        {"-infinity", -inf, "-INF"},
        {"+0", 0.0, "0"},
    });
}

TEST(FloatToStr, TextIsAtMost22Characters) {
    // The longest form: sign, digit, separator, 14 more digits and "E-100" make 1 + 1 + 1 + 14 + 5
    // = 22. The fixed form below reaches 21.
    EXPECT_EQ(FloatToStr(-1.2345678901234567E-100), "-1.23456789012346E-100");
    EXPECT_EQ(FloatToStr(-0.00012345678901234567), "-0.000123456789012346");
}

TEST(IntToStr, DecimalDigitsWithSign) {
    // The minimum has no positive counterpart in int, so negating it before taking digits would
    // overflow.
    const struct {
        int value;
        const char* text;
    } rows[] = {
        {-7, "-7"},
        {0, "0"},
        {42, "42"},
        {1000000, "1000000"},
        {std::numeric_limits<int>::max(), "2147483647"},
        {std::numeric_limits<int>::min(), "-2147483648"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(IntToStr(row.value), row.text);
    }
}

} // namespace

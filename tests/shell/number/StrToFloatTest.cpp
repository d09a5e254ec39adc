#include "shell/number/Arithmetic.h"
#include "shell/number/Exceptions.h"
#include "shell/number/NumberText.h"

#include "tests/support/ExtendedText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

namespace {

std::string NotANumberMessage(const std::string& text) {
    return "'" + text + "' is not a valid floating point value";
}

struct ReadRow {
    const char* text;
    double stored;
};

// Texts that read as a number, and the double a model value holds after storing it.
TEST(StrToFloat, ValidTextsStoreTheNearestDouble) {
    const ReadRow rows[] = {
        {"0", 0},
        {"1.50", 1.5},
        {"1e3", 1000},
        {" 7 ", 7},
        {"+5", 5},
        {" 12 ", 12},
        {"1e5", 100000},
        {"1E", 1},
        {"1E+", 1},
        {"1e-", 1},
        {".", 0},
        {".e5", 0},
        {"5.", 5},
        {".5", 0.5},
        {"-2.5", -2.5},
        {"  -1.25e-2  ", -0.0125},
        {"00012", 12},
        {"1e+0", 1},
        {"1E-5", 1E-5},
        {"0.1", 0.1},
        {"3.14159265358979", 3.14159265358979},
        {"0.000000000000000000000000000000000001e36", 1},
        {"1000000000000000000000000000000000000000e-40", 0.1},
        {"123456789012345678901234567890", 1.2345678901234568E29},
        // Twenty digits whose value is a multiple of 2^64: a significand kept in 64 bits
        // would wrap to zero.
        {"18446744073709551616", 0x1p64},
        {"9223372036854775808.0", 0x1p63},
        {"1e22", 1e22},
        {"1e23", 1e23},
        {"9007199254740991e-22", 9007199254740991e-22},
        // Ties to even: 2^53 + 1 lies halfway between 2^53 and 2^53 + 2.
        {"9007199254740993", 0x1p53},
        // Just above that halfway point; rounding first to 64 bits and then to 53 would
        // land on the halfway point and give 2^53.
        {"9007199254740993.0001", 0x1p53 + 2},
        {"1e-310", 1e-310},
        {"4.9406564584124654E-324", 0x1p-1074},
        {"2.4703282292062328e-324", 0x1p-1074},
        {"2.4703282292062327e-324", 0},
        {"1.7976931348623157E308", DBL_MAX},
        {"1.7976931348623158e308", DBL_MAX},
        {"1E-400", 0},
        {"1e-0500", 0},
        {"1E-4999", 0},
    };
    for (const ReadRow& row : rows) {
        SCOPED_TRACE(std::string("text \"") + row.text + "\"");
        double stored = -1;
        ASSERT_NO_THROW(stored = Store(StrToFloat(row.text)));
        EXPECT_EQ(stored, row.stored);
        EXPECT_EQ(std::signbit(stored), std::signbit(row.stored));
    }
}

TEST(StrToFloat, MinusSignKeptOnZero) {
    for (const char* text : {"-.", "-0", "-0.0e5", "-1E-400"}) {
        SCOPED_TRACE(text);
        const double stored = Store(StrToFloat(text));
        EXPECT_EQ(stored, 0);
        EXPECT_TRUE(std::signbit(stored));
        EXPECT_EQ(FloatToStr(stored), "0");
    }
}

// Values beyond the double range but inside the extended range read as they are; the
// overflow is a fault of storing them.
TEST(StrToFloat, BeyondDoubleRangeReadsAndFaultsWhenStored) {
    // The values are the x87 encodings of the nearest extended values.
    constexpr Extended k1E400 = Extended::FromX87Bits(0x452F, 0xDA763FC8CB9FF9E6);
    constexpr Extended k1E500 = Extended::FromX87Bits(0x467B, 0xF9B2FF649B8695D7);
    const struct {
        const char* text;
        Extended value;
    } rows[] = {
        {"1E400", k1E400},
        {"-1E400", -k1E400},
        {"1E499", Extended::FromX87Bits(0x4678, 0xC7C265EA160544AC)},
        {"1E500", k1E500},
        {"1E0500", k1E500},
        {"148e3032", Extended::FromX87Bits(0x675E, 0x9D16BF85F1B66E9A)},
        {"1e4932", Extended::FromX87Bits(0x7FFE, 0xD72CB2A95C7EF6CD)},
        {"1.7976931348623159e308", Extended::FromX87Bits(0x43FE, 0xFFFFFFFFFFFFFFB1)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        Extended value = 0;
        ASSERT_NO_THROW(value = StrToFloat(row.text));
        EXPECT_EQ(value, row.value);
        EXPECT_THROW(Store(value), EOverflow);
    }
}

// The 15 digits shown for the doubles at the very top of the range round above the
// largest double: the text reads, and storing it is the overflow fault. One step lower the
// shown text reads back to itself.
TEST(StrToFloat, TheShownTextOfTheLargestDoublesReadsAndFaultsWhenStored) {
    for (const double top : {DBL_MAX, -DBL_MAX, std::nextafter(DBL_MAX, 0.0)}) {
        SCOPED_TRACE(top);
        const std::string shown = FloatToStr(top);
        EXPECT_EQ(shown, top > 0 ? "1.79769313486232E308" : "-1.79769313486232E308");
        Extended value = 0;
        ASSERT_NO_THROW(value = StrToFloat(shown));
        EXPECT_THROW(Store(value), EOverflow);
    }
    const double lower = 1.79769313486231E308;
    EXPECT_EQ(FloatToStr(Store(StrToFloat(FloatToStr(lower)))), "1.79769313486231E308");
}

TEST(StrToFloat, InvalidTextsRaiseTheConversionErrorQuotingTheText) {
    const char* const texts[] = {
        "",
        "\t",
        " ",
        "1,5",
        "1 000",
        "12abc",
        "１２",
        "NAN",
        "INF",
        "1E5000",
        "1E-5000",
        "1E05000",
        "-",
        "+",
        "e5",
        "E",
        "-e5",
        "1e5.5",
        "--1",
        "+-1",
        "1e--1",
        "1.2.3",
        "0x10",
        "1\t",
        "\t1",
        "1\n",
        "1 e5",
        "1e 5",
        "中",
        "1中",
        "3.5 米",
        // Beyond the extended range (about 1.19E4932).
        "1E4999",
        "2e4932",
        "100000e4930",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(std::string("text \"") + text + "\"");
        try {
            StrToFloat(text);
            ADD_FAILURE() << "no conversion error";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), NotANumberMessage(text));
            EXPECT_STREQ(error.what(), NotANumberMessage(text).c_str());
        }
    }
}

} // namespace

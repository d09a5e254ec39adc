// FloatToStr against an independent reference on many doubles over the whole range.
// The reference takes the correctly rounded 18 significant digits from glibc's printf
// of the value widened to long double and does the rest with integer arithmetic.
#include "shell/number/Arithmetic.h"
#include "shell/number/BitCast.h"
#include "shell/number/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

std::string ReferenceText(double value) {
    if (value == 0)
        return "0";
    // "d.ddddddddddddddddde+XX": 18 significant digits, ties to even on the exact value.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", static_cast<long double>(std::fabs(value)));
    std::uint64_t digits18 = 0;
    for (int i = 0; i < 19; ++i)
        if (buffer[i] != '.')
            digits18 = digits18 * 10 + static_cast<std::uint64_t>(buffer[i] - '0');
    int exponent = std::atoi(buffer + 20) + 1; // value = 0.d1d2... x 10^exponent

    std::uint64_t digits15 = (digits18 + 500) / 1000; // half away from zero
    if (digits15 == 1'000'000'000'000'000) {
        digits15 = 100'000'000'000'000;
        ++exponent;
    }
    std::string digits = std::to_string(digits15);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const auto count = static_cast<int>(digits.size());

    std::string text = value < 0 ? "-" : "";
    if (exponent > 15 || exponent < -3) {
        text += digits[0];
        if (count > 1)
            text += "." + digits.substr(1);
        text += "E" + std::to_string(exponent - 1);
    } else if (exponent <= 0) {
        text += "0." + std::string(-exponent, '0') + digits;
    } else {
        if (count < exponent)
            digits.append(exponent - count, '0');
        text += digits.substr(0, exponent);
        if (count > exponent)
            text += "." + digits.substr(exponent);
    }
    return text;
}

std::string Bits(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "0x%016" PRIX64, BitCast<std::uint64_t>(value));
    return buffer;
}

// Compares every value and names the first few that disagree by their bits.
void ExpectAgreement(const std::vector<double>& values) {
    int failures = 0;
    for (double value : values) {
        const std::string expected = ReferenceText(value);
        const std::string actual = FloatToStr(value);
        if (actual != expected && ++failures <= 10)
            ADD_FAILURE() << "bits " << Bits(value) << " (" << expected << "): FloatToStr gave \""
                          << actual << "\"";
    }
    EXPECT_EQ(failures, 0) << "of " << values.size() << " values disagree";
}

bool IsFinite(std::uint64_t bits) {
    return (bits >> 52 & 0x7FF) != 0x7FF;
}

std::vector<double> RandomBitPatterns(std::size_t count) {
    std::mt19937_64 random(20210101);
    std::vector<double> values;
    values.reserve(count);
    while (values.size() < count) {
        const std::uint64_t bits = random();
        if (IsFinite(bits))
            values.push_back(BitCast<double>(bits));
    }
    return values;
}

// Adds the value and its neighbours up to `steps` units in the last place either side.
void AddWithNeighbours(double value, int steps, std::vector<double>& values) {
    values.push_back(value);
    double up = value, down = value;
    for (int i = 0; i < steps; ++i) {
        up = std::nextafter(up, HUGE_VAL);
        down = std::nextafter(down, -HUGE_VAL);
        for (double neighbour : {up, down})
            if (std::isfinite(neighbour))
                values.push_back(neighbour);
    }
}

double Parse(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

TEST(FloatToStrReference, RandomBitPatterns) {
    ExpectAgreement(RandomBitPatterns(1'000'000));
}

// The sizes the calculators show most (2^-40 to 2^80), every significand.
TEST(FloatToStrReference, RandomValuesOfTypicalSize) {
    std::mt19937_64 random(20211231);
    std::uniform_int_distribution<std::uint64_t> fields(1023 - 40, 1023 + 80);
    std::vector<double> values;
    for (int i = 0; i < 300'000; ++i) {
        const std::uint64_t sign = i % 2 ? std::uint64_t{1} << 63 : 0;
        const std::uint64_t fraction = random() >> 12;
        values.push_back(BitCast<double>(sign | fields(random) << 52 | fraction));
    }
    ExpectAgreement(values);
}

// m x 2^-k for odd m of any length: the decimal expansion ends after k places, and when
// that is the 19th significant digit it is a 5, exactly halfway at 18 digits.
TEST(FloatToStrReference, ShortBinaryFractions) {
    std::mt19937_64 random(1959);
    std::uniform_int_distribution<int> lengths(1, 53), places(0, 80);
    std::vector<double> values;
    for (int i = 0; i < 300'000; ++i) {
        const std::uint64_t m = (random() >> (64 - lengths(random))) | 1;
        values.push_back(std::ldexp(static_cast<double>(m), -places(random)));
    }
    ExpectAgreement(values);
}

TEST(FloatToStrReference, NearPowersOfTen) {
    std::vector<double> values;
    for (int power = -324; power <= 308; ++power) {
        const double nearest = Parse("1e" + std::to_string(power));
        AddWithNeighbours(nearest, 8, values);
        AddWithNeighbours(-nearest, 2, values);
        // The largest values below the power: 15 nines, where rounding carries.
        AddWithNeighbours(Parse("9.999999999999995e" + std::to_string(power - 1)), 4, values);
    }
    ExpectAgreement(values);
}

// Decimal values exactly halfway at the 15th digit, or just off it in the digits the
// 18-digit step keeps or drops, spread over the whole exponent range.
TEST(FloatToStrReference, HalfwayCases) {
    const char* const tails[] = {"5", "50000001", "4999", "49999999", "4995", "5001", "49949"};
    std::mt19937_64 random(1507);
    std::uniform_int_distribution<std::uint64_t> fifteenDigits(100'000'000'000'000,
                                                               999'999'999'999'999);
    std::uniform_int_distribution<int> exponents(-322, 308);
    std::vector<double> values;
    for (int i = 0; i < 30'000; ++i) {
        const std::string mantissa = std::to_string(fifteenDigits(random));
        const std::string text = mantissa.substr(0, 1) + "." + mantissa.substr(1) +
                                 tails[i % std::size(tails)] + "e" +
                                 std::to_string(exponents(random));
        const double value = Parse(text);
        if (std::isfinite(value) && value != 0)
            AddWithNeighbours(i % 2 ? value : -value, 2, values);
    }
    ExpectAgreement(values);
}

// Every finite number written reads back, as the double nearest to the text shown.
TEST(FloatToStrReference, WrittenTextsReadBack) {
    int failures = 0;
    for (double value : RandomBitPatterns(200'000)) {
        const std::string text = FloatToStr(value);
        const double expected = Parse(text);
        double actual = 0;
        try {
            actual = Store(StrToFloat(text));
        } catch (const std::exception& error) {
            if (++failures <= 10)
                ADD_FAILURE() << "bits " << Bits(value) << " text \"" << text
                              << "\": " << error.what();
            continue;
        }
        if (BitCast<std::uint64_t>(actual) != BitCast<std::uint64_t>(expected) && ++failures <= 10)
            ADD_FAILURE() << "bits " << Bits(value) << " text \"" << text << "\" read back as "
                          << Bits(actual) << ", nearest is " << Bits(expected);
    }
    EXPECT_EQ(failures, 0);
}

} // namespace

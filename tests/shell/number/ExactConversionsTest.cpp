// The exact conversions of number text, MPFR's way against the C++ library's, bit for bit and
// digit for digit, on seeded random doubles and texts over the whole range: where the library
// has floating-point to_chars and from_chars, the build that takes MPFR's way (a WebAssembly
// build's) is held here to the same results. Where the library lacks either the comparison is
// skipped; FloatToStr and StrToFloat are checked against their references there all the same.
#include "shell/number/ExactConversions.h"

#include "shell/number/BitCast.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

namespace {

constexpr int kPerShape = 100'000;
constexpr int kReportedPerShape = 10;

std::string Hex(double value) {
    char text[24];
    std::snprintf(text, sizeof text, "%016" PRIX64, BitCast<std::uint64_t>(value));
    return text;
}

int Uniform(std::mt19937_64& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

// ---- doubles to 18 digits ----------------------------------------------------------------

double AnyMagnitude(std::mt19937_64& random) {
    double value = 0;
    do
        value = std::fabs(BitCast<double>(random()));
    while (!std::isfinite(value) || value == 0);
    return value;
}

// m x 2^-k for odd m: where the expansion ends at the 19th digit, a tie at 18.
double ShortBinaryFraction(std::mt19937_64& random) {
    const std::uint64_t m = (random() >> (64 - Uniform(random, 1, 53))) | 1;
    return std::ldexp(static_cast<double>(m), -Uniform(random, 0, 120));
}

double Subnormal(std::mt19937_64& random) {
    return BitCast<double>((random() >> 12) | 1);
}

// Near powers of ten, where the 18 digits carry into a 19th.
double NearPowerOfTen(std::mt19937_64& random) {
    double value = std::pow(10.0, Uniform(random, -307, 308));
    for (int steps = Uniform(random, -3, 3); steps != 0; steps += steps < 0 ? 1 : -1)
        value = std::nextafter(value, steps < 0 ? 0.0 : HUGE_VAL);
    return value;
}

struct DoubleShape {
    const char* what;
    double (*make)(std::mt19937_64&);
};

const DoubleShape kDoubleShapes[] = {
    {"any bits", AnyMagnitude},
    {"short binary fractions", ShortBinaryFraction},
    {"subnormals", Subnormal},
    {"near powers of ten", NearPowerOfTen},
};

TEST(ExactConversions, Digits18AlikeByMpfrAndByTheLibrary) {
#if defined(__cpp_lib_to_chars)
    std::uint64_t seed = 2021;
    for (const DoubleShape& shape : kDoubleShapes) {
        SCOPED_TRACE(shape.what);
        std::mt19937_64 random(seed++);
        int disagreements = 0;
        for (int i = 0; i < kPerShape; ++i) {
            const double value = shape.make(random);
            const Decimal18 byMpfr = Digits18ByMpfr(value);
            const Decimal18 byLibrary = Digits18ByLibrary(value);
            if ((byMpfr.digits != byLibrary.digits || byMpfr.exponent != byLibrary.exponent) &&
                ++disagreements <= kReportedPerShape)
                ADD_FAILURE() << Hex(value) << ": MPFR 0." << byMpfr.digits << "E"
                              << byMpfr.exponent << ", the library 0." << byLibrary.digits << "E"
                              << byLibrary.exponent;
        }
        EXPECT_EQ(disagreements, 0) << "of " << kPerShape << " doubles";
    }
#else
    GTEST_SKIP() << "the C++ library lacks floating-point to_chars or from_chars (no "
                    "__cpp_lib_to_chars): MPFR's way alone";
#endif
}

// ---- decimal texts to the nearest double ------------------------------------------------

std::string Digits(std::mt19937_64& random, int count) {
    std::string digits;
    for (int i = 0; i < count; ++i)
        digits += static_cast<char>('0' + Uniform(random, i == 0 ? 1 : 0, 9));
    return digits;
}

// "[-]0<whole>.<fraction>e<exponent>", the form number text hands on; value digits x 10^scale.
std::string Canonical(std::mt19937_64& random, const std::string& digits, int scale) {
    const int fraction = Uniform(random, 0, static_cast<int>(digits.size()));
    const std::string whole = digits.substr(0, digits.size() - fraction);
    return std::string(Uniform(random, 0, 1) == 0 ? "-" : "") + "0" + whole + "." +
           digits.substr(whole.size()) + "e" + std::to_string(scale + fraction);
}

std::string AnyText(std::mt19937_64& random) {
    const std::string digits = Digits(random, Uniform(random, 1, 40));
    return Canonical(random, digits, Uniform(random, -360, 330) - static_cast<int>(digits.size()));
}

// Around the smallest subnormal and half of it, where the nearest double becomes a zero, and
// around the largest double, where it becomes an infinity.
std::string RangeEdge(std::mt19937_64& random) {
    const std::string digits = Digits(random, Uniform(random, 1, 25));
    const int magnitude =
        Uniform(random, 0, 1) == 0 ? Uniform(random, -325, -322) : Uniform(random, 308, 309);
    return Canonical(random, digits, magnitude - static_cast<int>(digits.size()));
}

// Just below, at and just above the decimal halfway between two neighbouring doubles.
std::string NearHalfway(std::mt19937_64& random) {
    const double low = std::ldexp(1.0 + std::ldexp(static_cast<double>(random() >> 12), -52),
                                  Uniform(random, -1074, 1023));
    const double high = std::nextafter(low, HUGE_VAL);
    if (!std::isfinite(high))
        return "0.5e1";
    // Exact in long double, which has more than the 54 bits the halfway point needs.
    const long double halfway = static_cast<long double>(low) + (high - low) / 2.0L;
    char text[64];
    std::snprintf(text, sizeof text, "%.*Le", Uniform(random, 15, 25), halfway);
    std::string spelt = text; // "d.ddd...e[+-]x": "0d.ddd...e[+-]x" is the same number
    if (spelt.find("e+") != std::string::npos)
        spelt.erase(spelt.find("e+") + 1, 1);
    return "0" + spelt;
}

std::string Zero(std::mt19937_64& random) {
    return Canonical(random, std::string(Uniform(random, 1, 5), '0'), Uniform(random, -999, 999));
}

struct TextShape {
    const char* what;
    std::string (*make)(std::mt19937_64&);
};

const TextShape kTextShapes[] = {
    {"1 to 40 digits, 1E-360 to 1E330", AnyText},
    {"edges of the double range", RangeEdge},
    {"near halfway between doubles", NearHalfway},
    {"zeros", Zero},
};

std::string Shown(const std::optional<double>& value) {
    return value ? Hex(*value) : "beyond the range";
}

TEST(ExactConversions, NearestDoubleAlikeByMpfrAndByTheLibrary) {
#if defined(__cpp_lib_to_chars)
    std::uint64_t seed = 1959;
    for (const TextShape& shape : kTextShapes) {
        SCOPED_TRACE(shape.what);
        std::mt19937_64 random(seed++);
        int disagreements = 0;
        for (int i = 0; i < kPerShape; ++i) {
            const std::string text = shape.make(random);
            const std::optional<double> byMpfr = NearestDoubleByMpfr(text.c_str());
            const std::optional<double> byLibrary = NearestDoubleByLibrary(text.c_str());
            const bool alike =
                byMpfr.has_value() == byLibrary.has_value() &&
                (!byMpfr || BitCast<std::uint64_t>(*byMpfr) == BitCast<std::uint64_t>(*byLibrary));
            if (!alike && ++disagreements <= kReportedPerShape)
                ADD_FAILURE() << "\"" << text << "\": MPFR " << Shown(byMpfr) << ", the library "
                              << Shown(byLibrary);
        }
        EXPECT_EQ(disagreements, 0) << "of " << kPerShape << " texts";
    }
#else
    GTEST_SKIP() << "the C++ library lacks floating-point to_chars or from_chars (no "
                    "__cpp_lib_to_chars): MPFR's way alone";
#endif
}

// What the callers rely on, whichever way they take: the edges of the range by name.
TEST(ExactConversions, NearestDoubleAtTheEdgesOfTheRange) {
    const struct {
        const char* text;
        std::optional<double> nearest;
    } rows[] = {
        {"0.e0", 0.0},
        {"-0.000e-999", -0.0},
        {"04.9406564584124654e-324", 0x1p-1074},
        {"02.4703282292062328e-324", 0x1p-1074},    // just above half the smallest subnormal
        {"02.4703282292062327e-324", std::nullopt}, // just below: a zero, which is not the number
        {"-01e-400", std::nullopt},
        {"01.7976931348623158e308", 0x1.fffffffffffffp1023},
        {"01.7976931348623159e308", std::nullopt}, // rounds to 2^1024
        {"01e309", std::nullopt},
        {"02.2250738585072011e-308", 0x0.fffffffffffffp-1022}, // the largest subnormal
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const std::optional<double> nearest = NearestDouble(row.text);
        ASSERT_EQ(nearest.has_value(), row.nearest.has_value()) << Shown(nearest);
        if (nearest) {
            EXPECT_EQ(Hex(*nearest), Hex(*row.nearest));
        }
        const std::optional<double> byMpfr = NearestDoubleByMpfr(row.text);
        EXPECT_EQ(Shown(byMpfr), Shown(row.nearest));
    }
}

} // namespace

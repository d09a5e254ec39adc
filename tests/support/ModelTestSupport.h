#pragma once
// Helpers shared by the model tests: which floating-point fault a call raised, bitwise
// comparison of doubles (NaN and -0 included), the lines of a TStrings as a vector, and
// the check that pins a result which plain double arithmetic would show differently.

#include "shell/number/BitCast.h"
#include "shell/number/Exceptions.h"
#include "shell/number/NumberText.h"
#include "shell/number/TextLines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

enum class Fault { None, ZeroDivide, InvalidOp, Overflow };

inline std::ostream& operator<<(std::ostream& out, Fault fault) {
    switch (fault) {
    case Fault::None:
        return out << "no fault";
    case Fault::ZeroDivide:
        return out << "EZeroDivide";
    case Fault::InvalidOp:
        return out << "EInvalidOp";
    case Fault::Overflow:
        return out << "EOverflow";
    }
    return out;
}

// Runs the call and names the floating-point fault it ended with. Any other exception
// passes through and fails the test.
template <class Call> Fault FaultOf(Call&& call) {
    try {
        call();
    } catch (const EZeroDivide&) {
        return Fault::ZeroDivide;
    } catch (const EInvalidOp&) {
        return Fault::InvalidOp;
    } catch (const EOverflow&) {
        return Fault::Overflow;
    }
    return Fault::None;
}

inline std::string BitsText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (0x%016llX)", value,
                  static_cast<unsigned long long>(BitCast<std::uint64_t>(value)));
    return text;
}

// The same double, bit for bit: a NaN equals itself and -0 differs from +0.
inline ::testing::AssertionResult SameBits(double actual, double expected) {
    if (BitCast<std::uint64_t>(actual) == BitCast<std::uint64_t>(expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "actual " << BitsText(actual) << ", expected " << BitsText(expected);
}

inline std::vector<std::string> LinesOf(const TStrings& lines) {
    std::vector<std::string> result;
    for (int i = 0; i < lines.Count(); ++i)
        result.push_back(lines.Get(i));
    return result;
}

// The model's result shows `text`; the same steps evaluated in plain double give
// `plainDouble`, which shows `plainDoubleText` instead. The second check keeps the row
// meaningful: if double arithmetic showed the same text, the row would not catch a
// regression to it.
inline void ExpectOnlyExtendedShows(double result, const char* text, double plainDouble,
                                    const char* plainDoubleText) {
    EXPECT_EQ(FloatToStr(result), text) << BitsText(result);
    EXPECT_EQ(FloatToStr(plainDouble), plainDoubleText) << BitsText(plainDouble);
    EXPECT_NE(std::string(text), plainDoubleText);
}

/*
 * Pins down extended-precision arithmetic and the points where it throws. Divide and Sqrt return
 * Extended values, and Store rounds such a value to double and throws EOverflow when it does not
 * fit. Division faults throw at once, while a negative root is reported to a handler and comes
 * back as NaN. That handler and the floating-point environment outlive a call, so a test that
 * replaces the handler must put the default back.
 */
#include "shell/Arithmetic.h"
#include "shell/Exceptions.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#define VELQORN_HAS_X87 1
#endif

namespace {

const Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
const Extended kInfinity = std::numeric_limits<Extended>::infinity();

// Half way between the largest double and 2^1024: the smallest magnitude that rounds
// to infinity as a double.
constexpr Extended kDoubleOverflowEdge = 0x1.fffffffffffff8p1023L;

TEST(SetArithmeticEnvironment, ExtendedPrecisionRoundToNearestNoTraps) {
    // Leave the x87 at double precision and a flag pending, as a foreign library might.
#ifdef VELQORN_HAS_X87
    fpu_control_t doublePrecision = (_FPU_DEFAULT & ~_FPU_EXTENDED) | _FPU_DOUBLE;
    _FPU_SETCW(doublePrecision);
#endif
    std::fesetround(FE_UPWARD);
    std::feraiseexcept(FE_OVERFLOW);

    SetArithmeticEnvironment();

    // Volatile keeps the sum from being folded at compile time, so it runs under the environment
    // just set. 1 + 2^-63 needs a 64-bit significand; at 53 bits, rounded to nearest, it would
    // collapse to 1. Upward rounding would hide that, so the mode needs its own check.
    volatile Extended one = 1, tiny = LDBL_EPSILON; // 2^-63
    EXPECT_NE(one + tiny, one) << "intermediate results are not 64-bit";
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    // The sum above is exact in 64 bits and sets no inexact flag, so a flag found here would be
    // the overflow raised during setup or one left by the call.
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    EXPECT_EQ(fegetexcept(), 0) << "a hardware trap is enabled";
#ifdef VELQORN_HAS_X87
    fpu_control_t word = 0;
    _FPU_GETCW(word);
    // The mask picks the six exception masks (0x3F), precision control (0x300) and rounding
    // control (0xC00). Expected are six masks set, precision 11 for 64 bits and rounding 00 for
    // nearest.
    EXPECT_EQ(word & 0x0F3F, 0x033F) << std::hex << word;
#endif
}

struct DivideRow {
    const char* what;
    Extended dividend, divisor;
};

TEST(Divide, NonZeroByZeroIsZeroDivide) {
    const DivideRow rows[] = {
        {"1 / 0", 1, 0},
        {"-1 / 0", -1, 0},
        {"1 / -0", 1, -0.0L},
        {"smallest subnormal / 0", 0x1p-1074L, 0},
        {"largest extended / 0", LDBL_MAX, 0},
    };
    for (const DivideRow& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_THROW(Divide(row.dividend, row.divisor), EZeroDivide);
    }
}

TEST(Divide, WithoutDefinedResultIsInvalidOp) {
    const DivideRow rows[] = {
        {"0 / 0", 0, 0},
        {"-0 / 0", -0.0L, 0},
        {"0 / -0", 0, -0.0L},
        {"infinity / infinity", kInfinity, -kInfinity},
    };
    for (const DivideRow& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_THROW(Divide(row.dividend, row.divisor), EInvalidOp);
    }
}

TEST(Divide, QuietNaNPassesWithoutFault) {
    // A NaN dividend takes precedence over the zero divisor: neither EZeroDivide nor EInvalidOp
    // may be thrown.
    for (Extended divisor : {0.0L, -0.0L, 2.0L}) {
        SCOPED_TRACE(static_cast<double>(divisor));
        EXPECT_TRUE(std::isnan(Divide(kNaN, divisor)));
    }
    EXPECT_TRUE(std::isnan(Divide(1, kNaN)));
}

TEST(Divide, QuotientWithoutFault) {
    // An infinite dividend over zero is an exact infinity whose sign combines both operands, not a
    // zero divide.
    const struct {
        const char* what;
        Extended dividend, divisor, quotient;
    } rows[] = {
        {"6 / 3", 6, 3, 2},
        {"-5 / -0.5", -5, -0.5L, 10},
        {"1 / 3 in extended precision", 1, 3, 1.0L / 3},
        {"beyond the double range is no fault until stored", 1E300L, 1E-300L, 1E600L},
        {"infinity / 0", kInfinity, 0, kInfinity},
        {"infinity / -0", kInfinity, -0.0L, -kInfinity},
        {"1 / infinity", 1, kInfinity, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Divide(row.dividend, row.divisor), row.quotient);
    }
    EXPECT_NE(Divide(1, 3), static_cast<Extended>(1.0 / 3)) << "quotient rounded to double";
}

struct StoreRow {
    const char* what;
    Extended value;
    double stored;
};

TEST(Store, RoundsToTheNearestDouble) {
    // Doubles just above 1 are 2^-52 apart, so 1 + 2^-53 is a tie and goes to the even neighbour
    // 1; a further 2^-60 tips it up to 1 + 2^-52.
    const StoreRow rows[] = {
        {"exact", 1.5L, 1.5},
        {"1 + 2^-60 rounds down", 1 + 0x1p-60L, 1},
        {"1 + 2^-53 ties to even", 1 + 0x1p-53L, 1},
        {"1 + 2^-53 + 2^-60 rounds up", 1 + 0x1p-53L + 0x1p-60L, 1 + 0x1p-52},
        {"1/3", 1.0L / 3, 1.0 / 3},
        {"largest double", DBL_MAX, DBL_MAX},
        {"just below the overflow edge", std::nextafter(kDoubleOverflowEdge, 0.0L), DBL_MAX},
        {"negative, just below the overflow edge", -std::nextafter(kDoubleOverflowEdge, 0.0L),
         -DBL_MAX},
        {"1.7976931348623158E308", 1.7976931348623158E308L, DBL_MAX},
    };
    for (const StoreRow& row : rows) {
        SCOPED_TRACE(row.what);
        double stored = 0;
        ASSERT_NO_THROW(stored = Store(row.value));
        EXPECT_EQ(stored, row.stored);
    }
}

TEST(Store, UnderflowIsSilent) {
    // 0x1.8p-1075 is three quarters of 2^-1074 and rounds up to it, while 2^-1075 is exactly half
    // and ties to the even neighbour, zero.
    const StoreRow rows[] = {
        {"smallest normal", 0x1p-1022L, 0x1p-1022},
        {"subnormal", 0x1.8p-1070L, 0x1.8p-1070},
        {"smallest subnormal", 0x1p-1074L, 0x1p-1074},
        {"rounds up to the smallest subnormal", 0x1.8p-1075L, 0x1p-1074},
        {"half the smallest subnormal ties to zero", 0x1p-1075L, 0},
        {"1E-400", 1E-400L, 0},
        {"-1E-400", -1E-400L, -0.0},
        {"smallest extended", LDBL_TRUE_MIN, 0},
    };
    for (const StoreRow& row : rows) {
        SCOPED_TRACE(row.what);
        double stored = -1;
        ASSERT_NO_THROW(stored = Store(row.value));
        EXPECT_EQ(stored, row.stored);
        // -0.0 equals 0 under EXPECT_EQ, so the sign kept by -1E-400 needs its own check.
        EXPECT_EQ(std::signbit(stored), std::signbit(row.stored));
    }
}

TEST(Store, BeyondTheDoubleRangeIsOverflow) {
    // The edge is a tie between DBL_MAX, whose significand is odd, and 2^1024, so it rounds up and
    // out of range.
    const struct {
        const char* what;
        Extended value;
    } rows[] = {
        {"the overflow edge", kDoubleOverflowEdge},
        {"negative overflow edge", -kDoubleOverflowEdge},
        {"2^1024", 0x1p1024L},
        {"1E400", 1E400L},
        {"largest extended", LDBL_MAX},
        {"1.7976931348623159E308", 1.7976931348623159E308L},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_THROW(Store(row.value), EOverflow);
    }
}

TEST(Store, NaNIsStoredAsItIs) {
    EXPECT_TRUE(std::isnan(Store(kNaN)));
}

// The handler captures the fixture, so TearDown must replace it before messages is destroyed; an
// empty handler brings back the default that writes to standard error.
class SqrtDomainError : public testing::Test {
protected:
    void SetUp() override {
        SetSqrtDomainErrorHandler([this](const char* message) { messages.push_back(message); });
    }
    void TearDown() override { SetSqrtDomainErrorHandler({}); }
    std::vector<std::string> messages;
};

TEST_F(SqrtDomainError, NegativeArgumentReportsAndGivesQuietNaN) {
    for (double x : {-1.0, -0x1p-1074, -DBL_MAX, -HUGE_VAL}) {
        SCOPED_TRACE(x);
        // Cleared for each argument, so the comparison below proves exactly one report per call.
        messages.clear();
        const Extended root = Sqrt(x);
        EXPECT_TRUE(std::isnan(root));
        EXPECT_EQ(messages, std::vector<std::string>{"sqrt: DOMAIN error"});
    }
}

TEST_F(SqrtDomainError, NonNegativeArgumentIsCorrectlyRoundedToExtended) {
    const struct {
        double x;
        Extended root;
    } rows[] = {
        {4, 2},
        {2, 1.41421356237309504880L},
        {0x1p-1074, 0x1p-537L},
        {HUGE_VAL, kInfinity},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(Sqrt(row.x), row.root);
    }
    EXPECT_NE(Sqrt(2), static_cast<Extended>(std::sqrt(2.0))) << "root rounded to double";
    EXPECT_TRUE(messages.empty());
}

TEST_F(SqrtDomainError, ZerosReturnThemselves) {
    EXPECT_EQ(Sqrt(0.0), 0);
    EXPECT_FALSE(std::signbit(Sqrt(0.0)));
    // -0.0 is not below zero: it comes back with its sign and without a report.
    EXPECT_EQ(Sqrt(-0.0), 0);
    EXPECT_TRUE(std::signbit(Sqrt(-0.0)));
    EXPECT_TRUE(messages.empty());
}

TEST(SqrtDefaultHandler, WritesTheMessageToStandardError) {
    SetSqrtDomainErrorHandler({});
    testing::internal::CaptureStderr();
    const Extended root = Sqrt(-1);
    // The default handler adds the newline; the text passed to a handler has none.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "sqrt: DOMAIN error\n");
    EXPECT_TRUE(std::isnan(root));
}

} // namespace

/*
 * Checks extended-precision division, square root and storing to double, together with the
 * floating-point setup they run under. Operands sit in tables of named rows that go through Divide
 * or Store, and results are compared with exact encodings or with an expected exception type.
 * Range faults belong to the store: Divide may return 1E600 without complaint, and Store raises
 * EOverflow once a value that large has to become a double. Sqrt takes another path for a negative
 * argument, calling a replaceable handler and returning NaN, so its tests swap that handler to
 * record the messages.
 */
#include "shell/number/Arithmetic.h"
#include "shell/number/Exceptions.h"

#include "tests/support/ExtendedText.h"
#include "shell/number/ScopedReplacement.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include <unistd.h>

#if defined(__x86_64__)
#include <fpu_control.h>
#endif

namespace {

const Extended kNaN = Extended::NaN();
const Extended kInfinity = Extended::Infinity();

// Values that are no double, by their x87 encoding.
constexpr Extended kLargestExtended = Extended::FromX87Bits(0x7FFE, 0xFFFFFFFFFFFFFFFF);
constexpr Extended kSmallestExtended = Extended::FromX87Bits(0x0000, 0x0000000000000001);
// The exponent field 0x3FFD is 16381, less the bias 16383 gives 2^-2, and the significand over
// 2^63 is about 1.333. The last digit is B because the endless pattern of As is rounded up at 64
// bits.
constexpr Extended kOneThird = Extended::FromX87Bits(0x3FFD, 0xAAAAAAAAAAAAAAAB);
// The exponents in these names are negative: the lowest set bit here is 2^3 and the leading bit
// stands for 1 at 2^63, so the value is 1 + 2^-60. In the next constant 0x400 is 2^10, which gives
// 2^-53.
constexpr Extended kOnePlus2To60 = Extended::FromX87Bits(0x3FFF, 0x8000000000000008);
constexpr Extended kOnePlus2To53 = Extended::FromX87Bits(0x3FFF, 0x8000000000000400);
constexpr Extended kOnePlus2To53Plus2To60 = Extended::FromX87Bits(0x3FFF, 0x8000000000000408);
constexpr Extended k1E300 = Extended::FromX87Bits(0x43E3, 0xBF21E44003ACDD2D);
constexpr Extended k1EMinus300 = Extended::FromX87Bits(0x3C1A, 0xAB70FE17C79AC6CA);
constexpr Extended k1E600 = Extended::FromX87Bits(0x47C8, 0x8EB39714297EFB28);
constexpr Extended k1E400 = Extended::FromX87Bits(0x452F, 0xDA763FC8CB9FF9E6);
constexpr Extended k1EMinus400 = Extended::FromX87Bits(0x3ACE, 0x95FE7E07C91EFAFA);
constexpr Extended k2To1024 = Extended::FromX87Bits(0x43FF, 0x8000000000000000);
constexpr Extended k1Point5Times2ToMinus1075 = Extended::FromX87Bits(0x3BCC, 0xC000000000000000);
constexpr Extended k2ToMinus1075 = Extended::FromX87Bits(0x3BCC, 0x8000000000000000);
// This value and the next differ by one in the 17th digit yet fall on either side of the overflow
// edge, whose significand ends in FC00: FBAF lies under it and still stores as DBL_MAX, FFB1 lies
// over it and overflows.
constexpr Extended k1Point7976931348623158E308 = Extended::FromX87Bits(0x43FE, 0xFFFFFFFFFFFFFBAF);
constexpr Extended k1Point7976931348623159E308 = Extended::FromX87Bits(0x43FE, 0xFFFFFFFFFFFFFFB1);
constexpr Extended kSqrt2 = Extended::FromX87Bits(0x3FFF, 0xB504F333F9DE6484);

// Half way between the largest double and 2^1024: the smallest magnitude that rounds
// to infinity as a double; and the extended value just below it.
constexpr Extended kDoubleOverflowEdge = Extended::FromX87Bits(0x43FE, 0xFFFFFFFFFFFFFC00);
constexpr Extended kBelowDoubleOverflowEdge = Extended::FromX87Bits(0x43FE, 0xFFFFFFFFFFFFFBFF);

// The state is spoiled first, since a fresh process may already have the wanted settings and the
// test would then pass even if the call did nothing.
TEST(SetArithmeticEnvironment, ExtendedPrecisionRoundToNearestNoTraps) {
#if defined(__x86_64__)
    // Leave the x87 at double precision, as a foreign library might.
    fpu_control_t doublePrecision = (_FPU_DEFAULT & ~_FPU_EXTENDED) | _FPU_DOUBLE;
    _FPU_SETCW(doublePrecision);
#endif
    // Leave another rounding and a flag pending. (WebAssembly has neither: it rounds to
    // nearest and keeps no flags, which the C library says by leaving FE_OVERFLOW out.)
    std::fesetround(FE_UPWARD);
#if defined(FE_OVERFLOW)
    std::feraiseexcept(FE_OVERFLOW);
#endif

    SetArithmeticEnvironment();

    // 2^-63 is the last place of a 64-bit significand at 1. With 53 bits the sum would round back
    // to 1.
    EXPECT_NE(Extended(1) + Extended(0x1p-63), Extended(1))
        << "intermediate results are not 64-bit";
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
#if defined(__GLIBC__) // fegetexcept, which reads the enabled traps, is glibc's
    EXPECT_EQ(fegetexcept(), 0) << "a hardware trap is enabled";
#endif
#if defined(__x86_64__)
    // Volatile keeps the addition at run time, on the x87 itself; a sum folded by the compiler
    // would say nothing about the control word.
    volatile long double one = 1, tiny = LDBL_EPSILON; // 2^-63
    EXPECT_NE(one + tiny, one) << "the x87 is not at 64-bit precision";
    fpu_control_t word = 0;
    _FPU_GETCW(word);
    // The mask picks the six exception masks (0x3F, all set), the precision field (0x300, 64-bit
    // significand) and the rounding field (0xC00, zero for nearest). Other bits of the word are
    // ignored.
    EXPECT_EQ(word & 0x0F3F, 0x033F) << std::hex << word;
#endif
}

struct DivideRow {
    const char* what;
    Extended dividend, divisor;
};

// Neither the sign of the zero nor the size of the dividend matters: 2^-1074 over 0 faults just as
// 1 does.
TEST(Divide, NonZeroByZeroIsZeroDivide) {
    const DivideRow rows[] = {
        {"1 / 0", 1, 0},
        {"-1 / 0", -1, 0},
        {"1 / -0", 1, -0.0},
        {"smallest subnormal / 0", 0x1p-1074, 0},
        {"largest extended / 0", kLargestExtended, 0},
    };
    for (const DivideRow& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_THROW(Divide(row.dividend, row.divisor), EZeroDivide);
    }
}

// A zero divisor alone does not decide the exception: 0 / 0 has to give EInvalidOp, so the
// dividend must be looked at before EZeroDivide is chosen.
TEST(Divide, WithoutDefinedResultIsInvalidOp) {
    const DivideRow rows[] = {
        {"0 / 0", 0, 0},
        {"-0 / 0", -0.0, 0},
        {"0 / -0", 0, -0.0},
        {"infinity / infinity", kInfinity, -kInfinity},
    };
    for (const DivideRow& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_THROW(Divide(row.dividend, row.divisor), EInvalidOp);
    }
}

// NaN takes precedence over the zero divisor, so NaN / 0 returns NaN where 1 / 0 throws.
TEST(Divide, QuietNaNPassesWithoutFault) {
    for (Extended divisor : {0.0, -0.0, 2.0}) {
        SCOPED_TRACE(divisor.RoundToDouble());
        EXPECT_TRUE(Divide(kNaN, divisor).IsNaN());
    }
    EXPECT_TRUE(Divide(1, kNaN).IsNaN());
}

// An infinite dividend over zero is no fault either; the result is an infinity whose sign combines
// both operands, hence minus infinity for infinity / -0.
TEST(Divide, QuotientWithoutFault) {
    const struct {
        const char* what;
        Extended dividend, divisor, quotient;
    } rows[] = {
        {"6 / 3", 6, 3, 2},
        {"-5 / -0.5", -5, -0.5, 10},
        {"1 / 3 in extended precision", 1, 3, kOneThird},
        {"beyond the double range is no fault until stored", k1E300, k1EMinus300, k1E600},
        {"infinity / 0", kInfinity, 0, kInfinity},
        {"infinity / -0", kInfinity, -0.0, -kInfinity},
        {"1 / infinity", 1, kInfinity, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The comparison is numeric and takes +0 and -0 as equal, so the 1 / infinity row does not
        // check the sign of its zero.
        EXPECT_EQ(Divide(row.dividend, row.divisor), row.quotient);
    }
    EXPECT_NE(Divide(1, 3), Extended(1.0 / 3)) << "quotient rounded to double";
}

struct StoreRow {
    const char* what;
    Extended value;
    double stored;
};

// Doubles near 1 are 2^-52 apart, so 1 + 2^-53 is an exact tie and goes to the even neighbour, 1.
// Adding 2^-60 lifts it past the tie and it rounds up to 1 + 2^-52.
TEST(Store, RoundsToTheNearestDouble) {
    const StoreRow rows[] = {
        {"exact", 1.5, 1.5},
        {"1 + 2^-60 rounds down", kOnePlus2To60, 1},
        {"1 + 2^-53 ties to even", kOnePlus2To53, 1},
        {"1 + 2^-53 + 2^-60 rounds up", kOnePlus2To53Plus2To60, 1 + 0x1p-52},
        {"1/3", kOneThird, 1.0 / 3},
        {"largest double", DBL_MAX, DBL_MAX},
        {"just below the overflow edge", kBelowDoubleOverflowEdge, DBL_MAX},
        {"negative, just below the overflow edge", -kBelowDoubleOverflowEdge, -DBL_MAX},
        {"1.7976931348623158E308", k1Point7976931348623158E308, DBL_MAX},
    };
    for (const StoreRow& row : rows) {
        SCOPED_TRACE(row.what);
        double stored = 0;
        ASSERT_NO_THROW(stored = Store(row.value));
        EXPECT_EQ(stored, row.stored);
    }
}

// The smallest subnormal double is 2^-1074. 1.5 x 2^-1075 is three quarters of it and rounds up,
// while 2^-1075 is exactly half and ties to the even choice, zero. Losing the whole value this way
// raises nothing.
TEST(Store, UnderflowIsSilent) {
    const StoreRow rows[] = {
        {"smallest normal", 0x1p-1022, 0x1p-1022},
        {"subnormal", 0x1.8p-1070, 0x1.8p-1070},
        {"smallest subnormal", 0x1p-1074, 0x1p-1074},
        {"rounds up to the smallest subnormal", k1Point5Times2ToMinus1075, 0x1p-1074},
        {"half the smallest subnormal ties to zero", k2ToMinus1075, 0},
        {"1E-400", k1EMinus400, 0},
        {"-1E-400", -k1EMinus400, -0.0},
        {"smallest extended", kSmallestExtended, 0},
    };
    for (const StoreRow& row : rows) {
        SCOPED_TRACE(row.what);
        // No row expects -1, so a zero found below must have come from Store.
        double stored = -1;
        ASSERT_NO_THROW(stored = Store(row.value));
        EXPECT_EQ(stored, row.stored);
        // -0.0 equals 0 in the check above; the sign bit tells whether -1E-400 kept its sign on
        // the way to zero.
        EXPECT_EQ(std::signbit(stored), std::signbit(row.stored));
    }
}

// The edge itself is a tie between DBL_MAX, whose last bit is odd, and 2^1024, so ties-to-even
// carries it out of range. The caller gets an exception and not an infinity.
TEST(Store, BeyondTheDoubleRangeIsOverflow) {
    const struct {
        const char* what;
        Extended value;
    } rows[] = {
        {"the overflow edge", kDoubleOverflowEdge},
        {"negative overflow edge", -kDoubleOverflowEdge},
        {"2^1024", k2To1024},
        {"1E400", k1E400},
        {"largest extended", kLargestExtended},
        {"1.7976931348623159E308", k1Point7976931348623159E308},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_THROW(Store(row.value), EOverflow);
    }
}

TEST(Store, NaNIsStoredAsItIs) {
    EXPECT_TRUE(std::isnan(Store(kNaN)));
}

// Members are destroyed in reverse order, so messages must stay declared before handler: the
// lambda appends to it for as long as it is installed.
class SqrtDomainError : public testing::Test {
protected:
    std::vector<std::string> messages;
    ScopedReplacement<SqrtDomainErrorHandler> handler{
        SetSqrtDomainErrorHandler, [this](const char* message) { messages.push_back(message); }};
};

TEST_F(SqrtDomainError, NegativeArgumentReportsAndGivesQuietNaN) {
    for (double x : {-1.0, -0x1p-1074, -DBL_MAX, -HUGE_VAL}) {
        SCOPED_TRACE(x);
        // Emptied for each argument, so that the comparison below demands exactly one report per
        // call.
        messages.clear();
        const Extended root = Sqrt(x);
        EXPECT_TRUE(root.IsNaN());
        EXPECT_EQ(messages, std::vector<std::string>{"sqrt: DOMAIN error"});
    }
}

TEST_F(SqrtDomainError, NonNegativeArgumentIsCorrectlyRoundedToExtended) {
    const struct {
        double x;
        Extended root;
    } rows[] = {
        {4, 2},
        {2, kSqrt2},
        {0x1p-1074, 0x1p-537},
        {HUGE_VAL, kInfinity},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(Sqrt(row.x), row.root);
    }
    EXPECT_NE(Sqrt(2), Extended(std::sqrt(2.0))) << "root rounded to double";
    EXPECT_TRUE(messages.empty());
}

// -0.0 is not less than zero, so it must not reach the domain error; it comes back with its sign,
// which the numeric comparison cannot see and SignBit can.
TEST_F(SqrtDomainError, ZerosReturnThemselves) {
    EXPECT_EQ(Sqrt(0.0), 0);
    EXPECT_FALSE(Sqrt(0.0).SignBit());
    EXPECT_EQ(Sqrt(-0.0), 0);
    EXPECT_TRUE(Sqrt(-0.0).SignBit());
    EXPECT_TRUE(messages.empty());
}

// Whether the program can point its standard error elsewhere for a while, as GoogleTest's
// capture does (dup and dup2); a WebAssembly program on the host's files cannot.
bool CanRedirectStandardError() {
    // The duplicate is only a probe and is closed at once, so that no descriptor leaks.
    const int copy = dup(STDERR_FILENO);
    if (copy < 0)
        return false;
    close(copy);
    return true;
}

TEST(SqrtDefaultHandler, WritesTheMessageToStandardError) {
    if (!CanRedirectStandardError())
        GTEST_SKIP() << "standard error cannot be redirected (dup fails): nothing to capture";
    // An empty handler selects the default one, whose output ends in a newline that the message
    // given to a custom handler does not have.
    const ScopedReplacement defaultHandler(SetSqrtDomainErrorHandler, {});
    testing::internal::CaptureStderr();
    const Extended root = Sqrt(-1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "sqrt: DOMAIN error\n");
    EXPECT_TRUE(root.IsNaN());
}

} // namespace

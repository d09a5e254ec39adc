// The Extended type on its own, on every processor: the edges of its format and of its
// rounding, with the results the x87 gives for them, written as x87 encodings.
#include "shell/number/Extended.h"

#include "shell/number/BitCast.h"

#include "tests/support/ExtendedText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>

namespace {

// The top bit of the first argument is the sign and the other 15 bits are the exponent with bias
// 16383. The significand has its leading 1 written out at bit 63, so a normal value is significand
// / 2^63 x 2^(exponent - 16383). For kThree that is 1.5 x 2^1.
constexpr Extended X(std::uint16_t signAndExponent, std::uint64_t significand) {
    return Extended::FromX87Bits(signAndExponent, significand);
}

constexpr Extended kZero = X(0x0000, 0);
constexpr Extended kMinusZero = X(0x8000, 0);
constexpr Extended kOne = X(0x3FFF, 0x8000000000000000);
constexpr Extended kHalf = X(0x3FFE, 0x8000000000000000);
constexpr Extended kTwo = X(0x4000, 0x8000000000000000);
constexpr Extended kThree = X(0x4000, 0xC000000000000000);
constexpr Extended kInfinityBits = X(0x7FFF, 0x8000000000000000);
constexpr Extended kLargest = X(0x7FFE, 0xFFFFFFFFFFFFFFFF);
// This is 2^-16382. Exponent field 0 has the same scale but no leading 1, so the smallest
// subnormal, one unit of the last place, is 2^-16382 / 2^63 = 2^-16445.
constexpr Extended kSmallestNormal = X(0x0001, 0x8000000000000000);
constexpr Extended kSmallestSubnormal = X(0x0000, 0x0000000000000001);

// The same encoding, or a NaN for a NaN.
::testing::AssertionResult Same(Extended actual, Extended expected) {
    // Encodings are compared because == takes +0 and -0 as equal and would miss a wrong sign. NaN
    // is matched by kind, so its sign and payload are left open.
    if (expected.IsNaN() ? actual.IsNaN() : actual.ToX87Bits() == expected.ToX87Bits())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "gives " << X87Hex(actual) << ", expected " << X87Hex(expected);
}

// Holding the operation as a function pointer lets one table mix sums, products and quotients.
struct BinaryRow {
    const char* what;
    Extended (*operation)(Extended, Extended);
    Extended a, b, result;
};

// Gives the operator a plain function that a BinaryRow can point to, as do the two functions after
// it; UncheckedQuotient already is one.
Extended Add(Extended a, Extended b) {
    return a + b;
}
Extended Subtract(Extended a, Extended b) {
    return a - b;
}
Extended Multiply(Extended a, Extended b) {
    return a * b;
}

// Just above 1 the values are 2^-63 apart, so adding 2^-64 is a tie between 1 and its odd
// neighbour and gives 1, while 3 x 2^-64 is one and a half units and goes to the even two. Below 1
// the spacing halves, which is why 2^-65 is the tie when subtracting.
TEST(Extended, RoundsEachResultOnceToNearestTiesToEven) {
    const BinaryRow rows[] = {
        {"1 + 2^-64 ties to even, down", Add, kOne, X(0x3FBF, 0x8000000000000000), kOne},
        {"1 + 3 x 2^-64 ties to even, up", Add, kOne, X(0x3FC0, 0xC000000000000000),
         X(0x3FFF, 0x8000000000000002)},
        {"2 - 2^-63 + 2^-64 carries into the next binade", Add, X(0x3FFF, 0xFFFFFFFFFFFFFFFF),
         X(0x3FBF, 0x8000000000000000), kTwo},
        {"1 + the smallest subnormal is 1", Add, kOne, kSmallestSubnormal, kOne},
        {"1 - 2^-65 ties to even, up to 1", Subtract, kOne, X(0x3FBE, 0x8000000000000000), kOne},
        {"1 - 3 x 2^-66 is the value below 1", Subtract, kOne, X(0x3FBE, 0xC000000000000000),
         X(0x3FFE, 0xFFFFFFFFFFFFFFFF)},
        {"cancellation is exact", Subtract, X(0x3FFF, 0x8000000000000001), kOne,
         X(0x3FC0, 0x8000000000000000)},
        {"x - x is +0", Subtract, kThree, kThree, kZero},
        {"-0 + -0 is -0", Add, kMinusZero, kMinusZero, kMinusZero},
        {"1 / 3 in 64 bits", UncheckedQuotient, kOne, kThree, X(0x3FFD, 0xAAAAAAAAAAAAAAAB)},
        {"2 / 3 in 64 bits", UncheckedQuotient, kTwo, kThree, X(0x3FFE, 0xAAAAAAAAAAAAAAAB)},
    };
    for (const BinaryRow& row : rows)
        EXPECT_TRUE(Same(row.operation(row.a, row.b), row.result)) << row.what;
}

// Below the smallest normal the spacing stays at 2^-16445, so precision shrinks with the value and
// rounding happens at that fixed unit. Three units times a half is 1.5 and five units times a half
// is 2.5; both ties go to 2. A result that rounds to zero keeps its sign.
TEST(Extended, KeepsTheX87RangeWithItsSubnormals) {
    const BinaryRow rows[] = {
        {"the largest value times 2 overflows", Multiply, kLargest, kTwo, kInfinityBits},
        {"the largest value / 0.5 overflows", UncheckedQuotient, kLargest, kHalf, kInfinityBits},
        {"half the smallest normal is subnormal", Multiply, kSmallestNormal, kHalf,
         X(0x0000, 0x4000000000000000)},
        {"the smallest normal less the smallest subnormal", Subtract, kSmallestNormal,
         kSmallestSubnormal, X(0x0000, 0x7FFFFFFFFFFFFFFF)},
        {"the smallest normal / 2^63 is the smallest subnormal", UncheckedQuotient, kSmallestNormal,
         X(0x403E, 0x8000000000000000), kSmallestSubnormal},
        {"half the smallest subnormal ties to zero", Multiply, kSmallestSubnormal, kHalf, kZero},
        {"a quarter of the smallest negative subnormal is -0", Multiply, -kSmallestSubnormal,
         X(0x3FFD, 0x8000000000000000), kMinusZero},
        {"1.5 subnormal units tie to even, 2", Multiply, X(0x0000, 3), kHalf, X(0x0000, 2)},
        {"2.5 subnormal units tie to even, 2", Multiply, X(0x0000, 5), kHalf, X(0x0000, 2)},
        {"a subnormal product ties to even", Multiply, X(0x3FFF, 0xC000000000000001),
         X(0x0000, 0x4000000000000000), X(0x0000, 0x6000000000000000)},
        {"a subnormal product just above a tie rounds up", Multiply, X(0x3FFF, 0xC000000000000003),
         X(0x0000, 0x4000000000000000), X(0x0000, 0x6000000000000002)},
        // (1 + 2^-63)^2 x 2^-16384 is 2^61 + 1/2 + 2^-65 subnormal units. Rounded first
        // to 64 bits it would be the tie 2^61 + 1/2, and then 2^61.
        {"a subnormal product is rounded once, from the exact value", Multiply,
         X(0x1FFF, 0x8000000000000001), X(0x1FFF, 0x8000000000000001),
         X(0x0000, 0x2000000000000001)},
        {"a subnormal quotient ties to even", UncheckedQuotient, X(0x0001, 0xC000000000000001),
         kTwo, X(0x0000, 0x6000000000000000)},
    };
    for (const BinaryRow& row : rows)
        EXPECT_TRUE(Same(row.operation(row.a, row.b), row.result)) << row.what;
}

// The unchecked operations follow the IEEE rules and return an infinity or NaN where Divide throws
// EZeroDivide or EInvalidOp.
TEST(Extended, InfinitiesZerosAndNaN) {
    const BinaryRow rows[] = {
        {"infinity - infinity", Subtract, kInfinityBits, kInfinityBits, Extended::NaN()},
        {"0 x infinity", Multiply, kZero, kInfinityBits, Extended::NaN()},
        {"1 / 0", UncheckedQuotient, kOne, kZero, kInfinityBits},
        {"-1 / 0", UncheckedQuotient, -kOne, kZero, -kInfinityBits},
        {"1 / -0", UncheckedQuotient, kOne, kMinusZero, -kInfinityBits},
        {"0 / 0", UncheckedQuotient, kZero, kZero, Extended::NaN()},
        {"NaN + 1", Add, Extended::NaN(), kOne, Extended::NaN()},
    };
    for (const BinaryRow& row : rows)
        EXPECT_TRUE(Same(row.operation(row.a, row.b), row.result)) << row.what;
}

// A subnormal argument has to be scaled to an even exponent first: 2^-16445 is 2 x 2^-16446, so
// its root is sqrt(2) x 2^-8223, with the same significand as the root of 2. Three units are 6 x
// 2^-16446, giving sqrt(6) x 2^-8223. The root of the largest value stays just below 2^8192.
TEST(Extended, SquareRoot) {
    const struct {
        const char* what;
        Extended x, root;
    } rows[] = {
        {"2", kTwo, X(0x3FFF, 0xB504F333F9DE6484)},
        {"-0 is -0", kMinusZero, kMinusZero},
        {"the smallest subnormal", kSmallestSubnormal, X(0x1FE0, 0xB504F333F9DE6484)},
        {"three smallest subnormals", X(0x0000, 3), X(0x1FE1, 0x9CC470A0490973E8)},
        {"the largest value", kLargest, X(0x5FFE, 0xFFFFFFFFFFFFFFFF)},
        {"infinity", kInfinityBits, kInfinityBits},
        {"-1 is NaN", -kOne, Extended::NaN()},
    };
    for (const auto& row : rows)
        EXPECT_TRUE(Same(UncheckedSquareRoot(row.x), row.root)) << row.what;
}

// A double's subnormals are normal values here: 2^-1074 is far above 2^-16382, so it gets a
// leading 1 and the exponent field 0x3BCD (15309 - 16383 = -1074). The largest double fills 53
// bits and leaves the low 11 clear, hence the ending F800.
TEST(Extended, HoldsEveryDoubleExactly) {
    const struct {
        const char* what;
        double value;
        Extended extended;
    } rows[] = {
        {"1", 1, kOne},
        {"-0", -0.0, kMinusZero},
        {"the smallest subnormal double", 0x1p-1074, X(0x3BCD, 0x8000000000000000)},
        {"a subnormal double", 0x1.8p-1070, X(0x3BD1, 0xC000000000000000)},
        {"the largest double", DBL_MAX, X(0x43FE, 0xFFFFFFFFFFFFF800)},
        {"-infinity", -std::numeric_limits<double>::infinity(), -kInfinityBits},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), Extended::NaN()},
    };
    for (const auto& row : rows) {
        EXPECT_TRUE(Same(Extended(row.value), row.extended)) << row.what;
        // NaN is left out of the way back because its bits need not match; the other rows compare
        // bits, so that -0 must return as -0.
        if (!row.extended.IsNaN()) {
            EXPECT_EQ(BitCast<std::uint64_t>(row.extended.RoundToDouble()),
                      BitCast<std::uint64_t>(row.value))
                << row.what << ": back to double";
        }
    }
}

// The written-out leading bit allows encodings that break the format's own rule. With exponent
// field 0 and the bit set, the value is still 2^-16382 and reads as the smallest normal; with a
// nonzero field and the bit clear, the encoding is read as NaN.
TEST(Extended, ReadsX87EncodingsAsTheX87Does) {
    const struct {
        const char* what;
        Extended::X87Bits bits;
        Extended value;
        bool canonical; // written back as it was read
    } rows[] = {
        {"a subnormal", {0x0000, 0x0000000000000001}, kSmallestSubnormal, true},
        {"a negative subnormal",
         {0x8000, 0x4000000000000000},
         -X(0x0000, 0x4000000000000000),
         true},
        {"a pseudo-denormal is the smallest normal",
         {0x0000, 0x8000000000000000},
         kSmallestNormal,
         false},
        {"an unnormal is NaN", {0x3FFF, 0x0000000000000001}, Extended::NaN(), false},
        {"a pseudo-infinity is NaN", {0x7FFF, 0x0000000000000000}, Extended::NaN(), false},
        {"a signalling NaN is NaN", {0x7FFF, 0x8000000000000001}, Extended::NaN(), false},
        {"-infinity", {0xFFFF, 0x8000000000000000}, -kInfinityBits, true},
        {"the largest value", {0x7FFE, 0xFFFFFFFFFFFFFFFF}, kLargest, true},
    };
    for (const auto& row : rows) {
        const Extended value =
            Extended::FromX87Bits(row.bits.signAndExponent, row.bits.significand);
        EXPECT_TRUE(Same(value, row.value)) << row.what;
        // The other rows come in through an encoding that is not the usual one for their value, so
        // the same bits cannot be expected back.
        if (row.canonical) {
            EXPECT_EQ(value.ToX87Bits(), row.bits) << row.what << ": written back";
        }
    }
}

// Order goes by value and not by encoding: the two zeros are equal though their bits differ, and
// among negative values the larger magnitude is the smaller number.
TEST(Extended, ComparesNumerically) {
    EXPECT_EQ(kZero, kMinusZero);
    EXPECT_NE(Extended::NaN(), Extended::NaN());
    // NaN is unordered, so both comparisons have to be false; deriving > as the negation of <=
    // would break this.
    EXPECT_FALSE(Extended::NaN() < kOne || Extended::NaN() > kOne);
    EXPECT_LT(kSmallestSubnormal, X(0x0000, 2));
    EXPECT_LT(-kInfinityBits, -kLargest);
    EXPECT_GT(X(0x3FFF, 0x8000000000000001), kOne);
}

} // namespace

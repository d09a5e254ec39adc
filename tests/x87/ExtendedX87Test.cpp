// Every operation of the Extended type beside the x87 itself, on random operands of
// every kind and on the edges where rounding is hard: ties and near ties, carries,
// cancellation, results near the overflow limit and in the subnormal range, huge and
// tiny mixes, zeros of both signs, infinities and NaN. The encodings must agree bit for
// bit (a NaN with a NaN), and so must the faults of Divide and Store.
#include "shell/number/Arithmetic.h"
#include "shell/number/Exceptions.h"
#include "shell/number/NumberText.h"
#include "tests/support/RandomOperands.h"
#include "tests/support/X87Oracle.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

namespace x87 {
namespace {

constexpr long kOperandsPerRow = VELQORN_X87_OPERANDS_PER_ROW;

using Operands = std::pair<long double, long double>;

struct OperandRow {
    const char* name;
    Operands (*make)(RandomOperands& random);
};

// Runs the operation on every row's operands beside the x87. A row reports its first
// disagreements with their operands and fails.
template <std::size_t N> void ExpectAgreement(Operation operation, const OperandRow (&rows)[N]) {
    for (std::size_t r = 0; r < N; ++r) {
        const OperandRow& row = rows[r];
        RandomOperands random(static_cast<std::uint64_t>(operation) * 1000 + r);
        long disagreements = 0;
        for (long i = 0; i < kOperandsPerRow; ++i) {
            const auto [a, b] = row.make(random);
            const std::string disagreement = Disagreement(operation, a, b);
            if (!disagreement.empty() && ++disagreements <= kReportedPerRow)
                ADD_FAILURE() << row.name << ": " << disagreement;
        }
        EXPECT_EQ(disagreements, 0)
            << NameOf(operation) << ", " << row.name << ": of " << kOperandsPerRow << " operands";
    }
}

// ---- operands ---------------------------------------------------------------------

long double Special(RandomOperands& random) {
    static const long double specials[] = {
        0.0L,
        -0.0L,
        std::numeric_limits<long double>::infinity(),
        -std::numeric_limits<long double>::infinity(),
        std::numeric_limits<long double>::quiet_NaN(),
        1.0L,
        -1.0L,
        std::numeric_limits<long double>::max(),
        -std::numeric_limits<long double>::max(),
        std::numeric_limits<long double>::min(),
        std::numeric_limits<long double>::denorm_min(),
        -std::numeric_limits<long double>::denorm_min(),
    };
    return random.OneOf(specials);
}

// A special value beside anything, in either order.
Operands SpecialWithAnything(RandomOperands& random) {
    const long double special = Special(random);
    const long double other = random.Coin() ? Special(random) : random.AnyFinite();
    return random.Coin() ? Operands{special, other} : Operands{other, special};
}

Operands AnyFinitePair(RandomOperands& random) {
    return {random.AnyFinite(), random.AnyFinite()};
}

Operands ModeratePair(RandomOperands& random) {
    return {random.Moderate(), random.Moderate()};
}

// Exponents at most 66 apart: carries into the next binade and cancellation.
Operands LikeMagnitudes(RandomOperands& random) {
    const int field = random.Between(1, kLargestField);
    return {random.WithField(field), random.WithField(field + random.Between(-66, 66))};
}

// b is half a unit in the last place of a (a tie), or just above or below it.
Operands HalfUnitApart(RandomOperands& random) {
    const int field = random.Between(70, kLargestField);
    const long double a = random.Between(0, 3) == 0 ? random.WithField(field, ~std::uint64_t{0})
                                                    : random.WithField(field);
    switch (random.Between(0, 2)) {
    case 0: // exactly half a unit
        return {a, random.WithField(field - 64, kIntegerBit)};
    case 1: // a little more
        return {a,
                random.WithField(field - 64, kIntegerBit | random.Bits() >> random.Between(1, 63))};
    default: // a little less
        return {a, random.WithField(field - 65, ~std::uint64_t{0} << random.Between(0, 62))};
    }
}

// b below a's last place, down to far below it: only a sticky bit is left of b.
Operands HugeAndTiny(RandomOperands& random) {
    const int field = random.Between(66, kLargestField);
    const long double a = random.WithField(field);
    const long double b = random.WithField(field - random.Between(65, 20000));
    return random.Coin() ? Operands{a, b} : Operands{b, a};
}

Operands NearOverflowSums(RandomOperands& random) {
    return {random.WithField(random.Between(kLargestField - 2, kLargestField)),
            random.WithField(random.Between(kLargestField - 2, kLargestField))};
}

Operands SubnormalsAndSmallestNormals(RandomOperands& random) {
    return {random.WithField(random.Between(0, 2)), random.WithField(random.Between(0, 2))};
}

// Significands of 32 and 33 bits, both odd: their product has 64 or 65 bits, and when it
// has 65 its last bit is a tie at 64 bits.
Operands ProductTies(RandomOperands& random) {
    const std::uint64_t m = (random.Bits() >> 33) | std::uint64_t{1} << 31 | 1;
    const std::uint64_t n = (random.Bits() >> 32) | std::uint64_t{1} << 32 | 1;
    return {random.WithField(kBias + random.Between(-500, 500), m << 32),
            random.WithField(kBias + random.Between(-500, 500), n << 31)};
}

// The exponent fields of a product add up (less the bias), those of a quotient subtract.
Operands ProductsNearOverflow(RandomOperands& random) {
    const int a = random.Between(kBias, kLargestField);
    const int b = kLargestField + kBias - a + random.Between(-2, 1);
    return {random.WithField(a), random.WithField(b)};
}

Operands ProductsInTheSubnormalRange(RandomOperands& random) {
    const int a = random.Between(kBias - 66, kLargestField);
    const int b = kBias - a + random.Between(-66, 2);
    return {random.WithField(a), random.WithField(b)};
}

Operands SubnormalTimesLarge(RandomOperands& random) {
    return {random.WithField(0), random.WithField(random.Between(kBias, kLargestField))};
}

Operands QuotientsNearOverflow(RandomOperands& random) {
    const int a = random.Between(kBias + 2, kLargestField);
    const int b = a + kBias - kLargestField + random.Between(-1, 2);
    return {random.WithField(a), random.WithField(b)};
}

Operands QuotientsInTheSubnormalRange(RandomOperands& random) {
    const int b = random.Between(kBias, kLargestField);
    const int a = b - kBias + random.Between(-66, 2);
    return {random.WithField(a), random.WithField(b)};
}

Operands Subnormal(RandomOperands& random) {
    return {random.WithField(0), 0};
}

// Squares of 32-bit numbers and their neighbours: exact roots and near ties.
Operands SquaresAndNeighbours(RandomOperands& random) {
    const std::uint64_t root = (random.Bits() >> 32) | std::uint64_t{1} << 31;
    const std::uint64_t square = root * root; // 63 or 64 bits
    const int shift = std::countl_zero(square);
    const std::uint64_t nudge = static_cast<std::uint64_t>(random.Between(-1, 1));
    const int field = kBias + 2 * random.Between(-5000, 5000);
    return {FromBits(static_cast<std::uint16_t>(field), (square << shift) + nudge), 0};
}

Operands AnyFinite(RandomOperands& random) {
    return {random.AnyFinite(), 0};
}

Operands SpecialAlone(RandomOperands& random) {
    return {Special(random), 0};
}

// Around the largest double and the overflow edge half a unit above it.
Operands DoubleRangeTop(RandomOperands& random) {
    const int field = kBias + 1023 + random.Between(0, 1);
    const std::uint64_t nearEdge = 0xFFFFFFFFFFFFFC00 + random.Between(-2, 2);
    return {random.WithField(field, random.Coin() ? nearEdge : random.Bits()), 0};
}

// Significands whose last 11 bits are a tie at 53 bits, or one away from it.
Operands DoubleTies(RandomOperands& random) {
    const std::uint64_t low = 0x400 + random.Between(-1, 1);
    return {
        random.WithField(kBias + random.Between(-1021, 1023), (random.Bits() & ~0x7FFull) | low),
        0};
}

// Below the smallest normal double: fewer bits are kept, ties included.
Operands DoubleSubnormals(RandomOperands& random) {
    const int below = random.Between(0, 66); // binades below 2^-1022
    const int dropped = std::min(63, 11 + below);
    std::uint64_t significand = random.Bits();
    if (random.Coin()) // a tie at the last kept bit
        significand = (significand & ~((std::uint64_t{2} << (dropped - 1)) - 1)) |
                      std::uint64_t{1} << (dropped - 1);
    return {random.WithField(kBias - 1022 - below, significand), 0};
}

Operands ExactDoubles(RandomOperands& random) {
    return {random.AnyDouble(), 0};
}

// Sums and differences meet the same edges.
const OperandRow kSumRows[] = {
    {"any finite encodings", AnyFinitePair},
    {"like magnitudes", LikeMagnitudes},
    {"half a unit apart", HalfUnitApart},
    {"huge and tiny", HugeAndTiny},
    {"near the overflow limit", NearOverflowSums},
    {"subnormals and the smallest normals", SubnormalsAndSmallestNormals},
    {"zeros, infinities and NaN", SpecialWithAnything},
};

TEST(ExtendedBesideX87, Sum) {
    ExpectAgreement(Operation::Add, kSumRows);
}

TEST(ExtendedBesideX87, Difference) {
    ExpectAgreement(Operation::Subtract, kSumRows);
}

TEST(ExtendedBesideX87, Product) {
    const OperandRow rows[] = {
        {"any finite encodings", AnyFinitePair},
        {"moderate sizes", ModeratePair},
        {"ties at 64 bits", ProductTies},
        {"near the overflow limit", ProductsNearOverflow},
        {"in the subnormal range", ProductsInTheSubnormalRange},
        {"a subnormal times a large value", SubnormalTimesLarge},
        {"zeros, infinities and NaN", SpecialWithAnything},
    };
    ExpectAgreement(Operation::Multiply, rows);
}

TEST(ExtendedBesideX87, Quotient) {
    const OperandRow rows[] = {
        {"any finite encodings", AnyFinitePair},
        {"moderate sizes", ModeratePair},
        {"near the overflow limit", QuotientsNearOverflow},
        {"in the subnormal range", QuotientsInTheSubnormalRange},
        {"zeros, infinities and NaN", SpecialWithAnything},
    };
    ExpectAgreement(Operation::Divide, rows);
}

TEST(ExtendedBesideX87, SquareRoot) {
    const OperandRow rows[] = {
        {"any finite encodings", AnyFinite},
        {"subnormals", Subnormal},
        {"squares and their neighbours", SquaresAndNeighbours},
        {"zeros, infinities and NaN", SpecialAlone},
    };
    ExpectAgreement(Operation::SquareRoot, rows);
}

TEST(ExtendedBesideX87, StoreAsDouble) {
    const OperandRow rows[] = {
        {"any finite encodings", AnyFinite}, {"the top of the double range", DoubleRangeTop},
        {"ties at 53 bits", DoubleTies},     {"subnormal doubles", DoubleSubnormals},
        {"doubles", ExactDoubles},           {"zeros, infinities and NaN", SpecialAlone},
    };
    ExpectAgreement(Operation::ToDouble, rows);
}

TEST(ExtendedBesideX87, FromDouble) {
    RandomOperands random(7);
    long disagreements = 0;
    for (long i = 0; i < kOperandsPerRow; ++i) {
        // Every bit pattern, NaNs and infinities included, then subnormals.
        const double value = i % 2 == 0 ? std::bit_cast<double>(random.Bits())
                                        : random.DoubleWithExponent(-1074, -1022);
        const std::string disagreement = FromDoubleDisagreement(value);
        if (!disagreement.empty() && ++disagreements <= kReportedPerRow)
            ADD_FAILURE() << disagreement;
    }
    EXPECT_EQ(disagreements, 0) << "of " << kOperandsPerRow << " doubles";
}

// ---- StrToFloat beyond the double range, beside the C library's strtold -------------

// "[-]d.ddd...e<exponent>" with up to 25 random digits, the first non-zero.
std::string DecimalText(RandomOperands& random, int lowExponent, int highExponent) {
    std::string text = random.Between(0, 3) == 0 ? "-" : "";
    text += static_cast<char>('1' + random.Between(0, 8));
    const int digits = random.Between(0, 24);
    if (digits > 0)
        text += '.';
    for (int i = 0; i < digits; ++i)
        text += static_cast<char>('0' + random.Between(0, 9));
    return text + "e" + std::to_string(random.Between(lowExponent, highExponent));
}

// StrToFloat's value, or a NaN when it rejects the text.
Extended ReadOrNaN(const std::string& text) {
    try {
        return StrToFloat(text);
    } catch (const EConvertError&) {
        return Extended::NaN();
    }
}

// strtold's value, or a NaN when it overflows the extended range.
long double StrtoldOrNaN(const std::string& text) {
    errno = 0;
    const long double value = std::strtold(text.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(value))
        return std::numeric_limits<long double>::quiet_NaN();
    return value;
}

TEST(ExtendedBesideX87, StrToFloatBeyondTheDoubleRange) {
    const struct {
        const char* name;
        int lowExponent, highExponent;
    } rows[] = {
        {"beyond the double range", 309, 4931},
        {"at the end of the extended range", 4931, 4933},
    };
    RandomOperands random(11);
    for (const auto& row : rows) {
        long disagreements = 0;
        for (long i = 0; i < kOperandsPerRow / 4; ++i) {
            const std::string text = DecimalText(random, row.lowExponent, row.highExponent);
            const Extended value = ReadOrNaN(text);
            const long double expected = StrtoldOrNaN(text);
            if (!Same(value, expected) && ++disagreements <= kReportedPerRow)
                ADD_FAILURE() << row.name << ": \"" << text << "\" reads as "
                              << Hex(ToLongDouble(value)) << ", strtold " << Hex(expected);
        }
        EXPECT_EQ(disagreements, 0) << row.name;
    }
}

TEST(ExtendedBesideX87, StrToFloatBelowTheDoubleRangeStoresZero) {
    RandomOperands random(13);
    long disagreements = 0;
    for (long i = 0; i < kOperandsPerRow / 4; ++i) {
        const std::string text = DecimalText(random, -4950, -326);
        const double stored = Store(StrToFloat(text));
        const double expected = Store(StrtoldOrNaN(text));
        if (!Same(stored, expected) && ++disagreements <= kReportedPerRow)
            ADD_FAILURE() << "\"" << text << "\" stores " << Hex(stored) << ", strtold "
                          << Hex(expected);
    }
    EXPECT_EQ(disagreements, 0);
}

} // namespace
} // namespace x87

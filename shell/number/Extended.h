#pragma once
// Extended: the x87 80-bit extended format, the same on every processor. A value has a
// 64-bit significand and the x87 exponent range, subnormals included: its magnitude is
// 0, a multiple of 2^-16445 below 2^16384, or infinity; or it is a NaN (without a sign
// that counts).
//
// Every operation gives the exact result rounded once to that format, to nearest with
// ties to even, as the x87 does at 64-bit precision with every exception masked:
//   a + b, a - b, a * b, UncheckedQuotient(a, b), UncheckedSquareRoot(a)  correctly rounded; beyond
//   the
//       range an infinity, below it a subnormal or a zero of the result's sign;
//   inf - inf, 0 * inf, 0 / 0, inf / inf, the root of a negative number  a NaN;
//   a / 0 for a non-zero a  an infinity.
// No operation throws or reads or changes the floating-point environment: the faults of
// the formulas are decided by Divide, Sqrt and Store (shell/number/Arithmetic.h).
//
// Conversions: every double is an Extended value exactly (implicit, so that a formula
// step reads "kPi * R * R"); RoundToDouble rounds to nearest, ties to even, into the
// double range (an infinity beyond it, a subnormal or zero below it). The arithmetic is
// GNU MPFR's at 64-bit precision; a value keeps its one limb inline (no heap). Neither
// conversion calls MPFR, except RoundToDouble for a result below the normal double range
// or a NaN: reading a number and storing it costs no MPFR call.

#include "shell/number/BitCast.h"

#include <bit>
#include <compare>
#include <cstdint>

class Extended {
public:
    // +0.
    constexpr Extended() = default;
    constexpr Extended(double value);

    // The value of an x87 encoding: the sign bit above the 15-bit biased exponent, and
    // the 64-bit significand with its explicit integer bit. Encodings the x87 refuses as
    // operands (unnormals, pseudo-infinities, pseudo-NaNs) and signalling NaNs give a
    // quiet NaN.
    static constexpr Extended FromX87Bits(std::uint16_t signAndExponent, std::uint64_t significand);
    struct X87Bits {
        std::uint16_t signAndExponent;
        std::uint64_t significand;
        friend constexpr bool operator==(const X87Bits&, const X87Bits&) = default;
    };
    // The x87 encoding; a NaN gives the positive quiet NaN 0x7FFF C000000000000000.
    constexpr X87Bits ToX87Bits() const;

    // The decimal number "[-]digits[.digits][e[-]digits]" (NUL-terminated), correctly
    // rounded: an infinity beyond the range, a subnormal or zero below it.
    static Extended FromDecimal(const char* text);

    static constexpr Extended Infinity() { return Extended(Kind::Infinity, false, 0, 0); }
    static constexpr Extended NaN() { return Extended(Kind::NaN, false, 0, 0); }

    constexpr bool IsNaN() const { return kind_ == Kind::NaN; }
    constexpr bool IsInfinite() const { return kind_ == Kind::Infinity; }
    constexpr bool IsZero() const { return kind_ == Kind::Zero; }
    // The sign bit (set for -0 too); false for a NaN.
    constexpr bool SignBit() const { return negative_; }

    inline double RoundToDouble() const;

    friend constexpr Extended operator-(Extended value) {
        if (value.kind_ != Kind::NaN)
            value.negative_ = !value.negative_;
        return value;
    }

private:
    friend class MpfrValue;

    // The kinds are numbered as MPFR numbers them.
    enum class Kind : std::int8_t { NaN = 0, Infinity = 1, Zero = 2, Regular = 3 };

    // A regular value is 0.significand x 2^exponent with the significand's top bit set.
    static constexpr std::int32_t kMinNormalExponent = -16381; // 0.5 x 2^-16381 = 2^-16382
    static constexpr std::int32_t kMaxExponent = 16384;
    static constexpr int kX87ExponentBias = 16382; // between the MPFR and x87 exponents
    static constexpr std::uint16_t kX87SignBit = 0x8000;
    static constexpr std::uint16_t kX87ExponentField = 0x7FFF;
    static constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
    // The exponents of the normal doubles: 0.5 x 2^-1021 = 2^-1022 to just below 2^1024.
    static constexpr std::int32_t kLowestDoubleExponent = -1021;
    static constexpr std::int32_t kHighestDoubleExponent = 1024;

    // RoundToDouble for zeros, infinities, NaNs and values outside the normal doubles.
    double RoundToDoubleOutsideTheNormalRange() const;

    constexpr Extended(Kind kind, bool negative, std::int32_t exponent, std::uint64_t significand)
        : significand_(significand), exponent_(exponent), kind_(kind), negative_(negative) {}

    std::uint64_t significand_ = 0;
    std::int32_t exponent_ = 0;
    Kind kind_ = Kind::Zero;
    bool negative_ = false;
};

Extended operator+(Extended a, Extended b);
Extended operator-(Extended a, Extended b);
Extended operator*(Extended a, Extended b);
// No operator /, and the names say "unchecked": a formula divides and takes roots with
// Divide and Sqrt (shell/number/Arithmetic.h), which decide the faults first; these two
// give an infinity or a NaN quietly.
Extended UncheckedQuotient(Extended dividend, Extended divisor);
Extended UncheckedSquareRoot(Extended value);

// Numeric comparison: -0 == +0, a NaN is unordered (equal to nothing, itself included).
bool operator==(Extended a, Extended b);
std::partial_ordering operator<=>(Extended a, Extended b);

constexpr Extended::Extended(double value) {
    const auto bits = BitCast<std::uint64_t>(value);
    negative_ = (bits >> 63) != 0;
    const int exponentField = static_cast<int>(bits >> 52) & 0x7FF;
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponentField == 0x7FF) {
        kind_ = fraction != 0 ? Kind::NaN : Kind::Infinity;
        negative_ = negative_ && kind_ == Kind::Infinity;
    } else if (exponentField != 0) {
        kind_ = Kind::Regular;
        significand_ = kTopBit | fraction << 11;
        exponent_ = exponentField - 1022;
    } else if (fraction != 0) { // a subnormal double: fraction x 2^-1074
        const int shift = std::countl_zero(fraction);
        kind_ = Kind::Regular;
        significand_ = fraction << shift;
        exponent_ = 64 - 1074 - shift;
    }
}

// Inline, since every Store takes it: the 64-bit significand rounded to 53 bits, ties to
// even, in integers. The 53 kept bits are added onto the exponent field below theirs, so
// that their leading bit completes the exponent and a carry out of them moves it up one
// (at the top of the range to the infinity's encoding).
double Extended::RoundToDouble() const {
    if (kind_ != Kind::Regular || exponent_ < kLowestDoubleExponent ||
        exponent_ > kHighestDoubleExponent)
        return RoundToDoubleOutsideTheNormalRange();
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 10;
    const std::uint64_t kept = significand_ >> 11;
    const std::uint64_t dropped = significand_ & (2 * kHalf - 1);
    const std::uint64_t up = dropped > kHalf || (dropped == kHalf && (kept & 1) != 0);
    const std::uint64_t sign = static_cast<std::uint64_t>(negative_) << 63;
    const auto field = static_cast<std::uint64_t>(exponent_ + 1021) << 52;
    return BitCast<double>(sign | (field + kept + up));
}

constexpr Extended Extended::FromX87Bits(std::uint16_t signAndExponent, std::uint64_t significand) {
    const bool negative = (signAndExponent & kX87SignBit) != 0;
    const int field = signAndExponent & kX87ExponentField;
    const bool integerBit = (significand & kTopBit) != 0;
    if (field == kX87ExponentField) {
        if (significand == kTopBit)
            return Extended(Kind::Infinity, negative, 0, 0);
        return NaN();
    }
    if (field != 0) {
        if (!integerBit)
            return NaN(); // an unnormal
        return Extended(Kind::Regular, negative, field - kX87ExponentBias, significand);
    }
    if (significand == 0)
        return Extended(Kind::Zero, negative, 0, 0);
    // A subnormal (or pseudo-denormal): significand x 2^-16445.
    const int shift = std::countl_zero(significand);
    return Extended(Kind::Regular, negative, 1 - kX87ExponentBias - shift, significand << shift);
}

constexpr Extended::X87Bits Extended::ToX87Bits() const {
    const std::uint16_t sign = negative_ ? kX87SignBit : 0;
    switch (kind_) {
    case Kind::NaN:
        return {kX87ExponentField, kTopBit | kTopBit >> 1};
    case Kind::Infinity:
        return {static_cast<std::uint16_t>(sign | kX87ExponentField), kTopBit};
    case Kind::Zero:
        return {sign, 0};
    case Kind::Regular:
        break;
    }
    const int field = exponent_ + kX87ExponentBias;
    if (field >= 1)
        return {static_cast<std::uint16_t>(sign | field), significand_};
    return {sign, significand_ >> (1 - field)}; // a subnormal
}

#pragma once
// Random operands for the differential tests: x87 encodings by exponent field and
// significand, and doubles of every kind. The sequences are fixed by their seed, so a
// failing run repeats.

#include "tests/support/X87Oracle.h"

#include <bit>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <random>

namespace x87 {

constexpr int kBias = 16383;
constexpr int kLargestField = 0x7FFE; // of a finite value
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

class RandomOperands {
public:
    explicit RandomOperands(std::uint64_t seed) : engine_(seed) {}

    std::uint64_t Bits() { return engine_(); }
    bool Coin() { return (engine_() & 1) != 0; }
    // A whole number from low to high, both included.
    int Between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(engine_);
    }
    template <class T, std::size_t N> const T& OneOf(const T (&items)[N]) {
        return items[Between(0, static_cast<int>(N) - 1)];
    }

    // A finite value with the given exponent field (clamped to the finite range; 0 and
    // below give a subnormal), a random significand and a random sign.
    long double WithField(int field) { return WithField(field, Bits()); }
    long double WithField(int field, std::uint64_t significand) {
        if (field <= 0)
            return FromBits(Sign(), significand & ~kIntegerBit);
        if (field > kLargestField)
            field = kLargestField;
        return FromBits(static_cast<std::uint16_t>(Sign() | field), significand | kIntegerBit);
    }
    // Any finite encoding: every exponent field equally likely.
    long double AnyFinite() { return WithField(Between(0, kLargestField)); }
    // A value of moderate size, 2^-1000 to 2^1000.
    long double Moderate() { return WithField(kBias + Between(-1000, 1000)); }

    // Any finite double: every bit pattern equally likely.
    double AnyDouble() {
        for (;;) {
            const double value = std::bit_cast<double>(Bits());
            if (std::isfinite(value))
                return value;
        }
    }
    // A double with a random significand and sign and a binary exponent from low to high
    // (below -1022 a subnormal).
    double DoubleWithExponent(int low, int high) {
        const int exponent = Between(low, high);
        const std::uint64_t fraction = Bits() >> 12;
        const std::uint64_t sign = Coin() ? std::uint64_t{1} << 63 : 0;
        if (exponent < -1022) {
            const int shift = -1022 - exponent; // fewer significant bits
            const std::uint64_t subnormal = ((std::uint64_t{1} << 52) | fraction) >> shift;
            return std::bit_cast<double>(sign | subnormal);
        }
        const std::uint64_t field = static_cast<std::uint64_t>(exponent + 1023);
        return std::bit_cast<double>(sign | field << 52 | fraction);
    }
    // A number as a user types it: up to seven significant decimal digits times a power
    // of ten from 10^-12 to 10^12, now and then negative.
    double Typed() {
        const double digits = static_cast<double>(Between(1, 9999999));
        const double scale = kPowersOfTen[Between(0, 24)];
        const double value = digits / 1000000 * scale;
        return Between(0, 7) == 0 ? -value : value;
    }

private:
    std::uint16_t Sign() { return Coin() ? 0x8000 : 0; }

    static constexpr double kPowersOfTen[] = {
        1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1,
        1e1,   1e2,   1e3,   1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12};
    std::mt19937_64 engine_;
};

} // namespace x87

#include "shell/number/Decimal18.h"

#include "shell/number/BitCast.h"
#include "shell/number/ExactConversions.h"

#include <array>
#include <optional>

namespace {

constexpr int kDigits = 18;
constexpr std::uint64_t kLowest = 100'000'000'000'000'000; // 10^17
constexpr std::uint64_t kBeyond = 10 * kLowest;            // 10^18

__extension__ using UInt128 = unsigned __int128;

// 10^0 to 10^22: every power that keeps a 53-bit significand times it below 2^128.
constexpr int kMostScale = 22;
constexpr auto kPowersOfTen = [] {
    std::array<UInt128, kMostScale + 1> powers{};
    powers[0] = 1;
    for (int i = 1; i <= kMostScale; ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// The 18 digits by exact integer arithmetic, for the magnitudes the calculators show
// most (about 1E-5 to 1E22); nothing otherwise. The value is m x 2^e with an integer m
// below 2^53; scaled by 10^scale it is q + r, q an integer and r a fraction, both exact.
std::optional<Decimal18> ExactlyInIntegers(double magnitude) {
    const auto bits = BitCast<std::uint64_t>(magnitude);
    const int field = static_cast<int>(bits >> 52);
    if (field == 0)
        return std::nullopt; // subnormal
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
    const int e = field - 1075;
    // The decimal exponent, from the binary one (log10 2 is about 78913 / 2^18); off by
    // one at most, which the loop mends.
    int exponent = ((e + 52) * 78913 >> 18) + 1;
    for (;;) {
        const int scale = kDigits - exponent;
        if (scale > kMostScale || scale < -19 || (scale < 0 && e < 0) || e > 74 || e < -127)
            return std::nullopt;
        // q is the integer part; the fraction is above a half when r > half, a tie when
        // r == half.
        UInt128 q, r = 0, half = 1;
        if (scale >= 0 && e >= 0) {
            q = (m * kPowersOfTen[scale]) << e;
        } else if (scale >= 0) {
            const UInt128 scaled = m * kPowersOfTen[scale];
            q = scaled >> -e;
            r = scaled - (q << -e);
            half = UInt128{1} << (-e - 1);
        } else {
            const UInt128 whole = static_cast<UInt128>(m) << e;
            const UInt128 divisor = kPowersOfTen[-scale];
            q = whole / divisor;
            r = 2 * (whole % divisor);
            half = divisor;
        }
        if (q < kLowest) {
            --exponent;
            continue;
        }
        if (q >= kBeyond) {
            ++exponent;
            continue;
        }
        auto digits = static_cast<std::uint64_t>(q);
        if (r > half || (r == half && (digits & 1) != 0))
            ++digits;
        if (digits == kBeyond)
            return Decimal18{kLowest, exponent + 1};
        return Decimal18{digits, exponent};
    }
}

} // namespace

Decimal18 RoundTo18Digits(double magnitude) {
    if (const auto decimal = ExactlyInIntegers(magnitude))
        return *decimal;
    return Digits18(magnitude);
}

#include "shell/number/Extended.h"

#include "shell/number/BitCast.h"

#include <mpfr.h>

#include <array>

namespace {

// A significand is 64 bits: one of GMP's limbs where a limb is 64 bits, two where it is 32
// (WebAssembly and other 32-bit targets), least significant first as MPFR reads them.
static_assert(GMP_NAIL_BITS == 0, "every bit of a limb is a digit");
constexpr int kLimbBits = GMP_NUMB_BITS;
constexpr int kLimbs = 64 / kLimbBits;
static_assert(kLimbs * kLimbBits == 64, "whole limbs hold a significand");
using Limbs = std::array<mp_limb_t, kLimbs>;

Limbs ToLimbs(std::uint64_t significand) {
    Limbs limbs;
    for (int i = 0; i < kLimbs; ++i)
        limbs[i] = static_cast<mp_limb_t>(significand >> (i * kLimbBits));
    return limbs;
}

std::uint64_t FromLimbs(const Limbs& limbs) {
    std::uint64_t significand = 0;
    for (int i = 0; i < kLimbs; ++i)
        significand |= static_cast<std::uint64_t>(limbs[i]) << (i * kLimbBits);
    return significand;
}

constexpr mpfr_prec_t kPrecision = 64;
// MPFR's exponent range of the x87 format: the smallest subnormal 2^-16445 is
// 0.5 x 2^-16444, the largest finite value just below 2^16384.
constexpr mpfr_exp_t kMinExponent = -16444;
constexpr mpfr_exp_t kMaxExponent = 16384;

// Rounds a result computed in MPFR's default exponent range (which holds every exact
// result of two x87 operands) into the x87 range: overflow to infinity, underflow to a
// subnormal rounded once from the exact value (the ternary value says on which side of
// the 64-bit result it lay). The range is set only for this and restored afterwards.
void BringIntoX87Range(mpfr_ptr x, int ternary) {
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    mpfr_set_emin(kMinExponent);
    mpfr_set_emax(kMaxExponent);
    ternary = mpfr_check_range(x, ternary, MPFR_RNDN);
    mpfr_subnormalize(x, ternary, MPFR_RNDN);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
}

} // namespace

// An mpfr_t over an Extended's own limbs: MPFR's custom interface, no allocation.
class MpfrValue {
public:
    explicit MpfrValue(const Extended& value) : limbs_(ToLimbs(value.significand_)) {
        const int kind = static_cast<int>(value.kind_);
        mpfr_custom_init_set(mpfr_, value.negative_ ? -kind : kind, value.exponent_, kPrecision,
                             limbs_.data());
    }
    MpfrValue(const MpfrValue&) = delete; // the view points at its own limbs
    MpfrValue& operator=(const MpfrValue&) = delete;
    operator mpfr_srcptr() const { return mpfr_; }

    // The correctly rounded result of operation(result, MPFR_RNDN) as an Extended.
    template <class Operation> static Extended Rounded(Operation operation) {
        Limbs limbs{};
        mpfr_t result;
        mpfr_custom_init_set(result, MPFR_ZERO_KIND, 0, kPrecision, limbs.data());
        const int ternary = operation(result);
        if (mpfr_regular_p(result) && (mpfr_custom_get_exp(result) < Extended::kMinNormalExponent ||
                                       mpfr_custom_get_exp(result) > kMaxExponent))
            BringIntoX87Range(result, ternary);
        const int kind = mpfr_custom_get_kind(result);
        Extended value;
        value.kind_ = static_cast<Extended::Kind>(kind < 0 ? -kind : kind);
        value.negative_ = kind < 0;
        if (value.kind_ == Extended::Kind::Regular) {
            value.exponent_ = static_cast<std::int32_t>(mpfr_custom_get_exp(result));
            value.significand_ = FromLimbs(limbs);
        }
        return value;
    }

private:
    static_assert(kMaxExponent == Extended::kMaxExponent);
    static_assert(kMinExponent + kPrecision - 1 == Extended::kMinNormalExponent);

    Limbs limbs_;
    mpfr_t mpfr_;
};

static_assert(static_cast<int>(MPFR_NAN_KIND) == 0 && static_cast<int>(MPFR_INF_KIND) == 1 &&
              static_cast<int>(MPFR_ZERO_KIND) == 2 && static_cast<int>(MPFR_REGULAR_KIND) == 3);

Extended Extended::FromDecimal(const char* text) {
    return MpfrValue::Rounded(
        [&](mpfr_ptr r) { return mpfr_strtofr(r, text, nullptr, 10, MPFR_RNDN); });
}

double Extended::RoundToDoubleOutsideTheNormalRange() const {
    const std::uint64_t sign = static_cast<std::uint64_t>(negative_) << 63;
    if (kind_ == Kind::Zero)
        return BitCast<double>(sign);
    if (kind_ == Kind::Infinity || (kind_ == Kind::Regular && exponent_ > kHighestDoubleExponent))
        return BitCast<double>(sign | 0x7FF0000000000000);
    // A subnormal double rounds at a bit that depends on the exponent, and a NaN's bits
    // are MPFR's to decide.
    return mpfr_get_d(MpfrValue(*this), MPFR_RNDN);
}

Extended operator+(Extended a, Extended b) {
    return MpfrValue::Rounded(
        [&](mpfr_ptr r) { return mpfr_add(r, MpfrValue(a), MpfrValue(b), MPFR_RNDN); });
}

Extended operator-(Extended a, Extended b) {
    return MpfrValue::Rounded(
        [&](mpfr_ptr r) { return mpfr_sub(r, MpfrValue(a), MpfrValue(b), MPFR_RNDN); });
}

Extended operator*(Extended a, Extended b) {
    return MpfrValue::Rounded(
        [&](mpfr_ptr r) { return mpfr_mul(r, MpfrValue(a), MpfrValue(b), MPFR_RNDN); });
}

Extended UncheckedQuotient(Extended dividend, Extended divisor) {
    return MpfrValue::Rounded([&](mpfr_ptr r) {
        return mpfr_div(r, MpfrValue(dividend), MpfrValue(divisor), MPFR_RNDN);
    });
}

Extended UncheckedSquareRoot(Extended value) {
    return MpfrValue::Rounded(
        [&](mpfr_ptr r) { return mpfr_sqrt(r, MpfrValue(value), MPFR_RNDN); });
}

bool operator==(Extended a, Extended b) {
    return mpfr_equal_p(MpfrValue(a), MpfrValue(b)) != 0;
}

std::partial_ordering operator<=>(Extended a, Extended b) {
    const MpfrValue x(a), y(b);
    if (mpfr_unordered_p(x, y))
        return std::partial_ordering::unordered;
    const int order = mpfr_cmp(x, y);
    return order < 0   ? std::partial_ordering::less
           : order > 0 ? std::partial_ordering::greater
                       : std::partial_ordering::equivalent;
}

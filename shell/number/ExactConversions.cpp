/*
 * Turns a double into 18 digits with a power of ten, and number text into the nearest double, once
 * through MPFR and once through the C++ library. Both digit routines return the exponent for a
 * point placed before the first digit. The MPFR reader works inside a DoubleRange, which narrows
 * MPFR's exponent limits until the function returns.
 */
#include "shell/number/ExactConversions.h"

#include <mpfr.h>

#include <charconv>
#include <cstring>

namespace {

constexpr int kDigits = 18;

// MPFR numbers of the double's precision and exponent range, subnormals included, for as
// long as the object lives; MPFR's exponent range is put back afterwards.
class DoubleRange {
public:
    DoubleRange() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
        mpfr_set_emin(-1073); // 0.5 x 2^-1073 = 2^-1074, the smallest subnormal
        mpfr_set_emax(1024);
    }
    DoubleRange(const DoubleRange&) = delete;
    DoubleRange& operator=(const DoubleRange&) = delete;
    ~DoubleRange() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }

private:
    mpfr_exp_t emin_, emax_;
};

} // namespace

Decimal18 Digits18ByMpfr(double magnitude) {
    MPFR_DECL_INIT(value, 53);
    mpfr_set_d(value, magnitude, MPFR_RNDN); // exact
    // The digits, no point, and the NUL (a sign never).
    char text[kDigits + 2];
    mpfr_exp_t exponent = 0;
    mpfr_get_str(text, &exponent, 10, kDigits, value, MPFR_RNDN);
    std::uint64_t digits = 0;
    for (int i = 0; i < kDigits; ++i)
        digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
    return {digits, static_cast<int>(exponent)};
}

std::optional<double> NearestDoubleByMpfr(const char* text) {
    const DoubleRange range;
    MPFR_DECL_INIT(value, 53);
    // MPFR's underflow flag stays set until cleared, and the test below must see this conversion's
    // alone: "0" gives a zero without it, "1e-400" a zero with it.
    mpfr_clear_underflow();
    int ternary = mpfr_strtofr(value, text, nullptr, 10, MPFR_RNDN);
    ternary = mpfr_check_range(value, ternary, MPFR_RNDN);
    // The ternary value tells on which side of the exact number the 53-bit result lies, so cutting
    // it to a subnormal's fewer bits doesn't round twice.
    mpfr_subnormalize(value, ternary, MPFR_RNDN);
    if (mpfr_inf_p(value) || (mpfr_zero_p(value) && mpfr_underflow_p()))
        return std::nullopt;
    return mpfr_get_d(value, MPFR_RNDN);
}

#if defined(__cpp_lib_to_chars)

Decimal18 Digits18ByLibrary(double magnitude) {
    char buffer[40]; // "d.ddddddddddddddddde[+-]x"
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, kDigits - 1)
                          .ptr;
    std::uint64_t digits = static_cast<std::uint64_t>(buffer[0] - '0');
    for (int i = 2; i <= kDigits; ++i)
        digits = digits * 10 + static_cast<std::uint64_t>(buffer[i] - '0');
    const char* exponentText = buffer + kDigits + 2;
    int exponent = 0;
    // from_chars takes a minus but no plus, so a plus is stepped over.
    std::from_chars(exponentText + (*exponentText == '+'), end, exponent);
    // 1.5 is written 1.5e+00 but counts as 0.15 x 10^1, hence exponent 1.
    return {digits, exponent + 1};
}

std::optional<double> NearestDoubleByLibrary(const char* text) {
    double nearest = 0;
    if (std::from_chars(text, text + std::strlen(text), nearest).ec != std::errc())
        return std::nullopt;
    return nearest;
}

#endif

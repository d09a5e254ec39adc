#pragma once
// The two exact conversions between doubles and decimal text that number text rests on, each
// in two ways: the C++ library's (std::to_chars and std::from_chars for floating point) and
// GNU MPFR's. Both ways round correctly, to nearest with ties to even, and read no locale.
// Number text takes the library's, the quicker, where the library has both
// (__cpp_lib_to_chars), and MPFR's elsewhere: the C++ library of the WebAssembly builds lacks
// floating-point from_chars, and an older one to_chars too. The tests hold the two ways to
// each other wherever the library has both.

#include "shell/number/Decimal18.h"

#include <optional>
#include <version>

// A positive finite double correctly rounded to 18 significant digits (Decimal18.h).
Decimal18 Digits18ByMpfr(double magnitude);

// The double nearest to a decimal number "[-]digits[.digits][e[-]digits]" (NUL-terminated,
// "." as the separator). Empty when the number lies beyond the double range or so far below
// it that the nearest double is a zero although the number is not: the caller decides
// those. Below the normal range, a subnormal.
std::optional<double> NearestDoubleByMpfr(const char* text);

#if defined(__cpp_lib_to_chars)
Decimal18 Digits18ByLibrary(double magnitude);
std::optional<double> NearestDoubleByLibrary(const char* text);
#endif

// The way number text takes.
inline Decimal18 Digits18(double magnitude) {
#if defined(__cpp_lib_to_chars)
    return Digits18ByLibrary(magnitude);
#else
    return Digits18ByMpfr(magnitude);
#endif
}

inline std::optional<double> NearestDouble(const char* text) {
#if defined(__cpp_lib_to_chars)
    return NearestDoubleByLibrary(text);
#else
    return NearestDoubleByMpfr(text);
#endif
}

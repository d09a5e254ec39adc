#pragma once
// The first step of writing a double as text: its magnitude as 0.d1d2...d18 x 10^exponent,
// correctly rounded to 18 significant digits (to nearest, ties to even). A rounding that
// carries into a 19th digit keeps 18 digits (100000000000000000) and adds one to the
// exponent. Takes a positive finite double.

#include <cstdint>

struct Decimal18 {
    std::uint64_t digits; // d1d2...d18 as one number, 10^17 to 10^18 - 1
    int exponent;
};

Decimal18 RoundTo18Digits(double magnitude);

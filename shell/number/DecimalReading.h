#pragma once
// The steps of StrToFloat (shell/number/NumberText.h), each callable on its own so that
// its ways of forming a value can be checked against each other.
//
// ParseDecimal takes a text apart by the grammar [spaces][sign][digits][separator
// digits][E[sign]digits][spaces] (the exponent stops growing at the digit that brings it
// to 500) and says whether the whole text fits it. The parts point into the text.
//
// Three ways give the value of the parts, correctly rounded to double:
//   ReadWithExactDoubles  the shortcut: when the digits make an integer of at most 2^53
//       and the power of ten is at most 22 either way, both are exact doubles and one
//       multiplication or division rounds once; empty otherwise. No MPFR.
//   ReadWithWideIntegers  the second shortcut: at most 19 significant digits scaled by
//       10^23 to 10^55 either way, by one product of the digits with a 128-bit power of
//       five (exact for a positive power, a truncated reciprocal for a negative one) and a
//       check that the truncation cannot change the rounding; empty otherwise. No MPFR.
//   ReadInFull  every value: the nearest double inside the double range; beyond it the
//       extended value (correctly rounded to 64 bits, with MPFR), so that storing it
//       faults; below it a zero of the text's sign. Empty beyond the extended range.
// Wherever a shortcut gives a value, it is the full way's bit for bit.

#include "shell/number/Extended.h"

#include <cstdint>
#include <optional>
#include <string_view>

struct DecimalParts {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool exponentNegative = false;
    int exponent = 0; // below 5000: reading stops once it reaches 500
    // All digits as one integer (wrapped, and not used, beyond 19 significant digits), and
    // how many digits there are from the first non-zero one.
    std::uint64_t significand = 0;
    int significantDigits = 0;
};

bool ParseDecimal(std::string_view text, char separator, DecimalParts& parts);

std::optional<double> ReadWithExactDoubles(const DecimalParts& parts);

std::optional<double> ReadWithWideIntegers(const DecimalParts& parts);

std::optional<Extended> ReadInFull(const DecimalParts& parts);

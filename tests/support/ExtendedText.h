#pragma once
// How the tests write an Extended value: its x87 encoding in hexadecimal (sign and
// exponent, then the significand), followed by the nearest double for the reader:
// "0x3FFF:8000000000000000 (1)". GoogleTest prints values of the type with it.

#include "shell/number/Extended.h"

#include <cstdio>
#include <ostream>
#include <string>

inline std::string X87Hex(Extended value) {
    const Extended::X87Bits bits = value.ToX87Bits();
    char text[64];
    std::snprintf(text, sizeof text, "0x%04X:%016llX (%.17g)", bits.signAndExponent,
                  static_cast<unsigned long long>(bits.significand), value.RoundToDouble());
    return text;
}

inline void PrintTo(Extended value, std::ostream* out) {
    *out << X87Hex(value);
}

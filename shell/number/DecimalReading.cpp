#include "shell/number/DecimalReading.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <string>

namespace {

constexpr int kExponentLimit = 500;

bool IsDigit(char c) {
    return static_cast<unsigned char>(c - '0') <= 9;
}

// Double arithmetic rounds each operation once, to a double: no wider intermediates.
static_assert(FLT_EVAL_METHOD == 0);

// Room for the canonical text beyond the digits: "-0", ".", "e-", four exponent digits
// and the terminating NUL.
constexpr std::size_t kCanonicalExtra = 10;

// The decimal value of the parts, spelt for the locale-independent readers
// ("[-]0<digits>.<digits>e[-]<exponent>", NUL-terminated) into out, which has room for
// the digits and kCanonicalExtra more characters. Returns the end of the text (at the NUL).
char* WriteCanonicalText(const DecimalParts& parts, char* out) {
    if (parts.negative)
        *out++ = '-';
    *out++ = '0';
    out = std::copy(parts.integerDigits.begin(), parts.integerDigits.end(), out);
    *out++ = '.';
    out = std::copy(parts.fractionDigits.begin(), parts.fractionDigits.end(), out);
    *out++ = 'e';
    if (parts.exponentNegative)
        *out++ = '-';
    out = std::to_chars(out, out + 4, parts.exponent).ptr;
    *out = '\0';
    return out;
}

} // namespace

bool ParseDecimal(std::string_view text, char separator, DecimalParts& parts) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skipSpaces = [&] {
        while (i < n && text[i] == ' ')
            ++i;
    };
    // Takes the digits and carries on the significand and the count of significant digits.
    auto takeDigits = [&] {
        const std::size_t start = i;
        for (; i < n && IsDigit(text[i]); ++i) {
            const auto digit = static_cast<unsigned>(text[i] - '0');
            parts.significand = parts.significand * 10 + digit;
            parts.significantDigits +=
                (static_cast<unsigned>(parts.significantDigits) | digit) != 0;
        }
        return text.substr(start, i - start);
    };

    skipSpaces();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        parts.negative = text[i++] == '-';
    parts.integerDigits = takeDigits();
    bool haveSeparator = false;
    if (i < n && text[i] == separator) {
        haveSeparator = true;
        ++i;
        parts.fractionDigits = takeDigits();
    }
    if (parts.integerDigits.empty() && !haveSeparator)
        return false;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            parts.exponentNegative = text[i++] == '-';
        // The exponent stops growing at the digit that brings it to the limit.
        while (i < n && IsDigit(text[i]) && parts.exponent < kExponentLimit)
            parts.exponent = parts.exponent * 10 + (text[i++] - '0');
    }
    skipSpaces();
    return i == n;
}

std::optional<double> ReadWithExactDoubles(const DecimalParts& parts) {
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr int kMostScale = 22; // 10^22 = 2^22 x 5^22, and 5^22 < 2^53
    constexpr std::uint64_t kLargestExact = std::uint64_t{1} << 53;
    if (parts.significantDigits > 19 || parts.significand > kLargestExact ||
        parts.fractionDigits.size() > kExponentLimit)
        return std::nullopt;
    const int scale = (parts.exponentNegative ? -parts.exponent : parts.exponent) -
                      static_cast<int>(parts.fractionDigits.size());
    if (scale < -kMostScale || scale > kMostScale)
        return std::nullopt;
    const auto magnitude = static_cast<double>(parts.significand);
    const double scaled =
        scale < 0 ? magnitude / kPowersOfTen[-scale] : magnitude * kPowersOfTen[scale];
    return parts.negative ? -scaled : scaled;
}

std::optional<Extended> ReadInFull(const DecimalParts& parts) {
    // Typed numbers are short: spell them on the stack, long digit strings on the heap.
    char shortText[64];
    std::string longText;
    char* first = shortText;
    const std::size_t room =
        parts.integerDigits.size() + parts.fractionDigits.size() + kCanonicalExtra;
    if (room > sizeof shortText) {
        longText.resize(room);
        first = longText.data();
    }
    const char* last = WriteCanonicalText(parts, first);
    double nearest = 0;
    if (std::from_chars(first, last, nearest).ec == std::errc())
        return nearest;

    // Out of the double range: beyond it the extended value is kept, so that storing
    // it faults; below it the value is zero.
    const Extended extended = Extended::FromDecimal(first);
    if (extended.IsInfinite())
        return std::nullopt;
    if (extended > 1 || extended < -1)
        return extended;
    return parts.negative ? -0.0 : 0.0;
}

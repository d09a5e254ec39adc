#include "shell/number/NumberText.h"

#include "shell/number/Decimal18.h"
#include "shell/number/Exceptions.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <langinfo.h>
#include <locale.h>
#include <string_view>

namespace {

char separator = '.';

// ---- FloatToStr -----------------------------------------------------------------

constexpr int kShownDigits = 15;

// Half away from zero at the 16th digit, applied to the 18-digit value. Writes the
// digits left after dropping trailing zeros and returns their count.
int RoundTo15Digits(Decimal18& decimal, char* digits) {
    std::uint64_t shown = decimal.digits / 1000;
    if (decimal.digits % 1000 >= 500 && ++shown == 1'000'000'000'000'000) {
        shown = 100'000'000'000'000;
        ++decimal.exponent;
    }
    int count = kShownDigits;
    for (; shown % 10 == 0; shown /= 10)
        --count;
    for (int i = count - 1; i >= 0; --i, shown /= 10)
        digits[i] = static_cast<char>('0' + shown % 10);
    return count;
}

// Writes the digits of 0.digits x 10^exponent in the general format to out; returns
// the end.
char* FormatDigits(const char* digits, int count, int exponent, char* out) {
    if (exponent > 15 || exponent < -3) {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = separator;
            out = std::copy(digits + 1, digits + count, out);
        }
        *out++ = 'E';
        return std::to_chars(out, out + 8, exponent - 1).ptr;
    }
    if (exponent <= 0) {
        *out++ = '0';
        *out++ = separator;
        out = std::fill_n(out, -exponent, '0');
        return std::copy(digits, digits + count, out);
    }
    const int whole = std::min(count, exponent);
    out = std::copy(digits, digits + whole, out);
    out = std::fill_n(out, exponent - whole, '0');
    if (count > exponent) {
        *out++ = separator;
        out = std::copy(digits + exponent, digits + count, out);
    }
    return out;
}

// ---- StrToFloat -----------------------------------------------------------------

constexpr int kExponentLimit = 500;

[[noreturn]] void ThrowNotANumber(const std::string& text) {
    throw EConvertError("'" + text + "' is not a valid floating point value");
}

// The pieces of a text that the grammar accepts; the digits point into the text.
struct NumberParts {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool exponentNegative = false;
    int exponent = 0;
    // The digits as one integer, and how many there are from the first non-zero one.
    std::uint64_t significand = 0;
    int significantDigits = 0;
};

bool IsDigit(char c) {
    return static_cast<unsigned char>(c - '0') <= 9;
}

bool Parse(std::string_view text, NumberParts& parts) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skipSpaces = [&] {
        while (i < n && text[i] == ' ')
            ++i;
    };
    // Takes the digits and carries on the significand (beyond 19 significant digits it
    // wraps, and is not used then) and the count of digits from the first non-zero one.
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

// Double arithmetic rounds each operation once, to a double: no wider intermediates.
static_assert(FLT_EVAL_METHOD == 0);

// The common case of a typed or shown number read exactly in doubles: at most 19
// significant digits making an integer up to 2^53, scaled by at most 22 places either
// way. The integer and the power of ten are then exact doubles, and the one
// multiplication or division rounds the decimal value to the nearest double.
bool ReadWithExactDoubles(const NumberParts& parts, double& value) {
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr int kMostScale = 22;
    constexpr std::uint64_t kLargestExact = std::uint64_t{1} << 53;
    if (parts.significantDigits > 19 || parts.significand > kLargestExact ||
        parts.fractionDigits.size() > kExponentLimit)
        return false;
    const int scale = (parts.exponentNegative ? -parts.exponent : parts.exponent) -
                      static_cast<int>(parts.fractionDigits.size());
    if (scale < -kMostScale || scale > kMostScale)
        return false;
    const auto magnitude = static_cast<double>(parts.significand);
    const double scaled =
        scale < 0 ? magnitude / kPowersOfTen[-scale] : magnitude * kPowersOfTen[scale];
    value = parts.negative ? -scaled : scaled;
    return true;
}

// Room for the canonical text beyond the digits: "-0", ".", "e-", four exponent digits
// and the terminating NUL.
constexpr std::size_t kCanonicalExtra = 10;

// The decimal value of the parts, spelt for the locale-independent readers
// ("[-]0<digits>.<digits>e[-]<exponent>", NUL-terminated) into out, which has room for
// the digits and kCanonicalExtra more characters. Returns the end of the text (at the NUL).
char* WriteCanonicalText(const NumberParts& parts, char* out) {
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

char DecimalSeparator() {
    return separator;
}

void SetDecimalSeparator(char newSeparator) {
    separator = newSeparator;
}

char LocaleDecimalSeparator() {
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (user == static_cast<locale_t>(0))
        return '.';
    const char* symbol = nl_langinfo_l(RADIXCHAR, user);
    const char first = symbol != nullptr ? symbol[0] : '\0';
    freelocale(user);
    const auto code = static_cast<unsigned char>(first);
    return code > ' ' && code < 0x80 ? first : '.';
}

std::string FloatToStr(double value) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    char text[32]; // at most 22 characters
    char* end = text;
    if (std::signbit(value))
        *end++ = '-';
    Decimal18 decimal = RoundTo18Digits(std::fabs(value));
    char digits[kShownDigits];
    const int count = RoundTo15Digits(decimal, digits);
    end = FormatDigits(digits, count, decimal.exponent, end);
    return std::string(text, end);
}

Extended StrToFloat(const std::string& text) {
    NumberParts parts;
    if (!Parse(text, parts))
        ThrowNotANumber(text);

    double nearest = 0;
    if (ReadWithExactDoubles(parts, nearest))
        return nearest;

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
    if (std::from_chars(first, last, nearest).ec == std::errc())
        return nearest;

    // Out of the double range: beyond it the extended value is kept, so that storing
    // it faults; below it the value is zero.
    const Extended extended = Extended::FromDecimal(first);
    if (extended.IsInfinite())
        ThrowNotANumber(text);
    if (extended > 1 || extended < -1)
        return extended;
    return parts.negative ? -0.0 : 0.0;
}

std::string IntToStr(int value) {
    return std::to_string(value);
}

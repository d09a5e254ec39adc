#include "shell/NumberText.h"

#include "shell/Exceptions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <langinfo.h>
#include <locale.h>
#include <string_view>

namespace {

char separator = '.';

// ---- FloatToStr -----------------------------------------------------------------

constexpr int kExactDigits = 18;
constexpr int kShownDigits = 15;

// |value| as 0.d1d2...d18 x 10^exponent, correctly rounded (ties to even).
struct Decimal18 {
    std::array<char, kExactDigits> digits;
    int exponent;
};

Decimal18 RoundTo18Digits(double magnitude) {
    // Scientific form with 17 digits after the point: "d.ddddddddddddddddde[+-]x".
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                   std::chars_format::scientific, kExactDigits - 1)
                         .ptr;
    Decimal18 result{};
    result.digits[0] = buffer[0];
    for (int i = 1; i < kExactDigits; ++i)
        result.digits[i] = buffer[i + 1];
    int exponent = 0;
    std::from_chars(buffer + kExactDigits + 2 + (buffer[kExactDigits + 2] == '+'), end, exponent);
    result.exponent = exponent + 1;
    return result;
}

// Half away from zero at the 16th digit, applied to the 18-digit value. Returns the
// number of significant digits left after dropping trailing zeros.
int RoundTo15Digits(Decimal18& d) {
    if (d.digits[kShownDigits] >= '5') {
        int i = kShownDigits - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits[0] = '1';
            ++d.exponent;
        }
    }
    int count = kShownDigits;
    while (count > 1 && d.digits[count - 1] == '0')
        --count;
    return count;
}

std::string FormatDigits(const char* digits, int count, int exponent) {
    std::string text;
    if (exponent > 15 || exponent < -3) {
        text += digits[0];
        if (count > 1) {
            text += separator;
            text.append(digits + 1, count - 1);
        }
        text += 'E';
        text += IntToStr(exponent - 1);
    } else if (exponent <= 0) {
        text += '0';
        text += separator;
        text.append(-exponent, '0');
        text.append(digits, count);
    } else {
        text.append(digits, std::min(count, exponent));
        if (count < exponent)
            text.append(exponent - count, '0');
        if (count > exponent) {
            text += separator;
            text.append(digits + exponent, count - exponent);
        }
    }
    return text;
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
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool Parse(std::string_view text, NumberParts& parts) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skipSpaces = [&] {
        while (i < n && text[i] == ' ')
            ++i;
    };
    auto takeDigits = [&] {
        const std::size_t start = i;
        while (i < n && IsDigit(text[i]))
            ++i;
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
    Decimal18 decimal = RoundTo18Digits(std::fabs(value));
    const int count = RoundTo15Digits(decimal);
    const std::string text = FormatDigits(decimal.digits.data(), count, decimal.exponent);
    return std::signbit(value) ? "-" + text : text;
}

Extended StrToFloat(const std::string& text) {
    NumberParts parts;
    if (!Parse(text, parts))
        ThrowNotANumber(text);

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
        ThrowNotANumber(text);
    if (extended > 1 || extended < -1)
        return extended;
    return parts.negative ? -0.0 : 0.0;
}

std::string IntToStr(int value) {
    return std::to_string(value);
}

#include "shell/NumberText.h"

#include "shell/Exceptions.h"

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <langinfo.h>
#include <locale.h>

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

// The pieces of a text that the grammar accepts.
struct NumberParts {
    bool negative = false;
    std::string integerDigits;
    std::string fractionDigits;
    bool exponentNegative = false;
    int exponent = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool Parse(const std::string& text, NumberParts& parts) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skipSpaces = [&] {
        while (i < n && text[i] == ' ')
            ++i;
    };
    auto takeDigits = [&](std::string& out) {
        while (i < n && IsDigit(text[i]))
            out += text[i++];
    };

    skipSpaces();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        parts.negative = text[i++] == '-';
    takeDigits(parts.integerDigits);
    bool haveSeparator = false;
    if (i < n && text[i] == separator) {
        haveSeparator = true;
        ++i;
        takeDigits(parts.fractionDigits);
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

// The decimal value of the parts, spelt for the locale-independent from_chars.
std::string CanonicalText(const NumberParts& parts) {
    std::string canonical = parts.negative ? "-0" : "0";
    canonical += parts.integerDigits;
    canonical += '.';
    canonical += parts.fractionDigits;
    canonical += parts.exponentNegative ? "e-" : "e";
    canonical += std::to_string(parts.exponent);
    return canonical;
}

// Position of the leading significant digit relative to the decimal point
// (1 for 1..9, 0 for 0.1..0.9); used only to tell overflow from underflow.
long DecimalMagnitude(const NumberParts& parts) {
    const std::string all = parts.integerDigits + parts.fractionDigits;
    const auto first = all.find_first_not_of('0');
    const long sign = parts.exponentNegative ? -1 : 1;
    return static_cast<long>(parts.integerDigits.size()) - static_cast<long>(first) +
           sign * parts.exponent;
}

} // namespace

char DecimalSeparator() { return separator; }

void SetDecimalSeparator(char newSeparator) { separator = newSeparator; }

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

long double StrToFloat(const std::string& text) {
    NumberParts parts;
    if (!Parse(text, parts))
        ThrowNotANumber(text);

    const std::string canonical = CanonicalText(parts);
    const char* first = canonical.data();
    const char* last = first + canonical.size();
    double nearest = 0;
    if (std::from_chars(first, last, nearest).ec == std::errc())
        return nearest;

    // Out of the double range: beyond it the extended value is kept, so that storing
    // it faults; below it the value is zero.
    long double extended = 0;
    if (std::from_chars(first, last, extended).ec == std::errc()) {
        if (std::fabs(extended) > 1)
            return extended;
        return parts.negative ? -0.0L : 0.0L;
    }
    if (DecimalMagnitude(parts) > 0)
        ThrowNotANumber(text);
    return parts.negative ? -0.0L : 0.0L;
}

std::string IntToStr(int value) { return std::to_string(value); }

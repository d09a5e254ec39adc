/*
 * Turns doubles into display text and typed text into numbers. FloatToStr settles NaN, the
 * infinities and zero itself, writes the sign, then passes the magnitude through an 18-digit and a
 * 15-digit rounding before the digits are laid out in fixed or exponent form. StrToFloat splits
 * the text into parts once and offers them to three readers in turn, an empty result passing them
 * on to the next.
 */
#include "shell/number/NumberText.h"

#include "shell/number/Decimal18.h"
#include "shell/number/DecimalReading.h"
#include "shell/number/Exceptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// ---- FloatToStr -----------------------------------------------------------------

constexpr int kShownDigits = 15;

// Half away from zero at the 16th digit, applied to the 18-digit value. Writes the
// digits left after dropping trailing zeros and returns their count.
int RoundTo15Digits(Decimal18& decimal, char* digits) {
    std::uint64_t shown = decimal.digits / 1000;
    // A carry out of 999999999999999 gives 10^15, which has 16 digits; it becomes 10^14 with the
    // exponent one higher, so 0.999999999999999999 turns into 0.1 x 10^1 and shows as "1".
    if (decimal.digits % 1000 >= 500 && ++shown == 1'000'000'000'000'000) {
        shown = 100'000'000'000'000;
        ++decimal.exponent;
    }
    int count = kShownDigits;
    // Ends because shown is not zero: FloatToStr has returned "0" for zero before it gets here.
    for (; shown % 10 == 0; shown /= 10)
        --count;
    for (int i = count - 1; i >= 0; --i, shown /= 10)
        digits[i] = static_cast<char>('0' + shown % 10);
    return count;
}

// Writes the digits of 0.digits x 10^exponent in the general format to out; returns
// the end.
char* FormatDigits(const char* digits, int count, int exponent, char* out) {
    // The exponent belongs to 0.digits, one above the usual one: 1E15 arrives as 16 and takes this
    // branch, while 0.0001 arrives as -3 and stays in fixed form.
    if (exponent > 15 || exponent < -3) {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = DecimalSeparator();
            out = std::copy(digits + 1, digits + count, out);
        }
        *out++ = 'E';
        return std::to_chars(out, out + 8, exponent - 1).ptr;
    }
    if (exponent <= 0) {
        *out++ = '0';
        *out++ = DecimalSeparator();
        out = std::fill_n(out, -exponent, '0');
        return std::copy(digits, digits + count, out);
    }
    // For 360 the digits are "36" and the exponent is 3: both digits are copied, one zero fills
    // up, and no separator follows.
    const int whole = std::min(count, exponent);
    out = std::copy(digits, digits + whole, out);
    out = std::fill_n(out, exponent - whole, '0');
    if (count > exponent) {
        *out++ = DecimalSeparator();
        out = std::copy(digits + exponent, digits + count, out);
    }
    return out;
}

// ---- StrToFloat -----------------------------------------------------------------

[[noreturn]] void ThrowNotANumber(const std::string& text) {
    throw EConvertError("'" + text + "' is not a valid floating point value");
}

} // namespace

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
    DecimalParts parts;
    if (!ParseDecimal(text, DecimalSeparator(), parts))
        ThrowNotANumber(text);
    if (const std::optional<double> exact = ReadWithExactDoubles(parts))
        return *exact;
    if (const std::optional<double> wide = ReadWithWideIntegers(parts))
        return *wide;
    if (const std::optional<Extended> value = ReadInFull(parts))
        return *value;
    ThrowNotANumber(text);
}

std::string IntToStr(int value) {
    return std::to_string(value);
}

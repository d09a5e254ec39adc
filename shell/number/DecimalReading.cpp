#include "shell/number/DecimalReading.h"

#include "shell/number/BitCast.h"
#include "shell/number/ExactConversions.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cstring>
#include <string>

namespace {

constexpr int kExponentLimit = 500;

// The digit's value, or more than 9 for any other character.
unsigned DigitValue(char c) {
    return static_cast<unsigned char>(c) - unsigned{'0'};
}

// Eight digits at once, as one little-endian 64-bit load: whether all eight bytes are
// digits, and their value.
constexpr std::uint64_t kZeros = 0x3030303030303030;

bool AreEightDigits(std::uint64_t bytes) {
    // A byte is a digit when its high half is 3 and adding 6 does not carry out of its
    // low half.
    constexpr std::uint64_t kHighHalves = 0xF0F0F0F0F0F0F0F0;
    return ((bytes & kHighHalves) | (((bytes + 0x0606060606060606) & kHighHalves) >> 4)) ==
           0x3333333333333333;
}

std::uint64_t EightDigitsValue(std::uint64_t bytes) {
    bytes -= kZeros;
    bytes = bytes * 10 + (bytes >> 8);                   // pairs: 10 x d0 + d1 in every other byte
    constexpr std::uint64_t kPairs = 0x000000FF000000FF; // pairs 0 and 2 (and 1 and 3 shifted)
    constexpr std::uint64_t kScales02 = 100 + (std::uint64_t{1000000} << 32);
    constexpr std::uint64_t kScales13 = 1 + (std::uint64_t{10000} << 32);
    return (((bytes & kPairs) * kScales02) + (((bytes >> 16) & kPairs) * kScales13)) >> 32;
}

std::uint64_t LoadEight(const char* p) {
    std::uint64_t bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    if constexpr (std::endian::native == std::endian::big)
        bytes = __builtin_bswap64(bytes);
    return bytes;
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

// ---- the value in wide integers -----------------------------------------------------

__extension__ typedef unsigned __int128 Wide;

constexpr int kLeastWideScale = 23; // below it the exact doubles serve
constexpr int kMostWideScale = 55;  // 5^55 is the largest power of five below 2^128

constexpr int BitLength(Wide value) {
    int length = 0;
    for (; value != 0; value >>= 1)
        ++length;
    return length;
}

// For each scale k the power of five as a 128-bit significand with its top bit set: 5^k
// itself shifted up (exact), and floor(2^(127 + bits of 5^k) / 5^k) for 1 / 5^k (less
// than the true value by less than one unit, never equal to it).
struct PowerOfFive {
    Wide times;  // 5^k << (128 - bits)
    Wide divide; // floor(2^(127 + bits) / 5^k)
    int bits;    // bit length of 5^k
};

constexpr PowerOfFive MakePowerOfFive(int k) {
    Wide power = 1;
    for (int i = 0; i < k; ++i)
        power *= 5;
    const int bits = BitLength(power);
    // Long division of 2^(127 + bits) by 5^k, one bit at a time; the remainder stays below
    // 5^k but its doubling can pass 2^128, which the carry keeps.
    Wide quotient = 0;
    Wide remainder = 1;
    for (int i = 0; i < 127 + bits; ++i) {
        const bool carry = remainder >> 127 != 0;
        remainder <<= 1;
        quotient <<= 1;
        if (carry || remainder >= power) {
            remainder -= power;
            quotient |= 1;
        }
    }
    return {power << (128 - bits), quotient, bits};
}

struct PowersOfFive {
    PowerOfFive of[kMostWideScale + 1];
    constexpr PowersOfFive() : of{} {
        for (int k = kLeastWideScale; k <= kMostWideScale; ++k)
            of[k] = MakePowerOfFive(k);
    }
};

constexpr PowersOfFive kPowersOfFive;

// The 192-bit product of a 64-bit and a 128-bit number.
struct Product {
    std::uint64_t high, middle, low;
};

Product Multiply(std::uint64_t a, Wide b) {
    const Wide low = static_cast<Wide>(a) * static_cast<std::uint64_t>(b);
    const Wide high = static_cast<Wide>(a) * static_cast<std::uint64_t>(b >> 64);
    const Wide middle = (low >> 64) + static_cast<std::uint64_t>(high);
    return {static_cast<std::uint64_t>((high >> 64) + (middle >> 64)),
            static_cast<std::uint64_t>(middle), static_cast<std::uint64_t>(low)};
}

// The double nearest to x * 2^binaryExponent, where x lies in [product, product + 2^64)
// with the product's top bit at 190 or 191: exactly the product when exact, otherwise
// strictly inside that span and never on a halfway point between two doubles. Empty
// when the span reaches into another rounding.
std::optional<double> RoundProduct(const Product& x, bool exact, int binaryExponent) {
    const int top = x.high >> 63 != 0 ? 191 : 190;
    const int roundBit = top - 53 - 128; // in the high word: 9 or 10
    const std::uint64_t below = (std::uint64_t{1} << roundBit) - 1;
    std::uint64_t kept = x.high >> (roundBit + 1);
    const bool half = (x.high >> roundBit & 1) != 0;
    if (exact) {
        const bool sticky = (x.high & below) != 0 || x.middle != 0 || x.low != 0;
        kept += half && (sticky || (kept & 1) != 0);
    } else {
        // Adding less than 2^64 changes the high word only through a full middle word.
        if ((x.high & below) == below && x.middle == ~std::uint64_t{0})
            return std::nullopt;
        kept += half;
    }
    int exponent = top + binaryExponent; // of the leading bit
    if (kept >> 53 != 0) {
        kept >>= 1;
        ++exponent;
    }
    const int biased = exponent + 1023;
    if (biased <= 0 || biased >= 0x7FF)
        return std::nullopt;
    constexpr std::uint64_t kFraction = (std::uint64_t{1} << 52) - 1;
    return BitCast<double>(static_cast<std::uint64_t>(biased) << 52 | (kept & kFraction));
}

} // namespace

bool ParseDecimal(std::string_view text, char separator, DecimalParts& parts) {
    const char* p = text.data();
    const char* const end = p + text.size();
    // The integer of the digits builds up in a local (written to the parts once), and the
    // count of significant digits by length: leading zeros are skipped before the loop.
    std::uint64_t significand = 0;
    long significantDigits = 0;
    auto takeDigits = [&]() -> std::string_view {
        const char* const start = p;
        if (significantDigits == 0)
            while (p != end && *p == '0')
                ++p;
        const char* const counted = p;
        // Beyond 19 digits the integer wraps, eight at a time as one at a time.
        for (; end - p >= 8 && AreEightDigits(LoadEight(p)); p += 8)
            significand = significand * 100'000'000 + EightDigitsValue(LoadEight(p));
        for (; p != end; ++p) {
            const unsigned digit = DigitValue(*p);
            if (digit > 9)
                break;
            significand = significand * 10 + digit;
        }
        significantDigits += p - counted;
        return {start, static_cast<std::size_t>(p - start)};
    };
    auto skipSpaces = [&] {
        while (p != end && *p == ' ')
            ++p;
    };

    skipSpaces();
    if (p != end && (*p == '+' || *p == '-'))
        parts.negative = *p++ == '-';
    parts.integerDigits = takeDigits();
    bool haveSeparator = false;
    if (p != end && *p == separator) {
        haveSeparator = true;
        ++p;
        parts.fractionDigits = takeDigits();
    }
    if (parts.integerDigits.empty() && !haveSeparator)
        return false;
    parts.significand = significand;
    parts.significantDigits = static_cast<int>(std::min<long>(significantDigits, 1 << 30));
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        if (p != end && (*p == '+' || *p == '-'))
            parts.exponentNegative = *p++ == '-';
        // The exponent stops growing at the digit that brings it to the limit.
        int exponent = 0;
        for (; p != end && exponent < kExponentLimit; ++p) {
            const unsigned digit = DigitValue(*p);
            if (digit > 9)
                break;
            exponent = exponent * 10 + static_cast<int>(digit);
        }
        parts.exponent = exponent;
    }
    skipSpaces();
    return p == end;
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

std::optional<double> ReadWithWideIntegers(const DecimalParts& parts) {
    if (parts.significantDigits > 19 || parts.significand == 0 ||
        parts.fractionDigits.size() > kExponentLimit)
        return std::nullopt;
    const int scale = (parts.exponentNegative ? -parts.exponent : parts.exponent) -
                      static_cast<int>(parts.fractionDigits.size());
    const int k = scale < 0 ? -scale : scale;
    if (k < kLeastWideScale || k > kMostWideScale)
        return std::nullopt;
    // value = significand x 10^scale = w x 2^-shift x 5^scale x 2^scale, w normalised.
    const int shift = std::countl_zero(parts.significand);
    const std::uint64_t w = parts.significand << shift;
    const PowerOfFive& power = kPowersOfFive.of[k];
    // 5^k = times x 2^(bits - 128); 1 / 5^k = (divide + a fraction) x 2^-(127 + bits). The
    // fraction is never 0 and the value m x 2^j / 5^k of at most 19 digits is never a
    // halfway point between doubles (that would need 5^k to divide m, leaving an integer
    // of a few bits), so the truncated product rounds as the true one unless the span
    // test in RoundProduct says otherwise.
    const std::optional<double> magnitude =
        scale > 0 ? RoundProduct(Multiply(w, power.times), true, scale - shift + power.bits - 128)
                  : RoundProduct(Multiply(w, power.divide), false, -k - shift - 127 - power.bits);
    if (!magnitude)
        return std::nullopt;
    return parts.negative ? -*magnitude : *magnitude;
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
    WriteCanonicalText(parts, first);
    if (const std::optional<double> nearest = NearestDouble(first))
        return *nearest;

    // Out of the double range: beyond it the extended value is kept, so that storing
    // it faults; below it the value is zero.
    const Extended extended = Extended::FromDecimal(first);
    if (extended.IsInfinite())
        return std::nullopt;
    if (extended > 1 || extended < -1)
        return extended;
    return parts.negative ? -0.0 : 0.0;
}

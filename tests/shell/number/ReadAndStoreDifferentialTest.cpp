// Reading a number and storing it takes shortcuts without MPFR: the value of a short
// decimal formed by one exact double operation or by one product with a 128-bit power of
// five, and the rounding of an extended value to double in integers. Each is checked here on many
// seeded random inputs against the way without the shortcut and against GNU MPFR itself, bit for
// bit. The seed is printed; VELQORN_TEST_SEED=<seed> repeats a run.
#include "shell/number/Arithmetic.h"
#include "shell/number/BitCast.h"
#include "shell/number/DecimalReading.h"
#include "shell/number/Exceptions.h"
#include "shell/number/NumberText.h"

#include "tests/support/ExtendedText.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

constexpr long kTextsPerShape = 100'000;
constexpr long kValuesPerShape = 200'000;
constexpr int kReportedPerShape = 10;

std::uint64_t Seed() {
    static const std::uint64_t seed = [] {
        const char* given = std::getenv("VELQORN_TEST_SEED");
        const std::uint64_t value =
            given != nullptr ? std::strtoull(given, nullptr, 10) : std::random_device()();
        std::printf("seed %" PRIu64 " (VELQORN_TEST_SEED=%" PRIu64 " repeats it)\n", value, value);
        return value;
    }();
    ::testing::Test::RecordProperty("seed", std::to_string(seed));
    return seed;
}

// ---- the oracle: GNU MPFR in the double format ---------------------------------------

// An MPFR number of the double's precision and exponent range, subnormals included.
class DoubleFormat {
public:
    DoubleFormat() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
        mpfr_set_emin(-1073); // 0.5 x 2^-1073 = 2^-1074, the smallest subnormal
        mpfr_set_emax(1024);
    }
    ~DoubleFormat() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }

    // The double nearest to "[-]digitsE<scale>", rounded once.
    static double Nearest(const std::string& decimal) {
        const DoubleFormat format;
        mpfr_t x;
        mpfr_init2(x, 53);
        int ternary = mpfr_strtofr(x, decimal.c_str(), nullptr, 10, MPFR_RNDN);
        ternary = mpfr_check_range(x, ternary, MPFR_RNDN);
        mpfr_subnormalize(x, ternary, MPFR_RNDN);
        const double nearest = mpfr_get_d(x, MPFR_RNDN);
        mpfr_clear(x);
        return nearest;
    }

private:
    mpfr_exp_t emin_, emax_;
};

// The double nearest to an extended value, by MPFR: the exact value at 64 bits, rounded
// once by mpfr_get_d.
double NearestByMpfr(Extended value) {
    const Extended::X87Bits bits = value.ToX87Bits();
    const bool negative = (bits.signAndExponent & 0x8000) != 0;
    const int field = bits.signAndExponent & 0x7FFF;
    mpfr_t x;
    mpfr_init2(x, 64);
    if (value.IsNaN())
        mpfr_set_nan(x);
    else if (value.IsInfinite())
        mpfr_set_inf(x, negative ? -1 : 1);
    else if (value.IsZero())
        mpfr_set_zero(x, negative ? -1 : 1);
    else { // significand x 2^(field - 16383 - 63), the subnormal field counting as 1
        mpfr_set_uj_2exp(x, bits.significand, std::max(field, 1) - 16383 - 63, MPFR_RNDN);
        if (negative)
            mpfr_neg(x, x, MPFR_RNDN);
    }
    const double nearest = mpfr_get_d(x, MPFR_RNDN);
    mpfr_clear(x);
    return nearest;
}

std::string Hex(double value) {
    char text[24];
    std::snprintf(text, sizeof text, "%016" PRIX64, BitCast<std::uint64_t>(value));
    return text;
}

// ---- texts -------------------------------------------------------------------------

// A text to read and its value spelt plainly for the oracle.
struct Sample {
    std::string text;
    std::string decimal; // "[-]<digits>E<scale>"
};

int Uniform(std::mt19937_64& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

// The value digits x 10^scale written as the grammar allows and the user may type it: any
// sign, the separator anywhere (with zeros before the digits when it stands further left),
// E or e with or without a sign, spaces around.
Sample Spell(std::mt19937_64& random, const std::string& digits, int scale, bool negative) {
    const int fraction = Uniform(random, 0, static_cast<int>(digits.size()) + 3);
    std::string body = digits;
    if (fraction > static_cast<int>(body.size()))
        body.insert(0, fraction - body.size(), '0');
    body.insert(body.size() - fraction, ".");
    if (fraction == 0 && Uniform(random, 0, 1) == 0)
        body.pop_back(); // no separator at all
    const int exponent = scale + fraction;
    std::string text(Uniform(random, 0, 3) == 0 ? 1 : 0, ' ');
    text += negative ? "-" : Uniform(random, 0, 3) == 0 ? "+" : "";
    text += body;
    if (exponent != 0 || Uniform(random, 0, 1) == 0) {
        text += Uniform(random, 0, 1) == 0 ? 'E' : 'e';
        text += exponent < 0 ? "-" : Uniform(random, 0, 3) == 0 ? "+" : "";
        text += std::to_string(std::abs(exponent));
    }
    text.append(Uniform(random, 0, 3) == 0 ? 1 : 0, ' ');
    return {text, (negative ? "-" : "") + digits + "E" + std::to_string(scale)};
}

std::string RandomDigits(std::mt19937_64& random, int count) {
    std::string digits;
    for (int i = 0; i < count; ++i)
        digits += static_cast<char>('0' + Uniform(random, i == 0 ? 1 : 0, 9));
    return digits;
}

bool Coin(std::mt19937_64& random) {
    return Uniform(random, 0, 1) == 0;
}

// What FloatToStr shows for random doubles, 1E-30 to 1E30 and over the whole range.
Sample ShownDouble(std::mt19937_64& random) {
    double value = 0;
    if (Coin(random)) {
        const double power = std::uniform_real_distribution<double>(-30, 30)(random);
        value = std::pow(10.0, power) * (Coin(random) ? -1 : 1);
    } else {
        do
            value = BitCast<double>(random());
        while (!std::isfinite(value));
    }
    std::string text = FloatToStr(value);
    // The oracle reads the text itself: MPFR takes the same form when the separator is "."
    return {text, text};
}

// Significands at the shortcut's limit of 2^53 (9007199254740992), the largest exact
// scales 10^±22 and one beyond; some with trailing zeros, which take the integer over the
// limit while the value stays the same.
Sample AtTheShortcutsLimits(std::mt19937_64& random) {
    const std::uint64_t limit = std::uint64_t{1} << 53;
    std::string digits = std::to_string(limit + Uniform(random, -3, 3));
    if (Uniform(random, 0, 3) == 0)
        digits = RandomDigits(random, Uniform(random, 15, 17));
    if (Uniform(random, 0, 3) == 0)
        digits.append(Uniform(random, 1, 3), '0');
    const int scales[] = {-24, -23, -22, -21, -1, 0, 1, 21, 22, 23, 24};
    const int scale = scales[Uniform(random, 0, static_cast<int>(std::size(scales)) - 1)];
    return Spell(random, digits, scale, Coin(random));
}

// Short and long digit strings under every scale the shortcuts take and a few beyond,
// including 20 digits whose integer no longer fits 64 bits.
Sample AnyDigitsSmallScale(std::mt19937_64& random) {
    std::string digits = RandomDigits(random, Uniform(random, 1, 21));
    if (Uniform(random, 0, 7) == 0)
        digits.insert(0, Uniform(random, 1, 25), '0'); // leading zeros count for nothing
    return Spell(random, digits, Uniform(random, -60, 60), Coin(random));
}

// Decimals of 16 to 19 digits just below or above the halfway point between two
// neighbouring doubles, where a product truncated too early would round the wrong way.
Sample NearHalfway(std::mt19937_64& random) {
    const double power = std::uniform_real_distribution<double>(-62, 80)(random);
    const double low = std::pow(10.0, power);
    mpfr_t halfway;
    mpfr_init2(halfway, 64);
    mpfr_set_d(halfway, low, MPFR_RNDN);
    mpfr_add_d(halfway, halfway, (std::nextafter(low, INFINITY) - low) / 2, MPFR_RNDN);
    const int digits = Uniform(random, 16, 19);
    char text[32];
    mpfr_exp_t exponent = 0;
    mpfr_get_str(text, &exponent, 10, static_cast<std::size_t>(digits), halfway,
                 Coin(random) ? MPFR_RNDD : MPFR_RNDU);
    mpfr_clear(halfway);
    return Spell(random, text, static_cast<int>(exponent) - digits, Coin(random));
}

// The edges of the double range: subnormals and the smallest values, where the result
// becomes zero, and the largest, where storing it overflows; zeros of either sign.
Sample RangeEdges(std::mt19937_64& random) {
    const std::string digits = RandomDigits(random, Uniform(random, 1, 18));
    const int magnitude = static_cast<int>(digits.size());
    switch (Uniform(random, 0, 2)) {
    case 0: // 10^-330 to 10^-300
        return Spell(random, digits, Uniform(random, -330, -300) - magnitude, Coin(random));
    case 1: // around 1.8E308
        return Spell(random, digits, 308 - magnitude + Uniform(random, 0, 1), Coin(random));
    default:
        return Spell(random, std::string(Uniform(random, 1, 5), '0'), Uniform(random, -30, 30),
                     Coin(random));
    }
}

struct Shape {
    const char* what;
    Sample (*make)(std::mt19937_64&);
};

const Shape kShapes[] = {
    {"texts FloatToStr shows", ShownDouble},
    {"at the shortcut's limits", AtTheShortcutsLimits},
    {"1 to 21 digits, scales -60 to 60", AnyDigitsSmallScale},
    {"near halfway between doubles", NearHalfway},
    {"edges of the double range", RangeEdges},
};

// How many samples each shortcut took.
struct Shortcuts {
    long exactDoubles = 0;
    long wideIntegers = 0;
};

// Empty when the sample reads alike every way, otherwise what differs.
std::string Disagreement(const Sample& sample, Shortcuts& shortcuts) {
    DecimalParts parts;
    if (!ParseDecimal(sample.text, '.', parts))
        return "not taken by the grammar";
    const std::optional<Extended> full = ReadInFull(parts);
    if (!full)
        return "no value the full way";
    const double nearest = DoubleFormat::Nearest(sample.decimal);
    if (const std::optional<double> exact = ReadWithExactDoubles(parts)) {
        ++shortcuts.exactDoubles;
        if (Extended(*exact).ToX87Bits() != full->ToX87Bits())
            return "exact doubles give " + Hex(*exact) + ", the full way " + X87Hex(*full);
    } else if (const std::optional<double> wide = ReadWithWideIntegers(parts)) {
        ++shortcuts.wideIntegers;
        if (Extended(*wide).ToX87Bits() != full->ToX87Bits())
            return "wide integers give " + Hex(*wide) + ", the full way " + X87Hex(*full);
    }
    const Extended read = StrToFloat(sample.text);
    if (read.ToX87Bits() != full->ToX87Bits())
        return "StrToFloat gives " + X87Hex(read) + ", the full way " + X87Hex(*full);
    try {
        const double stored = Store(read);
        if (BitCast<std::uint64_t>(stored) != BitCast<std::uint64_t>(nearest))
            return "stored " + Hex(stored) + ", MPFR's nearest double " + Hex(nearest);
    } catch (const EOverflow&) {
        if (!std::isinf(nearest))
            return "overflow, but MPFR's nearest double is " + Hex(nearest);
    }
    return {};
}

TEST(ReadAndStoreDifferential, ShortcutsFullWayAndMpfrAgreeOnRandomTexts) {
    std::uint64_t stream = 0;
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.what);
        std::mt19937_64 random(Seed() + stream++);
        Shortcuts shortcuts;
        long disagreements = 0;
        for (long i = 0; i < kTextsPerShape; ++i) {
            const Sample sample = shape.make(random);
            const std::string disagreement = Disagreement(sample, shortcuts);
            if (!disagreement.empty() && ++disagreements <= kReportedPerShape)
                ADD_FAILURE() << "\"" << sample.text << "\": " << disagreement;
        }
        EXPECT_EQ(disagreements, 0) << "of " << kTextsPerShape << " texts";
        std::printf("%-36s shortcuts: exact doubles %5.1f%%, wide integers %5.1f%%\n", shape.what,
                    100.0 * shortcuts.exactDoubles / kTextsPerShape,
                    100.0 * shortcuts.wideIntegers / kTextsPerShape);
    }
}

enum class Way { ExactDoubles, WideIntegers, Full };

Way WayOf(const DecimalParts& parts) {
    if (ReadWithExactDoubles(parts))
        return Way::ExactDoubles;
    return ReadWithWideIntegers(parts) ? Way::WideIntegers : Way::Full;
}

// Texts at the limits of each shortcut, the way that reads them, and their values.
TEST(ReadAndStoreDifferential, EachShortcutTakesExactlyTheTextsItCanRoundOnce) {
    const struct {
        const char* text;
        Way way;
    } rows[] = {
        {"9007199254740992", Way::ExactDoubles},
        {"9007199254740993", Way::Full},
        {"9007199254740991e22", Way::ExactDoubles},
        {"9007199254740991e23", Way::WideIntegers},
        {"9007199254740991e-22", Way::ExactDoubles},
        {"9007199254740991e-23", Way::WideIntegers},
        {"-0", Way::ExactDoubles},
        {"-0.0e5", Way::ExactDoubles},
        {"0e-40", Way::Full},
        {"0.0000000000000000001", Way::ExactDoubles},
        {"1e-23", Way::WideIntegers},
        {"90071992547409920e-1", Way::Full},
        {"18446744073709551616", Way::Full},
        {"1.23456789012345E-8", Way::ExactDoubles},
        {"1.23456789012345E-9", Way::WideIntegers},
        {"-1.23456789012345E-30", Way::WideIntegers},
        {"9.99999999999999E29", Way::ExactDoubles},
        {"000000000000000000000001e22", Way::ExactDoubles},
        {"9999999999999999999e-55", Way::WideIntegers},
        {"9999999999999999999e55", Way::WideIntegers},
        {"1e-56", Way::Full},
        {"1e56", Way::Full},
        {"10000000000000000000e-40", Way::Full},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        DecimalParts parts;
        ASSERT_TRUE(ParseDecimal(row.text, '.', parts));
        EXPECT_EQ(WayOf(parts), row.way);
        Shortcuts shortcuts;
        EXPECT_EQ(Disagreement({row.text, row.text}, shortcuts), "");
    }
}

// ---- storing -----------------------------------------------------------------------

int Field(int doubleExponent) { // x87 exponent field of 2^doubleExponent
    return doubleExponent + 16383;
}

// Extended values around the double format: any significand in the double range and
// beyond it on either side, ties and near ties at 53 bits, carries into the next binade,
// doubles exactly, and the special values.
Extended RandomExtended(std::mt19937_64& random, int shape) {
    std::uint64_t significand = random() | std::uint64_t{1} << 63;
    int field = Field(Uniform(random, -1022, 1023));
    switch (shape) {
    case 0: // any field from below the subnormal doubles to beyond the largest
        field = Field(Uniform(random, -1090, 1040));
        break;
    case 1: { // ties and one unit either side of them
        const auto nearTie = static_cast<std::uint64_t>(0x400 + Uniform(random, -1, 1));
        significand = (significand & ~std::uint64_t{0x7FF}) | nearTie;
        break;
    }
    case 2: // all ones below the kept bits: rounding up carries through
        significand |= 0x7FF ^ static_cast<std::uint64_t>(Uniform(random, 0, 0x3FF));
        if (Coin(random))
            significand = ~std::uint64_t{0} ^ static_cast<std::uint64_t>(Uniform(random, 0, 0x7FF));
        if (Coin(random))
            field = Field(1023);
        break;
    case 3: // doubles exactly
        significand &= ~std::uint64_t{0x7FF};
        break;
    case 4: // the edges: the smallest normal doubles and subnormals, the largest doubles
        field = Field(Coin(random) ? Uniform(random, -1076, -1020) : Uniform(random, 1022, 1024));
        break;
    default: {
        const Extended special[] = {0, -0.0, Extended::Infinity(), -Extended::Infinity(),
                                    Extended::NaN()};
        return special[Uniform(random, 0, static_cast<int>(std::size(special)) - 1)];
    }
    }
    const std::uint16_t sign = Coin(random) ? 0x8000 : 0;
    return Extended::FromX87Bits(static_cast<std::uint16_t>(sign | field), significand);
}

TEST(ReadAndStoreDifferential, StoreRoundsLikeMpfrOnRandomExtendedValues) {
    const char* const shapes[] = {
        "any exponent",    "ties at 53 bits",    "carries",
        "doubles exactly", "edges of the range", "zeros, infinities, NaN"};
    for (int shape = 0; shape < static_cast<int>(std::size(shapes)); ++shape) {
        SCOPED_TRACE(shapes[shape]);
        std::mt19937_64 random(Seed() + 100 + static_cast<std::uint64_t>(shape));
        long disagreements = 0;
        for (long i = 0; i < kValuesPerShape; ++i) {
            const Extended value = RandomExtended(random, shape);
            const double expected = NearestByMpfr(value);
            const double rounded = value.RoundToDouble();
            std::string fault;
            if (BitCast<std::uint64_t>(rounded) != BitCast<std::uint64_t>(expected))
                fault = "rounds to " + Hex(rounded) + ", MPFR to " + Hex(expected);
            const bool overflows = std::isinf(expected) && !value.IsInfinite();
            bool faulted = false;
            try {
                Store(value);
            } catch (const EOverflow&) {
                faulted = true;
            }
            if (faulted != overflows)
                fault += faulted ? " storing faults" : " storing does not fault";
            if (!fault.empty() && ++disagreements <= kReportedPerShape)
                ADD_FAILURE() << X87Hex(value) << ": " << fault;
        }
        EXPECT_EQ(disagreements, 0) << "of " << kValuesPerShape << " values";
    }
}

} // namespace

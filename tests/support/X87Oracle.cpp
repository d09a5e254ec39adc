/*
 * Computes reference results on the processor and compares the program's Extended arithmetic with
 * them. Values cross between the two forms as raw encodings, so no rounding enters on the way.
 * Each checked step clears the floating-point status flags, works through volatile variables and
 * then turns the raised flags into the program's own exception types. Disagreement runs both
 * sides, reduces their exceptions to message texts and reports a difference in value or fault.
 */
#include "tests/support/X87Oracle.h"

#include "shell/number/Arithmetic.h"
#include "shell/number/Exceptions.h"

#include <bit>
#include <cfenv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fpu_control.h>
#include <limits>

namespace x87 {

namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "long double is not the x87 format");

// Throws the fault whose flag, of those asked for, the x87 raised since the flags were
// last cleared.
void ThrowRaisedFault(int flags) {
    // The flags are sticky, so the caller must clear them just before the step it checks. With
    // several raised, invalid wins over division by zero, and that over overflow.
    const int raised = std::fetestexcept(flags);
    if (raised & FE_INVALID)
        throw EInvalidOp();
    if (raised & FE_DIVBYZERO)
        throw EZeroDivide();
    if (raised & FE_OVERFLOW)
        throw EOverflow();
}

// The x87 at 53-bit precision while it lives. The memory clobbers keep the arithmetic
// between the two loads of the control word.
class DoublePrecision {
public:
    DoublePrecision() {
        asm volatile("fnstcw %0" : "=m"(saved_) : : "memory");
        // The extended setting has both precision bits on, so they are cleared before the double
        // setting goes in. Rounding mode and exception masks stay as they were.
        const fpu_control_t word = (saved_ & ~_FPU_EXTENDED) | _FPU_DOUBLE;
        asm volatile("fldcw %0" : : "m"(word) : "memory");
    }
    ~DoublePrecision() { asm volatile("fldcw %0" : : "m"(saved_) : "memory"); }
    DoublePrecision(const DoublePrecision&) = delete;
    DoublePrecision& operator=(const DoublePrecision&) = delete;

private:
    // The control word found at construction, which the destructor loads back; copying is deleted
    // so that it is restored once.
    fpu_control_t saved_ = 0;
};

// The message of the fault the call ended with, "" when none.
template <class Call> std::string FaultOf(Call&& call) {
    // Catches by the base type, so the fault classes are told apart only by their messages. Other
    // exceptions pass through.
    try {
        call();
    } catch (const EMathError& error) {
        return error.Message();
    }
    return {};
}

std::string Described(const std::string& fault) {
    return fault.empty() ? "no fault" : fault;
}

} // namespace

Extended::X87Bits BitsOf(long double value) {
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    Extended::X87Bits bits{};
    // In memory the significand takes the first eight bytes and sign and exponent the next two;
    // the rest of the long double is padding, which must not take part in a comparison.
    std::memcpy(&bits.significand, bytes, sizeof bits.significand);
    std::memcpy(&bits.signAndExponent, bytes + sizeof bits.significand,
                sizeof bits.signAndExponent);
    return bits;
}

long double FromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
    // Zeroed so that the padding after the ten bytes of the encoding is defined too.
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + sizeof significand, &signAndExponent, sizeof signAndExponent);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

long double ToLongDouble(Extended value) {
    const Extended::X87Bits bits = value.ToX87Bits();
    return FromBits(bits.signAndExponent, bits.significand);
}

Extended ToExtended(long double value) {
    const Extended::X87Bits bits = BitsOf(value);
    return Extended::FromX87Bits(bits.signAndExponent, bits.significand);
}

std::string Hex(long double value) {
    const Extended::X87Bits bits = BitsOf(value);
    char text[32];
    std::snprintf(text, sizeof text, "0x%04X:%016" PRIX64, bits.signAndExponent, bits.significand);
    return text;
}

std::string Hex(double value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016" PRIX64, std::bit_cast<std::uint64_t>(value));
    return text;
}

bool Same(Extended actual, long double expected) {
    if (std::isnan(expected))
        return actual.IsNaN();
    // A NaN in actual alone fails here, because its encoding cannot equal that of a number.
    return actual.ToX87Bits() == BitsOf(expected);
}

bool Same(double actual, double expected) {
    if (std::isnan(expected))
        return std::isnan(actual);
    return std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected);
}

// The operands are read from volatiles after the flags are cleared, so that the
// division cannot be moved before the clearing, and the quotient is written to one
// before the flags are read.
__attribute__((no_sanitize("float-divide-by-zero"))) long double Divide(long double dividend,
                                                                        long double divisor) {
    volatile long double a = dividend, b = divisor;
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double quotient = a / b;
    // 1/0 raises the division flag and throws EZeroDivide, while 0/0 raises the invalid flag and
    // throws EInvalidOp.
    ThrowRaisedFault(FE_INVALID | FE_DIVBYZERO);
    return quotient;
}

double Store(long double value) {
    volatile long double x = value;
    std::feclearexcept(FE_ALL_EXCEPT);
    // The write to a volatile double forces the rounding to double to happen here, before the
    // flags are read. A value of 1e400 raises overflow; 1e-400 becomes 0 without a fault, as
    // underflow is not asked for.
    volatile double stored = static_cast<double>(x);
    ThrowRaisedFault(FE_INVALID | FE_OVERFLOW);
    return stored;
}

long double Sqrt(double x, int& domainErrors) {
    // isless is false for a NaN and for -0, so both go on to the square root and count no domain
    // error.
    if (std::isless(x, 0.0)) {
        ++domainErrors;
        return std::numeric_limits<long double>::quiet_NaN();
    }
    volatile long double argument = x;
    return std::sqrt(argument);
}

double DoubleSum(double a, double b) {
    volatile long double x = a, y = b, sum = 0;
    {
        // The block ends before Store, so the control word is back to its former setting by then.
        // The sum of two largest doubles still fits the exponent range here and becomes EOverflow
        // only in Store.
        const DoublePrecision precision;
        sum = x + y;
    }
    return Store(sum);
}

double DoubleDifference(double a, double b) {
    volatile long double x = a, y = b, difference = 0;
    {
        const DoublePrecision precision;
        difference = x - y;
    }
    return Store(difference);
}

const char* NameOf(Operation operation) {
    switch (operation) {
    case Operation::Add:
        return "a + b";
    case Operation::Subtract:
        return "a - b";
    case Operation::Multiply:
        return "a * b";
    case Operation::Divide:
        return "Divide(a, b)";
    case Operation::SquareRoot:
        return "UncheckedSquareRoot(a)";
    case Operation::ToDouble:
        return "Store(a)";
    }
    return "?";
}

std::string Disagreement(Operation operation, long double a, long double b) {
    const Extended x = ToExtended(a), y = ToExtended(b);
    // Volatile, so that the x87 computes at run time instead of the compiler folding the
    // expression.
    volatile long double va = a, vb = b;
    Extended result;
    long double expected = 0;
    double stored = 0, expectedStored = 0;
    std::string fault, expectedFault;
    switch (operation) {
    case Operation::Add:
        result = x + y;
        expected = va + vb;
        break;
    case Operation::Subtract:
        result = x - y;
        expected = va - vb;
        break;
    case Operation::Multiply:
        result = x * y;
        expected = va * vb;
        break;
    case Operation::Divide:
        // The leading :: picks the program's Divide; the plain name in the next call is this
        // namespace's oracle.
        fault = FaultOf([&] { result = ::Divide(x, y); });
        expectedFault = FaultOf([&] { expected = Divide(a, b); });
        break;
    case Operation::SquareRoot:
        result = UncheckedSquareRoot(x);
        expected = std::sqrt(va);
        break;
    case Operation::ToDouble:
        fault = FaultOf([&] { stored = ::Store(x); });
        expectedFault = FaultOf([&] { expectedStored = Store(a); });
        break;
    }
    const bool sameValue =
        operation == Operation::ToDouble ? Same(stored, expectedStored) : Same(result, expected);
    // When both sides end with the same fault neither has a result, so the values are left out of
    // the comparison.
    if (fault == expectedFault && (sameValue || !fault.empty()))
        return {};
    std::string text = std::string(NameOf(operation)) + " with a = " + Hex(a);
    if (operation != Operation::SquareRoot && operation != Operation::ToDouble)
        text += ", b = " + Hex(b);
    if (operation == Operation::ToDouble)
        text += ": gives " + Hex(stored) + ", the x87 " + Hex(expectedStored);
    else
        text += ": gives " + Hex(ToLongDouble(result)) + ", the x87 " + Hex(expected);
    return text + " (" + Described(fault) + "; the x87: " + Described(expectedFault) + ")";
}

std::string FromDoubleDisagreement(double value) {
    // Each double fits exactly in the extended format, subnormal ones included, so both sides must
    // agree without any rounding.
    const Extended converted = value;
    volatile double operand = value;
    const long double expected = operand;
    if (Same(converted, expected))
        return {};
    return "Extended(" + Hex(value) + ") gives " + Hex(ToLongDouble(converted)) + ", the x87 " +
           Hex(expected);
}

} // namespace x87

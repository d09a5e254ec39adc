#pragma once
// The x87 itself as the oracle of the portable extended arithmetic. On x86-64 a long
// double is the x87 80-bit format, computed by the x87 at 64-bit precision with every
// exception masked, and the x87's status flags tell which faults a step raised: the
// oracle decides faults by those flags, never by looking at the operands.
// x86-64 only.

#if !defined(__x86_64__)
#error "The x87 oracle needs an x86-64 processor"
#endif

#include "shell/number/Extended.h"

#include <cstdint>
#include <string>

namespace x87 {

// How many disagreements of one row of cases a test prints before it only counts them.
constexpr int kReportedPerRow = 5;

// Encodings of long double values and their conversion to and from Extended.
Extended::X87Bits BitsOf(long double value);
long double FromBits(std::uint16_t signAndExponent, std::uint64_t significand);
long double ToLongDouble(Extended value);
Extended ToExtended(long double value);

// The encoding in hexadecimal: "0x3FFF:8000000000000000" for a long double,
// "0x3FF0000000000000" for a double.
std::string Hex(long double value);
std::string Hex(double value);

// The same value: identical encodings (so -0 differs from +0), or a NaN on both sides
// (the sign and payload of a NaN do not count).
bool Same(Extended actual, long double expected);
bool Same(double actual, double expected);

// The steps of a formula on the x87, for oracles written the way the steps read.
// Divide throws EInvalidOp or EZeroDivide when the x87 raised that flag in the division,
// Store EInvalidOp or EOverflow when it raised that flag in the store to double: the
// faults the program decides at those steps. (A quotient beyond the extended range
// raises the x87's overflow flag, but no quotient of two doubles gets there: overflow
// is a fault of storing.)
long double Divide(long double dividend, long double divisor);
double Store(long double value);
// The x87's square root of a double; a negative argument counts a domain error and
// gives a NaN instead, as the program's square root does.
long double Sqrt(double x, int& domainErrors);
// The sum and difference of two doubles on the x87 at 53-bit precision (correctly
// rounded to a double's significand, in the extended exponent range), then stored.
double DoubleSum(double a, double b);
double DoubleDifference(double a, double b);

// One operation of the type beside the x87. For the quotient, Divide
// (shell/number/Arithmetic.h) beside the x87's division and its flags; for the conversion to
// double, Store beside the x87's store and its overflow flag.
enum class Operation { Add, Subtract, Multiply, Divide, SquareRoot, ToDouble };
const char* NameOf(Operation operation);

// Runs the operation on both and gives an empty text when they agree (the same value,
// the same fault), otherwise what differs, with the operands in hexadecimal. The unary
// operations ignore b.
std::string Disagreement(Operation operation, long double a, long double b);
// The same for the conversion of a double to Extended.
std::string FromDoubleDisagreement(double value);

} // namespace x87

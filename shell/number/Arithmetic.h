#pragma once
// The arithmetic environment of the formulas. Intermediate results are Extended values
// (the x87 80-bit format on every processor: 64-bit significand, round to nearest, ties
// to even; see shell/number/Extended.h); a result becomes a model value through Store, which
// rounds it to double.
//
// Invalid operation, division by zero and overflow on storing are faults, raised as
// EInvalidOp, EZeroDivide and EOverflow by explicit checks at the divisions and the
// stores (no hardware traps, no reading of status flags). Underflow is silent.
// The square root of a negative number is no fault: it calls the replaceable domain
// error handler and yields a quiet NaN that the formula carries on with.

#include "shell/number/Extended.h"

#include <functional>

// Sets round-to-nearest and no hardware traps for the double arithmetic, and clears any
// pending status flags. Run at start-up and again after every floating-point fault.
// Extended arithmetic rounds to nearest whatever the environment holds.
void SetArithmeticEnvironment();

// Rounds to double. Throws EOverflow when the rounded value is beyond the double
// range; a NaN is stored as it is and a value below the range becomes subnormal or 0.
double Store(Extended value);

// dividend / divisor. Throws EZeroDivide for a non-zero finite dividend and EInvalidOp
// for a zero dividend when the divisor is zero, and EInvalidOp for infinity / infinity.
// A NaN dividend gives a NaN without a fault.
Extended Divide(Extended dividend, Extended divisor);

// The square root of a double, correctly rounded to extended precision; +0 and -0
// return themselves. A negative argument calls the domain error handler with
// "sqrt: DOMAIN error" and returns a quiet NaN.
Extended Sqrt(double x);

// Replaces the handler of the square root's domain error and returns the one it replaces;
// an empty function stands for the default, which writes the message as one line to
// standard error.
using SqrtDomainErrorHandler = std::function<void(const char* message)>;
SqrtDomainErrorHandler SetSqrtDomainErrorHandler(SqrtDomainErrorHandler handler);

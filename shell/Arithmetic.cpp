#include "shell/Arithmetic.h"

#include "shell/Exceptions.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

void WriteToStandardError(const char* message) {
    std::fprintf(stderr, "%s\n", message);
}

SqrtDomainErrorHandler& DomainErrorHandler() {
    static SqrtDomainErrorHandler handler = WriteToStandardError;
    return handler;
}

} // namespace

void SetArithmeticEnvironment() {
    // The default environment of x86-64 Linux: x87 at 64-bit precision, all
    // exceptions masked, round to nearest; the faults are checked in software.
    std::fesetenv(FE_DFL_ENV);
    std::feclearexcept(FE_ALL_EXCEPT);
}

double Store(Extended value) {
    const double stored = static_cast<double>(value);
    if (std::isinf(stored) && !std::isinf(value))
        throw EOverflow();
    return stored;
}

Extended Divide(Extended dividend, Extended divisor) {
    // Every fault is decided before dividing, so no division by zero is ever carried out.
    if (std::isinf(dividend) && std::isinf(divisor))
        throw EInvalidOp();
    if (divisor != 0)
        return dividend / divisor;
    if (std::isnan(dividend))
        return dividend; // a quiet NaN passes on without a fault
    if (dividend == 0)
        throw EInvalidOp();
    if (std::isfinite(dividend))
        throw EZeroDivide();
    // An infinity divided by zero is an exact infinity.
    const Extended infinity = std::numeric_limits<Extended>::infinity();
    return std::signbit(dividend) != std::signbit(divisor) ? -infinity : infinity;
}

Extended Sqrt(double x) {
    if (std::isless(x, 0.0)) {
        DomainErrorHandler()("sqrt: DOMAIN error");
        return std::numeric_limits<Extended>::quiet_NaN();
    }
    return std::sqrt(static_cast<Extended>(x));
}

void SetSqrtDomainErrorHandler(SqrtDomainErrorHandler handler) {
    DomainErrorHandler() = handler ? std::move(handler) : WriteToStandardError;
}

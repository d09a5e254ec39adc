#include "shell/number/Arithmetic.h"

#include "shell/number/Exceptions.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <utility>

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
    // The default environment: all exceptions masked, round to nearest (on x86-64 the
    // x87 at 64-bit precision too); the faults are checked in software.
    std::fesetenv(FE_DFL_ENV);
    std::feclearexcept(FE_ALL_EXCEPT);
}

double Store(Extended value) {
    const double stored = value.RoundToDouble();
    if (std::isinf(stored) && !value.IsInfinite())
        throw EOverflow();
    return stored;
}

Extended Divide(Extended dividend, Extended divisor) {
    // Every fault is decided here, before the quotient is formed.
    if (dividend.IsInfinite() && divisor.IsInfinite())
        throw EInvalidOp();
    if (divisor.IsZero() && !dividend.IsNaN() && !dividend.IsInfinite()) {
        if (dividend.IsZero())
            throw EInvalidOp();
        throw EZeroDivide();
    }
    // A NaN passes on without a fault; an infinity divided by zero is an exact infinity.
    return UncheckedQuotient(dividend, divisor);
}

Extended Sqrt(double x) {
    if (std::isless(x, 0.0)) {
        DomainErrorHandler()("sqrt: DOMAIN error");
        return Extended::NaN();
    }
    return UncheckedSquareRoot(x);
}

SqrtDomainErrorHandler SetSqrtDomainErrorHandler(SqrtDomainErrorHandler handler) {
    return std::exchange(DomainErrorHandler(), handler ? std::move(handler) : WriteToStandardError);
}

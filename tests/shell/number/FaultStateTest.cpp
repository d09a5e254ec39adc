// A fault that does not stop a command: the square root of a negative number.
#include "shell/number/Arithmetic.h"
#include "shell/number/Exceptions.h"
#include "shell/number/NumberText.h"
#include "shell/number/ScopedReplacement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A negative square root is no fault: the NaN flows on, is stored and shown as "NAN",
// and reading that text again is the conversion error.
TEST(FormulaFaults, NegativeSquareRootFlowsOnAsNaN) {
    std::vector<std::string> reported;
    double result = 0;
    {
        ScopedReplacement<SqrtDomainErrorHandler> handler{
            SetSqrtDomainErrorHandler, [&](const char* message) { reported.push_back(message); }};
        EXPECT_NO_THROW(result = Store(Sqrt(-1) * 2 + 1));
    }
    EXPECT_EQ(reported, std::vector<std::string>{"sqrt: DOMAIN error"});
    const std::string shown = FloatToStr(result);
    EXPECT_EQ(shown, "NAN");
    try {
        StrToFloat(shown);
        ADD_FAILURE() << "\"NAN\" read as a number";
    } catch (const EConvertError& error) {
        EXPECT_EQ(ErrorBoxText(error.Message()), "'NAN' is not a valid floating point value.");
    }
}

} // namespace

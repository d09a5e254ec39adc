// What a command leaves behind when it stops at a fault: values stored before the fault
// hold their new numbers, the value at the fault and all later ones keep their old ones.
#include "shell/Arithmetic.h"
#include "shell/Exceptions.h"
#include "shell/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Reads the texts into the values in order, storing each at once, as a window's
// ReadFields does with its edits.
void ReadInOrder(const std::vector<std::string>& texts, std::vector<double>& values) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        values[i] = Store(StrToFloat(texts[i]));
}

// Runs ReadInOrder on the old values and gives the message of the error that stopped it
// ("" when none did).
std::string ReadFault(const std::vector<std::string>& texts, std::vector<double>& values) {
    try {
        ReadInOrder(texts, values);
    } catch (const Exception& error) {
        return error.Message();
    }
    return {};
}

TEST(ReadInOrder, StopsAtTheFirstBadTextAndKeepsTheRest) {
    const struct {
        const char* what;
        std::vector<std::string> texts;
        std::string message;
        std::vector<double> after;
    } rows[] = {
        {"all good", {"1", " 2 ", "3e0", ".5"}, "", {1, 2, 3, 0.5}},
        {"third text not a number",
         {"1", "2", "abc", "4"},
         "'abc' is not a valid floating point value",
         {1, 2, 30, 40}},
        {"first text empty",
         {"", "2", "3", "4"},
         "'' is not a valid floating point value",
         {10, 20, 30, 40}},
        {"a NAN shown earlier",
         {"1", "2", "3", "NAN"},
         "'NAN' is not a valid floating point value",
         {1, 2, 3, 40}},
        {"second beyond the double range",
         {"1", "1E400", "3", "4"},
         "Floating point overflow",
         {1, 20, 30, 40}},
        {"below the double range stores zero",
         {"1e-400", "-1E-400", "7", "8"},
         "",
         {0, -0.0, 7, 8}},
        {"bad text after an overflow text is not reached",
         {"5", "-1E400", "x", "4"},
         "Floating point overflow",
         {5, 20, 30, 40}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<double> values{10, 20, 30, 40};
        EXPECT_EQ(ReadFault(row.texts, values), row.message);
        EXPECT_EQ(values, row.after);
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_EQ(std::signbit(values[i]), std::signbit(row.after[i])) << "value " << i;
    }
}

// A formula with three results stored one after the other; the second divides.
struct Results {
    double product = -1, quotient = -1, sum = -1;
};

void Compute(Extended a, Extended b, Results& r) {
    r.product = Store(a * b);
    r.quotient = Store(Divide(a, b));
    r.sum = Store(a + b);
}

TEST(FormulaFaults, ResultsBeforeTheFaultAreWrittenTheOthersKeepTheirValues) {
    const struct {
        const char* what;
        Extended a, b;
        std::string message;
        double product, quotient, sum;
    } rows[] = {
        {"no fault", 6, 3, "", 18, 2, 9},
        {"non-zero divided by zero", 6, 0, "Floating point division by zero", 0, -1, -1},
        {"zero divided by zero", 0, 0, "Invalid floating point operation", 0, -1, -1},
        {"product beyond the double range", 0x1p600, 0x1p600, "Floating point overflow", -1, -1,
         -1},
        {"quotient beyond the double range", 0x1p600, 0x1p-600, "Floating point overflow", 1, -1,
         -1},
        {"quotient below the double range is no fault", 0x1p-600, 0x1p600, "", 1, 0, 0x1p600},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Results r;
        std::string message;
        try {
            Compute(row.a, row.b, r);
        } catch (const EMathError& error) {
            message = error.Message();
        }
        EXPECT_EQ(message, row.message);
        EXPECT_EQ(r.product, row.product);
        EXPECT_EQ(r.quotient, row.quotient);
        EXPECT_EQ(r.sum, row.sum);
    }
}

// A negative square root is no fault: the NaN flows on, is stored and shown as "NAN",
// and reading that text again is the conversion error.
TEST(FormulaFaults, NegativeSquareRootFlowsOnAsNaN) {
    std::vector<std::string> reported;
    SetSqrtDomainErrorHandler([&](const char* message) { reported.push_back(message); });
    double result = 0;
    EXPECT_NO_THROW(result = Store(Sqrt(-1) * 2 + 1));
    SetSqrtDomainErrorHandler({});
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

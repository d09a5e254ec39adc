// A field table read from texts and shown as texts without Qt: in the table's order, each
// text stored before the next is taken, so that the first text that stops the reading
// leaves it and every later value as they were, and no later text is even looked at.

#include "shell/number/FieldTable.h"
#include "shell/number/Exceptions.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace {

struct TPoint {
    double x = 0;
    double y = 0;
};

// Four values that start at 10, 20, 30 and 40, two of them inside a member.
struct TFourValues {
    double first = 10;
    TPoint inner{20, 30};
    double last = 40;

    std::array<double, 4> InOrder() const { return {first, inner.x, inner.y, last}; }
};

const TField<TFourValues> kFields[] = {
    {"EditFirst", Member<&TFourValues::first>},
    {"EditInnerX", Member<&TFourValues::inner, &TPoint::x>},
    {"EditInnerY", Member<&TFourValues::inner, &TPoint::y>},
    {"EditLast", Member<&TFourValues::last>},
};

class FieldTable : public ::testing::Test {
protected:
    // Reads the texts through the table; gives the message that stopped the reading (""
    // when none did). Notes the fields whose text was taken.
    std::string Read(const std::vector<std::string>& texts) {
        taken.clear();
        try {
            ReadFieldTexts(kFields, values, [&](std::size_t i) {
                taken.push_back(i);
                return texts[i];
            });
        } catch (const Exception& error) {
            return error.Message();
        }
        return {};
    }

    TFourValues values;
    std::vector<std::size_t> taken;
};

TEST_F(FieldTable, ReadingStopsAtTheFirstBadTextAndKeepsItAndTheRest) {
    const struct {
        const char* what;
        std::vector<std::string> texts;
        std::string message;
        std::array<double, 4> after;
        std::size_t textsTaken;
    } rows[] = {
        {"all good", {"1", " 2 ", "3e0", ".5"}, "", {1, 2, 3, 0.5}, 4},
        {"third text not a number",
         {"1", "2", "abc", "4"},
         "'abc' is not a valid floating point value",
         {1, 2, 30, 40},
         3},
        {"first text empty",
         {"", "2", "3", "4"},
         "'' is not a valid floating point value",
         {10, 20, 30, 40},
         1},
        {"a NAN shown earlier",
         {"1", "2", "3", "NAN"},
         "'NAN' is not a valid floating point value",
         {1, 2, 3, 40},
         4},
        {"second beyond the double range",
         {"1", "1E400", "3", "4"},
         "Floating point overflow",
         {1, 20, 30, 40},
         2},
        {"below the double range stores zero",
         {"1e-400", "-1E-400", "7", "8"},
         "",
         {0, -0.0, 7, 8},
         4},
        {"bad text after an overflow text is not reached",
         {"5", "-1E400", "x", "4"},
         "Floating point overflow",
         {5, 20, 30, 40},
         2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        values = TFourValues{};
        EXPECT_EQ(Read(row.texts), row.message);
        const std::array<double, 4> after = values.InOrder();
        EXPECT_EQ(after, row.after);
        for (std::size_t i = 0; i < after.size(); ++i)
            EXPECT_EQ(std::signbit(after[i]), std::signbit(row.after[i])) << "value " << i;
        EXPECT_EQ(taken.size(), row.textsTaken) << "texts looked at after the reading stopped";
    }
}

TEST_F(FieldTable, ShowingHandsOnEveryValueInItsCanonicalTextInTheTablesOrder) {
    values = {2.5, {-0.0, 1E-8}, std::nan("")};
    std::vector<std::pair<std::size_t, std::string>> shown;
    ShowFieldTexts(kFields, values,
                   [&](std::size_t i, const std::string& text) { shown.emplace_back(i, text); });
    EXPECT_EQ(shown, (std::vector<std::pair<std::size_t, std::string>>{
                         {0, "2.5"}, {1, "0"}, {2, "1E-8"}, {3, "NAN"}}));
}

} // namespace

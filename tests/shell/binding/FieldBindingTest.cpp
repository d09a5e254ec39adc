// Reading a window's edits into its values: in order, each stored at once, so that the
// first text that stops the reading leaves it and every later value as they were.

#include "shell/binding/FieldBinding.h"
#include "shell/number/Exceptions.h"
#include "tests/support/UiTestSupport.h"

#include <QLineEdit>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Four edits bound to four values that start at 10, 20, 30 and 40.
class FourFields : public ::testing::Test {
protected:
    FourFields() {
        for (std::size_t i = 0; i < edits.size(); ++i) {
            edits[i] = std::make_unique<QLineEdit>();
            values[i] = 10.0 * static_cast<double>(i + 1);
            fields[i] = {edits[i].get(), &values[i]};
        }
    }

    // Types the texts and reads them; gives the message that stopped the reading ("" when
    // none did).
    std::string Read(const std::vector<QString>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            edits[i]->setText(texts[i]);
        try {
            ReadNumbers(fields);
        } catch (const Exception& error) {
            return error.Message();
        }
        return {};
    }

    std::array<std::unique_ptr<QLineEdit>, 4> edits;
    std::array<double, 4> values{};
    std::array<BoundField, 4> fields{};
};

TEST_F(FourFields, ReadingStopsAtTheFirstBadTextAndKeepsItAndTheRest) {
    const struct {
        const char* what;
        std::vector<QString> texts;
        std::string message;
        std::array<double, 4> after;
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
        values = {10, 20, 30, 40};
        EXPECT_EQ(Read(row.texts), row.message);
        EXPECT_EQ(values, row.after);
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_EQ(std::signbit(values[i]), std::signbit(row.after[i])) << "value " << i;
    }
}

TEST_F(FourFields, ShowingWritesEveryValueInItsCanonicalText) {
    values = {2.5, -0.0, 1E-8, std::nan("")};
    ShowNumbers(fields);
    const std::vector<QString> shown = {edits[0]->text(), edits[1]->text(), edits[2]->text(),
                                        edits[3]->text()};
    EXPECT_EQ(shown, (std::vector<QString>{"2.5", "0", "1E-8", "NAN"}));
}

} // namespace

// A calculator over field tables: a command reads every edit of its reading table, runs,
// and shows every value of its showing table in the canonical text; a failed command shows
// its box alone, with the values read before the failure kept for the next command; the
// window's showing at creation or at each opening; a state without an edit it reads.

#include "shell/forms/FieldCalculator.h"
#include "shell/number/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <variant>

namespace {

// The start values differ from one another, so a test can tell a value that was kept from one that
// was read or computed.
struct TThree {
    double a = 1;
    double b = 2;
    double sum = 3;
};

// Used alone, this table serves for both reading and showing, so the sum's edit must hold a number
// too, although no command uses the value read from it.
const TField<TThree> kFields[] = {
    {"EditA", Member<&TThree::a>},
    {"EditB", Member<&TThree::b>},
    {"EditSum", Member<&TThree::sum>},
};
// B stands before A on purpose: values are stored in table order, so the order decides which of
// them survive a bad text.
const TField<TThree> kInputs[] = {{"EditB", Member<&TThree::b>}, {"EditA", Member<&TThree::a>}};
const TField<TThree> kResults[] = {{"EditSum", Member<&TThree::sum>}};

using TThreeCommand = void(TThree&);
// The results are computed in Extended and narrowed by Store, which throws when the value does not
// fit a double. The assignment to sum is then never made.
const TCommand<TThreeCommand> kCommands[] = {
    {"BtnAdd", [](TThree& t) { t.sum = Store(Extended(t.a) + Extended(t.b)); }},
    {"BtnSqrt", [](TThree& t) { t.sum = Store(Sqrt(t.a)); }},
};

TFormState State(const char* a, const char* b, const char* sum) {
    return {{{"EditA", a}, {"EditB", b}, {"EditSum", sum}}, {}, {}};
}

// The index is checked with EXPECT because the ASSERT macros cannot be used in a function that
// returns a value. The test goes on after a failure, so a step that is absent or of another kind
// gives empty texts instead of a bad access.
TNewEditTexts EditsOf(const TShowing& showing, std::size_t step) {
    EXPECT_LT(step, showing.size());
    const auto* edits =
        step < showing.size() ? std::get_if<TNewEditTexts>(&showing[step]) : nullptr;
    EXPECT_NE(edits, nullptr) << "step " << step << " shows no edits";
    return edits != nullptr ? *edits : TNewEditTexts{};
}

// The size check is what proves that the box came alone: edits shown beside it would make two
// steps.
std::string BoxOf(const TShowing& showing) {
    EXPECT_EQ(showing.size(), 1u);
    const auto* box = showing.empty() ? nullptr : std::get_if<TMessageBox>(&showing.back());
    return box != nullptr ? box->text : "no box";
}

using Texts = std::map<std::string, std::string, std::less<>>;

// The sum's text "9" is read and then overwritten by 1.5 + 2 = 3.5. In the second press the edits
// are step 1, because the square root of -1 puts its box at step 0.
TEST(FieldCalculator, ReadsRunsAndShowsEveryValueInItsCanonicalText) {
    TFieldCalculator<TThree> calculator(kFields, kCommands);
    EXPECT_EQ(EditsOf(calculator.Press("BtnAdd", State("1.50", " 2e0 ", "9")), 0).texts,
              (Texts{{"EditA", "1.5"}, {"EditB", "2"}, {"EditSum", "3.5"}}));
    EXPECT_EQ(EditsOf(calculator.Press("BtnSqrt", State("-1", "2", "3.5")), 1).texts,
              (Texts{{"EditA", "-1"}, {"EditB", "2"}, {"EditSum", "NAN"}}));
}

// The values as they stand, shown by an opening.
Texts Values(TFieldCalculator<TThree>& calculator) {
    // An opening shows the values without reading the edits, so the empty texts do no harm. It
    // works only for a calculator built with whenOpened; otherwise there is no step to take.
    return EditsOf(calculator.Open(State("", "", "")), 0).texts;
}

// One calculator serves all three presses, so each expectation builds on what the press before it
// left behind.
TEST(FieldCalculator, AFailedCommandShowsItsBoxAloneAndKeepsWhatItHadRead) {
    TFieldCalculator<TThree> calculator(kFields, kCommands, {.whenOpened = true});
    EXPECT_EQ(BoxOf(calculator.Press("BtnAdd", State("5", "abc", "0"))),
              "'abc' is not a valid floating point value.");
    // A was stored as 5 before "abc" stopped the reading, so B and the sum keep their start values
    // 2 and 3.
    EXPECT_EQ(Values(calculator), (Texts{{"EditA", "5"}, {"EditB", "2"}, {"EditSum", "3"}}));
    EXPECT_EQ(BoxOf(calculator.Press("BtnAdd", State("1E400", "1", "0"))),
              "Floating point overflow.");
    // The first text already overflows, so nothing is stored and the values stay as the previous
    // press left them.
    EXPECT_EQ(Values(calculator), (Texts{{"EditA", "5"}, {"EditB", "2"}, {"EditSum", "3"}}));
    EXPECT_EQ(BoxOf(calculator.Press("BtnAdd", State("1E308", "1E308", "0"))),
              "Floating point overflow.");
    // Here the reading succeeds and the command fails: 2E308 does not fit a double. The sum is 0,
    // the number read from its edit, and not the 3 it held before.
    EXPECT_EQ(Values(calculator),
              (Texts{{"EditA", "1E308"}, {"EditB", "1E308"}, {"EditSum", "0"}}));
}

TEST(FieldCalculator, ReadsOneTableAndShowsAnother) {
    // The sum's edit holds "-", which is no number; the press succeeds because the reading table
    // does not name that edit. The edits shown are likewise just those of the showing table.
    TFieldCalculator<TThree> calculator(kInputs, kResults, kCommands);
    EXPECT_EQ(EditsOf(calculator.Press("BtnAdd", State("2.0", "3", "-")), 0).texts,
              (Texts{{"EditSum", "5"}}));
    // B is read before A: a bad A leaves B's new number.
    TFieldCalculator<TThree> reading(kInputs, kFields, kCommands, {.whenOpened = true});
    EXPECT_EQ(BoxOf(reading.Press("BtnAdd", State("abc", "7", "-"))),
              "'abc' is not a valid floating point value.");
    EXPECT_EQ(Values(reading), (Texts{{"EditA", "1"}, {"EditB", "7"}, {"EditSum", "3"}}));
}

// The two settings are independent and both off by default, so each row checks creation and
// opening together.
TEST(FieldCalculator, ShowsItsValuesWhenBuiltOrOpenedWhereItsWindowDoes) {
    const struct {
        const char* what;
        TShowsValues shows;
        bool created;
        bool opened;
    } rows[] = {
        {"neither", {}, false, false},
        {"once built", {.whenCreated = true}, true, false},
        {"at every opening", {.whenOpened = true}, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TFieldCalculator<TThree> calculator(kFields, kCommands, row.shows);
        // None of the three texts is a number, so an attempt to read them would give an error box.
        // A size of 1 alone would not tell the two apart; the row expecting 0 would.
        EXPECT_EQ(calculator.Create(State("a", "b", "c")).size(), row.created ? 1u : 0u);
        EXPECT_EQ(calculator.Open(State("a", "b", "c")).size(), row.opened ? 1u : 0u);
    }
}

TEST(FieldCalculator, NamesItsCommandButtonsAndRefusesOthersAndIncompleteStates) {
    TFieldCalculator<TThree> calculator(kFields, kCommands);
    // The names come in the order of the command table.
    EXPECT_EQ(calculator.Buttons(), (std::vector<std::string>{"BtnAdd", "BtnSqrt"}));
    EXPECT_THROW(calculator.Press("BtnClose", State("1", "2", "3")), std::invalid_argument);
    // The state lacks EditSum. Adding does not need it, but the reading table does, and a missing
    // edit is refused with an exception instead of an error box.
    EXPECT_THROW(calculator.Press("BtnAdd", TFormState{{{"EditA", "1"}, {"EditB", "2"}}, {}, {}}),
                 std::invalid_argument);
}

} // namespace

// The one road of a command: what a command shows comes back as steps in the order the
// desktop shows them (the square root's box before the values it left NaN, the lines a
// report wrote before the error that stopped it, the clipboard before the box that says
// so); every exception ends the command as the application's error box; what a face got
// wrong is thrown before anything runs.

#include "shell/forms/Calculator.h"
#include "shell/number/Arithmetic.h"
#include "shell/number/Exceptions.h"
#include "shell/number/NumberText.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A step as one line of text, so that a whole showing compares as a list.
std::string Described(const TShowStep& step) {
    // The visitor needs an overload for each kind of step that a showing can hold; std::visit does
    // not compile if one is missing, so a new kind of step has to be given its text here.
    struct {
        // The texts come out sorted by edit name and not in the order they were set, so a row that
        // sets B before A still expects "edits A=21 B=3".
        std::string operator()(const TNewEditTexts& edits) const {
            std::string text = "edits";
            for (const auto& [name, value] : edits.texts)
                text += " " + name + "=" + value;
            return text;
        }
        // The brackets keep the line boundaries visible: an empty line shows as "[]", and two
        // lines cannot be taken for one line with a space in it.
        std::string operator()(const TNewMemoLines& memo) const {
            std::string text = "memo";
            for (const std::string& line : memo.lines)
                text += " [" + line + "]";
            return text;
        }
        std::string operator()(const TNewClipboardText& clipboard) const {
            return "clipboard " + clipboard.text;
        }
        // Both word lists are indexed by the enumerator's number, so their order has to follow the
        // declarations of From and Kind. The caption is added only when the box brings one of its
        // own.
        std::string operator()(const TMessageBox& box) const {
            const char* from[] = {"application", "math library", "form"};
            const char* kind[] = {"error", "information"};
            return std::string(from[static_cast<int>(box.from)]) + " " +
                   kind[static_cast<int>(box.kind)] + " box " + box.text +
                   (box.caption.empty() ? "" : " (" + box.caption + ")");
        }
    } describe;
    return std::visit(describe, step);
}

std::vector<std::string> Described(const TShowing& showing) {
    std::vector<std::string> lines;
    for (const TShowStep& step : showing)
        lines.push_back(Described(step));
    return lines;
}

// A calculator whose one button "Run" runs the body given, and which reads the edit "A".
class TScripted : public TCalculator {
public:
    explicit TScripted(std::function<void(TCommandRun&)> body) : body_(std::move(body)) {}
    std::vector<std::string> Buttons() const override { return {"Run"}; }

protected:
    // A null body is how a calculator says that it does not know the button; Press turns that into
    // std::invalid_argument.
    TCommandBody Pressed(std::string_view button, const TFormState& state) override {
        if (button != "Run")
            return nullptr;
        // The check stands before the body is handed out, so a state without A throws while
        // nothing has run yet. B is not required, although some of the bodies below read it.
        RequireEdits(state, {"A"});
        return body_;
    }

private:
    std::function<void(TCommandRun&)> body_;
};

// The texts are single digits so that joined texts show which edit was read first: "21" is B then
// A. The two memo lines are what a command finds before it adds its own.
const TFormState kState{{{"A", "1"}, {"B", "2"}}, {{"Check", true}}, {"first", "second"}};

// Each row gives a body and the whole list of steps it must produce, so a missing, extra or
// misplaced step fails the comparison. Even the thrown int, which carries no message, must end as
// an application error box, with an empty text.
TEST(Calculator, ShowsEveryStepInTheOrderTheCommandTookIt) {
    const struct {
        const char* what;
        std::function<void(TCommandRun&)> body;
        std::vector<std::string> shown;
    } rows[] = {
        {"values alone",
         [](TCommandRun& run) {
             // EditText goes on giving the text the state came with: B still reads "2" after being
             // set to "3", so A becomes "2" + "1" = "21". Both settings are gathered into one
             // step.
             run.SetEditText("B", "3");
             run.SetEditText("A", run.EditText("B") + run.EditText("A"));
         },
         {"edits A=21 B=3"}},
        {"the square root's box before the NaN it leaves",
         [](TCommandRun& run) { run.SetEditText("A", FloatToStr(Store(Sqrt(-4)))); },
         {"math library error box sqrt: DOMAIN error", "edits A=NAN"}},
        {"the lines and values a command wrote before the fault that stopped it",
         [](TCommandRun& run) {
             // The product 1e600 is far beyond the largest double, about 1.8e308, so the third
             // statement throws and B is never set. What was written up to then is still shown,
             // ahead of the error box, and the memo step carries the two lines from the state as
             // well as the new one.
             run.Memo().Add("third");
             run.SetEditText("A", "written");
             Store(Extended(1e300) * Extended(1e300));
             run.SetEditText("B", "never written");
         },
         {"memo [first] [second] [third]", "edits A=written",
          "application error box Floating point overflow."}},
        {"a memo emptied and written again",
         [](TCommandRun& run) {
             // Clearing drops the two lines from the state. The emptied memo is no step of its
             // own; just the final content is shown.
             run.Memo().Clear();
             run.Memo().Add("only");
         },
         {"memo [only]"}},
        {"the clipboard before the box that says so",
         [](TCommandRun& run) {
             run.SetClipboard("copied");
             run.ShowBox({"done", TMessageBox::Kind::Information, TMessageBox::From::Form, "Copy"});
         },
         {"clipboard copied", "form information box done (Copy)"}},
        {"values shown before a box come before it",
         [](TCommandRun& run) {
             // A box closes the group of values gathered so far: B goes out before it, and A, set
             // afterwards, needs a second edits step. Sqrt does not end the command, so A is still
             // reached.
             run.SetEditText("B", "5");
             Sqrt(-1);
             run.SetEditText("A", "6");
         },
         {"edits B=5", "math library error box sqrt: DOMAIN error", "edits A=6"}},
        {"a text that is not a number",
         [](TCommandRun& run) { StrToFloat(run.EditText("B") + "x"); },
         {"application error box '2x' is not a valid floating point value."}},
        {"a division by zero",
         [](TCommandRun&) { Divide(1, 0); },
         {"application error box Floating point division by zero."}},
        {"an exception of no standard kind",
         [](TCommandRun&) { throw 42; },
         {"application error box "}},
        {"nothing at all", [](TCommandRun&) {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TScripted calculator(row.body);
        EXPECT_EQ(Described(calculator.Press("Run", kState)), row.shown);
    }
}

// The handler is global state, so a command that borrows it for its boxes has to hand it back. The
// same call Sqrt(-1) is made inside and after a command to see who receives its message.
TEST(Calculator, PutsBackTheSquareRootsHandlerItFound) {
    std::vector<std::string> outside;
    // Setting a handler returns the one it replaces, which is kept to be put back at the end.
    const SqrtDomainErrorHandler before =
        SetSqrtDomainErrorHandler([&](const char* message) { outside.emplace_back(message); });
    TScripted calculator([](TCommandRun&) { Sqrt(-1); });
    // The one step is the box, which shows that the command's own handler took the message and not
    // the one set above.
    EXPECT_EQ(Described(calculator.Press("Run", kState)).size(), 1u);
    EXPECT_TRUE(outside.empty());
    Sqrt(-1);
    EXPECT_EQ(outside, std::vector<std::string>{"sqrt: DOMAIN error"});
    // The handler set above refers to the local list, so leaving it in place would let a later
    // Sqrt of a negative number write to a destroyed object.
    SetSqrtDomainErrorHandler(before);
}

// These exceptions must leave Press and not become error boxes, as those from a running body do.
// The first call fails on the unknown button, the second on the missing edit A.
TEST(Calculator, WhatTheFaceGotWrongIsThrownBeforeAnythingRuns) {
    bool ran = false;
    TScripted calculator([&](TCommandRun&) { ran = true; });
    EXPECT_THROW(calculator.Press("Other", kState), std::invalid_argument);
    EXPECT_THROW(calculator.Press("Run", TFormState{{{"B", "2"}}, {}, {}}), std::invalid_argument);
    EXPECT_FALSE(ran);
}

// A text box without text can be read as no lines or as one empty line. Both must count as an
// empty memo, or the first line added would come out as "memo [] [line]".
TEST(Calculator, AMemoOfOneEmptyLineHoldsNoLine) {
    for (const std::vector<std::string>& memo :
         {std::vector<std::string>{}, std::vector<std::string>{""}}) {
        TScripted calculator([](TCommandRun& run) { run.Memo().Add("line"); });
        EXPECT_EQ(Described(calculator.Press("Run", TFormState{{{"A", "1"}}, {}, memo})),
                  std::vector<std::string>{"memo [line]"});
    }
}

// TScripted overrides just Buttons and Pressed, so this holds the base class to showing nothing by
// default, even though the state has texts and memo lines.
TEST(Calculator, AFormThatShowsNothingWhenBuiltOrOpenedShowsNothing) {
    TScripted calculator([](TCommandRun&) {});
    EXPECT_TRUE(calculator.Create(kState).empty());
    EXPECT_TRUE(calculator.Open(kState).empty());
}

} // namespace

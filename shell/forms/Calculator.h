#pragma once
// One form's model and commands: the one road on which every command of a calculator runs,
// for the desktop's window and the browser's page alike. A face reads its form into a
// TFormState, hands it to Create (once, when the form is built), Open (each time the form
// is opened) or Press (a command button), and shows the TShowing that comes back, step by
// step. The model lives as long as the calculator, as a window's values live as long as
// the window.
//
// Every command runs here under the arithmetic environment: the square root of a negative
// number is the math library's box and the command goes on with a NaN; any exception the
// command throws ends it and is the application's error box (ErrorBoxText of its message),
// after whatever it had shown until then. What a face got wrong (a button the form does not
// run, a state without an edit or check box the command reads) throws std::invalid_argument
// before anything runs.

#include "shell/forms/FormState.h"
#include "shell/forms/Showing.h"
#include "shell/number/TextLines.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Lines that know whether they changed since they were last taken.
class TChangedLines : public TStrings {
public:
    void Clear() override;
    void Add(const std::string& line) override;
    int Count() const override { return lines_.Count(); }
    std::string Get(int index) const override { return lines_.Get(index); }

    // The lines when they changed since the last call; nothing otherwise.
    std::optional<std::vector<std::string>> TakeChange();

private:
    TStringList lines_;
    bool changed_ = false;
};

// One run of a command: what it reads of the form and what it shows, kept in order. New
// edit texts and memo lines are steps of their own when a box or the clipboard comes
// between, and at the end.
class TCommandRun {
public:
    explicit TCommandRun(const TFormState& state);

    // The edit's text or the check box's state; std::invalid_argument when the state lacks it.
    const std::string& EditText(std::string_view edit) const;
    bool Checked(std::string_view check) const;

    void SetEditText(std::string_view edit, std::string text);
    // The memo's lines as the form held them, to change in place.
    TStrings& Memo();
    void SetClipboard(std::string text);
    void ShowBox(TMessageBox box);

    // The steps, in order, the last changes of edits and memo included.
    TShowing Finish();

private:
    void FlushChanges();

    const TFormState& state_;
    TShowing showing_;
    TNewEditTexts edits_;
    TChangedLines memo_;
};

class TCalculator {
public:
    virtual ~TCalculator() = default;

    // The objectNames of the buttons that run a command, in the order the form makes them.
    virtual std::vector<std::string> Buttons() const = 0;

    TShowing Create(const TFormState& state);
    TShowing Open(const TFormState& state);
    TShowing Press(std::string_view button, const TFormState& state);

protected:
    using TCommandBody = std::function<void(TCommandRun&)>;
    // What the form shows once built, and at each opening: nothing unless overridden.
    virtual TCommandBody Created() { return {}; }
    virtual TCommandBody Opened() { return {}; }
    // The command of button, or an empty function for a button the form does not run.
    // Checks the state before it returns: the command itself only reads.
    virtual TCommandBody Pressed(std::string_view button, const TFormState& state) = 0;

    // Throws std::invalid_argument unless state holds every edit named.
    static void RequireEdits(const TFormState& state, const std::vector<const char*>& edits);
    static void RequireCheck(const TFormState& state, const char* check);

private:
    static TShowing Run(const TCommandBody& command, const TFormState& state);
};

/*
 * Runs a command against the state read from a form and returns what it shows as an ordered list
 * of steps. Create, Open and Press each get a function from the derived class and pass it to Run,
 * which gives it a fresh TCommandRun. Edit and memo changes gather there and enter the list when a
 * box or clipboard text must follow them, or at Finish. The TCommandRun refers to the state
 * without copying it, so the state must outlive the run.
 */
#include "shell/forms/Calculator.h"

#include "shell/number/Arithmetic.h"
#include "shell/number/CommandGuard.h"
#include "shell/number/Exceptions.h"

#include <stdexcept>
#include <utility>

void TChangedLines::Clear() {
    lines_.Clear();
    changed_ = true;
}

void TChangedLines::Add(const std::string& line) {
    lines_.Add(line);
    changed_ = true;
}

// Reading the mark also resets it, so a second call with no change between gives nothing. Clearing
// counts as a change and gives an empty vector, which is not the same as nothing.
std::optional<std::vector<std::string>> TChangedLines::TakeChange() {
    if (!std::exchange(changed_, false))
        return std::nullopt;
    std::vector<std::string> lines;
    for (int i = 0; i < lines_.Count(); ++i)
        lines.push_back(lines_[i]);
    return lines;
}

TCommandRun::TCommandRun(const TFormState& state) : state_(state) {
    // A memo of one empty line shows as an empty one does, and holds no line.
    if (state.memo != std::vector<std::string>{""})
        for (const std::string& line : state.memo)
            memo_.Add(line);
    // Filling the memo marked it as changed. Taking that change and dropping it keeps the starting
    // lines from being shown as a new step.
    memo_.TakeChange();
}

const std::string& TCommandRun::EditText(std::string_view edit) const {
    const auto found = state_.edits.find(edit);
    if (found == state_.edits.end())
        throw std::invalid_argument("the state has no edit " + std::string(edit));
    return found->second;
}

bool TCommandRun::Checked(std::string_view check) const {
    const auto found = state_.checks.find(check);
    if (found == state_.checks.end())
        throw std::invalid_argument("the state has no check box " + std::string(check));
    return found->second;
}

void TCommandRun::SetEditText(std::string_view edit, std::string text) {
    // A later text for the same edit replaces the one still waiting, so a step holds one text for
    // each edit.
    edits_.texts.insert_or_assign(std::string(edit), std::move(text));
}

TStrings& TCommandRun::Memo() {
    return memo_;
}

void TCommandRun::SetClipboard(std::string text) {
    FlushChanges();
    showing_.emplace_back(TNewClipboardText{std::move(text)});
}

void TCommandRun::ShowBox(TMessageBox box) {
    FlushChanges();
    showing_.emplace_back(std::move(box));
}

TShowing TCommandRun::Finish() {
    FlushChanges();
    return std::move(showing_);
}

// Waiting memo lines go before waiting edit texts, whichever the command changed first. A command
// that sets an edit, adds a line, shows a box and sets the edit again yields memo, edits, box,
// edits.
void TCommandRun::FlushChanges() {
    if (std::optional<std::vector<std::string>> lines = memo_.TakeChange())
        showing_.emplace_back(TNewMemoLines{std::move(*lines)});
    if (!edits_.texts.empty())
        showing_.emplace_back(std::exchange(edits_, {}));
}

namespace {

// The math library's box while a command runs: its message as it is; the command goes on.
class TSqrtDomainBox {
public:
    explicit TSqrtDomainBox(TCommandRun& run)
        : previous_(SetSqrtDomainErrorHandler([&run](const char* message) {
              run.ShowBox({message, TMessageBox::Kind::Error, TMessageBox::From::MathLibrary, {}});
          })) {}
    // The handler refers to the run, so it has to be replaced before the run ends.
    ~TSqrtDomainBox() { SetSqrtDomainErrorHandler(std::move(previous_)); }
    TSqrtDomainBox(const TSqrtDomainBox&) = delete;
    TSqrtDomainBox& operator=(const TSqrtDomainBox&) = delete;

private:
    SqrtDomainErrorHandler previous_;
};

} // namespace

TShowing TCalculator::Run(const TCommandBody& command, const TFormState& state) {
    TCommandRun run(state);
    if (command) {
        const TSqrtDomainBox domainBox(run);
        // A failure comes back as a message instead of an exception. ShowBox first flushes what
        // the command had changed, so those changes show before the error box.
        if (const std::optional<std::string> message = RunGuarded([&] { command(run); }))
            run.ShowBox({ErrorBoxText(*message),
                         TMessageBox::Kind::Error,
                         TMessageBox::From::Application,
                         {}});
    }
    return run.Finish();
}

TShowing TCalculator::Create(const TFormState& state) {
    return Run(Created(), state);
}

TShowing TCalculator::Open(const TFormState& state) {
    return Run(Opened(), state);
}

TShowing TCalculator::Press(std::string_view button, const TFormState& state) {
    // Pressed checks the state before Run starts, so a wrong button or missing edit throws to the
    // caller and does not become an error box.
    const TCommandBody command = Pressed(button, state);
    if (!command)
        throw std::invalid_argument("the form runs no command for the button " +
                                    std::string(button));
    return Run(command, state);
}

void TCalculator::RequireEdits(const TFormState& state, const std::vector<const char*>& edits) {
    for (const char* edit : edits)
        if (!state.edits.contains(std::string_view(edit)))
            throw std::invalid_argument(std::string("the state has no edit ") + edit);
}

void TCalculator::RequireCheck(const TFormState& state, const char* check) {
    if (!state.checks.contains(std::string_view(check)))
        throw std::invalid_argument(std::string("the state has no check box ") + check);
}

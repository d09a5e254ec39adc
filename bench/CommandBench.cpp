// Every command of every listed form (shell/forms/FormList.h) as both faces run it, without
// Qt: the road's press (shell/forms/Calculator.h) on the form's state, which reads the edits
// with StrToFloat and stores them, runs the formula and gives the values back written with
// FloatToStr; the lattice button with its 73-line report, the particle copy with the listing
// it hands to the clipboard. Each form starts from the texts it shows once built and opened,
// and each press runs on the texts the one before it showed, as a user pressing the button
// again would. The benchmarks are named Command/<form>.<button>.
//
// The press is one non-inlined function, so that its instructions per call can be read from
// callgrind for one benchmark at a time (see count-instructions.sh).
#include "shell/forms/FormList.h"

#include <benchmark/benchmark.h>

#include <string>
#include <variant>

namespace {

// A form's state and its calculator, with the button pressed.
struct TPressedForm {
    std::unique_ptr<TCalculator> calculator;
    TFormState state;
    std::string button;
};

// Carries out what the form shows on its state: new edit texts and memo lines.
void ShowOn(TFormState& state, const TShowing& showing) {
    for (const TShowStep& step : showing) {
        if (const auto* edits = std::get_if<TNewEditTexts>(&step))
            for (const auto& [name, text] : edits->texts)
                state.edits.insert_or_assign(name, text);
        else if (const auto* memo = std::get_if<TNewMemoLines>(&step))
            state.memo = memo->lines;
    }
}

// The form as built: its start texts, check boxes and memo, then what it shows once built
// and when opened.
TPressedForm Built(const TFormEntry& entry, const std::string& button) {
    TPressedForm form{entry.newCalculator(), {}, button};
    for (const TControlDescription& control : entry.form.controls) {
        if (control.kind == TControlKind::Edit)
            form.state.edits.emplace(control.name, control.text);
        else if (control.kind == TControlKind::CheckBox)
            form.state.checks.emplace(control.name, control.checked);
    }
    ShowOn(form.state, form.calculator->Create(form.state));
    ShowOn(form.state, form.calculator->Open(form.state));
    return form;
}

[[gnu::noinline]] void CallCommand(TPressedForm& form) {
    ShowOn(form.state, form.calculator->Press(form.button, form.state));
}

const bool kRegistered = [] {
    for (const TFormEntry* entry : ListedForms()) {
        if (entry->newCalculator == nullptr)
            continue;
        for (const std::string& button : entry->newCalculator()->Buttons()) {
            const std::string name = "Command/" + std::string(entry->form.name) + "." + button;
            benchmark::RegisterBenchmark(name.c_str(), [entry, button](benchmark::State& state) {
                TPressedForm form = Built(*entry, button);
                for (auto _ : state)
                    CallCommand(form);
                state.SetItemsProcessed(state.iterations());
            });
        }
    }
    return true;
}();

} // namespace

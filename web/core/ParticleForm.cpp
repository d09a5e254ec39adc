/*
 * Adds the copy button to the field commands: Run leaves the other buttons to the base class, and
 * the copy works on model_, not on the state's texts.
 */
#include "web/core/ParticleForm.h"

#include "particle4d/ParticleCopy.h"

TParticleForm::TParticleForm()
    : TCommandForm<TParticleValues>(kParticleForm, kParticleFields, kParticleCommands) {}

std::vector<std::string> TParticleForm::Buttons() const {
    std::vector<std::string> buttons = TCommandForm<TParticleValues>::Buttons();
    buttons.emplace_back(kParticleCopyButton);
    return buttons;
}

void TParticleForm::Show(const TFormState& state, TFormResult& result) {
    ShowOnly(state, result);
}

bool TParticleForm::Run(const std::string& button, const TFormState& state, TFormResult& result) {
    if (button != kParticleCopyButton)
        return TCommandForm<TParticleValues>::Run(button, state, result);
    // The copy rewrites no edit, so the texts go back as given.
    result.edits = state.edits;
    const TParticleCopy copy = CopyParticleResult(model_);
    // A failed copy leaves the clipboard unset, but its box is still shown.
    if (copy.copied)
        result.clipboard = copy.clipboard;
    result.box =
        TMessageBox{copy.message, std::string(copy.caption),
                    copy.copied ? TMessageBox::Kind::Information : TMessageBox::Kind::Error};
    return true;
}

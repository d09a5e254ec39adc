/*
 * Extends the field calculator with a copy button. Presses of other buttons go to the base class,
 * while the copy works on the model that those commands leave behind.
 */
#include "particle4d/ParticleCalculator.h"

#include "particle4d/ParticleCopy.h"

TParticleCalculator::TParticleCalculator()
    : TFieldCalculator<TParticleValues>(kParticleFields, kParticleCommands,
                                        TShowsValues{.whenOpened = true}) {}

std::vector<std::string> TParticleCalculator::Buttons() const {
    // The base list comes first, so the copy button is last.
    std::vector<std::string> buttons = TFieldCalculator::Buttons();
    buttons.emplace_back(kParticleCopyButton);
    return buttons;
}

TCalculator::TCommandBody TParticleCalculator::Pressed(std::string_view button,
                                                       const TFormState& state) {
    if (button != kParticleCopyButton)
        return TFieldCalculator::Pressed(button, state);
    // Capturing this means the model is read when the body runs, so the calculator must still
    // exist then.
    return [this](TCommandRun& run) {
        const TParticleCopy copy = CopyParticleResult(model_);
        // The clipboard is touched only on success, but the box is shown either way.
        if (copy.copied)
            run.SetClipboard(copy.clipboard);
        run.ShowBox({copy.message,
                     copy.copied ? TMessageBox::Kind::Information : TMessageBox::Kind::Error,
                     TMessageBox::From::Form, copy.caption});
    };
}

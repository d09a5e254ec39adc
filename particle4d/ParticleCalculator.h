#pragma once
// The particle window's calculator: add and subtract as field commands over the fifteen
// edits (ParticleCommands.h), every opening showing the three values as they stand (zeros
// before any command), and the copy (ParticleCopy.h) of the result as last stored, which
// reads no edit: its listing for the clipboard, then its box.

#include "particle4d/ParticleCommands.h"
#include "shell/forms/FieldCalculator.h"

class TParticleCalculator : public TFieldCalculator<TParticleValues> {
public:
    TParticleCalculator();
    std::vector<std::string> Buttons() const override;

protected:
    TCommandBody Pressed(std::string_view button, const TFormState& state) override;
};

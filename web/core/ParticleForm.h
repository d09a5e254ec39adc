#pragma once
// The particle form: add and subtract as field commands (ParticleCommands.h), and the copy
// (ParticleCopy.h) of the result as last stored, which reads no edit and gives the
// clipboard's text and its box. Every showing writes the three values as they stand into
// all fifteen edits, as the window's FormShow does: zeros before any command.

#include "particle4d/ParticleCommands.h"
#include "web/core/FieldForm.h"

class TParticleForm : public TCommandForm<TParticleValues> {
public:
    TParticleForm();
    std::vector<std::string> Buttons() const override;
    bool Run(const std::string& button, const TFormState& state, TFormResult& result) override;
    void Show(const TFormState& state, TFormResult& result) override;
};
